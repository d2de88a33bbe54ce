// What both turrets share: the shot clock, firing a pooled shell through the shell simulator,
// the damage of a hit by one of their own shells and the trail behind the shells in flight.
#pragma once

#include "core/pool/pool_kinds.h"
#include "platform/anim/animation.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <string>
#include <vector>

namespace game {

class TurelShooter : public zx::Component {
public:
    float Damage = 100;          ///< Health taken by one hit.
    float FireTime = 0.25f;      ///< Seconds between shots.
    float Force = 100;           ///< Shell speed, units per second.
    zx::Ref<zx::Object> Turel;   ///< The barrel's pivot.
    zx::Ref<zx::Object> Target;  ///< The muzzle: shells leave here along pivot -> muzzle.
    PoolKind::Bombs Wheezbang = PoolKind::Bombs::bullet;
    PoolKind::Explosion Effect = PoolKind::Explosion::none;  ///< Trail; none draws none.
    std::string soundShoot;
    /// This turret's shells in flight.
    std::vector<zx::Ref<zx::Object>> Shots;
    float timeToShoot = 0;

    static constexpr float kShellLifeTime = 10;  ///< Seconds.
    static constexpr double kTrailEvery = 0.01;  ///< Seconds of game time.

    void fields(zx::Fields& f) override;
    void onDestroy() override;

    zx::Animation* ShootAnim();
    /// One tick of the shot clock; fires once `FireTime` has passed.
    void Shoot();
    /// A shell of any turret has finished; `hitTransform` is nullptr when it expired.
    void OnHit(zx::Object* sh, zx::Object* hitTransform, zx::Vec2 hitPoint);

protected:
    /// An enemy's shells hit the player's car, the player's shells hit enemy cars.
    virtual bool firedByEnemy() const = 0;
    /// The car turret drops the shells it sees inactive as it trails them.
    virtual bool dropsInactiveShells() const { return false; }
    void subscribe();
    void unsubscribe();
    zx::Routine ShotEffect();

private:
    zx::Ref<zx::Animation> anim_;
    bool animLooked_ = false;
    bool subscribed_ = false;
};

}  // namespace game
