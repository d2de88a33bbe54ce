/*
 * Lets cars set off level events by entering or leaving trigger areas. The handlers test the tags
 * of the touching object, then change state that mostly lives elsewhere: the race's enemy
 * generator, an AI controller, a counter on the car, a scene object's position. Effects that take
 * time run as routines, the shake on its own marker and the booster choice on the game object when
 * there is one. The tunnel counting also serves enemy cars, and relies on enter and exit calls
 * balancing out.
 */
#include "objects/markers/car_markers.h"

#include "car/car2d_controller.h"
#include "car/look/car_holder.h"
#include "core/game/game.h"
#include "enemies/car2d_ai_controller.h"
#include "objects/markers/car_tags.h"
#include "platform/physics/contact.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"
#include "world/streaming/new_level_generator.h"
#include "world/streaming/new_level_generator_item.h"

#include <array>

namespace game {

ZX_COMPONENT(MarkerSpawnEnemies);
ZX_COMPONENT(MarkerSleepOff);
ZX_COMPONENT(markerForTonel);
ZX_COMPONENT(markerjolting);
ZX_COMPONENT(ChassieBoostSwitcher);

namespace {

bool carEntered(const zx::Contact& contact) {
    return contact.other && isPlayerCar(*contact.other);
}

void showAll(const std::vector<zx::Ref<zx::Object>>& objects, bool on) {
    for (const zx::Ref<zx::Object>& o : objects)
        if (o) o->setActive(on);
}

}  // namespace

void MarkerSpawnEnemies::onTriggerEnter(const zx::Contact& contact) {
    if (!carEntered(contact)) return;
    if (RaceLogic::HasInstance() && RaceLogic::instance().newLevelGenerator) {
        NewLevelGenerator& levels = *RaceLogic::instance().newLevelGenerator;
        if (levels.enemiesGenerator)
            for (const zx::Ref<Car2DAIController>& ai : ais)
                if (ai) levels.enemiesGenerator->AddItem(&ai->object());
    }
    // Runs even when no generator took the enemies, so the player's touch uses the marker up until
    // something switches it on again.
    object().setActive(false);
}

void MarkerSleepOff::onTriggerEnter(const zx::Contact& contact) {
    if (!carEntered(contact) || !controller) return;
    controller->Sleep = false;
    controller->IsSleeping = false;
}

// The count lives on the car, not on the marker, so several colliders and overlapping tunnels add
// up. Two colliders going in give 1, then 2; the first one out leaves 1 and the lights stay on,
// the second leaves 0 and they go off.
void markerForTonel::count(const zx::Contact& contact, int delta) {
    if (!contact.other) return;
    zx::Object& o = *contact.other;
    if (isEnemyCar(o))
        if (auto* ai = o.getInParent<Car2DAIController>()) {
            ai->TonelCountEnter += delta;
            if (delta > 0 || ai->TonelCountEnter <= 0) showAll(ai->tonel, delta > 0);
        }
    if (isPlayerCar(o))
        if (auto* holder = o.getInParent<CarHolder>()) {
            holder->TonelCountEnter += delta;
            const int set = holder->glowtipe;
            // The chosen light set may be out of range, negative included; the count above is
            // still kept then, but no light is switched.
            if (set >= 0 && set < int(holder->ligh.size()) &&
                (delta > 0 || holder->TonelCountEnter <= 0))
                showAll(holder->ligh[size_t(set)].obj, delta > 0);
        }
}

void markerjolting::onTriggerEnter(const zx::Contact& contact) {
    if (carEntered(contact) && Target) start(jolting());
}

// The budget grows by one frame time per pass, though a pass lasts two holds and a frame. With
// timeof 2 and sec 0.05 at 60 frames a second, that is about 120 passes of at least 0.1 s, so the
// shake runs for over 12 s, not 2.
zx::Routine markerjolting::jolting() {
    // Each row is an offset and its exact opposite, so the object swings evenly about its rest
    // position.
    static constexpr std::array<std::array<zx::Vec2, 2>, 8> kPairs{{
        {{{0, 1}, {0, -1}}},
        {{{0, -1}, {0, 1}}},
        {{{-1, 0}, {1, 0}}},
        {{{1, 0}, {-1, 0}}},
        {{{1, 1}, {-1, -1}}},
        {{{1, -1}, {-1, 1}}},
        {{{-1, 1}, {1, -1}}},
        {{{-1, -1}, {1, 1}}},
    }};
    zx::Ref<zx::Object> target = Target;
    // Read once, before the first move: both offsets are added to this fixed point, so the shake
    // cannot drift.
    const zx::Vec2 rest = target->position();
    float budget = 0;
    while (budget < timeof) {
        // The upper bound must match the number of rows in kPairs.
        const auto& pair = kPairs[size_t(zx::engine().cosmeticRandom().range(0, 8))];
        budget += zx::engine().time().deltaTime();
        target->setPosition(rest + pair[0] * Y);
        co_await zx::seconds(sec);
        target->setPosition(rest + pair[1] * Y);
        co_await zx::seconds(sec);
        // Back to rest before the loop tests the budget, so the shake ends with the object where
        // it started.
        target->setPosition(rest);
        co_await zx::nextFrame();
    }
}

void ChassieBoostSwitcher::onTriggerEnter(const zx::Contact& contact) {
    if (isActivated || !contact.other) return;
    if (isPlayerCar(*contact.other)) isActivated = true;
    // WaitForSet only ever turns one booster on, so all of them have to be hidden first.
    showAll(boosters, false);
    // On the game's own object, so that the choice survives this marker switching off.
    if (Game::exists())
        Game::instance().start(WaitForSet(boosters));
    else
        start(WaitForSet(boosters));
}

// Static, with its own copy of the list, so it reads nothing from a marker that may be gone when
// the wait ends.
zx::Routine ChassieBoostSwitcher::WaitForSet(std::vector<zx::Ref<zx::Object>> boosters) {
    co_await zx::until([] { return RaceLogic::HasInstance() && RaceLogic::instance().car; });
    const Car2DController& car = *RaceLogic::instance().car;
    int type = car.carHolder ? car.carHolder->ChassieType : car.ChassieType;
    // Type 4 shares the booster of type 3. Any other type without a slot leaves them all hidden.
    if (type == 4) type = 3;
    if (type >= 0 && type < int(boosters.size()) && boosters[size_t(type)])
        boosters[size_t(type)]->setActive(true);
}

}  // namespace game
