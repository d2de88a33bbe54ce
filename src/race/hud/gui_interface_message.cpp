/*
 * Pops a short text up in the HUD: a word becomes a localization key, the key becomes text, the
 * tween plays it in, and a routine plays it out after holdTime. While Block is set, new messages
 * are dropped. The running routine is kept in shown_, so that a new message or Hide can end the
 * wait early.
 */
#include "race/hud/gui_interface_message.h"

#include "core/localization/localization_manager.h"
#include "platform/anim/tween_components.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"

namespace game {

ZX_COMPONENT(GUIMessagesWords);
ZX_COMPONENT(GUIInterfaceMessage);

void GUIMessagesWords::fields(zx::Fields& f) {
    f("thunder", thunder)("meteor", meteor)("ice", ice)("engima", engima)("bosskiller", bosskiller)(
        "yourock", yourock)("yumyum", yumyum)("wow", wow)("awesome", awesome)("Slowdown", Slowdown);
}

const std::string& GUIMessagesWords::keyOf(int word) const {
    static const std::string none;
    // The word's number is the index, so this order must match the numbering of the words: 2 gives
    // `ice`. A number outside 0 to 9 gives the empty key.
    const std::string* keys[] = {&thunder, &meteor, &ice, &engima,  &bosskiller,
                                 &yourock, &yumyum, &wow, &awesome, &Slowdown};
    if (word < 0 || word >= int(std::size(keys))) return none;
    return *keys[word];
}

std::string GUIMessagesWords::GetTextValue(const std::string& key) {
    return StringExtensions::Localize(key);
}

void GUIInterfaceMessage::fields(zx::Fields& f) {
    f("tr", tr)("label", label)("tween", tween)("Block", Block)("holdTime", holdTime);
}

void GUIInterfaceMessage::AnimateWithText(Words word) {
    if (Block) return;
    const std::string key = tr ? tr->keyOf(int(word)) : std::string();
    AnimateWithText(key.empty() ? std::string() : GUIMessagesWords::GetTextValue(key));
}

void GUIInterfaceMessage::AnimateWithText(const std::string& text) {
    if (Block) return;
    if (label) {
        label->text = text;
        label->object().setActive(true);
    }
    if (tween) tween->play(true);
    // Stopped first, or the earlier message's wait would play the new one out too soon.
    shown_.stop();
    shown_ = start(popUp());
}

void GUIInterfaceMessage::Hide() {
    // Once the hold has run out, the tween has already been told to play back.
    if (!shown_.running()) return;
    shown_.stop();
    if (tween) tween->play(false);
}

zx::Routine GUIInterfaceMessage::popUp() {
    co_await zx::seconds(holdTime);
    if (tween) tween->play(false);
}

}  // namespace game
