/*
 * Drives a tailing enemy from the physics step, first by engine and then by placing it. Forward
 * and StartFollows use Move(); once the gap is down to ofsset, Smooth glides the enemy into place
 * over 1.4 seconds, and Follows then sets its x from the car's on each step. After the stage has
 * run, Rotate() aims the gun by the resulting gap. The probes of CheskObgect() come last, so an
 * obstacle changes the stage from the next step on.
 */
#include "enemies/behaviours/shooting_ai_logic.h"

#include "car/car2d_controller.h"
#include "car/eating/eat_sensor.h"
#include "car/modules/engine_module.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/device/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <algorithm>
#include <cmath>

namespace game {

void ShootingAILogic::fields(zx::Fields& f) {
    f("aiController", aiController)("ofsset", ofsset)("Eat", Eat)("stage", stage)(
        "PushCarCount", PushCarCount)("offsetDifference", offsetDifference)("maxOffset", maxOffset)(
        "offsetY", offsetY)("offsetDirection", offsetDirection)("guns", guns)("minAngle", minAngle)(
        "maxAngle", maxAngle)("t", t)("et", et)("smooof", smooof)("spawn", spawn)("w", w);
}

void ShootingAILogic::onEnable() {
    if (!aiController) aiController = object().getInParent<Car2DAIController>();
    start(findTarget());
    subscribeMouth();
    zx::PhysicsWorld& world = zx::PhysicsWorld::current();
    // Filled in from the layer names only while it is still 0, so a mask set beforehand is kept.
    if (groundCheckLayerMask == 0) groundCheckLayerMask = world.mask({"Ground", "Objects"});
    Car2DController* car = player();
    if (!car || !aiController) return;
    // The ray starts 10 units behind the car and 20 above it. With the car at (50, 3) it runs from
    // (40, 23) down to y = -22; ground at y = 1 puts the enemy at (40, 3).
    const zx::Vec2 from = car->object().position() + zx::Vec2(-10.0f, 20.0f);
    if (auto hit = world.raycast(from, {0.0f, -1.0f}, 45, world.mask({"Ground"}))) {
        aiController->object().setPosition(hit->point + zx::Vec2(0.0f, 2.0f));
        // fixedUpdate does not probe for obstacles until this is set.
        spawn = true;
    }
    wheelRadiuses.clear();
    for (const zx::Ref<zx::Object>& wheel : wheels()) {
        const auto* tyre = wheel ? wheel->get<zx::CircleCollider>() : nullptr;
        // A wheel without a circle collider still gets an entry, so that indices match those of
        // wheels() in SetWheels.
        wheelRadiuses.push_back(tyre ? tyre->radius() : 0.0f);
    }
    et = true;
    stage = Stage::Forward;
    PushCarCount = 1;
    // A glide cut short by switching off would leave it waiting in Smooth for good.
    smooof = true;
    t = 0;
}

void ShootingAILogic::onDisable() {
    unsubscribeMouth();
}

zx::Routine ShootingAILogic::findTarget() {
    while (!player()) co_await zx::nextFrame();
    tar = zx::Ref<zx::Object>(player()->object());
}

void ShootingAILogic::StartForvardConfig() {
    et = true;
    stage = Stage::Forward;
    PushCarCount = 1;
}

bool ShootingAILogic::CheskObgect() {
    if (stage == Stage::Forward || !aiController) return false;
    zx::PhysicsWorld& world = zx::PhysicsWorld::current();
    const zx::Vec2 at = aiController->object().position();
    const zx::LayerMask objects = world.mask({"Objects"});
    // Ahead and below only objects count; the backward probe is one unit longer and also stops on
    // ground.
    const bool hit = world.raycast(at, {1.0f, 0.0f}, w, objects) ||
                     world.raycast(at, {0.0f, -1.0f}, w, objects) ||
                     world.raycast(at, {-1.0f, 0.0f}, w + 1, world.mask({"Objects", "Ground"}));
    if (!hit) return false;
    StartForvardConfig();
    return true;
}

void ShootingAILogic::fixedUpdate() {
    if (!aiController || !aiController->Enabled()) return;
    ShootingUnitLogic();
    Rotate();
    if (spawn) CheskObgect();
}

void ShootingAILogic::ShootingUnitLogic() {
    // Follows uses player() without a test of its own and relies on this check.
    if (!player()) return;
    switch (stage) {
        case Stage::Forward:
            Forward();
            break;
        case Stage::StartFollows:
            StartFollows();
            break;
        case Stage::Smooth:
            Smooth();
            break;
        case Stage::Follows:
            Follows();
            break;
        default:
            break;
    }
}

void ShootingAILogic::Forward() {
    if (gap() > 1.5f) {
        EngineModule().Break(false);
        Move(1);
    } else {
        EngineModule().Break(true);
    }
}

void ShootingAILogic::StartFollows() {
    if (gap() > ofsset) {
        Move(1);
        return;
    }
    stage = Stage::Smooth;
    // The stage has just changed, so the timer starts once per approach. It runs on through the
    // glide: at 3 to 5 seconds it outlasts those 1.4.
    start(Wait(engine().random().range(3.0f, 5.0f), [this] { burst(); }));
}

void ShootingAILogic::Smooth() {
    // Called on each step of the stage; smooof is false during a glide, which keeps a second one
    // from starting.
    if (smooof) start(smo());
}

zx::Routine ShootingAILogic::smo() {
    smooof = false;
    // The glide blends the distance behind the car from startv to ofsset. With ofsset 6 and a gap
    // of 5.9, startv is 5.7, and halfway, at t = 0.7, the enemy sits 5.85 behind.
    startv = gap() - 0.2f;
    while (true) {
        if (t > 1.4f) {
            t = 0;
            stage = Stage::Follows;
            offsetY = offsetDifference * offsetDirection;
            smooof = true;
            co_return;
        }
        t += engine().time().deltaTime();
        Car2DController* car = player();
        if (!car) co_return;
        const float k = std::clamp(t / 1.4f, 0.0f, 1.0f);
        zx::Object& me = aiController->object();
        me.setPosition(
            {car->object().position().x - (startv + (ofsset - startv) * k), me.position().y});
        co_await zx::nextFrame();
    }
}

void ShootingAILogic::Follows() {
    offsetY += offsetDifference * offsetDirection;
    // The offset swings between about -maxOffset and +maxOffset. Despite its name offsetY is
    // applied to x, so with ofsset 6 and an offset of 0.5 the enemy is 6.5 behind the car.
    if (std::abs(offsetY) >= maxOffset) offsetDirection = -offsetDirection;
    zx::Object& me = aiController->object();
    me.setPosition({player()->object().position().x - ofsset - offsetY, me.position().y});
    aiController->SaveWheels();
}

void ShootingAILogic::Rotate() {
    if (!tar || !tar->activeInHierarchy() || !guns) return;
    // The gap as a share of ofsset picks the angle: with ofsset 6 and the default angles, a gap of
    // 3 gives -30, 6 or more gives 0, and 0 or less gives -60.
    const float k = std::clamp(gap() / ofsset, 0.0f, 1.0f);
    guns->setRotation(minAngle + (maxAngle - minAngle) * k);
}

void ShootingAILogic::SetWheels() {
    zx::log::info("!!!");
    zx::PhysicsWorld& world = zx::PhysicsWorld::current();
    const std::vector<zx::Ref<zx::Object>> list = wheels();
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        zx::Object& wheel = *list[i];
        auto hit = world.raycast(wheel.position(), {0.0f, -1.0f}, 30, groundCheckLayerMask);
        if (!hit) continue;
        const int objects = world.layers().index("Objects");
        // An object under a wheel ends the whole pass and switches to Forward; wheels earlier in
        // the list keep their new height.
        if (hit->object && hit->object->layer() == objects) {
            zx::log::info("{}", objects);
            StartForvardConfig();
            return;
        }
        const float r = i < wheelRadiuses.size() ? wheelRadiuses[i] : 0.0f;
        // The wheel's centre goes one radius above the hit: ground at 1.2 and radius 0.4 give y =
        // 1.6.
        wheel.setPosition({wheel.position().x, hit->point.y + r});
    }
}

ZX_COMPONENT(ShootingAILogic);

}  // namespace game
