/*
 * Links the HUD buttons to the race's actions. bindButtons points the on and off of four buttons
 * at methods here, and InitControlls supplies the actions those methods run, so a press before
 * that runs none. The state setters enable or disable buttons, and Show and Hide bring the
 * controls in or take them away. _offPressed joins the two sides: it keeps the turbo button
 * enabled while it is held.
 */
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

/// A drive button's press: nothing without a bound action; in the tutorial it also raises the
/// flag that the waiting tutorial step watches.
void press(const UIControlMessenger::Action& action, bool& tutorialFlag) {
    // Tested first, so a press with no action leaves a stopped tutorial race stopped.
    if (!action) return;
    if (inTutorial()) tutorialFlag = true;
    action();
}

/// Enables or disables a button unless it is so already; true when it changed.
bool setState(const zx::Ref<UIButtonControl>& button, bool& shown, bool enabled) {
    // Set(Normal) runs the release action and ends a hold, so repeating it for a button that is
    // already enabled would cut off a press in progress.
    if (enabled == shown) return false;
    if (button)
        button->Set(enabled ? UIButtonControl::Type::Normal : UIButtonControl::Type::Disabled);
    shown = enabled;
    return true;
}

void showVariant(const zx::Ref<zx::Object>& on, const zx::Ref<zx::Object>& off, bool enabled) {
    if (on) on->setActive(enabled);
    if (off) off->setActive(!enabled);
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
    // Binding once is enough: the lambdas look the actions up at each press, so actions supplied
    // later are picked up.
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
    // A false result ends the setup here, before another click handler is added to the pause
    // button.
    if (!bindActions(object().name(), std::move(rotateLeft), std::move(rotateRight),
                     std::move(rotateStop), std::move(turbo), std::move(turboStop), std::move(fire),
                     std::move(topRightButton)))
        return;
    if (buttonPause) buttonPause->clicked.add([this] { run(onTopRightButton); }, this);
    _offPressed = true;
}

void UIControlMessenger::TiltLeftOn() {
    // Both tilt directions raise the same tutorial flag, and both releases run the same stop
    // action.
    press(onRotateLeft, Progress::shop().forTutorialRace);
}
void UIControlMessenger::TiltRightOn() {
    press(onRotateRight, Progress::shop().forTutorialRace);
}
void UIControlMessenger::TiltLeftOff() {
    run(onRotateStop);
}
void UIControlMessenger::TiltRightOff() {
    run(onRotateStop);
}

void UIControlMessenger::PowerOn() {
    _offPressed = false;
    press(onPower, Progress::shop().forTutorialTurbo);
}

void UIControlMessenger::PowerOff() {
    // Set before the stop action, so that a report of spent turbo from inside it passes the test
    // in SetTurboButtonState.
    _offPressed = true;
    run(onPowerStop);
}

void UIControlMessenger::FireOn() {
    press(onFire, Progress::shop().forTutorialBomb);
}
void UIControlMessenger::FireOff() {
    run(onFireStop);
}
void UIControlMessenger::dpauseOn() {
    run(onTopRightButton);
}

// Set(Disabled) on a held button would make its release skip off, and with it PowerOff and the
// stop action. Dropping the report leaves the recorded state as it was, so one that comes after
// the release still counts as a change.
void UIControlMessenger::SetTurboButtonState(bool enabled) {
    // The car reports turbo spent while the button is still held: the button stays held.
    if (!enabled && !_offPressed) return;
    if (setState(buttonPower, t, enabled)) showVariant(turboOn, turboOff, enabled);
}

void UIControlMessenger::SetBombButtonState(bool enabled) {
    if (setState(buttonWeapon, b, enabled)) showVariant(bombsOn, bombsOff, enabled);
}

void UIControlMessenger::SetLeftTiltButtonState(bool enabled) {
    // A change either way also returns game time to normal speed; the right button's setter does
    // not touch it.
    if (setState(buttonTiltLeft, l, enabled)) engine().time().setTimeScale(1.0f);
}

void UIControlMessenger::SetRightTiltButtonState(bool enabled) {
    setState(buttonTiltRight, r, enabled);
}

void UIControlMessenger::Show(bool anim) {
    if (anim) {
        if (leftBarAnim) leftBarAnim->play(SHOW_ANIM);
        if (rightBarAnim) rightBarAnim->play(SHOW_ANIM);
    } else {
        showButtons(true);
    }
    // The pause button has no clip in either mode; it appears at once if pauseAllowed_ permits.
    if (buttonPause) buttonPause->object().setActive(pauseAllowed_);
}

void UIControlMessenger::SetPauseAllowed(bool allowed) {
    // Taking the permission away hides the button at once; giving it back shows nothing until the
    // next Show.
    pauseAllowed_ = allowed;
    if (buttonPause && !allowed) buttonPause->object().setActive(false);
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

// A button held while it is hidden is released by its onDisable, so its off action can run during
// this call.
void UIControlMessenger::showButtons(bool visible) {
    for (const auto& button : {buttonTiltLeft, buttonTiltRight, buttonPower, buttonWeapon})
        if (button) visible ? button->Show() : button->Hide();
}

}  // namespace game
