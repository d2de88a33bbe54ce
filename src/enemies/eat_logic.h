// The eater: the behaviour of most ground enemies, which drive at the player's car, turn when it
// passes and bite it.
#pragma once

#include "platform/scene/component.h"

namespace game {

class Car2DAIController;

class EatLogic : public zx::Component {
public:
    zx::Ref<Car2DAIController> aiController;
    float angle = 60;       ///< Degrees of the tumble that Rotate gives.
    float rotateDelay = 1;  ///< Seconds.
    float delay = 0;

    void fields(zx::Fields& f) override;
    void awake() override;
    void onEnable() override { delay = rotateDelay; }
    void fixedUpdate() override;

    /// Tumbles the enemy forward: clockwise when it faces decreasing x.
    void Rotate();
};

}  // namespace game
