// The airship's bomb bay: a load of bombs dropped one every `shootDelay` seconds, refilled
// `rearmTime` seconds after the last one fell.
#pragma once

#include "core/pool/pool_kinds.h"
#include "platform/anim/animation.h"
#include "platform/physics/physics_layers.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class Car2DAIController;

class ZeppelinBombThrower : public zx::Component {
public:
    zx::Ref<Car2DAIController> aiController;
    zx::Ref<zx::Animation> anim;  ///< Played at each drop.
    zx::Ref<zx::Object> dropPoint;
    float rearmTime = 5;  ///< Seconds from the last drop of a load to the refill.
    float timer = 0;      ///< Seconds since the last drop while empty.
    int maxAmmo = 3;
    float shootDelay = 1;  ///< Seconds between drops.
    float shootTimer = 0;
    int ammo = 0;
    float bombMoveSpeedX = 1, bombMoveSpeedY = -5;  ///< Units per second, x along the flight.
    float bombExplosionRadius = 2.5f;
    float bombDamage = 100;
    int bombLayerMask = 0;  ///< Layer bits the bombs burst on.
    PoolKind::Particle bombExplosionParticle = PoolKind::Particle::ZeppelinBombExplosion;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;

    /// One frame of the drop clock.
    void step(float dt);
    void DropBomb();
};

}  // namespace game
