/*
 * Scales a button relative to the size it had when enabled. Pointer events set a fixed factor, and
 * an optional routine plays a curve of factors over and over; flag keeps the two from writing the
 * scale at the same time.
 */
#include "core/ui/button_animator_controller.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace game {
namespace {

constexpr float kPulseRest = 0.1f;  ///< Seconds of game time between pulses.

}  // namespace

void ButtonAnimatorController::onEnable() {
    _basicScale = object().localScale();
    flag = true;
    if (isAnimation) anim = start(pulse());
}

void ButtonAnimatorController::onDisable() {
    anim.stop();
    object().setLocalScale(_basicScale);
}

void ButtonAnimatorController::scaleBy(float factor, bool pressed) {
    object().setLocalScale(_basicScale * factor);
    if (isAnimation) flag = !pressed;
}

void ButtonAnimatorController::onPointerEnter(const zx::PointerEvent&) {
    scaleBy(scaleCoofOver, true);
}

void ButtonAnimatorController::onPointerDown(const zx::PointerEvent&) {
    scaleBy(scaleCoofClick, true);
}

void ButtonAnimatorController::onPointerUp(const zx::PointerEvent&) {
    scaleBy(1.0f, false);
}

void ButtonAnimatorController::onPointerExit(const zx::PointerEvent&) {
    scaleBy(1.0f, false);
}

zx::Routine ButtonAnimatorController::pulse() {
    for (;;) {
        float t = 0;
        // Time is added before the curve is read, so with a length of 1 and frames of 0.4 seconds
        // it is read at 0.4, 0.8 and 1.2.
        while (flag && t < timeAnimation) {
            t += engine().time().deltaTime();
            object().setLocalScale(_basicScale * Curve.evaluate(t));
            co_await zx::nextFrame();
        }
        // While flag is clear this is the loop's only wait; without it the loop would spin and
        // never yield.
        co_await zx::seconds(kPulseRest);
    }
}

ZX_COMPONENT(ButtonAnimatorController);

}  // namespace game
