// A running engine with physics, the shipped templates and the player's car, with the race
// controller wired to it as a race sets it up, for the level objects' tests.
#pragma once

#include "car/car_fixture.h"
#include "core/save/progress.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"

namespace game::testing {

struct ObjectsTest : CarTest {
    RaceLogic& logic = RaceLogic::instance();
    RaceManager& race = RaceManager::instance();

    ObjectsTest() {
        Progress::shop().tutorial = false;
        logic.race = zx::Ref<RaceManager>(&race);
        logic.OnRubinsCollect.add(&logic, &RaceLogic::SetRubins);
    }

    /// The player's car on level ground, as the race controller knows it.
    Car2DController& raceCar(zx::Vec2 at = {0.0f, 1.3f}) {
        ground();
        Car2DController& car = playerCar(at);
        car.SetEnabled(true);
        logic.car = zx::Ref<Car2DController>(&car);
        return car;
    }

    zx::Object& make(const std::string& templateName, zx::Vec2 at) {
        zx::Object* o = engine.system<zx::Resources>().instantiate(templateName);
        EXPECT_NE(o, nullptr) << templateName;
        o->setPosition(at);
        return *o;
    }

    /// A contact from a part of the player's car, as the physics reports it.
    zx::Contact touchBy(zx::Object& part, zx::Vec2 velocity = {0, 0}) {
        zx::Contact c;
        c.other = zx::Ref<zx::Object>(&part);
        c.relativeVelocity = velocity;
        return c;
    }
};

}  // namespace game::testing
