/*
 * Teaches tilt, turbo and bomb with one prompt each, tracked by a pair of flags: isShowed is set
 * when the prompt is triggered, isPressed when it is answered. The car's position triggers tilt in
 * update, and the car's events trigger the other two, which wait in showWhenPlaying while the
 * state is Tutorial. ShowTutorial opens and closes a prompt, switching the dimming layer, game
 * time, game state, label and pulse routine together. ReInit detaches the car's events, and Init
 * attaches them again a frame later.
 */
#include "menus/tutorial/tutorial_race.h"

#include "car/car2d_controller.h"
#include "car/modules/barrel.h"
#include "car/modules/power_module.h"
#include "car/modules/weapon_module.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "menus/tutorial/tutorial_gui.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphic.h"

namespace game {

namespace {

void show(const zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}

// ShowTutorial sets the Tutorial state when a prompt opens and Race when it closes, so this turns
// true again once the open prompt is answered.
bool isPlaying() {
    return Game::currentState() != Game::gameState::Tutorial;
}

}  // namespace

void TutorialRace::fields(zx::Fields& f) {
    f("car", car)("guiTutorial", guiTutorial)("isShowedTilt", isShowedTilt)(
        "isShowedTurbo", isShowedTurbo)("isShowedBomb", isShowedBomb)(
        "isPressedTilt", isPressedTilt)("isPressedTurbo", isPressedTurbo)("isPressedBomb",
                                                                          isPressedBomb);
}

void TutorialRace::handlers(zx::Handlers& h) {
    h("OnRotationPress", [this] { OnRotationPress(); })("OnTurboPress", [this] { OnTurboPress(); })(
        "OnBombPress", [this] { OnBombPress(); });
}

TutorialRace* TutorialRace::CreateTutorial(Car2DController&, TutorialGUI&) {
    if (instance) instance->object().destroy();
    // Cleared by hand so that ReInit finds no controller from here on.
    instance = {};
    return nullptr;
}

void TutorialRace::ReInit() {
    if (!instance) return;
    // Runs before the level check, so a controller carried into another level no longer hears the
    // car, and a restart of the lessons does not attach the handlers twice.
    instance->unhook();
    const save::Levels& levels = Progress::levels();
    const bool firstLevel = levels.active_pack == 1 && levels.active_level == 1;
    if (firstLevel && zx::engine().system<zx::SettingsStore>().getInt(kDoneKey) == 0)
        instance->start(instance->initLater());
}

zx::Routine TutorialRace::initLater() {
    co_await zx::nextFrame();
    // Both references are tested after the wait, since either object may have gone during that
    // frame.
    if (car && guiTutorial) Init(*car, *guiTutorial);
}

void TutorialRace::Init(Car2DController& c, TutorialGUI& gui) {
    car = c.refAs<Car2DController>();
    guiTutorial = gui.refAs<TutorialGUI>();
    // The gauges are changed before the handlers are attached below, so these changes do not set
    // off the turbo or bomb prompt through them.
    c.TurboModule().Increase(-100.0f);
    Barrel& bombs = c.BombModule().gauge();
    bombs.Increase(bombs.Value());
    c.OnTurboChanged.add(this, &TutorialRace::OnTurboChanged);
    c.OnWeaponChanged.add(this, &TutorialRace::OnWeaponChanged);
}

void TutorialRace::unhook() {
    if (!car) return;
    car->OnTurboChanged.remove(this, &TutorialRace::OnTurboChanged);
    car->OnWeaponChanged.remove(this, &TutorialRace::OnWeaponChanged);
}

void TutorialRace::update() {
    if (isShowedTilt || isPressedTilt || !car) return;
    // At x 129.9 nothing happens; at 130 the prompt opens, and the flag keeps later frames from
    // opening it again.
    if (car->object().position().x < kTiltPromptX) return;
    isShowedTilt = true;
    ShowTutorial(tType::tilt, true);
}

void TutorialRace::OnTurboChanged(float value) {
    if (value <= 0 || isShowedTurbo) return;
    // Set before Increase, so that a nested call of this handler would return at the check above
    // instead of starting a second prompt.
    isShowedTurbo = true;
    if (car) car->TurboModule().Increase(0.5f);
    if (car) car->OnTurboChanged.remove(this, &TutorialRace::OnTurboChanged);
    start(showWhenPlaying(tType::turbo));
}

void TutorialRace::OnWeaponChanged(float value) {
    if (value <= 0 || isShowedBomb) return;
    isShowedBomb = true;
    // The lesson needs only the first bomb, so the handler detaches itself; unhook may still
    // remove it again later.
    if (car) car->OnWeaponChanged.remove(this, &TutorialRace::OnWeaponChanged);
    start(showWhenPlaying(tType::fire));
}

zx::Routine TutorialRace::showWhenPlaying(tType kind) {
    // One prompt at a time: a prompt that comes up during another waits for its answer.
    co_await zx::until(isPlaying);
    ShowTutorial(kind, true);
}

void TutorialRace::OnRotationPress() {
    // A press counts only as the answer to a prompt already triggered, and only once; other
    // presses must not touch the time scale or the game state.
    if (!isShowedTilt || isPressedTilt) return;
    ShowTutorial(tType::tilt, false);
    isPressedTilt = true;
}

void TutorialRace::OnTurboPress() {
    if (!isShowedTurbo || isPressedTurbo) return;
    ShowTutorial(tType::turbo, false);
    isPressedTurbo = true;
}

void TutorialRace::OnBombPress() {
    if (!isShowedBomb || isPressedBomb) return;
    ShowTutorial(tType::fire, false);
    isPressedBomb = true;
}

std::vector<zx::Ref<zx::Object>> TutorialRace::buttonsOf(tType kind) const {
    if (!guiTutorial) return {};
    switch (kind) {
        case tType::tilt:
            return {guiTutorial->tiltButton1, guiTutorial->tiltButton2};
        case tType::turbo:
            return {guiTutorial->nitroButton};
        case tType::fire:
            break;
    }
    return {guiTutorial->bombButton};
}

void TutorialRace::ShowTutorial(tType kind, bool on) {
    if (!guiTutorial) return;
    TutorialGUI& gui = *guiTutorial;
    show(gui.tint, on);
    // A scale of 0 halts game time. The pulse still moves because it steps by frames and does not
    // use deltaTime.
    zx::engine().time().setTimeScale(on ? 0.0f : 1.0f);
    Game::OnStateChange(on ? Game::gameState::Tutorial : Game::gameState::Race);
    const zx::Ref<zx::Object>& label = kind == tType::tilt    ? gui.labelTilt
                                       : kind == tType::turbo ? gui.labelNitro
                                                              : gui.labelBomb;
    show(label, on);
    const std::vector<zx::Ref<zx::Object>> buttons = buttonsOf(kind);
    if (on) {
        // The handle is kept because the pulse never ends by itself; closing the prompt has to
        // stop it.
        pulse_ = start(pulse(buttons));
        return;
    }
    // With no pulse running, the close ends here: layer, clock, state and label are already set,
    // while scales, depths and the store stay untouched.
    if (!pulse_.running()) return;
    pulse_.stop();
    pulse_ = {};
    // All four drive buttons go to the rest scale, whichever prompt was answered.
    for (const zx::Ref<zx::Object>& b : buttonsOf(tType::tilt))
        if (b) b->setLocalScale({kRestScale, kRestScale});
    for (const zx::Ref<zx::Object>* b : {&gui.nitroButton, &gui.bombButton})
        if (*b) (*b)->setLocalScale({kRestScale, kRestScale});
    if (kind == tType::fire) zx::engine().system<zx::SettingsStore>().setInt(kDoneKey, 1);
    // Counterpart of the lift in pulse: 20 up there, 20 down here, for the same buttons.
    for (const zx::Ref<zx::Object>& b : buttons)
        if (b) TutorialGUI::ShiftDepth(*b, -kDepthLift);
}

// Covers all four drive buttons, not just the pulsed ones, so the whole set ignores presses during
// the first turns of a pulse. A button without a Graphic is skipped.
void TutorialRace::setButtonsPressable(bool pressable) {
    if (!guiTutorial) return;
    const TutorialGUI& gui = *guiTutorial;
    for (const zx::Ref<zx::Object>* b :
         {&gui.tiltButton1, &gui.tiltButton2, &gui.nitroButton, &gui.bombButton})
        if (*b)
            if (auto* target = (*b)->get<zx::Graphic>()) target->raycastTarget = pressable;
}

zx::Routine TutorialRace::pulse(std::vector<zx::Ref<zx::Object>> buttons) {
    float scale = 1;
    // The lower limit is the first button's own scale, or 1 without one, and both tilt buttons
    // then share a single scale. For a button at 0.8 the limits are 0.8 and 0.9; the scale starts
    // at 1, above the upper limit, so the first turn comes at once and it shrinks from there.
    const float minimum = !buttons.empty() && buttons[0] ? buttons[0]->localScale().x : 1.0f;
    const float maximum = minimum + kPulseRange;
    bool up = true;
    int turns = 0;
    co_await zx::nextFrame();
    setButtonsPressable(false);
    for (const zx::Ref<zx::Object>& b : buttons)
        if (b) TutorialGUI::ShiftDepth(*b, kDepthLift);
    for (;;) {
        while ((up && scale >= maximum) || (!up && scale <= minimum)) {
            up = !up;
            // Turns count at both limits. From a button scale of 1 the swing is 0.1 in steps of
            // 0.005, about 20 frames a turn, so presses are taken again after some 80 frames.
            if (++turns == kTurnsToPress) setButtonsPressable(true);
        }
        scale += up ? kPulseStep : -kPulseStep;
        for (const zx::Ref<zx::Object>& b : buttons)
            if (b) b->setLocalScale({scale, scale});
        co_await zx::nextFrame();
    }
}

void TutorialRace::onDisable() {
    unhook();
    stopAllRoutines();
    // Only its own registration is cleared, so a controller that has taken its place stays
    // registered.
    if (instance.get() == this) instance = {};
}

ZX_COMPONENT(TutorialRace);

}  // namespace game
