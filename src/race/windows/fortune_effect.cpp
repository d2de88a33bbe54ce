/*
 * Picks the button's look from the saved tickets and keeps one blink routine for the glow.
 */
#include "race/windows/fortune_effect.h"

#include "core/save/progress.h"
#include "platform/anim/tween_components.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(FortuneEffect);

namespace {
bool hasTickets() {
    return Progress::levels().tickets > 0;
}
}  // namespace

void FortuneEffect::SetButton() {
    isShow = hasTickets();
    if (ButtonAnim) ButtonAnim->setActive(isShow);
    if (ButtonNoAnim) ButtonNoAnim->setActive(!isShow);
    // Stopping the old routine first keeps repeated calls from leaving two blinks on one glow.
    blinking_.stop();
    if (isShow && object().activeInHierarchy())
        blinking_ = start(blink());
    else
        turn(false);
}

void FortuneEffect::turn(bool on) {
    if (!Effect) return;
    Effect->setEnabled(on);
    if (on && !Effect->playing()) Effect->play();
    if (!on) Effect->stop();
}

// Reads the tickets anew each round, so the glow follows a change without another SetButton(). A
// round takes 0.6 + 1.5 = 2.1 real seconds.
zx::Routine FortuneEffect::blink() {
    for (;;) {
        if (!hasTickets()) {
            turn(false);
            co_await zx::nextFrame();
            continue;
        }
        turn(true);
        co_await zx::realSeconds(kTurnSeconds);
        turn(false);
        co_await zx::realSeconds(kRestSeconds);
    }
}

}  // namespace game
