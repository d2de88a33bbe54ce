// The older drive buttons and their messenger: the same press, release and late-disable rules as
// the live drive buttons, driven by the older kit's press and drag notifications, with the whole
// button squashed while held and its picture greyed while disabled.
#pragma once

#include "race/hud/drive_actions.h"
#include "race/hud/ui_button_control.h"

#include <functional>
#include <vector>

namespace zx {
class Image;
}

namespace game {

class GUIControllsButton : public UIButtonControl {
public:
    using Delegate = std::function<void()>;

    /// The picture whose sprite name ends in "1" (ready) or "2" (disabled).
    zx::Ref<zx::Image> buttonPicture;
    std::vector<Delegate> onPress1, onRelease1, onDragOver1, onDragOut1;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onEnable() override;
    // The older kit's notifications drive this button, not the pointer directly.
    void onPointerDown(const zx::PointerEvent&) override {}
    void onPointerUp(const zx::PointerEvent&) override {}
    void onPointerEnter(const zx::PointerEvent&) override {}
    void onPointerExit(const zx::PointerEvent&) override {}

    void onPress() { down(); }
    void onRelease() { up(); }
    void onDragOver() { down(); }
    void onDragOut() { up(); }

protected:
    void scaleIcon(zx::Vec2 scale) override;

private:
    static void run(const std::vector<Delegate>& list);
    bool delegatesAdded_ = false;
};

class GUIControllsMessenger : public zx::Component, public DriveActions {
public:
    zx::Ref<GUIControllsButton> buttonTiltLeft, buttonTiltRight, buttonPower, buttonWeapon;
    zx::Ref<zx::Object> topLeftBtn;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onEnable() override;

    void InitControlls(Action onRotateLeft, Action onRotateRight, Action onRotateStop,
                       Action onTurbo, Action onTurboStop, Action onFire, Action onTopRightButton);
    void TiltLeftOn() { run(onRotateLeft); }
    void TiltLeftOff() { run(onRotateStop); }
    void TiltRightOn() { run(onRotateRight); }
    void TiltRightOff() { run(onRotateStop); }
    void PowerOn() { run(onPower); }
    void PowerOff() { run(onPowerStop); }
    void FireOn() { run(onFire); }
    void FireOff() { run(onFireStop); }
    void onTopRightButtonPressed() { run(onTopRightButton); }
    void Show() { showButtons(true); }
    void Hide() { showButtons(false); }
    void SetAllButtonsState(bool) {}

private:
    static void run(const Action& a) {
        if (a) a();
    }
    void showButtons(bool visible);
    bool buttonsBound_ = false;
};

}  // namespace game
