/*
 * Turns pointer events and key polling into one press state. Both go through down() and up(),
 * which accept a press from Normal and a release from Pressed, so doubled events do nothing. Set()
 * changes the state, scales the icon and runs on or off. A disable that arrives during a hold
 * waits for the release.
 */
#include "race/hud/ui_button_control.h"

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(UIButtonControl);

void UIButtonControl::fields(zx::Fields& f) {
    f("type", type)("buttonContainer", buttonContainer)("buttonIcon", buttonIcon)(
        "pressedScale", pressedScale)("isLateDisable", isLateDisable)("keys", keys);
}

void UIButtonControl::onDisable() {
    // A hidden button lets go, as a finger lifted from it would.
    keyHeld_ = false;
    if (type == Type::Pressed) up();
}

void UIButtonControl::update() {
    const zx::Input* input = engine().findSystem<zx::Input>();
    if (!input || keys.empty()) return;
    bool pressed = false, held = false;
    // With two keys bound, letting go of one keeps the button held while the other is down.
    for (const std::string& k : keys) {
        pressed = pressed || input->keyPressed(k);
        held = held || (input->key(k) && !input->keyReleased(k));
    }
    // A key pressed and released within one frame still presses the button once.
    if (!keyHeld_ && (pressed || held)) {
        keyHeld_ = true;
        down();
    }
    if (keyHeld_ && !held) {
        keyHeld_ = false;
        up();
    }
}

void UIButtonControl::onPointerDown(const zx::PointerEvent&) {
    down();
}
// A pointer sliding onto the button presses it as well, and onPointerExit releases it.
void UIButtonControl::onPointerEnter(const zx::PointerEvent&) {
    down();
}
void UIButtonControl::onPointerUp(const zx::PointerEvent&) {
    up();
}
void UIButtonControl::onPointerExit(const zx::PointerEvent&) {
    up();
}

void UIButtonControl::down() {
    if (type == Type::Normal) Set(Type::Pressed);
}

void UIButtonControl::up() {
    if (type != Type::Pressed) return;
    // This path ends in Disabled without running off, unlike a plain release.
    if (isLateDisable) {
        isLateDisable = false;
        Dis();
    } else {
        Set(Type::Normal);
    }
}

void UIButtonControl::Set(Type btype) {
    switch (btype) {
        case Type::Pressed:
            type = Type::Pressed;
            scaleIcon(pressedScale);
            if (on) on();
            break;
        case Type::Normal:
            // The state is set before off runs, so a callback that calls Set(Disabled) finds the
            // button released and disables it at once. Leaving Disabled also runs off, with no
            // press before it.
            isLateDisable = false;
            type = Type::Normal;
            scaleIcon(zx::Vec2(1.0f));
            if (off) off();
            break;
        case Type::Disabled:
            // A second disable while the first still waits takes effect at once.
            if (type == Type::Pressed && !isLateDisable)
                isLateDisable = true;
            else
                Dis();
            break;
    }
}

void UIButtonControl::Dis() {
    type = Type::Disabled;
    scaleIcon(zx::Vec2(1.0f));
}

void UIButtonControl::onPress() {
    if (on) on();
}

void UIButtonControl::onRelease() {
    if (off) off();
}

void UIButtonControl::scaleIcon(zx::Vec2 scale) {
    if (buttonIcon) buttonIcon->setLocalScale(scale);
}

}  // namespace game
