// The player's bite: the mouth reports what it holds, the car bites enemies and edible things
// once per cooldown, and the mouth pushes nothing.
#include "car/car_fixture.h"

#include "car/eating/eat_sensor.h"
#include "car/modules/health_module.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/physics/body.h"

using namespace game;
using game::testing::CarTest;

namespace {

struct EatingTest : CarTest {
    EatingTest() { ground(); }

    Car2DAIController& enemy(zx::Vec2 at, float health) {
        zx::Object* o = engine.system<zx::Resources>().instantiate("enemy_04_smarty");
        o->setName("enemy_04_smarty");
        o->setPosition(at);
        Car2DAIController& ai = *o->get<Car2DAIController>();
        engine.frame();
        ai.Init(nullptr);
        ai.setEnabled(true);
        ai.HealthModule().UpdateModuleValue(health);
        return ai;
    }
};

}  // namespace

TEST_F(EatingTest, TheMouthIsFoundOnceAndListenedToOnce) {
    Car2DController& car = playerCar();
    ASSERT_TRUE(car.Eat) << "the race car has a mouth";
    car.FindRam();
    car.Respawn(*Progress::shop().Car());
    EXPECT_EQ(car.Eat->Eating.count(), 1);
    EXPECT_TRUE(car.can_eat);
}

TEST_F(EatingTest, AnEnemyInTheMouthIsBittenOncePerCooldown) {
    Car2DController& car = playerCar();
    Car2DAIController& ai = enemy({40, 0.2f}, 1000);
    // Every physics step reports it, and the bite still comes only every 0.3 s: four in the
    // first second (at 0, 0.3, 0.6 and 0.9 s).
    double t = 0;
    while (t < 1.0) {
        car.Eating(ai.object());
        engine.frame();
        t += 1.0 / 60.0;
    }
    EXPECT_FLOAT_EQ(ai.HealthModule().gauge().Value(), 1000 - 4 * 50);

    run(0.35);
    zx::Object* wheel = ai.object().findChild("Wheels/WheelFront");
    ASSERT_NE(wheel, nullptr);
    car.Eating(*wheel);
    EXPECT_FLOAT_EQ(ai.HealthModule().gauge().Value(), 1000 - 5 * 50) << "a wheel is the car too";
}

TEST_F(EatingTest, OnlyEnemiesAndEdibleThingsAreBitten) {
    Car2DController& car = playerCar();
    zx::Object& rock = scene().create("Rock");
    car.Eating(rock);
    EXPECT_TRUE(car.can_eat) << "an untagged thing is not food";

    zx::Object& crate = scene().create("Crate");
    crate.setTag("Object");
    car.Eating(crate);
    EXPECT_FALSE(car.can_eat) << "a tagged object without a prop still takes the bite's time";
    run(0.35);
    EXPECT_TRUE(car.can_eat);
}

TEST_F(EatingTest, DrivingIntoAnEnemyBitesItToDeathWithoutLiftingTheCar) {
    Car2DController& car = playerCar({0, 1.3f});
    run(1.5);  // down from where the car is built, onto its wheels
    car.SetEnabled(true);
    Car2DAIController& ai = enemy({5, 0.2f}, 60);
    ai.EngineModule().Break(true);
    float highest = car.object().position().y;
    for (int i = 0; i < 180 && ai.object().activeSelf(); ++i) {
        engine.frame();
        highest = std::max(highest, car.object().position().y);
    }
    EXPECT_FALSE(ai.object().activeSelf()) << "two bites of 50 finish a car of 60";
    EXPECT_TRUE(ai.dead());
    EXPECT_LT(highest, 2.0f) << "the mouth pushes nothing: the car stays on its wheels";
}
