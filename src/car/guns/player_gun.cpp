/*
 * While no shot is under way, update() looks for a target and either fires or advances the reload
 * and delay timers. Firing starts the shot() routine, which may wait for an animation, then places
 * and initialises a bullet and spends one round. isShooting spans that routine and keeps update()
 * from starting another. The subclasses change the target or the bullet's look through virtual
 * hooks that shot() calls in a fixed order.
 */
#include "car/guns/player_gun.h"

#include "car/car2d_controller.h"
#include "car/guns/gun_targets.h"
#include "car/modules/engine_module.h"
#include "car/weapons/bullet.h"
#include "core/audio/audio.h"
#include "core/pool/pool.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"

#include <cmath>

ZX_COMPONENT_NAMED(game::PlayerGun, "PlayerGun", PlayerGun);
ZX_COMPONENT_NAMED(game::PlayerGunMock, "PlayerGunMock", PlayerGunMock);
ZX_COMPONENT_NAMED(game::PlayerGunThrower, "PlayerGunThrower", PlayerGunThrower);

namespace game {

namespace {

constexpr float kShotVolume = 0.5f;

}  // namespace

void PlayerGun::fields(zx::Fields& f) {
    f("OnlyShootInFront", OnlyShootInFront)("ShootDistanceMin", ShootDistanceMin)(
        "ShootDistanceMax", ShootDistanceMax)("RearmTime", RearmTime)("MaxAmmo", MaxAmmo)(
        "ShootDelay", ShootDelay)("ShootPoint", ShootPoint)("bullet", bullet)(
        "ShootAnim", ShootAnim)("ShootAnimClipName", ShootAnimClipName)(
        "SpawnAfterAnimation", SpawnAfterAnimation)("ReloadAnim", ReloadAnim)(
        "ReloadAnimClipName", ReloadAnimClipName)("NeedReloadAnimation", NeedReloadAnimation)(
        "SoundGunShot", SoundGunShot)("IsHoming", IsHoming)("HasParticles", HasParticles)(
        "ParticleFly", ParticleFly)("BulletDamage", BulletDamage)(
        "BulletMoveSpeed", BulletMoveSpeed)("BulletAngularSpeed", BulletAngularSpeed)(
        "BulletLifeTime", BulletLifeTime)("BulletLayerMask", BulletLayerMask)(
        "CarVelocitySpeedBonusCoof", CarVelocitySpeedBonusCoof)("IsShop", IsShop)("ShopTarget",
                                                                                  ShopTarget);
}

zx::Object* PlayerGun::Target() const {
    if (IsShop) return ShopTarget.get();
    Car2DAIController* ai = nearestEnemy(object().position(), OnlyShootInFront, ShootDistanceMax);
    return ai ? &ai->object() : nullptr;
}

// Both distance limits are inclusive. The garage preview skips them but still needs ammunition,
// the elapsed delay and a target.
bool PlayerGun::readyToFire(const zx::Object* target) const {
    if (ammo <= 0 || shootDelayTimer < ShootDelay || !target) return false;
    if (IsShop) return true;
    const float d = glm::length(target->position() - object().position());
    return d >= ShootDistanceMin && d <= ShootDistanceMax;
}

void PlayerGun::update() {
    if (isShooting) return;
    zx::Object* target = Target();
    // With nothing to aim at, the gun returns to its rest angle relative to its parent.
    if (!target) object().setLocalRotation(0.0f);
    if (readyToFire(target)) {
        Shoot();
        return;
    }
    Rearm();
    shootDelayTimer += zx::engine().time().deltaTime();
}

// Time counts only while the magazine is empty. Since ammo starts at 0, a new gun waits RearmTime
// before its first shot. The timer is not cleared here but in shot(), when the last round leaves.
void PlayerGun::Rearm() {
    if (ammo > 0) return;
    rearmTimer += zx::engine().time().deltaTime();
    if (rearmTimer >= RearmTime) ammo = MaxAmmo;
}

void PlayerGun::Shoot() {
    if (!SoundGunShot.empty()) Audio::PlayAsync(SoundGunShot, kShotVolume);
    // The animation has to start before shot(), which may wait for it to stop playing.
    if (ShootAnim) ShootAnim->play(ShootAnimClipName);
    start(shot());
}

zx::Routine PlayerGun::shot() {
    isShooting = true;
    // The target is chosen before the wait and held as a Ref, so the check below can catch one
    // that vanished during the animation.
    zx::Ref<zx::Object> target;
    if (zx::Object* t = Target()) target = *t;
    if (SpawnAfterAnimation && ShootAnim)
        while (ShootAnim->isPlaying()) co_await zx::nextFrame();
    const std::string name = Pool::Name(bullet);
    zx::Object* b = nullptr;
    if (IsShop) {
        b = ShopBulletLogic ? ShopBulletLogic(name) : nullptr;
        if (b) b->setRotation(0.0f);
    } else {
        b = Pool::instance().GetObject(name);
    }
    Bullet* logic = b ? b->get<Bullet>() : nullptr;
    // Leaving here keeps ammo and shootDelayTimer as they were, so a later update can try again.
    if (!b || !logic || !target) {
        isShooting = false;
        co_return;
    }
    const zx::Vec2 muzzle = ShootPoint ? ShootPoint->position() : object().position();
    // The bullet is moved to the muzzle before it is switched on, so it does not become active
    // where it last lay.
    b->setPosition(muzzle);
    b->setActive(true);
    float bonus = 0;
    if (RaceLogic::HasInstance() && RaceLogic::instance().car) {
        // Only the first wheel counts, and its spin direction is ignored. At 600 degrees a second
        // and the default factor 0.005 the bonus is 3.
        const auto& wheels = RaceLogic::instance().car->EngineModule().Wheels;
        if (!wheels.empty() && wheels[0])
            bonus = std::abs(wheels[0]->angularVelocity()) * CarVelocitySpeedBonusCoof;
    }
    logic->Init(true, IsHoming, HasParticles, &*target, layerMaskOf(BulletLayerMask),
                BulletType::Basic, ParticleFly, object().localRotation(), BulletDamage,
                BulletMoveSpeed, BulletAngularSpeed, BulletLifeTime, bonus);
    if (LauncherGadgetCallback) LauncherGadgetCallback(*target);
    --ammo;
    shootDelayTimer = 0;
    if (ammo <= 0) rearmTimer = 0;
    isShooting = false;
    // This must come before AfterReload(): the thrower gives the bullet the look now shown on the
    // gun and only then rolls the next one. Swapped, the bullet would wear the next look.
    DoSomethingWithBullet(*b);
    if (NeedReloadAnimation && ReloadAnim) ReloadAnim->play(ReloadAnimClipName);
    AfterReload();
}

void PlayerGunMock::fields(zx::Fields& f) {
    PlayerGun::fields(f);
    f("target", target);
}

void PlayerGunThrower::fields(zx::Fields& f) {
    PlayerGun::fields(f);
    f("projectiles", projectiles);
}

// When no weight is positive, the previous index and look stay.
void PlayerGunThrower::ChangeProjectile() {
    const int chosen = showWeightedLook(projectiles);
    if (chosen < 0) return;
    projectileIndex = chosen;
    if (zx::Object* o = projectiles[size_t(chosen)].Projectile.get()) o->setLocalPosition({0, 0});
}

void PlayerGunThrower::DoSomethingWithBullet(zx::Object& bullet) {
    if (projectileIndex < 0) return;
    // Looks are matched by position, so the bullet's children must stand in the same order as
    // projectiles.
    for (int i = 0; i < bullet.childCount(); ++i) bullet.child(i).setActive(i == projectileIndex);
}

}  // namespace game
