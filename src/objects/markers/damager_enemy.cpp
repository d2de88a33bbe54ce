/*
 * Deals damage on the first contact with a car and ignores later ones through firstDamage. The
 * player's car is hit through RaceLogic, an enemy by a message sent up from the touched part.
 */
#include "objects/markers/damager_enemy.h"

#include "objects/markers/car_tags.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"

#include <limits>

namespace game {

ZX_COMPONENT(DamagerEnemy);

void DamagerEnemy::onCollisionEnter(const zx::Contact& contact) {
    if (firstDamage || !contact.other) return;
    zx::Object& other = *contact.other;
    constexpr float kKill = std::numeric_limits<float>::max();
    if (isPlayerCar(other)) {
        if (RaceLogic::HasInstance()) {
            RaceLogic& race = RaceLogic::instance();
            if (OneShot) race.HitMainCar(kKill);
            race.HitMainCar(Damage);
        }
        firstDamage = true;
    } else if (other.layer() == zx::PhysicsWorld::current().layers().index("EnemyCar")) {
        // Set before the message goes out, so a contact raised while it is being handled finds the
        // hazard already spent.
        firstDamage = true;
        other.sendMessageUpwards("TakeDamage", OneShot ? kKill : Damage);
    }
}

}  // namespace game
