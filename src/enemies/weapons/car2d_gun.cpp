/*
 * Drives enemy guns and their aiming. Each frame the gun picks up the player's car again, checks
 * activity, range and facing, and then either fires one shot or advances its reload and delay
 * timers. A shot comes from the gun's own template or from the pool and is configured through its
 * Bullet component. The aimer is a separate component with its own target that only rotates its
 * object; the gun passes that object's local rotation to the bullet if both share it.
 */
#include "enemies/weapons/car2d_gun.h"

#include "car/car2d_controller.h"
#include "car/weapons/bullet.h"
#include "core/audio/audio.h"
#include "core/pool/pool.h"
#include "enemies/behaviours/enemy_player.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/math.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"
#include "race/controller/race_logic.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Tests for an instance first, so a scene without race logic simply counts as having no duel.
bool duelRuns() {
    return RaceLogic::HasInstance() && RaceLogic::instance().MGplay;
}

zx::Object* playerObject(const Car2DAIController* ai) {
    Car2DController* car = enemyPlayerCar(ai);
    return car ? &car->object() : nullptr;
}

}  // namespace

// ---- gun ----

void Car2DGun::fields(zx::Fields& f) {
    f("aiController", aiController)("OnlyShootInFront", OnlyShootInFront)(
        "ShootDistanceMin", ShootDistanceMin)("ShootDistanceMax", ShootDistanceMax)(
        "RearmTime", RearmTime)("MaxAmmo", MaxAmmo)("ShootDelay", ShootDelay)(
        "ShootPoint", ShootPoint)("Projectile", Projectile)("PooledBullet", PooledBullet)(
        "ShootAnim", ShootAnim)("ShootAnimClipName", ShootAnimClipName)(
        "SoundGunName", SoundGunName)("IsHoming", IsHoming)("HasParticles", HasParticles)(
        "ParticleFly", ParticleFly)("BulletDamage", BulletDamage)(
        "BulletMoveSpeed", BulletMoveSpeed)("BulletAngularSpeed", BulletAngularSpeed)(
        "BulletLifeTime", BulletLifeTime)("BulletLayers", BulletLayers)("BulletDamageType",
                                                                        BulletDamageType);
}

// A controller set through the fields is kept; otherwise the nearest one up the hierarchy is used.
void Car2DGun::onEnable() {
    if (!aiController) aiController = object().getInParent<Car2DAIController>();
    const zx::PhysicsLayers& layers = zx::PhysicsWorld::current().layers();
    // Starts from zero so that enabling again after a change to BulletLayers drops the old bits.
    // Layers with indexes 8 and 9 would give 256 | 512 = 768.
    BulletLayerMask = 0;
    for (const std::string& name : BulletLayers)
        BulletLayerMask |= zx::LayerMask(1) << layers.index(name);
    start(findTarget());
}

// The player's car may not exist yet when the gun is enabled, so this polls once per frame until
// it does.
zx::Routine Car2DGun::findTarget() {
    while (!playerObject(aiController.get())) co_await zx::nextFrame();
    setTarget(playerObject(aiController.get()));
}

void Car2DGun::setTarget(zx::Object* t) {
    target = t ? zx::Ref<zx::Object>(*t) : zx::Ref<zx::Object>();
}

bool Car2DGun::IsAhead() const {
    return aiController && aiController->constructor && aiController->constructor->isAhead;
}

// Judges by x alone, and by the controller's own isAhead flag, whereas IsAhead() reads the one on
// its constructor. With the flag set, a target at x 5 is in front of a gun at x 8.
bool Car2DGun::inFront(const zx::Object& t) const {
    const float tx = t.position().x, gx = object().position().x;
    return aiController && aiController->isAhead ? tx < gx : tx > gx;
}

// The early returns also freeze reloading and the shot delay: during a duel, on a disabled or
// sleeping enemy, or without an active target, neither timer moves.
void Car2DGun::update() {
    if (duelRuns() || !aiController) return;
    // A gun on a dead or not yet released enemy stays quiet.
    if (!aiController->Enabled()) return;
    setTarget(aiController->Sleep ? nullptr : playerObject(aiController.get()));
    if (!target || !target->activeInHierarchy()) return;
    const float d = glm::length(target->position() - object().position());
    // Both distance limits are inclusive. A failed check, such as a target out of range, falls
    // through to the timers, so the gun reloads while it waits.
    if (CanShoot() && d >= ShootDistanceMin && d <= ShootDistanceMax &&
        (!OnlyShootInFront || inFront(*target))) {
        Shoot();
        return;
    }
    Rearm();
    shootDelayTimer += engine().time().deltaTime();
}

// Works only on an empty magazine and refills it whole. As ammo starts at 0, the first volley also
// waits for RearmTime: with the defaults, 2 seconds and then 3 shots.
void Car2DGun::Rearm() {
    if (ammo != 0) return;
    rearmTimer += engine().time().deltaTime();
    if (rearmTimer >= RearmTime) ammo = MaxAmmo;
}

void Car2DGun::Shoot() {
    if (!SoundGunName.empty()) Audio::PlayAsync(SoundGunName);
    // These pooled kinds add their own sounds on top of SoundGunName; the bullet kind starts the
    // same clip three times at once.
    if (PooledBullet == Pooled::HelicopterBullet)
        for (int i = 0; i < 3; ++i) Audio::PlayAsync("wpn_machinegun", 0.5f);
    else if (PooledBullet == Pooled::HelicopterRocket)
        Audio::PlayAsync("gfx_rocket_01_sn");
    if (ShootAnim) ShootAnim->play(ShootAnimClipName);

    const zx::Vec2 at = ShootPoint ? ShootPoint->position() : object().position();
    zx::Object* shot = nullptr;
    // An own template takes precedence, and the pool is not tried as a fallback if it yields
    // nothing.
    if (hasOwnProjectile()) {
        if (auto* resources = engine().findSystem<zx::Resources>())
            shot = resources->instantiate(Projectile);
    } else if (Pool::exists()) {
        shot = Pool::instance().spawnAtPoint(Pool::Name(PooledBullet), at);
    }
    if (shot) {
        shot->setActive(true);
        shot->setPosition(at);
        Bullet* bullet = shot->get<Bullet>();
        // Templates without a Bullet get one here, because Init carries the target, hit layers,
        // damage and movement values.
        if (!bullet) bullet = &shot->add<Bullet>();
        bullet->Init(IsAhead(), IsHoming, HasParticles, target.get(), BulletLayerMask,
                     BulletDamageType, ParticleFly, object().localRotation(), BulletDamage,
                     BulletMoveSpeed, BulletAngularSpeed, BulletLifeTime, -1);
    }
    // The round is spent and the delay restarted even when no projectile could be made, so a
    // failed spawn does not retry every frame.
    --ammo;
    shootDelayTimer = 0;
    // The timer is not cleared on refill, so it must be zeroed as the magazine empties; otherwise
    // the next reload would finish at once.
    if (ammo == 0) rearmTimer = 0;
}

// ---- aimer ----

void Car2DGunAimer::fields(zx::Fields& f) {
    f("aiController", aiController)("minAngle", minAngle)("maxAngle", maxAngle)("AngularSpeed",
                                                                                AngularSpeed);
}

void Car2DGunAimer::onEnable() {
    if (!aiController) aiController = object().getInParent<Car2DAIController>();
}

void Car2DGunAimer::setTarget(zx::Object* t) {
    target = t ? zx::Ref<zx::Object>(*t) : zx::Ref<zx::Object>();
}

bool Car2DGunAimer::IsAhead() const {
    return aiController && aiController->constructor && aiController->constructor->isAhead;
}

// A target once found is kept while its reference holds, and the gun merely stops turning while it
// is inactive.
void Car2DGunAimer::update() {
    if (!target) setTarget(playerObject(aiController.get()));
    if (!target || !target->activeInHierarchy()) return;
    const zx::Vec2 to = target->position() - object().position();
    float a = glm::degrees(std::atan2(to.y, to.x));
    // Mirrors a downward angle across the vertical axis so that one angle range serves both
    // facings: -150 becomes -30, which fits the default -60 to 0. Upward angles are not mirrored
    // and are simply clamped.
    if (a < 0 && aiController && aiController->isAhead) a = -180 - a;
    a = std::clamp(a, minAngle, maxAngle);
    const float now = object().localRotation();
    // The share of the remaining turn made this frame, capped at 1 so that a long frame lands on
    // the angle instead of passing it.
    const float blend = std::min(1.0f, engine().time().deltaTime() * AngularSpeed);
    object().setLocalRotation(now + zx::deltaAngle(now, a) * blend);
}

ZX_COMPONENT(Car2DGun);
ZX_COMPONENT(Car2DGunAimer);

}  // namespace game
