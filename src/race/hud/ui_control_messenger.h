// The race's drive controls: binds the four drive buttons and the pause button to the actions the
// race controller gives, and follows the car's reports of turbo and bombs being available.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "race/hud/drive_actions.h"

#include <functional>
#include <string>

namespace zx {
class Animation;
class Button;
}  // namespace zx

namespace game {

class UIButtonControl;

class UIControlMessenger : public zx::Component, public DriveActions {
public:
    zx::Ref<UIButtonControl> buttonTiltLeft, buttonTiltRight, buttonPower, buttonWeapon;
    zx::Ref<zx::Button> buttonPause;
    /// Icon variants of the turbo and bomb buttons.
    zx::Ref<zx::Object> turboOff, turboOn, bombsOff, bombsOn;
    zx::Ref<zx::Animation> leftBarAnim, rightBarAnim;
    std::string SHOW_ANIM = "hud_sow";
    std::string HIDE_ANIM = "hud_hide";

    /// The turbo button is not held.
    bool _offPressed = true;
    /// Last enabled state of tilt left, tilt right, turbo and bomb.
    bool l = true, r = true, t = true, b = true;

    void fields(zx::Fields& f) override;
    void onEnable() override;

    void InitControlls(Action onRotateLeft, Action onRotateRight, Action onRotateStop,
                       Action onTurbo, Action onTurboStop, Action onFire, Action onTopRightButton);
    void SetTurboButtonState(bool enabled);
    void SetBombButtonState(bool enabled);
    void SetLeftTiltButtonState(bool enabled);
    void SetRightTiltButtonState(bool enabled);
    void Show(bool anim);
    /// Whether Show brings the pause button back; the tutorial race has none.
    void SetPauseAllowed(bool allowed);
    void Hide(bool anim);

    void TiltLeftOn();
    void TiltLeftOff();
    void TiltRightOn();
    void TiltRightOff();
    void PowerOn();
    void PowerOff();
    void FireOn();
    void FireOff();
    void dpauseOn();

private:
    bool pauseAllowed_ = true;
    void bindButtons();
    void showButtons(bool visible);
    bool buttonsBound_ = false;
};

}  // namespace game
