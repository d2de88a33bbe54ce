#include "race/hud/ui_control_messenger.h"

#include "core/game/game.h"
#include "core/save/progress.h"
#include "platform/anim/animation.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "race/hud/ui_button_control.h"

namespace game {

ZX_COMPONENT(UIControlMessenger);

namespace {

/// In the tutorial race a drive button also wakes the race that waits, stopped, for it.
bool inTutorial() {
    if (Game::currentState() != Game::gameState::Tutorial) return false;
    zx::engine().time().setTimeScale(1.0f);
    return true;
}

void run(const UIControlMessenger::Action& action) {
    if (action) action();
}

}  // namespace

void UIControlMessenger::fields(zx::Fields& f) {
    f("buttonTiltLeft", buttonTiltLeft)("buttonTiltRight", buttonTiltRight)(
        "buttonPower", buttonPower)("buttonWeapon", buttonWeapon)("buttonPause", buttonPause)(
        "turboOff", turboOff)("turboOn", turboOn)("bombsOff", bombsOff)("bombsOn", bombsOn)(
        "leftBarAnim", leftBarAnim)("rightBarAnim", rightBarAnim)("SHOW_ANIM", SHOW_ANIM)(
        "HIDE_ANIM", HIDE_ANIM);
}

void UIControlMessenger::onEnable() {
    if (!buttonsBound_) bindButtons();
}

void UIControlMessenger::bindButtons() {
    buttonsBound_ = true;
    if (buttonTiltLeft) {
        buttonTiltLeft->on = [this] { TiltLeftOn(); };
        buttonTiltLeft->off = [this] { TiltLeftOff(); };
    }
    if (buttonTiltRight) {
        buttonTiltRight->on = [this] { TiltRightOn(); };
        buttonTiltRight->off = [this] { TiltRightOff(); };
    }
    if (buttonPower) {
        buttonPower->on = [this] { PowerOn(); };
        buttonPower->off = [this] { PowerOff(); };
    }
    if (buttonWeapon) {
        buttonWeapon->on = [this] { FireOn(); };
        buttonWeapon->off = [this] { FireOff(); };
    }
}

void UIControlMessenger::InitControlls(Action rotateLeft, Action rotateRight, Action rotateStop,
                                       Action turbo, Action turboStop, Action fire,
                                       Action topRightButton) {
    if (init) {
        zx::log::warn("{} already is inited but you try do that!", object().name());
        return;
    }
    onRotateLeft = std::move(rotateLeft);
    onRotateRight = std::move(rotateRight);
    onRotateStop = std::move(rotateStop);
    onPower = std::move(turbo);
    onPowerStop = std::move(turboStop);
    onFire = std::move(fire);
    onTopRightButton = std::move(topRightButton);
    init = true;
    if (buttonPause) buttonPause->clicked.add([this] { run(onTopRightButton); }, this);
    _offPressed = true;
}

void UIControlMessenger::TiltLeftOn() {
    if (!onRotateLeft) return;
    if (inTutorial()) Progress::shop().forTutorialRace = true;
    onRotateLeft();
}

void UIControlMessenger::TiltRightOn() {
    if (!onRotateRight) return;
    if (inTutorial()) Progress::shop().forTutorialRace = true;
    onRotateRight();
}

void UIControlMessenger::TiltLeftOff() {
    run(onRotateStop);
}
void UIControlMessenger::TiltRightOff() {
    run(onRotateStop);
}

void UIControlMessenger::PowerOn() {
    _offPressed = false;
    if (!onPower) return;
    if (inTutorial()) Progress::shop().forTutorialTurbo = true;
    onPower();
}

void UIControlMessenger::PowerOff() {
    _offPressed = true;
    run(onPowerStop);
}

void UIControlMessenger::FireOn() {
    if (!onFire) return;
    if (inTutorial()) Progress::shop().forTutorialBomb = true;
    onFire();
}

void UIControlMessenger::FireOff() {
    run(onFireStop);
}
void UIControlMessenger::dpauseOn() {
    run(onTopRightButton);
}

void UIControlMessenger::SetTurboButtonState(bool enabled) {
    // The car reports turbo spent while the button is still held: the button stays held.
    if (!enabled && !_offPressed) return;
    if (enabled == t) return;
    if (turboOn) turboOn->setActive(enabled);
    if (turboOff) turboOff->setActive(!enabled);
    if (buttonPower)
        buttonPower->Set(enabled ? UIButtonControl::Type::Normal : UIButtonControl::Type::Disabled);
    t = enabled;
}

void UIControlMessenger::SetBombButtonState(bool enabled) {
    if (enabled == b) return;
    if (bombsOn) bombsOn->setActive(enabled);
    if (bombsOff) bombsOff->setActive(!enabled);
    if (buttonWeapon)
        buttonWeapon->Set(enabled ? UIButtonControl::Type::Normal
                                  : UIButtonControl::Type::Disabled);
    b = enabled;
}

void UIControlMessenger::SetLeftTiltButtonState(bool enabled) {
    if (enabled == l) return;
    if (buttonTiltLeft)
        buttonTiltLeft->Set(enabled ? UIButtonControl::Type::Normal
                                    : UIButtonControl::Type::Disabled);
    l = enabled;
    engine().time().setTimeScale(1.0f);
}

void UIControlMessenger::SetRightTiltButtonState(bool enabled) {
    if (enabled == r) return;
    if (buttonTiltRight)
        buttonTiltRight->Set(enabled ? UIButtonControl::Type::Normal
                                     : UIButtonControl::Type::Disabled);
    r = enabled;
}

void UIControlMessenger::Show(bool anim) {
    if (anim) {
        if (leftBarAnim) leftBarAnim->play(SHOW_ANIM);
        if (rightBarAnim) rightBarAnim->play(SHOW_ANIM);
    } else {
        showButtons(true);
    }
    if (buttonPause) buttonPause->object().setActive(true);
}

void UIControlMessenger::Hide(bool anim) {
    if (anim) {
        if (leftBarAnim) leftBarAnim->play(HIDE_ANIM);
        if (rightBarAnim) rightBarAnim->play(HIDE_ANIM);
    } else {
        showButtons(false);
    }
    if (buttonPause) buttonPause->object().setActive(false);
}

void UIControlMessenger::showButtons(bool visible) {
    for (const auto& button : {buttonTiltLeft, buttonTiltRight, buttonPower, buttonWeapon})
        if (button) visible ? button->Show() : button->Hide();
}

}  // namespace game
