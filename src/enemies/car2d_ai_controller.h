// The enemy car: the root component of every enemy and boss, whose object name is its enemy
// name ("enemy_04_smarty", "BOS_01_Driller"), and the body selector beside it.
#pragma once

#include "platform/scene/component.h"

#include <string>

namespace game {

class Car2DHealthModuleBase;

/// Which body the enemy wears and which way it faces.
class Car2DConstructor : public zx::Component {
public:
    bool isAhead = true;  ///< Faces and drives ahead; such a car waits behind the camera.
    bool isCar = true;    ///< A car, not a boss.
    int carType = 0;
    std::string carName;  ///< The enemy name.

    void fields(zx::Fields& f) override;
};

class Car2DAIController : public zx::Component {
public:
    int id = 0;
    int reward = 0;       ///< Rubies paid for a kill.
    bool Sleep = false;   ///< True while the car sleeps.
    float EatDamage = 0;  ///< Damage of its bite.
    bool CanEat = true;
    bool isAhead = true;
    zx::Ref<Car2DConstructor> constructor;

    void fields(zx::Fields& f) override;
    void awake() override;

    /// The health module on the car's root, added on first use.
    Car2DHealthModuleBase& HealthModule();
};

}  // namespace game
