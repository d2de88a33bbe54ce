// A gun on an enemy car or the copter: it fires volleys of bullets or rockets at the player's
// car when the car is in range (and in front, for guns that only fire ahead), then reloads.
#pragma once

#include "core/pool/pool_kinds.h"
#include "enemies/weapons/bullet_type.h"
#include "platform/anim/animation.h"
#include "platform/physics/physics_layers.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

#include <string>
#include <vector>

namespace game {

class Car2DAIController;

class Car2DGun : public zx::Component {
public:
    using BulletType = game::BulletType;
    using Pooled = PoolKind::Bullets;

    zx::Ref<Car2DAIController> aiController;
    bool OnlyShootInFront = false;
    float ShootDistanceMin = 0, ShootDistanceMax = 15;
    float RearmTime = 2;  ///< Seconds of reloading after the last shot.
    int MaxAmmo = 3;      ///< Shots per volley.
    float ShootDelay = 0.2f;
    zx::Ref<zx::Object> ShootPoint;
    std::string Projectile;  ///< The gun's own projectile template; empty: the pooled kind.
    Pooled PooledBullet = Pooled::HelicopterBullet;
    zx::Ref<zx::Animation> ShootAnim;
    std::string ShootAnimClipName;
    std::string SoundGunName;
    bool IsHoming = true;
    bool HasParticles = false;
    PoolKind::Particle ParticleFly = PoolKind::Particle::RocketSmoke;
    float BulletDamage = 1, BulletMoveSpeed = 10, BulletAngularSpeed = 4, BulletLifeTime = 3;
    zx::LayerMask BulletLayerMask = 0;
    /// The layers its bullets hit, by name; they make BulletLayerMask when the gun is enabled.
    std::vector<std::string> BulletLayers = {"Car", "Wheel", "Ground"};
    BulletType BulletDamageType = BulletType::Basic;
    int ammo = 0;
    float shootDelayTimer = 0, rearmTimer = 0;
    zx::Ref<zx::Object> target;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;

    bool CanShoot() const { return ammo > 0 && shootDelayTimer > ShootDelay; }
    /// The body faces increasing x.
    bool IsAhead() const;
    zx::Object* Target() const { return target.get(); }
    void setTarget(zx::Object* t);
    bool hasOwnProjectile() const { return !Projectile.empty(); }
    /// One reload step.
    void Rearm();

private:
    void Shoot();
    bool inFront(const zx::Object& t) const;
    zx::Routine findTarget();
};

/// Turns a gun toward the player's car within an angle range.
class Car2DGunAimer : public zx::Component {
public:
    zx::Ref<Car2DAIController> aiController;
    float minAngle = -60, maxAngle = 0;  ///< Degrees.
    float AngularSpeed = 4;              ///< Blend factor per second.
    zx::Ref<zx::Object> target;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;

    bool IsAhead() const;
    zx::Object* Target() const { return target.get(); }
    void setTarget(zx::Object* t);
    void Aim() {}
};

}  // namespace game
