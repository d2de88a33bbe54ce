// One of the airship's bombs: flies a straight line and bursts on what its mask names, hurting
// the player's car when it is within the blast.
#pragma once

#include "core/pool/pool_kinds.h"
#include "platform/physics/physics_layers.h"
#include "platform/scene/component.h"

namespace game {

class ZeppelinBomb : public zx::Component {
public:
    /// A bomb that has met nothing for this long, in seconds, has fallen past every ground and
    /// goes back to the pool.
    static constexpr float kMaxFlight = 12;

    float explosionRadius = 0;
    float damage = 0;
    int layerMask = 0;  ///< Layer bits the bomb bursts on.
    PoolKind::Particle explosionParticle = PoolKind::Particle::ZeppelinBombExplosion;
    zx::Vec2 movementVector{0.0f};  ///< Units per second.
    zx::Vec2 prevPosition{0.0f};

    void fields(zx::Fields& f) override;
    void update() override;

    void Init(bool isAhead, float moveSpeedX, float moveSpeedY, float explosionRadius, float damage,
              zx::LayerMask layerMask, PoolKind::Particle explosionParticle);
    /// One frame of flight.
    void step(float dt);

private:
    void explode();
    float flown_ = 0;
};

}  // namespace game
