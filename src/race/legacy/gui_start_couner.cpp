/*
 * Runs the countdown as a coroutine. StartCounting replaces a count still under way, count sets
 * the order of the captions, and step puts each one on the label, plays the clip and returns the
 * wait that count suspends on.
 */
#include "race/legacy/gui_start_couner.h"

#include "core/localization/localization_manager.h"
#include "platform/anim/animation.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"

namespace game {

ZX_COMPONENT(GUIStartCouner);

void GUIStartCouner::StartCounting(int level, int from, std::function<void()> callback) {
    // Stopping the earlier count first keeps two routines from writing to one label.
    counting_.stop();
    counting_ = start(count(level, from, std::move(callback)));
}

zx::Wait GUIStartCouner::step(const std::string& text) {
    if (Label) {
        Label->text = text;
        Label->object().setLocalScale(zx::Vec2(1.0f));
    }
    float length = 0;
    if (anim && anim->has(kClip)) {
        anim->play(kClip);
        length = anim->length(kClip);
    }
    // Without the clip the length stays 0 and a caption lasts 0.1 seconds.
    return zx::seconds(length + 0.1f);
}

zx::Routine GUIStartCouner::count(int level, int from, std::function<void()> callback) {
    co_await zx::seconds(1);
    if (level != currentlevel) {
        std::string caption = StringExtensions::Localize("LEVEL *");
        if (const size_t star = caption.find('*'); star != std::string::npos)
            caption.replace(star, 1, std::to_string(level));
        co_await step(caption);
        currentlevel = level;
    }
    // With from = 3 this shows 3, 2, 1 and the go text at 0; a negative from shows nothing and
    // goes straight to the callback.
    for (int i = from; i >= 0; --i) {
        const std::string beat =
            i == 0 ? StringExtensions::Localize("1-2-3-GO!") : std::to_string(i);
        co_await step(beat);
    }
    if (callback) callback();
    if (anim) anim->stop();
    if (Label) Label->object().setLocalScale(zx::Vec2(0.0f));
}

}  // namespace game
