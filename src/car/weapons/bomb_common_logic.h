// The blast shared by the player's bombs and the meteors: a circle around a point that pushes
// every body it finds outward, harder near the centre, and hurts the enemy cars among them.
#pragma once

#include "platform/physics/body.h"
#include "platform/physics/physics_layers.h"
#include "platform/scene/component.h"

#include <vector>

namespace game {

class BombCommonLogic : public zx::Component {
public:
    static constexpr int maxCount = 50;  ///< Colliders that one blast takes into account.

    /// "Objects", "EnemyCar", "Default" and "SleepingEnemy" (enemies the sleep bonus moved there),
    /// set when the component is created.
    zx::LayerMask layerExplosion = 0;

    void awake() override;

    /// One blast: returns the body of every collider found, a body once per collider.
    /// `percentRadius` widens the cast to radius x ((100 - p) / 100 + 1); a gravity blast only
    /// pushes; `meteor` hurts bosses by a tenth whatever their tag. `electro` is not used.
    std::vector<zx::Ref<zx::Body>> Explosion(zx::Vec2 position, float radius, float power,
                                             float damage, float percentRadius, bool polymorph,
                                             bool gravity, bool electro, bool meteor);

    /// 1 at the centre down to 0 at `maxDistance` and beyond.
    static float Get1_0FromDistance(float value, float maxDistance);
};

}  // namespace game
