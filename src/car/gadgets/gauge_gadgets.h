// The two gadgets that feed the car's gauges during a race: the bomb recharger, which adds a bomb
// every so often, and the turbo refiller, which tops the turbo up all the time.
#pragma once

#include "platform/scene/component.h"

namespace game {

class Car2DController;

class RechargerGadget : public zx::Component {
public:
    zx::Ref<Car2DController> car;
    float TimeToSpawnBomb = 1;  ///< Seconds of game time between bombs.
    float timer = 0;

    void fields(zx::Fields& f) override;
    /// A recharger fitted on a car without its own reference takes that car.
    void onEnable() override;
    void update() override;
};

class RefillerGadget : public zx::Component {
public:
    zx::Ref<Car2DController> car;
    float TurboPerSecond = 1;  ///< Gauge points per second of game time.

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;
};

}  // namespace game
