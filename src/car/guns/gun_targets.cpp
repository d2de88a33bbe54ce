/*
 * Both helpers are stateless and work from the current race or physics world at each call, so
 * callers can ask anew for every shot.
 */
#include "car/guns/gun_targets.h"

#include "enemies/car2d_ai_controller.h"
#include "platform/device/log.h"
#include "platform/physics/physics_world.h"
#include "race/controller/race_logic.h"

namespace game {

Car2DAIController* nearestEnemy(zx::Vec2 from, bool onlyInFront, float maxDistance) {
    if (!RaceLogic::HasInstance()) return nullptr;
    Car2DAIController* best = nullptr;
    // The limit doubles as the first distance to beat, and a car exactly on it still counts. With
    // a limit of 12 and cars at 12, 7 and 7, the first is taken, the second replaces it and the
    // third loses the tie.
    float bestDistance = maxDistance;
    for (const auto& ai : RaceLogic::instance().Ais()) {
        if (!ai || !ai->object().activeInHierarchy()) continue;
        const zx::Vec2 at = ai->object().position();
        if (onlyInFront && at.x < from.x) continue;
        const float d = glm::length(at - from);
        if (d > bestDistance || (best && d == bestDistance)) continue;
        best = ai.get();
        bestDistance = d;
    }
    return best;
}

zx::LayerMask layerMaskOf(const std::vector<std::string>& names) {
    const zx::PhysicsLayers& layers = zx::PhysicsWorld::current().layers();
    zx::LayerMask mask = 0;
    for (const std::string& name : names) {
        const int i = layers.index(name);
        // Shifting by a negative or too large index would be undefined, so such names never reach
        // the shift. Index 3 sets the bit worth 8; an empty list gives mask 0.
        if (i < 0 || i >= zx::kLayerCount) {
            zx::log::error("no physics layer \"{}\"", name);
            continue;
        }
        mask |= zx::LayerMask(1) << i;
    }
    return mask;
}

}  // namespace game
