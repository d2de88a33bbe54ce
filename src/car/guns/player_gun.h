// The bullet guns of the player's car: each picks the nearest enemy car ahead in its range and
// fires pooled bullets at it from a magazine that reloads when empty. The mock fires at a fixed
// target; the thrower lobs a different look with every shot.
#pragma once

#include "car/guns/projectile_switcher.h"
#include "core/pool/pool_kinds.h"
#include "platform/anim/animation.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class PlayerGun : public zx::Component {
public:
    bool OnlyShootInFront = true;
    float ShootDistanceMin = 0, ShootDistanceMax = 12;  ///< World units.
    float RearmTime = 1.5f;                             ///< Seconds to reload an empty magazine.
    int MaxAmmo = 5;
    float ShootDelay = 0.2f;  ///< Seconds between shots.
    zx::Ref<zx::Object> ShootPoint;
    PoolKind::Bullets bullet = PoolKind::Bullets::PlayerCarBullet1;
    zx::Ref<zx::Animation> ShootAnim;
    std::string ShootAnimClipName;
    bool SpawnAfterAnimation = false;
    zx::Ref<zx::Animation> ReloadAnim;
    std::string ReloadAnimClipName;
    bool NeedReloadAnimation = false;
    std::string SoundGunShot;
    bool IsHoming = true;
    bool HasParticles = false;
    PoolKind::Particle ParticleFly = PoolKind::Particle::RocketSmoke;
    float BulletDamage = 0;  ///< Set from the gun damage table by the car.
    float BulletMoveSpeed = 14, BulletAngularSpeed = 4, BulletLifeTime = 2;
    std::vector<std::string> BulletLayerMask;
    float CarVelocitySpeedBonusCoof = 0.005f;  ///< Bullet speed per degree a second of wheel spin.
    int ammo = 0;
    float shootDelayTimer = 0, rearmTimer = 0;
    bool isShooting = false;
    /// Told the target after every shot (the missile launcher gadget).
    std::function<void(zx::Object& target)> LauncherGadgetCallback;

    /// The garage's preview: fire at this target with bullets the garage hands out.
    bool IsShop = false;
    zx::Ref<zx::Object> ShopTarget;
    std::function<zx::Object*(const std::string& name)> ShopBulletLogic;

    void fields(zx::Fields& f) override;
    void onDisable() override { isShooting = false; }
    void update() override;

    virtual zx::Object* Target() const;
    virtual void Shoot();
    virtual void DoSomethingWithBullet(zx::Object&) {}
    virtual void AfterReload() {}
    /// The reload step alone.
    void Rearm();
    bool IsAhead() const { return true; }
    bool TargetIsInFront() const { return true; }

protected:
    zx::Routine shot();
    bool readyToFire(const zx::Object* target) const;
};

/// A gun that fires at one fixed target.
class PlayerGunMock : public PlayerGun {
public:
    zx::Ref<zx::Object> target;
    void fields(zx::Fields& f) override;
    zx::Object* Target() const override { return target.get(); }
};

/// A gun whose projectile shows one weighted look, rolled again after every shot.
class PlayerGunThrower : public PlayerGun {
public:
    using ProjectileItem = game::ProjectileItem;
    std::vector<ProjectileItem> projectiles;
    int projectileIndex = -1;

    void fields(zx::Fields& f) override;
    void onEnable() override { ChangeProjectile(); }
    void Shoot() override { PlayerGun::Shoot(); }
    void DoSomethingWithBullet(zx::Object& bullet) override;
    void AfterReload() override { ChangeProjectile(); }
    void ChangeProjectile();
};

}  // namespace game
