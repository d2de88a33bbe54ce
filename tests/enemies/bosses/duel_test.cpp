// The boss duel's rules: the tap count that beats the boss, the time and damage of each duel,
// what a win and a loss leave behind in the race, and a trigger that the race's end overtakes.
#include "car/car_fixture.h"

#include "car/car_race_link.h"
#include "car/modules/engine_module.h"
#include "car/modules/health_module.h"
#include "core/audio/audio.h"
#include "core/config/level_difficulty_settings.h"
#include "core/game/game.h"
#include "core/pool/pool.h"
#include "enemies/bosses/mini_game_omnomnom.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/render/atlas_loader.h"
#include "platform/render/draw.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"

using namespace game;
using game::testing::CarTest;

namespace {

// With MGFirstOpen already true the duel takes its pack's values instead of those of a first duel.
// Under pack 1 the tests below count on a damage of 0.05 a tap and a time of 15 s.
struct DuelTest : CarTest {
    DuelTest() {
        zx::loadBakedArt(engine.system<zx::TextureStore>());  // the enemies' painted eyes
        ground();
        Progress::levels().MGFirstOpen = true;
        Progress::levels().active_pack = 1;
    }

    /// A duel controller under a root of its own, with its life bar and boss.
    MiniGameOmnomnom& duel() {
        zx::Object& root = scene().create("MiniGameRoot");
        zx::Object& o = root.addChild("Duel");
        zx::Object& green = root.addChild("Green");
        zx::Object& boss = root.addChild("Boss");
        // Kept switched off while the component is added and wired, so that Green and Omnomnom are
        // in place when it wakes on setActive(true).
        o.setActive(false);
        MiniGameOmnomnom& d = o.add<MiniGameOmnomnom>();
        d.Green = zx::Ref<zx::Object>(&green);
        d.Omnomnom = zx::Ref<zx::Object>(&boss);
        o.setActive(true);
        return d;
    }
    // Registers the car and the race with RaceLogic. Call it before enemy(), which takes its
    // target from there.
    Car2DController& racingCar() {
        Car2DController& car = playerCar({0, 1.3f});
        car.SetEnabled(true);
        RaceLogic& race = RaceLogic::instance();
        race.car = zx::Ref<Car2DController>(&car);
        race.race = zx::Ref<RaceManager>(&RaceManager::instance());
        run(1.5);
        return car;
    }
    /// The race's side of the duel's trigger, in place of the race scene: it keeps the health to
    /// give back and notes when the curtain would open.
    CarRaceLink& standInRace() {
        // The link is shared, so the hooks set here are the ones the car's code calls. A test that
        // needs miniGameCancelled adds it to the returned link.
        CarRaceLink& link = CarRaceLink::current();
        link.miniGameOpens = [this] { curtainOpened = true; };
        link.miniGameTriggered = [](float health) {
            RaceLogic::instance().MGplay = true;
            RaceLogic::instance().THealthVal = health;
        };
        return link;
    }
    // Set only by the miniGameOpens hook; each test has a fixture of its own, so it starts false.
    bool curtainOpened = false;

    // The prefab is the same smarty whatever the name, so the name alone makes an enemy a boss or
    // an ordinary one in these tests.
    Car2DAIController& enemy(const char* name, zx::Vec2 at) {
        zx::Object* o = engine.system<zx::Resources>().instantiate("enemy_04_smarty");
        o->setName(name);
        o->setPosition(at);
        engine.frame();
        auto& ai = *o->get<Car2DAIController>();
        ai.Init(&RaceLogic::instance().car->object());
        RaceManager::instance().activeAIs.emplace_back(ai);
        return ai;
    }
};

TEST_F(DuelTest, TwentyTapsEmptyTheLifeAndLaterTapsChangeNothing) {
    MiniGameOmnomnom& d = duel();
    EXPECT_FLOAT_EQ(d.dmg, 0.05f);
    // Nineteen taps of 0.05 take 0.95 from a full life of 1, leaving about 0.05.
    for (int i = 0; i < 19; ++i) d.Tap();
    EXPECT_GT(d.life, 0);
    d.Tap();
    // Adding up 0.05 in floats need not land on 0 exactly, yet the test asks for an exact 0, so a
    // tiny remainder must count as empty.
    EXPECT_EQ(d.life, 0) << "the twentieth tap, rounding aside";
    EXPECT_EQ(d.Green->localScale().x, 0);
    d.Tap();
    EXPECT_EQ(d.life, 0);
    EXPECT_TRUE(d.played);
}

TEST_F(DuelTest, TheFirstDuelOfASaveHasItsOwnTimeAndLaterOnesThePacks) {
    // Undoes the fixture's setting, so the next activation counts as the save's first duel.
    Progress::levels().MGFirstOpen = false;
    Progress::levels().active_pack = 2;
    zx::Object& proto = scene().create("Proto");
    proto.setActive(false);
    MiniGameOmnomnom& first = proto.add<MiniGameOmnomnom>();
    first.FirstTime = 12;
    first.FirstDmg = 0.1f;
    first.MustardTime = 9;
    first.MustardDmg = 0.02f;
    proto.setActive(true);
    // Waking picks the values: the first activation takes FirstTime and FirstDmg and raises
    // MGFirstOpen. Switching the object off and on again then finds the flag raised and takes the
    // mustard values of pack 2.
    EXPECT_FLOAT_EQ(first.time, 12);
    EXPECT_FLOAT_EQ(first.dmg, 0.1f);
    EXPECT_EQ(first.foodNum, 1) << "mustard, the pack's food";
    EXPECT_TRUE(Progress::levels().MGFirstOpen);
    proto.setActive(false);
    proto.setActive(true);
    EXPECT_FLOAT_EQ(first.time, 9);
    EXPECT_FLOAT_EQ(first.dmg, 0.02f);
}

TEST_F(DuelTest, TheTimerWaitsForTheCountInThenTheBossCreepsAndEatsTheCar) {
    MiniGameOmnomnom& d = duel();
    d.Omnomnom->setPosition({100, 0});
    run(2.9);
    EXPECT_FLOAT_EQ(d.time, 15) << "no tap: the timer waits 3 s";
    // 8.9 s have run in all; less the 3 s of waiting, 5.9 s have come off the 15.
    run(6.0);
    EXPECT_NEAR(d.time, 15 - 5.9, 0.05);
    // The boss covers 8 units over the whole duel, in step with the time used: 8 * 5.9 / 15 is
    // about 3.15, so it stands near 103.15.
    EXPECT_NEAR(d.Omnomnom->position().x, 100 + 8 * 5.9 / 15, 0.05) << "it gains on the car";
    // This passes 18 s, the wait plus the full time, so the timer must stop at exactly 0 and the
    // boss at 100 + 8.
    run(10.0);
    EXPECT_EQ(d.time, 0);
    EXPECT_TRUE(d.eat);
    EXPECT_FALSE(d.play);
    EXPECT_NEAR(d.Omnomnom->position().x, 108, 0.01);
}

TEST_F(DuelTest, AWinClearsTheOrdinaryEnemiesAndGivesTheHealthBack) {
    Car2DController& car = racingCar();
    // Both enemies stand 200 units or more from the car, so no contact with it explains a death.
    Car2DAIController& smarty = enemy("enemy_04_smarty", {200, 0.2f});
    Car2DAIController& boss = enemy("BOS_01_Driller", {220, 0.2f});
    RaceLogic& race = RaceLogic::instance();
    race.MGplay = true;
    // The health put aside when the duel was triggered; the huge gauge value below is what the win
    // has to replace with it.
    race.THealthVal = 42;
    car.HealthModule().gauge().setValue(999999);
    car.percentDebuff = 1;
    car.OnOmnomnom = true;
    // Clears the kill counts, so the 1 read at the end comes from this win.
    Progress::shop().KilledCars.assign(26, 0);
    MiniGameOmnomnom& d = duel();
    for (int i = 0; i < 20; ++i) d.Tap();
    // Long enough for the win to play to its end, which removes the duel's root. The reference d
    // is dead after this and must not be used.
    run(6.0);
    EXPECT_FALSE(race.MGplay);
    EXPECT_FLOAT_EQ(car.HealthModule().gauge().Value(), 42);
    EXPECT_EQ(car.percentDebuff, 0);
    EXPECT_FALSE(car.OnOmnomnom);
    EXPECT_TRUE(smarty.dead());
    EXPECT_FALSE(boss.dead()) << "bosses are spared";
    EXPECT_EQ(Progress::shop().GetMonstroCarInfo(4), 1);
    EXPECT_EQ(engine.scenes().find("MiniGameRoot", true), nullptr) << "the duel's root is gone";
}

TEST_F(DuelTest, ALossKillsTheCarAndBringsTheMusicBack) {
    Car2DController& car = racingCar();
    RaceLogic& race = RaceLogic::instance();
    race.MGplay = true;
    car.HealthModule().gauge().setValue(999999);
    int deaths = 0;
    // The listeners are attached before the duel starts, so they hear every change it makes.
    car.OnDie.add([&] { ++deaths; });
    std::vector<float> shown;  // what the HUD's health gauge was given
    car.OnHeathChanged.add([&](float f) { shown.push_back(f); });
    // Lowered first, so that a volume of 1 at the end shows that the loss raised it.
    Audio::setMusicVolume(0.3f);
    MiniGameOmnomnom& d = duel();
    d.time = d.startTime = 1;
    // Tap sets the same flag; here it marks the duel as begun without taking any life from the
    // boss.
    d.played = true;
    run(9.0);
    EXPECT_FALSE(race.MGplay);
    EXPECT_EQ(car.HealthModule().gauge().Value(), 0) << "empty, not below";
    ASSERT_FALSE(shown.empty());
    for (float f : shown) EXPECT_GE(f, 0) << "the gauge never shows a negative health";
    // The loss must report the death once, although frames go on running after the gauge is empty.
    EXPECT_EQ(deaths, 1);
    EXPECT_FLOAT_EQ(Audio::musicVolume(), 1);
    EXPECT_EQ(Progress::shop().GetMonstroCarInfo(4), 0);
}

TEST_F(DuelTest, TheRaceEndingBeforeTheDuelOpensGivesTheHealthBack) {
    Car2DController& car = racingCar();
    RaceLogic& race = RaceLogic::instance();
    CarRaceLink& link = standInRace();
    // Plays the race's answer to a cancelled duel: it ends the duel state and gives back the
    // health that miniGameTriggered stored.
    link.miniGameCancelled = [&] {
        race.MGplay = false;
        car.HealthModule().gauge().setValue(race.THealthVal);
    };
    const float health = car.HealthModule().gauge().Value();
    // A low threshold, so that five debuff bullets are enough to trigger the duel.
    LevelDifficultySettings::instance().debuff.percentOnOmnomnom = 0.1f;
    for (int i = 0; i < 5; ++i) car.OnEnemyBullet(Car2DController::kDebuffBullet);
    ASSERT_TRUE(race.MGplay);
    // The race finishes in the second between the trigger and the curtain; the 1.5 s run then goes
    // past the moment when it would have opened.
    Game::OnStateChange(Game::gameState::Finish);
    run(1.5);
    EXPECT_FALSE(curtainOpened);
    EXPECT_FALSE(race.MGplay);
    EXPECT_FLOAT_EQ(car.HealthModule().gauge().Value(), health);
}

// A burrito's sauce shots are what fill the meter: the shots that reach the car open the duel.
TEST_F(DuelTest, ABurritosSauceShotsOpenTheDuel) {
    Game::OnStateChange(Game::gameState::Race);
    Pool::instance().Init();  // the guns' shots
    Car2DController& car = racingCar();
    // The car stays braked where it settled, so the burrito placed 9 units behind it has a still
    // target.
    car.EngineModule().Break(true);
    RaceLogic& race = RaceLogic::instance();
    standInRace();
    auto& debuff = LevelDifficultySettings::instance().debuff;
    // Each shot adds 0.5 and the duel opens at 1, so 0.5 + 0.5 triggers it on the second hit.
    debuff.percentDamageBullet = 0.5f;  // two shots fill the meter
    debuff.percentOnOmnomnom = 1;
    zx::Object* o = engine.system<zx::Resources>().instantiate("enemy_07_BuritoCar_ketchup");
    o->setName("enemy_07_BuritoCar_ketchup");
    o->setPosition({-9, 0.15f});
    engine.frame();
    auto& burrito = *o->get<Car2DAIController>();
    burrito.Init(&car.object());
    RaceManager::instance().activeAIs.emplace_back(burrito);

    // Stops on the frame that triggers the duel, so the run of 1.1 s below is measured from the
    // trigger; 20 s is the limit if no shot lands.
    for (double t = 0; t < 20 && !race.MGplay; t += 1.0 / 60) engine.frame();
    ASSERT_TRUE(race.MGplay) << "the sauce filled the meter";
    EXPECT_GE(car.percentDebuff, debuff.percentOnOmnomnom);
    EXPECT_GT(race.THealthVal, 0) << "the health to give back after a won duel";
    run(1.1);
    EXPECT_TRUE(curtainOpened) << "a second later the curtain opens";
}

}  // namespace
