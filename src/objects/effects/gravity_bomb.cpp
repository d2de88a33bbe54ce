#include "objects/effects/gravity_bomb.h"

#include "car/modules/engine_module.h"
#include "enemies/car2d_ai_controller.h"
#include "enemies/parts/wheel_car_keeper.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <utility>

namespace game {

ZX_COMPONENT(GravityBomb);

namespace {

constexpr float kLandingCast = 1.0f;  ///< Units below the car at which it counts as landed.
constexpr float kFallLimit = 2.0f;    ///< Seconds of falling after which it takes the damage.

}  // namespace

void GravityBomb::fields(zx::Fields& f) {
    f("damageGravity", damageGravity)("timeNeeded", timeNeeded)("pullSpeed", pullSpeed);
}

void GravityBomb::Init() {
    // A pooled effect comes back for later bombs: it pulls only the enemies of this blast.
    enemies.clear();
    held_.clear();
    start(pull());
}

bool GravityBomb::alive(const zx::Ref<Car2DAIController>& enemy) {
    return enemy && !enemy->dead() && enemy->object().activeInHierarchy();
}

void GravityBomb::onDisable() {
    // The routines have stopped with the object: the cars still up fall under physics again
    // with their engines on, rather than hang in the air.
    for (const zx::Ref<Car2DAIController>& enemy : std::exchange(held_, {})) {
        if (!alive(enemy)) continue;
        enemy->setKinematic(false);
        enemy->EngineModule().setModuleEnabled(true);
        enemy->zx::Component::setEnabled(true);
    }
}

zx::Routine GravityBomb::pull() {
    // One entry for each body of a car in the blast that carries its keeper.
    for (const zx::Ref<zx::Body>& body : targets) {
        const WheelCarKeeper* keeper = body ? body->object().get<WheelCarKeeper>() : nullptr;
        if (keeper && alive(keeper->aiController)) enemies.push_back(keeper->aiController);
    }
    for (const zx::Ref<Car2DAIController>& enemy : enemies) {
        if (!alive(enemy)) continue;
        held_.push_back(enemy);
        enemy->setKinematic(true);
        enemy->EngineModule().setModuleEnabled(false);
    }
    float progress = 0;
    while (true) {
        const float dt = zx::engine().time().deltaTime();
        progress += dt / timeNeeded;
        for (const zx::Ref<Car2DAIController>& enemy : enemies)
            if (alive(enemy))
                enemy->object().setPosition(enemy->object().position() +
                                            zx::Vec2(0.0f, pullSpeed * dt));
        co_await zx::nextFrame();
        if (progress >= 1) break;
    }
    for (const zx::Ref<Car2DAIController>& enemy : enemies)
        if (alive(enemy)) start(fall(enemy));
}

zx::Routine GravityBomb::fall(zx::Ref<Car2DAIController> enemy) {
    if (!alive(enemy)) co_return;
    enemy->setKinematic(false);
    float elapsed = 0;
    zx::PhysicsWorld& world = zx::PhysicsWorld::current();
    const zx::LayerMask below = world.mask({"Ground", "Objects"});
    while (true) {
        // A car that died on the way down takes no more damage.
        if (!enemy || enemy->dead()) break;
        elapsed += zx::engine().time().deltaTime();
        if (world.raycast(enemy->object().position(), {0.0f, -1.0f}, kLandingCast, below)) {
            if (enemy->object().activeInHierarchy()) enemy->EngineModule().setModuleEnabled(true);
            enemy->zx::Component::setEnabled(true);
            enemy->TakeDamage(damageGravity);
            break;
        }
        co_await zx::nextFrame();
        if (!enemy) break;
        if (elapsed >= kFallLimit) {
            if (enemy->object().activeInHierarchy()) {
                enemy->zx::Component::setEnabled(true);
                enemy->TakeDamage(damageGravity);
            }
            if (enemy->object().activeInHierarchy()) enemy->setEnabled(true);
            break;
        }
    }
    std::erase(held_, enemy);
}

}  // namespace game
