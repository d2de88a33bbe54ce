// One of the race's drive buttons (tilt back, tilt forward, turbo, bomb): held by a finger, the
// mouse or its keys, it runs its press action, and its release action when it lets go.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class UIButtonControl : public zx::Component {
public:
    enum class Type { Normal = 1, Pressed = 2, Disabled = 3 };

    Type type = Type::Normal;
    zx::Ref<zx::Object> buttonContainer;
    /// Scaled to pressedScale while the button is held.
    zx::Ref<zx::Object> buttonIcon;
    zx::Vec2 pressedScale{0.9f, 0.9f};
    /// A disable arrived while the button was held; it takes effect at the release.
    bool isLateDisable = false;
    /// Keyboard keys that hold the button like a finger ("Left", "A").
    std::vector<std::string> keys;

    /// Run on a press, and on the return to Normal.
    std::function<void()> on, off;

    void fields(zx::Fields& f) override;
    void onDisable() override;
    void update() override;
    void onPointerDown(const zx::PointerEvent& e) override;
    void onPointerUp(const zx::PointerEvent& e) override;
    void onPointerEnter(const zx::PointerEvent& e) override;
    void onPointerExit(const zx::PointerEvent& e) override;

    void Set(Type btype);
    /// Disabled at once, without the release action.
    void Dis();
    void Show() { object().setActive(true); }
    void Hide() { object().setActive(false); }
    void onPress();
    void onRelease();

protected:
    /// A press or a release by a finger, a key or the older kit's notifications.
    void down();
    void up();
    /// Shows the state just set: the icon at that scale.
    virtual void scaleIcon(zx::Vec2 scale);

private:
    bool keyHeld_ = false;
};

}  // namespace game

ZX_ENUM_NAMES(game::UIButtonControl::Type, {"Normal", 1}, {"Pressed", 2}, {"Disabled", 3});
