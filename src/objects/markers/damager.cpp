/*
 * Hurts the player's car while it touches the hazard. The collision callbacks only record the
 * touch in a flag; update reads it each frame and sends the damage through RaceLogic.
 */
#include "objects/markers/damager.h"

#include "objects/markers/car_tags.h"
#include "platform/physics/contact.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"

#include <limits>

namespace game {

ZX_COMPONENT(Damager);

void Damager::onEnable() {
    // The first hit lands on the first frame of contact.
    time = TicksPerSecond;
}

void Damager::onCollisionEnter(const zx::Contact& contact) {
    if (contact.other && isPlayerCar(*contact.other)) collision = true;
}

void Damager::onCollisionExit(const zx::Contact& contact) {
    if (contact.other && isPlayerCar(*contact.other)) collision = false;
}

void Damager::update() {
    if (!collision || !RaceLogic::HasInstance()) return;
    RaceLogic& race = RaceLogic::instance();
    if (OneShot) {
        race.HitMainCar(std::numeric_limits<float>::max());
        return;
    }
    tick = 1 / TicksPerSecond;
    // With DamagePerSecond 20 and TicksPerSecond 4, each hit takes 5, a quarter of a second apart.
    // At 0 ticks the interval is infinite and no hit lands.
    damage = DamagePerSecond / TicksPerSecond;
    time += zx::engine().time().deltaTime();
    if (time < tick) return;
    race.HitMainCar(damage);
    time = 0;
}

}  // namespace game
