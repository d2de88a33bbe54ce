// The player's car as the enemies' behaviours see it: the race's car, or, on a test ground with
// no race, the car the enemy was released against.
#pragma once

namespace game {

class Car2DAIController;
class Car2DController;

/// The race's player car, else the target of `ai` when that is a car; nullptr when neither.
Car2DController* enemyPlayerCar(const Car2DAIController* ai);

}  // namespace game
