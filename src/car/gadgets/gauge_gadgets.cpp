/*
 * Adds to a car's bomb and turbo gauges from per-frame updates and counts the additions toward
 * achievements. On enabling, each gadget looks for its car among its parents unless one is already
 * set; without a car its update does nothing.
 */
#include "car/gadgets/gauge_gadgets.h"

#include "car/car2d_controller.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "platform/scene/registry.h"

#include <algorithm>

ZX_COMPONENT_NAMED(game::RechargerGadget, "RechargerGadget", RechargerGadget);
ZX_COMPONENT_NAMED(game::RefillerGadget, "RefillerGadget", RefillerGadget);

namespace game {

namespace {

constexpr float kBomberGoal = 25;  ///< Bombs added.
constexpr float kVoltGoal = 10;    ///< Turbo points added.

// Only PausedRace stops the gadgets; in any other state they keep feeding the gauges.
bool paused() {
    return Game::currentState() == Game::gameState::PausedRace;
}

void findCar(zx::Component& gadget, zx::Ref<Car2DController>& car) {
    if (!car)
        if (auto* found = gadget.object().getInParent<Car2DController>()) car = *found;
}

}  // namespace

void RechargerGadget::fields(zx::Fields& f) {
    f("car", car)("TimeToSpawnBomb", TimeToSpawnBomb);
}

void RechargerGadget::onEnable() {
    findCar(*this, car);
}

void RechargerGadget::update() {
    if (paused() || !car) return;
    timer += zx::engine().time().deltaTime();
    if (timer <= TimeToSpawnBomb) return;
    // The timer restarts from zero and the excess is dropped: with an interval of 1 and frames of
    // 0.3 seconds, a bomb comes every 1.2 seconds, and never more than one in a frame.
    timer = 0;
    // Through the value itself: the HUD hears of it, and a full rack still takes the bomb.
    Barrel& bombs = car->BombModule().gauge();
    bombs.setValue(bombs.Value() + 1);
    Progress::achievements().Bomber.IncreaseCounter(1, kBomberGoal);
}

void RefillerGadget::fields(zx::Fields& f) {
    f("car", car)("TurboPerSecond", TurboPerSecond);
}

void RefillerGadget::onEnable() {
    findCar(*this, car);
}

void RefillerGadget::update() {
    if (paused() || !car) return;
    const float added = TurboPerSecond * zx::engine().time().deltaTime();
    Barrel& turbo = car->TurboModule().gauge();
    turbo.setValue(turbo.Value() + added);
    // The addition may overshoot, so the value is read back and held in range: 99.99 of 100 plus
    // 0.02 asks for 100.01 and ends at 100.
    turbo.setValue(std::clamp(turbo.Value(), 0.0f, turbo.MaxValue));
    Progress::achievements().Volt.IncreaseCounter(added, kVoltGoal);
}

}  // namespace game
