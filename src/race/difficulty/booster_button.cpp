/*
 * Switches a booster on and off and plays the matching clip, shines and sound. Init() supplies the
 * owned count that decides whether a click is accepted, and others read isActivated to learn the
 * choice. The saved count is not touched here.
 */
#include "race/difficulty/booster_button.h"

#include "core/audio/audio.h"
#include "platform/anim/animation.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

#include <string>

namespace game {

void BoosterButton::fields(zx::Fields& f) {
    f("button", button)("buttonBody", buttonBody)("choosenObj", choosenObj)("anim", anim)(
        "anims", anims)("textCount", textCount)("isActivated", isActivated)("count", count);
}

void BoosterButton::onEnable() {
    // Each time the button is enabled it starts switched off, whatever was chosen before.
    isActivated = false;
    if (button) clickListener_ = button->clicked.add([this] { OnButtonClick(false); }, this);
    if (anim) anim->play(BOOSTER_DESELECTED);
}

void BoosterButton::onDisable() {
    if (button) button->clicked.remove(clickListener_);
    clickListener_ = 0;
}

void BoosterButton::Init(int owned) {
    count = owned;
    if (textCount) textCount->text = std::to_string(owned);
}

void BoosterButton::OnButtonClick(bool ignoreCount) {
    // With count 0 an ordinary click ends here, while a call with ignoreCount true goes on to the
    // flip.
    if (count < 1 && !ignoreCount) return;
    // Clicks during a running clip are dropped, so the state and the look change together.
    if (anim && anim->isPlaying()) return;
    isActivated = !isActivated;
    if (isActivated) {
        if (anim) anim->play(BOOSTER_SELECTED);
        for (const auto& shine : anims) {
            if (!shine) continue;
            shine->object().setActive(true);
            shine->play(SHINE);
        }
    } else if (anim) {
        anim->play(BOOSTER_DESELECTED);
    }
    start(soundNextFrame());
}

zx::Routine BoosterButton::soundNextFrame() {
    co_await zx::nextFrame();
    Audio::Play("boosters_activation");
}

ZX_COMPONENT(BoosterButton);

}  // namespace game
