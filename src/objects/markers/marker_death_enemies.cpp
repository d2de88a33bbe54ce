/*
 * Kills enemy cars that enter the trigger. The contact handler checks the tag of the touching
 * part, then ScanTarget climbs its parents by name to reach the controller that can die.
 */
#include "objects/markers/marker_death_enemies.h"

#include "enemies/car2d_ai_controller.h"
#include "objects/markers/car_tags.h"
#include "platform/physics/contact.h"
#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(MarkerDeathEnemies);

namespace {

constexpr int kAncestors = 10;  ///< How far up an enemy's root may sit above its collider.

}  // namespace

void MarkerDeathEnemies::onTriggerEnter(const zx::Contact& contact) {
    if (contact.other && isEnemyCar(*contact.other)) ScanTarget(*contact.other);
}

void MarkerDeathEnemies::ScanTarget(zx::Object& part) {
    // The search starts at the parent, so the part's own name is not tested.
    zx::Object* o = part.parent();
    for (int i = 0; i < kAncestors && o; ++i, o = o->parent()) {
        const std::string& name = o->name();
        const bool enemy = name.find("enemy") != std::string::npos ||
                           (KillBosses && name.find("BOS") != std::string::npos) ||
                           name.find("OnNomNom") != std::string::npos;
        if (!enemy) continue;
        if (Car2DAIController* ai = o->get<Car2DAIController>()) ai->Death(GiveReward);
        // The nearest ancestor with a matching name ends the search, even if it has no controller.
        return;
    }
}

}  // namespace game
