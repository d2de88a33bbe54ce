// The one bullet of the player's and the enemies' guns: it flies straight or homes in, is hit
// tested by a line between physics steps, and does its damage to the target it was fired at.
#pragma once

#include "core/pool/pool_kinds.h"
#include "enemies/weapons/bullet_type.h"
#include "platform/physics/physics_layers.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class Bullet : public zx::Component {
public:
    zx::Ref<zx::Object> target;
    float damage = 0;
    float moveSpeed = 0;     ///< Units per second.
    float angularSpeed = 0;  ///< Blend factor per second of the turn toward the target.
    float startingAngularSpeed = 0;
    float lifeTime = 0;  ///< Seconds.
    float currentLifeTime = 0;
    zx::LayerMask layerMask = 0;
    BulletType bulletType = BulletType::Basic;
    bool isHoming = false;
    bool hasParticles = false;
    bool isInited = false;
    zx::Vec2 previosPosition{0.0f};
    zx::Vec2 moveVector{0.0f};
    zx::Ref<zx::Object> particle;         ///< The trail.
    float firstZone = 2, secondZone = 4;  ///< Homing speeds up three and two times inside these.

    void fields(zx::Fields& f) override;
    void fixedUpdate() override;

    /// Arms a pooled bullet. `carVelocity` is added to the speed; -1 adds nothing.
    void Init(bool isAhead, bool homing, bool particles, zx::Object* newTarget, zx::LayerMask mask,
              BulletType type, PoolKind::Particle trail, float rotation, float newDamage,
              float speed, float turnSpeed, float life, float carVelocity);

private:
    void move(float step);
    /// Hides the bullet and its trail; with damage, the target it was fired at takes it.
    void remove(bool withDamage);
};

}  // namespace game
