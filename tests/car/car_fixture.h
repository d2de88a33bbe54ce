// A running engine with physics and the shipped assets, for the car's tests.
#pragma once

#include "car/car2d_controller.h"
#include "car/look/car_holder.h"
#include "core/save/progress.h"
#include "platform/device/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/storage/resources.h"

#include <gtest/gtest.h>

namespace game::testing {

struct CarTest : ::testing::Test {
    CarTest() {
        zx::log::resetErrorCount();
        engine.system<zx::Resources>();
        engine.system<zx::PhysicsWorld>();  // names the layers of the car's parts
        engine.scenes().addBuiltIn("Empty", [](zx::Scene&) { return true; });
        engine.scenes().load("Empty");
        engine.frame();
    }
    ~CarTest() override { EXPECT_EQ(zx::log::errorCount(), 0) << "no errors are logged"; }

    zx::Scene& scene() { return *engine.scenes().active(); }

    /// Level ground of the layer "Ground" whose top is at y = 0.
    zx::Object& ground(float x0 = -100.0f, float x1 = 400.0f) {
        zx::Object& o = scene().create("Ground");
        o.setLayer(zx::PhysicsWorld::current().layers().index("Ground"));
        o.add<zx::EdgeCollider>().setPoints({{x0, 0.0f}, {x1, 0.0f}});
        return o;
    }

    /// The shipped player car, dressed from the save and built, standing above `at`.
    Car2DController& playerCar(zx::Vec2 at = {0.0f, 1.3f}) {
        zx::Object* o = engine.system<zx::Resources>().instantiate("PlayerCar");
        EXPECT_NE(o, nullptr);
        o->setPosition(at);
        Car2DController& car = *o->get<Car2DController>();
        car.carHolder->Setup();
        car.Init(*Progress::shop().Car());
        car.setKinematic(false);
        return car;
    }

    void run(double seconds) { engine.run(seconds); }

    zx::Engine engine;
};

}  // namespace game::testing
