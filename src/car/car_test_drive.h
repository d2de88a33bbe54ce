// Sets up a player car that stands in a scene of its own, with no race around it, and drives it
// from the keys: Left/Right or A/D tilt, Up or W turbo, Space drops a bomb. Tuning grounds use it.
#pragma once

#include "platform/scene/component.h"

namespace game {

class Car2DController;

class CarTestDrive : public zx::Component {
public:
    zx::Ref<Car2DController> car;

    void fields(zx::Fields& f) override { f("car", car); }
    /// "Turn": the car drives the other way.
    void handlers(zx::Handlers& h) override;
    void onStart() override;
    void update() override;
};

}  // namespace game
