#include "enemies/airship/zeppelin_logic.h"

#include "car/car2d_controller.h"
#include "car/modules/health_module.h"
#include "enemies/airship/zeppelin_bomb_thrower.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/math.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"
#include "race/missions/missions_config.h"

#include <algorithm>
#include <cmath>

namespace game {

void ZeppelinLogic::fields(zx::Fields& f) {
    f("aiController", aiController)("engine", engine)("engineRotationSpeed", engineRotationSpeed)(
        "lifeTime", lifeTime)("heightAboveSurfaceBase", heightAboveSurfaceBase)(
        "moveSpeed", moveSpeed)("groundCheckLayerMask", groundCheckLayerMask)(
        "prevPosition", prevPosition)("offsetDifference", offsetDifference)("maxOffset", maxOffset)(
        "timeToMoveStraight", timeToMoveStraight)("moveStraightTimer", moveStraightTimer)(
        "offsetY", offsetY)("offsetDirection", offsetDirection)("prevOffsetDirection",
                                                                prevOffsetDirection);
}

void ZeppelinLogic::onEnable() {
    prevPosition = object().position();
    placed_ = false;
    offsetDirection = prevOffsetDirection = 1;
    moveStraightTimer = 0;
    start(Wait());
}

zx::Routine ZeppelinLogic::Wait() {
    while (!RaceLogic::HasInstance() || !RaceLogic::instance().car) co_await zx::nextFrame();
    // A bomb takes `damegeRocketZ` percent of the player's full health.
    const float full = RaceLogic::instance().car->HealthModule().gauge().MaxValue;
    if (auto* thrower = object().getInChildren<ZeppelinBombThrower>(true))
        thrower->bombDamage = full / 100.0f * float(MissionsConfig::instance().damegeRocketZ);
}

void ZeppelinLogic::update() {
    FlyingUnitLogic(zx::engine().time().deltaTime());
}

void ZeppelinLogic::FlyingUnitLogic(float dt) {
    // The flags outlive a race: an airship shown outside one (the encyclopedia's) stays put.
    if (!RaceLogic::HasInstance()) return;
    if (!RaceLogic::gameIsInited && !RaceLogic::instance().DifficultChoosen) return;
    lifeTime -= dt;
    if (lifeTime <= 0) {
        if (aiController) aiController->Death(false);
        return;
    }
    if (aiController && aiController->target) fly(dt);
}

void ZeppelinLogic::fly(float dt) {
    const bool ahead = aiController->isAhead;
    // An airship is switched on before the level puts it in its place, and the level may move it
    // again (back into view, near the car): it flies on from wherever it was put.
    const zx::Vec2 at = object().position();
    if (!placed_ || glm::distance(at, prevPosition) > kMovedAway) prevPosition = at;
    placed_ = true;
    // From where it was placed: the body's drawn position trails the physics by a step.
    zx::Vec2 p = prevPosition;
    p.x += (ahead ? -moveSpeed : moveSpeed) * dt;

    zx::PhysicsWorld& physics = zx::PhysicsWorld::current();
    const auto hit = physics.raycast(p, {0, -1}, kGroundRay, zx::LayerMask(groundCheckLayerMask));
    const float ground = hit ? hit->point.y : 0.0f;

    if (offsetDirection != 0 && std::abs(offsetY) >= maxOffset) {
        moveStraightTimer = 0;
        prevOffsetDirection = offsetDirection;
        offsetDirection = 0;
    }
    moveStraightTimer += dt;
    if (offsetDirection == 0 && moveStraightTimer >= timeToMoveStraight)
        offsetDirection = -prevOffsetDirection;
    offsetY += offsetDifference * offsetDirection * dt;

    p.y = ground + heightAboveSurfaceBase + offsetY;
    object().setPosition(p);

    if (engine) {
        const zx::Vec2 step = p - prevPosition;
        const float angle = float(std::atan2(step.y, step.x) * 180.0 / M_PI);
        const float wanted = ahead ? -180.0f - angle : angle;
        const float from = engine->rotation();
        const float t = std::clamp(dt * engineRotationSpeed, 0.0f, 1.0f);
        engine->setRotation(from + zx::deltaAngle(from, wanted) * t);
    }
    prevPosition = p;
}

ZX_COMPONENT(ZeppelinLogic);

}  // namespace game
