// An enemy car turning round toward its target, and biting the player's car.
#include "enemies/car2d_ai_controller.h"

#include "car/car2d_controller.h"
#include "car/eating/eat_sensor.h"
#include "car/modules/health_module.h"
#include "core/audio/audio.h"
#include "core/pool/pool.h"
#include "enemies/enemy_race_link.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "race/controller/race_logic.h"

#include <cmath>
#include <functional>

namespace game {

namespace {

/// How deep, in radii, a wheel may sit in the ground and still count as standing on it.
constexpr float kRestingSink = 0.25f;

}  // namespace

// ---- turning ----

void Car2DAIController::LookAtTarget(std::function<void()> callback) {
    if (Sleep) return;
    timeleft -= engine().time().fixedDeltaTime();
    if (isRotating || !target || timeleft > 0) return;
    const float dx = target->position().x - object().position().x;
    if (isAhead == (dx < 0) || std::abs(dx) < offsetToRotate) return;
    isRotating = true;
    rotation_ = start(WaitForRotation(std::move(callback)));
}

zx::Routine Car2DAIController::WaitForRotation(std::function<void()> callback) {
    const float a = AngleToRotate;
    auto level = [a](float z) {
        z = std::fmod(z, 360.0f);
        if (z < 0) z += 360.0f;
        return z <= a || (z >= 180.0f - a && z <= 180.0f) || z >= 360.0f - a;
    };
    while (!level(object().rotation())) co_await zx::nextFrame();
    if (!target) {
        isRotating = false;
        co_return;
    }
    isAhead = target->position().x - object().position().x < 0;
    constructor->Turn(!isAhead);
    applyDirections();
    if (callback) callback();
    SaveWheels();
    timeleft = returntime;
    isRotating = false;
}

void Car2DAIController::SaveWheels() {
    start(saveWheels());
}

zx::Routine Car2DAIController::saveWheels() {
    for (int pass = 0; pass < 5; ++pass) {
        if (pass > 0) co_await zx::nextFrame();
        zx::PhysicsWorld& world = zx::PhysicsWorld::current();
        const zx::LayerMask ground = world.mask({kGroundLayer});
        for (const zx::Ref<zx::Body>& wheel : WheelsRigitbodies()) {
            const auto* tyre = wheel->object().get<zx::CircleCollider>();
            if (!tyre) continue;
            const float r = tyre->radius() * std::abs(wheel->object().lossyScale().y);
            // The ray reaches from the wheel's bottom to 3.96 radii above it, but a wheel standing
            // on the ground sinks into it by the solver's slop: the ray starts a little higher,
            // so that only a wheel the turn pushed into the ground is lifted.
            const float reach = 1.98f * 2.0f * r, sink = kRestingSink * r;
            const zx::Vec2 from = wheel->object().position() - zx::Vec2(0.0f, r - sink);
            if (world.raycast(from, {0.0f, 1.0f}, reach - sink, ground))
                wheel->object().setPosition(wheel->object().position() + zx::Vec2(0.0f, 2 * r));
        }
    }
}

// ---- biting ----

void Car2DAIController::Eating(zx::Object& other) {
    if (!EatSensor::isPlayerCar(other) || !can_eat || !CanEat) return;
    OnEat();
    EnemyRaceLink& link = EnemyRaceLink::current();
    if (link.eatMainCar) {
        link.eatMainCar(EatDamage);
    } else if (RaceLogic::HasInstance() && RaceLogic::instance().car) {
        RaceLogic::instance().EatMainCar(EatDamage);
    } else if (auto* car = other.getInParent<Car2DController>()) {
        car->HealthModule().ChangeHealth(-EatDamage);
    }
    if (Explosive != 1) {
        can_eat = false;
        eatTime = eat_delay;
        Audio::PlayAsync(kBiteSound);
        return;
    }
    Pool::Animate(Pool::Explosion::exp28, object().position());
    if (zx::Body* pushed = other.getInParent<zx::Body>()) {
        pushed->setVelocity({0.0f, 0.0f});
        zx::Vec2 away = pushed->position() - object().position();
        const float len = glm::length(away);
        away = len > 0 ? away / len : zx::Vec2(0.0f, 1.0f);
        pushed->addForce(away * pushed->mass() * ExplosionForce);
    }
    Death(true);
}

void Car2DAIController::EatDelay() {
    if (can_eat) return;
    if (eatTime > 0)
        eatTime -= engine().time().fixedDeltaTime();
    else
        can_eat = true;
}

}  // namespace game
