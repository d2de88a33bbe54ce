// Enemies on flat ground against a player's car that stands still, for the enemies' tests.
#pragma once

#include "car/car_fixture.h"
#include "car/modules/engine_module.h"
#include "enemies/car2d_ai_controller.h"

#include <string>
#include <string_view>

namespace game::testing {

struct EnemyFixture : CarTest {
    /// The shipped enemy template, named as the levels name it, standing at `at`.
    Car2DAIController& enemy(std::string_view name, zx::Vec2 at) {
        zx::Object* o = engine.system<zx::Resources>().instantiate(name);
        EXPECT_NE(o, nullptr) << name;
        o->setName(std::string(name));
        o->setPosition(at);
        return *o->get<Car2DAIController>();
    }
    /// A player car that stands still where it is put.
    Car2DController& target(float x) {
        Car2DController& car = playerCar({x, 1.3f});
        car.SetEnabled(true);
        car.EngineModule().Break(true);
        return car;
    }
    /// Runs frames for up to `limit` seconds until `done` holds.
    template <class Fn>
    bool runUntil(double limit, Fn done) {
        for (double t = 0; t < limit; t += 1.0 / 60) {
            if (done()) return true;
            engine.frame();
        }
        return done();
    }
};

}  // namespace game::testing
