/*
 * Carries turbo, shooting, upgrade and armour changes to what the car shows. The skinner finds its
 * animators in Init and sets the turbo and shooting bools directly, while upgrade changes go
 * through request, which either starts a short wait or stores the call. The listener passes turbo
 * and engine changes on to its subscribers. The armour component shows the objects of one upgrade
 * in one damage state.
 */
#include "car/look/car2d_animator_skiner.h"

#include "car/car2d_controller.h"
#include "car/look/car_holder.h"
#include "platform/scene/registry.h"

#include <exception>

ZX_COMPONENT_NAMED(game::Car2DAnimatorSkiner, "Car2DAnimatorSkiner", Car2DAnimatorSkiner);
ZX_COMPONENT_NAMED(game::Car2dEventListener, "Car2dEventListener", Car2dEventListener);
ZX_COMPONENT_NAMED(game::CarSkinner, "CarSkinner", CarSkinner);
ZX_COMPONENT_NAMED(game::CarArmorUpgrade, "CarArmorUpgrade", CarArmorUpgrade);

namespace game {

namespace {
constexpr std::string_view kUseTurbo = "UseTurbo";
}

void Car2DAnimatorSkiner::Init(Car2DController& car) {
    carController = car;
    CarAnimator = object().getInChildren<zx::Animator>(true);
    // The animation is looked for below the animator's object, so without an animator SkinChanging
    // is left as it was.
    if (CarAnimator) SkinChanging = CarAnimator->object().getInChildren<zx::Animation>(true);
}

// An animator that fails must not stop the car's frame.
void Car2DAnimatorSkiner::OnTurbo(bool on) {
    try {
        // The holder is read on every call, so the animator driven is the one CarHolder picked for
        // the turbo it shows now.
        CarHolder* holder = carController ? carController->carHolder.get() : nullptr;
        if (!holder) return;
        // The bool is written only when it differs, so repeated calls with the same state leave
        // the animator alone.
        if (holder->CurrentTurboAnimator && holder->CurrentTurboAnimator->getBool(kUseTurbo) != on)
            holder->CurrentTurboAnimator->setBool(kUseTurbo, on);
        if (holder->HasHamster && holder->HamsterAnimator &&
            holder->HamsterAnimator->getBool(kUseTurbo) != on)
            holder->HamsterAnimator->setBool(kUseTurbo, on);
    } catch (const std::exception&) {
    }
}

void Car2DAnimatorSkiner::OnShoot(bool on) {
    try {
        if (CarAnimator) CarAnimator->setBool("Shoot", on);
    } catch (const std::exception&) {
    }
}

void Car2DAnimatorSkiner::ChangeTurbo(int level, bool fast) {
    // A fast change passes no bool name, which makes handle wait one frame instead of 0.2 seconds.
    request(level, "TurboUpgrades", fast ? std::nullopt : std::optional<std::string>("UseTurbo"));
}

void Car2DAnimatorSkiner::ChangeEngine(int level, bool fast) {
    request(level, "EngineUpgrades",
            fast ? std::nullopt : std::optional<std::string>("ChangeEngine"));
}

void Car2DAnimatorSkiner::ChangeWheels(int level, bool fast) {
    request(level, "WheelsUpgrades",
            fast ? std::nullopt : std::optional<std::string>("ChangeWheels"));
}

void Car2DAnimatorSkiner::ChangeHull(int level, bool fast) {
    if (fast) {
        request(level, "HullUpgrades", std::nullopt);
        return;
    }
    // A step down goes through the level above its target: from 3 to 1 it requests "PreHullChange"
    // with 2, then "HullUpgrades" with 1 and "HullBack". -1 means no level is known yet, so the
    // first change counts as a step forward.
    const bool back = currHealthProgress != -1 && level < currHealthProgress;
    request(back ? level + 1 : level, "PreHullChange", std::nullopt);
    request(level, "HullUpgrades", std::string(back ? "HullBack" : "ChangeHull"));
    currHealthProgress = level;
}

// A damage report is not a request: it runs the handling without recording anything, so that a
// long race of hits leaves no trail behind.
void Car2DAnimatorSkiner::DamageHull(float /*percent*/) {
    // The handling sets isWorking too, so upgrade requests that come after a hit are stored in
    // Calls.
    if (object().activeInHierarchy()) start(handle(std::string("Damaged")));
}

// Requests are only recorded: the first one marks the bridge busy for good.
void Car2DAnimatorSkiner::request(int progress, std::string animname,
                                  std::optional<std::string> boolname) {
    // The request that starts the routine is not itself stored. While the object is inactive no
    // routine can start, so requests go to Calls and isWorking stays as it is.
    if (!isWorking && object().activeInHierarchy()) {
        start(handle(std::move(boolname)));
        return;
    }
    Calls.push_back({progress, std::move(animname), std::move(boolname)});
}

zx::Routine Car2DAnimatorSkiner::handle(std::optional<std::string> boolname) {
    isWorking = true;
    // The name only decides the length of the wait; no animator bool is set here.
    if (boolname && CarAnimator)
        co_await zx::realSeconds(0.2);
    else
        co_await zx::nextFrame();
}

void Car2dEventListener::OnTurbo(bool on) {
    if (OnTurboEvent.count() > 0) OnTurboEvent(on);
}
void Car2dEventListener::ChangeTurbo(int level) {
    if (ChangeTurboEvent.count() > 0) ChangeTurboEvent(level);
}
void Car2dEventListener::ChangeEngine(int level) {
    if (ChangeEngineEvent.count() > 0) ChangeEngineEvent(level);
}

void CarArmorUpgrade::fields(zx::Fields& f) {
    f("upgradeName", upgradeName)("activeUpgrade", activeUpgrade)("currentState", currentState)(
        "itemSets", itemSets);
}

void CarArmorUpgrade::show(int set, int state, bool on) {
    // Indices out of range are ignored, so callers may pass an upgrade of -1 or a state that a set
    // doesn't have.
    if (set < 0 || set >= int(itemSets.size())) return;
    auto& states = itemSets[size_t(set)].states;
    if (state < 0 || state >= int(states.size())) return;
    for (auto& o : states[size_t(state)].objects)
        if (o) o->setActive(on);
}

void CarArmorUpgrade::ChangeUpgrade(int index) {
    // A state of -1 blocks the change altogether: not even activeUpgrade is stored.
    if (currentState == -1) return;
    activeUpgrade = index;
    // Everything is hidden first, so nothing of the former upgrade stays visible. Index 2 in state
    // 1 then shows only itemSets[2].states[1], and an index past the end leaves all of it hidden.
    for (int s = 0; s < int(itemSets.size()); ++s)
        for (int st = 0; st < 3; ++st) show(s, st, false);
    show(activeUpgrade, currentState, true);
}

void CarArmorUpgrade::ChangeState(int state) {
    if (activeUpgrade < 0) return;
    // The old state must be hidden before currentState is overwritten, or its objects would stay
    // on screen beside the new ones.
    show(activeUpgrade, currentState, false);
    currentState = state;
    show(activeUpgrade, currentState, true);
}

}  // namespace game
