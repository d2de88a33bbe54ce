/*
 * Looks the car up afresh on each call and keeps no state, so callers can poll it until a car
 * turns up.
 */
#include "enemies/behaviours/enemy_player.h"

#include "car/car2d_controller.h"
#include "enemies/car2d_ai_controller.h"
#include "race/controller/race_logic.h"

namespace game {

Car2DController* enemyPlayerCar(const Car2DAIController* ai) {
    if (RaceLogic::HasInstance() && RaceLogic::instance().car)
        return RaceLogic::instance().car.get();
    if (ai && ai->target) return ai->target->get<Car2DController>();
    return nullptr;
}

}  // namespace game
