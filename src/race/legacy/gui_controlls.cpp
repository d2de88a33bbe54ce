/*
 * Connects the older drive buttons to the actions of a race. A press or drag notification runs one
 * of the button's delegate lists, which leads to down() or up() of the shared button control; the
 * messenger stores its own tilt, power and fire calls in each button's on and off. Those calls
 * look up the race's action when they run, so InitControlls may come before or after the buttons
 * are bound.
 */
#include "race/legacy/gui_controlls.h"

#include "platform/scene/registry.h"
#include "platform/ui/image.h"

#include <any>

namespace game {

ZX_COMPONENT(GUIControllsButton);
ZX_COMPONENT(GUIControllsMessenger);

void GUIControllsButton::fields(zx::Fields& f) {
    UIButtonControl::fields(f);
    f("buttonPicture", buttonPicture);
}

void GUIControllsButton::handlers(zx::Handlers& h) {
    h("OnPress", [this](const std::any& a) {
        // The pointer form of any_cast gives null for an empty payload or one that is not a bool,
        // so such a notification counts as a release.
        const bool* pressed = std::any_cast<bool>(&a);
        run(pressed && *pressed ? onPress1 : onRelease1);
    })("OnDragOver", [this] { run(onDragOver1); })("OnDragOut", [this] { run(onDragOut1); });
}

void GUIControllsButton::onEnable() {
    // Without the flag, each further enable would append another delegate and one press would call
    // down() twice.
    if (delegatesAdded_) return;
    delegatesAdded_ = true;
    onPress1.push_back([this] { onPress(); });
    onRelease1.push_back([this] { onRelease(); });
    onDragOver1.push_back([this] { onDragOver(); });
    onDragOut1.push_back([this] { onDragOut(); });
}

void GUIControllsButton::run(const std::vector<Delegate>& list) {
    for (const Delegate& d : list)
        if (d) d();
}

void GUIControllsButton::scaleIcon(zx::Vec2 scale) {
    if (buttonContainer) buttonContainer->setLocalScale(scale);
    // Only the last character changes, so btn1 becomes btn2 while disabled. An empty name has no
    // last character to replace and is left alone.
    if (!buttonPicture || buttonPicture->sprite.empty()) return;
    buttonPicture->sprite.back() = type == Type::Disabled ? '2' : '1';
}

void GUIControllsMessenger::fields(zx::Fields& f) {
    f("buttonTiltLeft", buttonTiltLeft)("buttonTiltRight", buttonTiltRight)(
        "buttonPower", buttonPower)("buttonWeapon", buttonWeapon)("topLeftBtn", topLeftBtn);
}

void GUIControllsMessenger::handlers(zx::Handlers& h) {
    h("onTopRightButtonPressed", [this] { onTopRightButtonPressed(); });
}

void GUIControllsMessenger::onEnable() {
    if (buttonsBound_) return;
    buttonsBound_ = true;
    auto bind = [](const zx::Ref<GUIControllsButton>& b, Action on, Action off) {
        if (!b) return;
        b->on = std::move(on);
        b->off = std::move(off);
    };
    bind(
        buttonTiltLeft, [this] { TiltLeftOn(); }, [this] { TiltLeftOff(); });
    bind(
        buttonTiltRight, [this] { TiltRightOn(); }, [this] { TiltRightOff(); });
    bind(
        buttonPower, [this] { PowerOn(); }, [this] { PowerOff(); });
    bind(
        buttonWeapon, [this] { FireOn(); }, [this] { FireOff(); });
}

void GUIControllsMessenger::InitControlls(Action rotateLeft, Action rotateRight, Action rotateStop,
                                          Action turbo, Action turboStop, Action fire,
                                          Action topRight) {
    bindActions(object().name(), std::move(rotateLeft), std::move(rotateRight),
                std::move(rotateStop), std::move(turbo), std::move(turboStop), std::move(fire),
                std::move(topRight));
}

void GUIControllsMessenger::showButtons(bool visible) {
    for (const zx::Ref<GUIControllsButton>& b :
         {buttonTiltLeft, buttonTiltRight, buttonPower, buttonWeapon})
        if (b) b->object().setActive(visible);
    if (topLeftBtn) topLeftBtn->setActive(visible);
}

}  // namespace game
