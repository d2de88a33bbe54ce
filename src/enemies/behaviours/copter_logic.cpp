/*
 * Flies the copter by setting its position and rotation directly each frame. update() first stops
 * for a sleeping or dead enemy and for a race that has not begun, so lifeTime does not run down
 * then; after that it rocks the body, counts lifeTime down and moves. A separate routine, started
 * in onEnable(), sets the guns' damage once a car exists. aiController->isAhead holds the flight
 * direction that rocking, turning and moving share.
 */
#include "enemies/behaviours/copter_logic.h"

#include "car/car2d_controller.h"
#include "car/modules/health_module.h"
#include "enemies/behaviours/enemy_player.h"
#include "enemies/car2d_ai_controller.h"
#include "enemies/weapons/car2d_gun.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"
#include "race/missions/missions_config.h"

#include <algorithm>
#include <cmath>

namespace game {

void CopterLogic::fields(zx::Fields& f) {
    f("aiController", aiController)("lifeTime", lifeTime)(
        "heightAboveSurfaceBase", heightAboveSurfaceBase)("moveSpeed", moveSpeed)(
        "distanceToSkipRotation", distanceToSkipRotation)("isLurching", isLurching)(
        "lurchAngleOffset", lurchAngleOffset)("minLurchAngle", minLurchAngle)(
        "maxLurchAngle", maxLurchAngle)("minLongLurchAngle", minLongLurchAngle)(
        "lurchAngle", lurchAngle)("lurchWave", lurchWave);
}

zx::Object* CopterLogic::target() const {
    Car2DController* car = enemyPlayerCar(aiController.get());
    return car ? &car->object() : nullptr;
}

bool CopterLogic::isAhead() const {
    return aiController && aiController->isAhead;
}

void CopterLogic::onEnable() {
    if (!aiController) aiController = object().getInParent<Car2DAIController>();
    start(armGuns());
}

zx::Routine CopterLogic::armGuns() {
    Car2DController* car = nullptr;
    while (!(car = enemyPlayerCar(aiController.get()))) co_await zx::nextFrame();
    // The config values are percentages of the player's full health: with MaxValue 200 a damage of
    // 10 becomes 20.
    const float unit = car->HealthModule().gauge().MaxValue / 100.0f;
    const MissionsConfig& config = MissionsConfig::instance();
    for (Car2DGun* gun : object().getAllInChildren<Car2DGun>(true)) {
        if (gun->PooledBullet == Car2DGun::Pooled::HelicopterRocket)
            gun->BulletDamage = unit * float(config.damageRocketC);
        else if (gun->PooledBullet == Car2DGun::Pooled::HelicopterBullet)
            gun->BulletDamage = unit * float(config.damageBulletC);
    }
}

void CopterLogic::update() {
    if (!aiController || aiController->Sleep || aiController->dead()) return;
    // On a test ground there is no race to wait for.
    if (RaceLogic::HasInstance() &&
        (!RaceLogic::gameIsInited || !RaceLogic::instance().DifficultChoosen))
        return;
    if (isLurching) lurch();
    lifeTime -= engine().time().deltaTime();
    if (lifeTime <= 0) {
        aiController->Death(false);
        return;
    }
    if (zx::Object* player = target()) turnAndFly(*player);
}

// The angle climbs from 0 to maxLurchAngle, then swings between minLongLurchAngle and the maximum:
// at 0.5 a frame, 60 frames up to 30, then 20 frames each way between 30 and 20.
void CopterLogic::lurch() {
    lurchAngle += lurchWave ? -lurchAngleOffset : lurchAngleOffset;
    lurchAngle = std::clamp(lurchAngle, minLurchAngle, maxLurchAngle);
    if (lurchWave && lurchAngle <= minLongLurchAngle) lurchWave = false;
    if (lurchAngle >= maxLurchAngle) lurchWave = true;
    // Nose down toward the way it flies.
    aiController->object().setRotation(isAhead() ? lurchAngle : -lurchAngle);
}

void CopterLogic::turnAndFly(zx::Object& player) {
    zx::Object& me = aiController->object();
    const float dx = player.position().x - me.position().x;
    // isAhead means flying toward smaller x. The copter turns only once it has passed the car by
    // distanceToSkipRotation: flying right with dx = -1 it keeps going, at dx = -1.5 it turns.
    // Without that margin it would flip each time it crossed the car.
    if (isAhead() != (dx < 0) && std::abs(dx) >= distanceToSkipRotation) {
        aiController->isAhead = dx < 0;
        lurchAngle = 0;
        lurchWave = false;
        if (Car2DConstructor* c = aiController->constructor.get()) c->Turn(!aiController->isAhead);
    }
    const float step = moveSpeed * engine().time().deltaTime() * (isAhead() ? -1.0f : 1.0f);
    me.setPosition({me.position().x + step, player.position().y + heightAboveSurfaceBase});
}

ZX_COMPONENT(CopterLogic);

}  // namespace game
