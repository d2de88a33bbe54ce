// The player's bite: the mouth reports what it holds, the car bites enemies and edible things
// once per cooldown, and the mouth pushes nothing.
#include "car/car_fixture.h"

#include "car/eating/eat_sensor.h"
#include "car/eating/food_in_head.h"
#include "car/modules/health_module.h"
#include "car/modules/power_module.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/physics/body.h"
#include "platform/render/atlas_loader.h"
#include "platform/render/draw.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"

#include <string>
#include <utility>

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
    EXPECT_FLOAT_EQ(ai.HealthModule().gauge().Value(), 1000 - 4 * 50)
        << "only the enemy's own body is bitten";
    EXPECT_FALSE(car.can_eat) << "a wheel still takes the bite's time";
}

TEST_F(EatingTest, TheMouthReportsACarBeforeItsWheel) {
    // A car's body in the mouth, and then its wheel as well: the physics library lists the newer
    // touch first, yet the bite, which looks for the enemy in what it holds and below it, must
    // meet the body first, or the wheel would take every bite and the car nothing.
    zx::Object& mouth = scene().create("Mouth");
    mouth.setPosition({0.0f, 5.0f});
    mouth.add<zx::BoxCollider>().setTrigger(true);
    mouth.get<zx::BoxCollider>()->setSize({3.0f, 1.0f});
    EatSensor& sensor = mouth.add<EatSensor>();
    std::vector<std::string> heard;
    sensor.Eating.add([&heard](zx::Object& o) { heard.push_back(o.name()); });

    auto floating = [](zx::Object& o) -> zx::Object& {
        o.add<zx::Body>().setGravityScale(0.0f);
        return o;
    };
    zx::Object& car = floating(scene().create("Car"));
    car.setPosition({-0.7f, 5.0f});
    car.add<zx::BoxCollider>().setSize({1.0f, 1.0f});
    run(0.05);
    zx::Object& wheel = floating(car.addChild("Wheel"));
    wheel.setPosition({0.8f, 5.0f});
    wheel.add<zx::CircleCollider>().setRadius(0.4f);
    run(0.05);
    heard.clear();
    run(0.1);

    ASSERT_GE(heard.size(), 4u) << "both are reported every physics step";
    for (size_t i = 0; i + 1 < heard.size(); i += 2) {
        EXPECT_EQ(heard[i], "Car") << "step " << i / 2;
        EXPECT_EQ(heard[i + 1], "Wheel") << "step " << i / 2;
    }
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

namespace {

// The roof dish of the burrito encounter: the first burrito among the race's enemies picks it,
// the car's guns and turbo are off while it shows, and dropping it puts everything back.
struct FoodTest : EatingTest {
    Car2DController* car = nullptr;
    FoodInHead* food = nullptr;

    FoodTest() {
        zx::loadBakedArt(engine.system<zx::TextureStore>());  // the enemies' painted eyes
        car = &playerCar();
        car->SetEnabled(true);
        RaceLogic::instance().car = zx::Ref<Car2DController>(car);
        RaceLogic::instance().race = zx::Ref<RaceManager>(&RaceManager::instance());
        RaceManager::instance().activeAIs.clear();
        food = car->object().get<FoodInHead>();
    }
    ~FoodTest() override { RaceManager::instance().activeAIs.clear(); }
    void racing(const char* name, float x) {
        Car2DAIController& ai = enemy({x, 0.2f}, 100);
        ai.object().setName(name);
        RaceManager::instance().activeAIs.emplace_back(ai);
    }
    std::string shown() const {
        for (auto [list, dish] : {std::pair{&food->Tako, "taco"},
                                  {&food->Gamburger, "burger"},
                                  {&food->HotDog, "hotdog"},
                                  {&food->Sushi, "sushi"}})
            if (!list->empty() && (*list)[0]->activeSelf()) return dish;
        return "none";
    }
};

}  // namespace

TEST_F(FoodTest, TheFirstBurritoPicksTheDishAndASecondShowChangesNothing) {
    ASSERT_NE(food, nullptr) << "the race car carries the roof dish";
    racing("enemy_04_smarty", -30);
    racing("enemy_07_BuritoCar_mustard", -40);
    racing("enemy_07_BuritoCar_chili", -50);
    food->FOOOOD();
    run(0.1);
    EXPECT_EQ(shown(), "hotdog");
    EXPECT_TRUE(food->qwe);
    EXPECT_FALSE(food->guns->activeSelf()) << "the guns are away";
    EXPECT_FALSE(car->TurboModule().moduleEnabled());

    std::swap(RaceManager::instance().activeAIs[1], RaceManager::instance().activeAIs[2]);
    food->FOOOOD();
    run(0.1);
    EXPECT_EQ(shown(), "hotdog") << "a shown dish stays";

    food->stop();
    run(2.0);
    EXPECT_EQ(food->Gamburger[0]->parent(), nullptr) << "the dishes fall off the car";
    run(3.0);
    EXPECT_EQ(shown(), "none");
    EXPECT_FALSE(food->qwe);
    EXPECT_EQ(food->Tako[0]->parent(), food->telo[0].get()) << "back in its slot";
    EXPECT_TRUE(food->guns->activeSelf());
    EXPECT_TRUE(car->TurboModule().moduleEnabled());
}

TEST_F(FoodTest, WithoutABurritoOnlyTheGunsAndTurboGoOff) {
    racing("enemy_04_smarty", -30);
    food->FOOOOD();
    run(0.1);
    EXPECT_EQ(shown(), "none");
    EXPECT_FALSE(food->qwe);
    EXPECT_FALSE(food->guns->activeSelf());
    EXPECT_FALSE(car->TurboModule().moduleEnabled());
}
