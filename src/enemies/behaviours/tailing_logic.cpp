#include "enemies/behaviours/tailing_logic.h"

#include "car/car2d_controller.h"
#include "car/eating/eat_sensor.h"
#include "car/modules/engine_module.h"
#include "enemies/behaviours/enemy_player.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/device/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace game {

// ---- shared ----

Car2DEngineModuleBase& TailingLogic::EngineModule() {
    return aiController->EngineModule();
}

Car2DConstructor* TailingLogic::constructor() {
    return aiController ? aiController->constructor.get() : nullptr;
}

bool TailingLogic::isAhead() const {
    return aiController && aiController->isAhead;
}

void TailingLogic::setIsAhead(bool value) {
    if (aiController) aiController->isAhead = value;
}

std::vector<zx::Ref<zx::Object>> TailingLogic::wheels() const {
    if (!aiController || !aiController->constructor) return {};
    const Car2DConstructor::Car* car = aiController->constructor->currentCar();
    return car ? car->wheels : std::vector<zx::Ref<zx::Object>>{};
}

Car2DController* TailingLogic::player() const {
    return enemyPlayerCar(aiController.get());
}

float TailingLogic::gap() const {
    Car2DController* car = player();
    if (!car || !aiController) return 0;
    return car->object().position().x - aiController->object().position().x;
}

void TailingLogic::Move(int dir) {
    aiController->LookAtTarget();
    EngineModule().Move(float(dir));
}

zx::Routine TailingLogic::Wait(float time, std::function<void()> then) {
    float clock = 0;
    while (true) {
        clock += engine().time().deltaTime();
        if (clock > time) break;
        co_await zx::nextFrame();
    }
    if (then) then();
}

void TailingLogic::Eating(zx::Object& g) {
    if (PushCarCount <= 0 || !countingArmed()) return;
    if (g.hasTag("CarEnemy") || g.hasTag("Object")) return;
    countingArmed() = false;
    const int before = PushCarCount--;
    if (before == 1 && !CheskObgect()) stage = Stage::StartFollows;
}

void TailingLogic::subscribeMouth() {
    if (!Eat && aiController) Eat = aiController->object().getInChildren<EatSensor>(true);
    if (Eat) {
        Eat->Eating.remove(this, &TailingLogic::Eating);
        Eat->Eating.add(this, &TailingLogic::Eating);
    }
}

void TailingLogic::unsubscribeMouth() {
    if (Eat) Eat->Eating.remove(this, &TailingLogic::Eating);
}

void TailingLogic::burst() {
    Car2DEngineModuleBase& engine = EngineModule();
    engine.WheelsSpeed(engine.MaxSpeed * 3, 1);
    start(Wait(0.5f, [this] { StartForvardConfig(); }));
}

// ---- the rammer that trails the car ----

void KetchupLogic::fields(zx::Fields& f) {
    f("aiController", aiController)("ofsset", ofsset)("OfsetY", OfsetY)("maxOffset", maxOffset)(
        "stage", stage)("Eat", Eat)("fisrs", fisrs)("PushCarCount", PushCarCount)(
        "widthRay", widthRay)("etsCarPlayer", etsCarPlayer);
}

void KetchupLogic::onEnable() {
    if (!aiController) aiController = object().getInParent<Car2DAIController>();
    // Switched off mid-stage, its timers ended with it: it starts over, so that it bursts again.
    fisrs = false;
    etsCarPlayer = true;
    start(Init());
}

zx::Routine KetchupLogic::Init() {
    while (!player()) co_await zx::nextFrame();
    playerCar = zx::Ref<Car2DController>(*player());
    stage = Stage::StartFollows;
    subscribeMouth();
}

void KetchupLogic::StartForvardConfig() {
    stage = Stage::Forward;
    fisrs = false;
    etsCarPlayer = true;
    PushCarCount = 1;
}

bool KetchupLogic::CheskObgect() {
    if (stage == Stage::Forward || !aiController) return false;
    zx::PhysicsWorld& world = zx::PhysicsWorld::current();
    const zx::Vec2 dir = glm::normalize(zx::Vec2(1.0f, 0.6f));
    if (!world.raycast(aiController->object().position(), dir, widthRay, world.mask({"Objects"})))
        return false;
    StartForvardConfig();
    return true;
}

void KetchupLogic::update() {
    if (!aiController || !aiController->Enabled()) return;
    CheskObgect();
    switch (stage) {
        case Stage::Forward:
            Forward();
            break;
        case Stage::Follows:
            Follows();
            break;
        case Stage::StartFollows:
            StartFollows();
            break;
        default:
            break;
    }
}

void KetchupLogic::Forward() {
    if (!player()) return;
    const float g = gap();
    if (g > 1 || g < -1)
        Move(1);
    else if (g > -1 && g < 1)
        Move(-1);
}

void KetchupLogic::StartFollows() {
    Car2DController* car = player();
    if (!car) return;
    if (!fisrs) {
        fisrs = true;
        start(Wait(engine().random().range(4.0f, 6.0f), [this] { burst(); }));
    }
    const float g = gap();
    if (g > ofsset && g < ofsset + maxOffset) {
        const float py = car->object().position().y, y = aiController->object().position().y;
        if (y > py - OfsetY && y < py + OfsetY) {
            Move(1);
            stage = Stage::Follows;
        }
    } else if (g > ofsset) {
        Move(1);
    } else if ((g > -1 && g < 1) || g < ofsset / 2) {
        Move(-1);
    }
}

void KetchupLogic::Follows() {
    if (!player()) return;
    if (gap() > 1.5f) {
        EngineModule().Break(false);
        Move(1);
    } else {
        EngineModule().Break(true);
    }
}

// ---- the gunner that holds its place behind the car ----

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
    if (groundCheckLayerMask == 0) groundCheckLayerMask = world.mask({"Ground", "Objects"});
    Car2DController* car = player();
    if (!car || !aiController) return;
    const zx::Vec2 from = car->object().position() + zx::Vec2(-10.0f, 20.0f);
    if (auto hit = world.raycast(from, {0.0f, -1.0f}, 45, world.mask({"Ground"}))) {
        aiController->object().setPosition(hit->point + zx::Vec2(0.0f, 2.0f));
        spawn = true;
    }
    wheelRadiuses.clear();
    for (const zx::Ref<zx::Object>& wheel : wheels()) {
        const auto* tyre = wheel ? wheel->get<zx::CircleCollider>() : nullptr;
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
    start(Wait(engine().random().range(3.0f, 5.0f), [this] { burst(); }));
}

void ShootingAILogic::Smooth() {
    if (smooof) start(smo());
}

zx::Routine ShootingAILogic::smo() {
    smooof = false;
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
    if (std::abs(offsetY) >= maxOffset) offsetDirection = -offsetDirection;
    zx::Object& me = aiController->object();
    me.setPosition({player()->object().position().x - ofsset - offsetY, me.position().y});
    aiController->SaveWheels();
}

void ShootingAILogic::Rotate() {
    if (!tar || !tar->activeInHierarchy() || !guns) return;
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
        if (hit->object && hit->object->layer() == objects) {
            zx::log::info("{}", objects);
            StartForvardConfig();
            return;
        }
        const float r = i < wheelRadiuses.size() ? wheelRadiuses[i] : 0.0f;
        wheel.setPosition({wheel.position().x, hit->point.y + r});
    }
}

ZX_COMPONENT(KetchupLogic);
ZX_COMPONENT(ShootingAILogic);

}  // namespace game
