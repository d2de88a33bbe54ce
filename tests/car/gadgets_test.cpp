// The gadgets fitted on the player's car: the shield repays hits and rests through the boss duel,
// the ram grinds, the shocker stuns once, the recharger and refiller feed their gauges, the magnet
// pulls only what is within reach, and the older switcher fits its objects once.
#include "car_fixture.h"

#include "car/car_race_link.h"
#include "car/config/config_for_stats.h"
#include "car/eating/eat_sensor.h"
#include "car/gadgets/car2d_gadgets_module.h"
#include "car/gadgets/car_shield.h"
#include "car/gadgets/gauge_gadgets.h"
#include "car/gadgets/magnets.h"
#include "car/modules/engine_module.h"
#include "core/config/shop_manager.h"
#include "core/game/game.h"
#include "enemies/car2d_ai_controller.h"

using namespace game;
using game::testing::CarTest;

namespace {

struct GadgetTest : CarTest {
    GadgetTest() {
        ground();
        car = &playerCar();
        holder = car->carHolder.get();
        run(1.5);  // the car is put down above the ground and lands
    }
    ~GadgetTest() override { CarRaceLink::current() = {}; }

    /// Fits one gadget, starts the car and holds it still.
    void fit(std::string_view gadget) {
        holder->SetGadget(gadget, true);
        car->SetEnabled(true);
        car->EngineModule().Break(true);
        engine.frame();
    }
    Barrel& health() { return car->HealthModule().gauge(); }
    Car2DAIController& enemy(float x) {
        zx::Object* o = engine.system<zx::Resources>().instantiate("enemy_04_smarty");
        o->setName("enemy_04_smarty");
        o->setPosition({x, 0.2f});
        engine.frame();
        auto& ai = *o->get<Car2DAIController>();
        ai.Init(&car->object());
        ai.EngineModule().Break(true);
        ai.EngineModule().Move(0);
        // The car's own bite stays out of what the gadgets do to the enemy.
        if (car->Eat) car->Eat->object().setActive(false);
        return ai;
    }

    Car2DController* car;
    CarHolder* holder;
};

TEST_F(GadgetTest, ShieldRepaysHitsFromItsPointsAndHidesWhenSpent) {
    fit("Shield");
    CarShield* shield = holder->Shield->get<CarShield>();
    ASSERT_TRUE(holder->Shield->activeInHierarchy());
    const float protector = Progress::achievements().Protector.currentCount;

    car->HealthModule().ChangeHealth(-40);
    engine.frame();
    EXPECT_FLOAT_EQ(health().Value(), 100);
    EXPECT_FLOAT_EQ(shield->Value(), 110);
    EXPECT_FLOAT_EQ(Progress::achievements().Protector.currentCount, protector + 40);

    car->HealthModule().ChangeHealth(-40);
    engine.frame();
    car->HealthModule().ChangeHealth(-40);
    engine.frame();
    EXPECT_FLOAT_EQ(shield->Value(), 30);
    car->HealthModule().ChangeHealth(-40);
    engine.frame();
    EXPECT_FLOAT_EQ(health().Value(), 100) << "a hit bigger than the points is still repaid";
    EXPECT_FLOAT_EQ(shield->Value(), -10);
    run(1.0);
    EXPECT_FALSE(holder->Shield->activeSelf()) << "a spent shield pops and goes";
}

TEST_F(GadgetTest, ShieldRestsThroughTheDuelAndTakesUpTheRealHealthAfterIt) {
    fit("Shield");
    CarShield* shield = holder->Shield->get<CarShield>();
    car->HealthModule().ChangeHealth(-30);
    engine.frame();
    ASSERT_FLOAT_EQ(shield->Value(), 120);

    bool duel = true;
    CarRaceLink::current().miniGamePlaying = [&duel] { return duel; };
    const float real = health().Value();
    health().setValue(999999);  // what the debuff meter does when the duel opens
    run(0.5);
    health().setValue(real - 25);  // the duel gives the health back, less what it cost
    run(0.2);
    duel = false;
    run(0.2);
    EXPECT_FLOAT_EQ(shield->Value(), 120) << "the stand-in health is no hit";
    EXPECT_FLOAT_EQ(health().Value(), real - 25);
    EXPECT_TRUE(holder->Shield->activeSelf());

    car->HealthModule().ChangeHealth(-10);
    engine.frame();
    EXPECT_FLOAT_EQ(health().Value(), real - 25) << "hits after the duel are repaid again";
    EXPECT_FLOAT_EQ(shield->Value(), 110);
}

TEST_F(GadgetTest, RamGrindsATouchingEnemyAShareOfItsHealthEachSecond) {
    fit("Ram");
    Car2DAIController& ai = enemy(3.4f);
    Barrel& enemyHealth = ai.HealthModule().gauge();
    run(0.3);  // every part that reaches the ram has reached it
    const float before = enemyHealth.Value();
    const float pusher = Progress::achievements().Pusher.currentCount;
    run(0.5);
    const float taken = before - enemyHealth.Value();
    // 35 % of 60 points a second for each of the enemy's colliders in the trigger.
    const float perCollider = 0.35f * enemyHealth.MaxValue * 0.5f;
    ASSERT_GT(taken, 0.5f * perCollider);
    EXPECT_NEAR(taken / perCollider, std::round(taken / perCollider), 0.15f);
    EXPECT_NEAR(Progress::achievements().Pusher.currentCount - pusher, taken, 0.01f);
}

TEST_F(GadgetTest, ShockerStunsAnEnemyOnceAndLetsItGoWhenItHasLeft) {
    fit("Shocker");
    Car2DAIController& ai = enemy(3.4f);
    run(0.3);
    EXPECT_FALSE(ai.EngineModule().moduleEnabled()) << "stunned at the touch";
    EXPECT_FALSE(ai.CanEat);
    run(1.0);
    const int sleep = zx::PhysicsWorld::current().layers().index("ForSleepEnemy");
    EXPECT_EQ(ai.object().layer(), sleep) << "asleep, so that the car can pass";
    ai.object().setPosition({30.0f, 0.2f});
    run(3.0);
    EXPECT_TRUE(ai.EngineModule().moduleEnabled()) << "awake once its time is up";
    EXPECT_TRUE(ai.CanEat);
    EXPECT_NE(ai.object().layer(), sleep);
}

TEST_F(GadgetTest, RechargerAddsABombEachSecondEvenPastTheRackButNotInAPause) {
    fit("Recharger");
    Barrel& bombs = car->BombModule().gauge();
    const float start = bombs.Value();
    ASSERT_EQ(start, bombs.MaxValue) << "the rack starts full";
    run(3.1);
    EXPECT_EQ(bombs.Value(), start + 3);
    const Game::gameState was = Game::currentState();
    Game::OnStateChange(Game::gameState::PausedRace);
    run(2.0);
    EXPECT_EQ(bombs.Value(), start + 3);
    Game::OnStateChange(was);
}

TEST_F(GadgetTest, RefillerTopsTheTurboUpToItsMaximumOnly) {
    fit("Refiller");
    Barrel& turbo = car->TurboModule().gauge();
    turbo.setValue(10);
    run(1.0);
    EXPECT_NEAR(turbo.Value(), 10 + 9, 0.2f);
    run(20.0);
    EXPECT_FLOAT_EQ(turbo.Value(), turbo.MaxValue);
}

TEST_F(GadgetTest, MagnetCatcherDrawsInARubyThatComesClose) {
    fit("Magnet");
    zx::Object& ruby = scene().create("ruby");
    ruby.setTag("ruby");
    ruby.add<zx::CircleCollider>().setTrigger(true);
    zx::Object* pull = holder->Magnet->findChild("Pull");
    ruby.setPosition(pull->position() + zx::Vec2(1.5f, 0.0f));
    run(1.0);
    EXPECT_LT(glm::length(ruby.position() - pull->position()), 0.05f);
}

TEST_F(GadgetTest, SwitcherFitsTheTurboRegenerationOnce) {
    Car2DGadgetsModule& switcher = car->GadgetModule();
    Barrel& turbo = car->TurboModule().gauge();
    switcher.ActivateGadget(Car2DGadgetsModule::Gadgets::turboregen);
    ASSERT_TRUE(switcher.Turbo);
    EXPECT_TRUE(turbo.Restore);
    EXPECT_EQ(turbo.RestoreTime, 25);
    turbo.Restore = false;
    switcher.ActivateGadget(Car2DGadgetsModule::Gadgets::turboregen);
    EXPECT_FALSE(turbo.Restore) << "a second call finds the can fitted already";
    EXPECT_EQ(switcher.Turbo->parent(), &car->object());
}

TEST(ConfigForStats, ReadsABarPerPartAndLevelForEveryCarPageInCatalogueOrder) {
    zx::Engine engine;
    engine.system<zx::Resources>();
    const auto& table = ConfigForStats::instance().Cars.cars;
    const auto& catalogue = ShopManager::instance().cars;
    ASSERT_EQ(table.size(), catalogue.size()) << "one row per car page";
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(catalogue[i].name);
        const ConfigForStats::stats& car = table[i];
        EXPECT_EQ(car.NameCar, catalogue[i].name) << "the panel reads the row of its page";
        EXPECT_LT(car.speed.at(0), car.speed.at(3));
        EXPECT_EQ(car.armor.at(1), car.armor.up1);
        EXPECT_LE(car.turbo.at(3), 10);
    }
}

}  // namespace
