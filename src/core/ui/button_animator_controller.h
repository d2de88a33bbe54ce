// A button that grows under the pointer, shrinks while pressed and, when it matters, pulses while
// it waits to be pressed.
#pragma once

#include "platform/anim/easing.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace game {

class ButtonAnimatorController : public zx::Component {
public:
    float scaleCoofOver = 1.05f;
    float scaleCoofClick = 0.95f;
    bool isAnimation = false;
    float timeAnimation = 1.0f;  ///< Seconds of one pass of the pulse curve.
    float scaleCoofAnimation = 1.05f;
    /// Scale factor over the seconds of one pulse.
    zx::Curve Curve;
    zx::Vec2 _basicScale{1.0f};
    zx::RoutineRef anim;
    /// True while the button is not pressed; the pulse holds while it is clear.
    bool flag = true;

    void fields(zx::Fields& f) override {
        f("scaleCoofOver", scaleCoofOver)("scaleCoofClick", scaleCoofClick)(
            "isAnimation", isAnimation)("timeAnimation", timeAnimation)(
            "scaleCoofAnimation", scaleCoofAnimation)("Curve", Curve);
    }
    void onEnable() override;
    void onDisable() override;
    void onPointerEnter(const zx::PointerEvent& e) override;
    void onPointerDown(const zx::PointerEvent& e) override;
    void onPointerUp(const zx::PointerEvent& e) override;
    void onPointerExit(const zx::PointerEvent& e) override;

private:
    void scaleBy(float factor, bool pressed);
    zx::Routine pulse();
};

}  // namespace game
