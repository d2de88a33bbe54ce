/*
 * Takes a pooled bullet from Init through its flight to remove. Each physics step ages the bullet,
 * moves it and tests the stretch just covered; a hit or the end of its life leads to remove, which
 * hides it again. The isInited flag guards this cycle: steps do nothing before Init sets it or
 * after remove clears it, so Init must run at each reuse.
 */
#include "car/weapons/bullet.h"

#include "car/car2d_controller.h"
#include "car/eating/eat_sensor.h"
#include "car/modules/health_module.h"
#include "core/pool/pool.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/math.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace game {

void Bullet::fields(zx::Fields& f) {
    f("damage", damage)("moveSpeed", moveSpeed)("angularSpeed", angularSpeed)("lifeTime", lifeTime)(
        "bulletType", bulletType)("isHoming", isHoming)("hasParticles", hasParticles)(
        "firstZone", firstZone)("secondZone", secondZone);
}

void Bullet::Init(bool isAhead, bool homing, bool particles, zx::Object* newTarget,
                  zx::LayerMask mask, BulletType type, PoolKind::Particle trail, float rotation,
                  float newDamage, float speed, float turnSpeed, float life, float carVelocity) {
    target = newTarget ? zx::Ref<zx::Object>(*newTarget) : zx::Ref<zx::Object>();
    isHoming = homing, hasParticles = particles, layerMask = mask, bulletType = type;
    damage = newDamage, lifeTime = life;
    zx::Object& me = object();
    me.setRotation(rotation);
    moveVector = {0.0f, 0.0f};
    if (!isHoming && target) {
        // Without homing the course is fixed here, toward where the target is now; its later
        // movement does not bend the flight.
        moveVector = target->position() - me.position();
        me.setRotation(glm::degrees(std::atan2(moveVector.y, moveVector.x)));
    } else if (isHoming && !isAhead) {
        // Mirrors the heading left to right: 30 degrees becomes 150.
        me.setRotation(180.0f - me.rotation());
    }
    moveSpeed = carVelocity == -1 ? speed : speed + carVelocity;
    angularSpeed = startingAngularSpeed = turnSpeed;
    currentLifeTime = 0;
    // Without this, the first line test would run from the place where the bullet's previous
    // flight ended.
    previosPosition = me.position();
    particle = {};
    if (hasParticles && Pool::exists())
        if (zx::Object* fx = Pool::instance().spawnAtPoint(Pool::Name(trail), me.position()))
            particle = zx::Ref<zx::Object>(*fx);
    isInited = true;
}

void Bullet::fixedUpdate() {
    if (!isInited) return;
    const float step = engine().time().fixedDeltaTime();
    if (particle) particle->setPosition(object().position());
    currentLifeTime += step;
    const bool expired = currentLifeTime >= lifeTime;
    move(step);
    // The move may have hit something and removed the bullet already; going on could remove it a
    // second time. Expiry is applied after the move, so the last step can still hit.
    if (!isInited) return;
    if (expired) remove(false);
}

void Bullet::move(float step) {
    zx::Object& me = object();
    if (isHoming && target) {
        const zx::Vec2 to = target->position() - me.position();
        const float d = glm::length(to);
        // The inner zone is tested first because it normally lies within the outer one. With the
        // default zones, a target 3 units away doubles the starting turn speed and one at 1 unit
        // triples it.
        if (d < firstZone)
            angularSpeed = 3 * startingAngularSpeed;
        else if (d < secondZone)
            angularSpeed = 2 * startingAngularSpeed;
        const float aim = glm::degrees(std::atan2(to.y, to.x));
        // The cap at 1 keeps the turn from overshooting the aim. A step of 0.02 at turn speed 5
        // gives 0.1, so an error of 90 degrees shrinks by 9.
        const float blend = std::min(1.0f, step * angularSpeed);
        me.setRotation(me.rotation() + zx::deltaAngle(me.rotation(), aim) * blend);
        me.setPosition(me.position() + me.right() * (moveSpeed * step));
    } else if (glm::length(moveVector) > 1e-5f) {
        me.setPosition(me.position() + glm::normalize(moveVector) * (moveSpeed * step));
    }
    zx::PhysicsWorld& world = zx::PhysicsWorld::current();
    const zx::Vec2 now = me.position();
    if (auto hit = world.linecast(previosPosition, now, layerMask);
        hit && hit->object && hit->object->activeInHierarchy()) {
        if (EatSensor::isPlayerCar(*hit->object) && RaceLogic::HasInstance())
            RaceLogic::instance().OnBulletReachCar(int(bulletType));
        remove(true);
        return;
    }
    // Moved on only when nothing was hit, so the tested stretches join without gaps.
    previosPosition = now;
}

void Bullet::remove(bool withDamage) {
    isInited = false;
    if (withDamage && target) {
        // An enemy target is tried first. For other targets the race's car takes the hit if there
        // is one; the car found from the target itself is the fallback.
        if (auto* enemy = target->getInParent<Car2DAIController>()) {
            enemy->TakeDamage(damage);
        } else if (RaceLogic::HasInstance() && RaceLogic::instance().car) {
            RaceLogic::instance().HitMainCar(damage);
            if (object().name() == "projectile_03") Pool::Animate(Pool::Explosion::exp25, object());
        } else if (auto* car = target->getInParent<Car2DController>()) {
            car->HealthModule().ChangeHealth(-damage);
        }
    }
    if (particle) particle->setActive(false);
    object().setActive(false);
}

ZX_COMPONENT(Bullet);

}  // namespace game
