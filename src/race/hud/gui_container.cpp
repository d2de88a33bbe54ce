/*
 * Runs the moving parts of the race HUD as coroutines. A request for the red button shows it,
 * waits for a flag that a click or a key sets, then calls back and hides it. A collected box flies
 * along a curve from its world point to its ticket slot, while a second routine drops particles
 * beside it until it lands. The click handlers live from onEnable to onDisable, and
 * waitingForPush_ decides whether a push counts.
 */
#include "race/hud/gui_container.h"

#include "menus/tutorial/tutorial_race_zbx2.h"
#include "platform/anim/animation.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"
#include "race/controller/race_logic.h"
#include "race/hud/gui_interface_message.h"
#include "race/hud/gui_missions.h"
#include "race/hud/ui_boost_timer.h"
#include "race/hud/ui_car_info_fields.h"
#include "race/hud/ui_control_messenger.h"
#include "race/hud/ui_position_bar.h"
#include "race/windows/rewive_controler.h"
#include "race/windows/window_clips.h"

#include <cmath>
#include <numbers>

namespace game {

ZX_COMPONENT(GuiContainer);

namespace {

// Moves a widget through its RectTransform; an object without one takes the same numbers as its
// plain position. canvasPoint chooses in the same way, so a point read there can be written back
// here.
void setCanvasPoint(zx::Object& o, zx::Vec2 p) {
    if (auto* rt = o.get<zx::RectTransform>())
        rt->setCanvasPosition(p);
    else
        o.setPosition(p);
}

zx::Vec2 canvasPoint(const zx::Object& o) {
    if (const auto* rt = o.get<zx::RectTransform>()) return rt->canvasPosition();
    return o.position();
}

}  // namespace

// The curve starts at the first point and ends at the third; the middle one only pulls it. For (0,
// 0), (5, 10), (10, 0) and t = 0.5 the weights are 0.25, 0.5 and 0.25, which gives (5, 5). Fewer
// than three points give the origin.
zx::Vec2 GuiContainer::BezierQuad::Eval(float t) const {
    if (coordinates.size() < 3) return zx::Vec2(0.0f);
    const float u = 1.0f - t;
    const zx::Vec2 &p0 = coordinates[0], &p1 = coordinates[1], &p2 = coordinates[2];
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

void GuiContainer::fields(zx::Fields& f) {
    f("StartTutorial", StartTutorial)("StartTutorialBut", StartTutorialBut)(
        "uIControlMessenger", uIControlMessenger)("interface_PositionBar", interface_PositionBar)(
        "interface_CarInfoBars", interface_CarInfoBars)("interface_rewive", interface_rewive)(
        "interface_BoostTimer", interface_BoostTimer)("interface_messanger", interface_messanger)(
        "guiMissions", guiMissions)("GUItutorial", GUItutorial)("DebugObjects", DebugObjects)(
        "redButton", redButton)("buttonRedButton", buttonRedButton)(
        "animRedButtonBlock", animRedButtonBlock)("animRedButton", animRedButton)(
        "RED_BTN_SHOW", RED_BTN_SHOW)("RED_BTN_HIDE", RED_BTN_HIDE)("RED_BTN_ALARM", RED_BTN_ALARM)(
        "RED_BTN_PUSH", RED_BTN_PUSH)("cloud", cloud)("freeze", freeze)("armagedon", armagedon)(
        "sleep", sleep)("buttonIsPushed", buttonIsPushed)("boosters", boosters)("Boxes", Boxes)(
        "box", box)("boxAnim", boxAnim)("BOX_SCALE", BOX_SCALE)("BOX_FLY", BOX_FLY)(
        "boxParticlesContainer", boxParticlesContainer)(
        "boxFinalPositionContainers", boxFinalPositionContainers)("boxParticles", boxParticles)(
        "boxFlyTime", boxFlyTime)("boxFlyOffset", boxFlyOffset)(
        "boxParticlesDelay", boxParticlesDelay)("boxParticlesDelayMax", boxParticlesDelayMax)(
        "indx", indx);
}

void GuiContainer::onEnable() {
    // The boss mini game keeps the red button as it was.
    const bool miniGame = RaceLogic::HasInstance() && RaceLogic::instance().MGplay;
    if (redButton && !miniGame) redButton->setActive(false);
    // The returned id is kept for onDisable. Without the removal there, every new enabling would
    // add one more handler for the same press.
    if (buttonRedButton)
        redClick_ = buttonRedButton->clicked.add([this] { OnRedButtonClick(); }, this);
    if (StartTutorialBut)
        tutorClick_ = StartTutorialBut->clicked.add([this] { PressStartTutor(); }, this);
    if (interface_messanger) interface_messanger->Block = false;
}

void GuiContainer::onDisable() {
    if (buttonRedButton) buttonRedButton->clicked.remove(redClick_);
    if (StartTutorialBut) StartTutorialBut->clicked.remove(tutorClick_);
    // From here on neither a click nor a key counts as a push.
    waitingForPush_ = false;
}

void GuiContainer::update() {
    if (!waitingForPush_) return;
    // Z and Return do the work of the button, but only while a push is awaited.
    if (const zx::Input* input = engine().findSystem<zx::Input>())
        if (input->keyPressed("Z") || input->keyPressed("Return")) OnRedButtonClick();
}

void GuiContainer::handlers(zx::Handlers& h) {
    h("OnRedButtonClick", [this] { OnRedButtonClick(); });
    h("PressStartTutor", [this] { PressStartTutor(); });
}

// ---- booster slots ----

void GuiContainer::SetBoosters(bool isBomb, bool isHamster) {
    auto show = [](const zx::Ref<zx::Object>& o, bool on) {
        if (o) o->setActive(on);
    };
    // The HUD may have fewer than two slots, so either pointer can be null. One booster alone
    // shows its icon in the first slot; with both, the hamster takes the first slot and the bomb
    // the second.
    BoosterButtonHUD* first = boosters.size() > 0 ? &boosters[0] : nullptr;
    BoosterButtonHUD* second = boosters.size() > 1 ? &boosters[1] : nullptr;
    if (first) show(first->obj, isBomb || isHamster);
    if (second) show(second->obj, isBomb && isHamster);
    // With neither booster the slots are already hidden, so their icons can stay as they are.
    if (!isBomb && !isHamster) return;
    if (first) {
        show(first->hamsterIco, isHamster);
        show(first->bombIco, !isHamster);
    }
    if (second) {
        // Fixed icons are enough: the second slot is shown only when both boosters are on, and the
        // hamster is then in the first.
        show(second->bombIco, true);
        show(second->hamsterIco, false);
    }
}

// ---- red button ----

void GuiContainer::MakeRedButton(std::function<void()> redButtonCallback) {
    start(redButtonSequence(std::move(redButtonCallback)));
}

zx::Routine GuiContainer::redButtonSequence(std::function<void()> callback) {
    if (redButton) redButton->setActive(true);
    // An earlier use played the push clip to its end, so the button is put back to the clip's
    // start before it comes into view.
    windows::poseAtStart(animRedButton.get(), RED_BTN_PUSH);
    co_await windows::playAndWait(animRedButtonBlock.get(), RED_BTN_SHOW);

    if (buttonRedButton) buttonRedButton->interactable = true;
    // Cleared before the wait begins; a push left over from an earlier use would otherwise end it
    // at once.
    buttonIsPushed = false;
    waitingForPush_ = true;
    co_await zx::until([this] { return buttonIsPushed; });
    waitingForPush_ = false;

    // Runs at the push itself, ahead of the two closing clips, so its effect does not wait for the
    // animation.
    if (callback) callback();
    co_await windows::playAndWait(animRedButton.get(), RED_BTN_PUSH);
    co_await windows::playAndWait(animRedButtonBlock.get(), RED_BTN_HIDE);
    if (redButton) redButton->setActive(false);
}

void GuiContainer::OnRedButtonClick() {
    // The button's click and the keys in update() both lead here. The first push lowers
    // waitingForPush_, so a key and a click in the same frame count once.
    if (!waitingForPush_) return;
    if (buttonRedButton) buttonRedButton->interactable = false;
    buttonIsPushed = true;
    waitingForPush_ = false;
}

// ---- box tickets ----

void GuiContainer::SetBox(zx::Vec2 position, int index, std::function<void()> callback) {
    // Three slots: a fourth ticket in one race has no slot, so no box flies for it.
    if (index < 0 || index >= int(boxFinalPositionContainers.size()) ||
        !boxFinalPositionContainers[size_t(index)])
        return;
    // Only a flight that starts will run the callback; an index refused above returns without
    // calling it.
    start(boxFlight(position, index, std::move(callback)));
}

// Goes from the world to the screen through the main camera, then from the screen to the canvas.
// Without a camera or a UI system the world point comes back unchanged.
zx::Vec2 GuiContainer::toCanvas(zx::Vec2 world) const {
    const zx::Camera* camera = zx::Camera::main();
    const zx::UiSystem* ui = engine().findSystem<zx::UiSystem>();
    if (!camera || !ui) return world;
    return ui->screenToCanvas(camera->worldToScreen(world));
}

zx::Routine GuiContainer::boxFlight(zx::Vec2 position, int index, std::function<void()> callback) {
    for (const auto& o : {Boxes, box, boxParticlesContainer})
        if (o) o->setActive(true);
    // Converted once, before the clips play, so a camera that moves during the flight does not
    // bend the path.
    const zx::Vec2 from = toCanvas(position);
    if (box) setCanvasPoint(*box, from);
    const zx::Vec2 to = canvasPoint(*boxFinalPositionContainers[size_t(index)]);
    co_await windows::playAndWait(boxAnim.get(), BOX_SCALE);
    co_await windows::playAndWait(boxAnim.get(), BOX_FLY);

    // The path bows to the right of the flight's direction.
    const float theta = std::atan2(to.y - from.y, to.x - from.x) - std::numbers::pi_v<float> / 2;
    // For a flight from (0, 0) to (100, 0) theta is minus 90 degrees, so an offset of 1 puts the
    // middle point at (50, -1). The curve itself bows by half the offset, here 0.5.
    BezierQuad path;
    path.Init(from, (from + to) * 0.5f + boxFlyOffset * zx::Vec2(std::cos(theta), std::sin(theta)),
              to);
    // The trail loops without an end of its own, so its handle is kept to stop it when the box
    // lands.
    zx::RoutineRef trail = start(boxTrail());
    for (float t = 0.0f; t < 1.0f;) {
        // Each frame adds its share of the flight: 0.02 s of a 1 s flight adds 0.02. boxFlyTime
        // must be above zero.
        t += engine().time().deltaTime() / boxFlyTime;
        if (box) setCanvasPoint(*box, path.Eval(t));
        co_await zx::nextFrame();
    }
    if (box) box->setActive(false);
    trail.stop();
    if (callback) callback();
}

zx::Routine GuiContainer::boxTrail() {
    zx::Random& random = engine().cosmeticRandom();
    while (true) {
        co_await zx::seconds(boxParticlesDelay);
        if (boxParticles.empty() || !box) continue;
        zx::Object* p = boxParticles[size_t(particle_)].get();
        // The particles are reused in a ring: with three of them the index runs 0, 1, 2, 0. It
        // moves on before the null test, so an empty entry is passed over and not tried again.
        particle_ = (particle_ + 1) % int(boxParticles.size());
        if (!p) continue;
        // Switched off first so that a particle still on from its last turn is enabled afresh.
        p->setActive(false);
        p->setActive(true);
        const float r = random.range(0.0f, boxParticlesDelayMax);
        const float side = random.value() < 0.5f ? 1.0f : -1.0f;
        // The stray is vertical only: with a maximum of 10 the particle lands between 10 units
        // below the box and 10 above it.
        setCanvasPoint(*p, canvasPoint(*box) + zx::Vec2(0.0f, side * r));
        const float s = random.range(0.75f, 1.5f);
        p->setLocalScale({s, s});
    }
}

// ---- the rest ----

void GuiContainer::PressStartTutor() {
    if (RaceLogic::HasInstance()) RaceLogic::instance().PlayForTutorial();
}

void GuiContainer::MakeDebugItems(bool enable) {
    for (const auto& o : DebugObjects)
        if (o) o->setActive(enable);
}

}  // namespace game
