// The fortune-wheel button of the result windows: while the player holds wheel tickets it takes
// its lively look and its glow turns in short bursts; without tickets it rests in its plain look.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace zx {
class PropertyTween;
}

namespace game {

class FortuneEffect : public zx::Component {
public:
    /// Real seconds the glow turns, then rests, in one blink.
    static constexpr float kTurnSeconds = 0.6f, kRestSeconds = 1.5f;

    zx::Ref<zx::PropertyTween> Effect;
    zx::Ref<zx::Object> ButtonAnim, ButtonNoAnim;
    bool isShow = false;

    void fields(zx::Fields& f) override {
        f("Effect", Effect)("ButtonAnim", ButtonAnim)("ButtonNoAnim", ButtonNoAnim);
    }
    void onEnable() override { SetButton(); }

    /// Chooses the look by the saved tickets, and blinks while there are any.
    void SetButton();

private:
    zx::Routine blink();
    void turn(bool on);

    zx::RoutineRef blinking_;
};

}  // namespace game
