// The player's car built from the shipped template: its set-up, health events and death,
// revive, difficulty, bomb choice and drop, and the debuff meter.
#include "car_fixture.h"

#include "car/car_race_link.h"
#include "car/revive/car_respawner.h"
#include "core/config/level_difficulty_manager.h"
#include "core/config/level_difficulty_settings.h"
#include "core/config/shop_manager.h"
#include "core/pool/pool.h"
#include "race/controller/race_logic.h"
#include "race/missions/missions_config.h"

using namespace game;
using game::testing::CarTest;

namespace {

// The car is built on the first call to car(), and health() goes through it too. A test can
// therefore prepare the shop, the packs and the difficulty first and have the car built from them;
// later calls return the same car.
struct ControllerTest : CarTest {
    ControllerTest() { ground(); }
    Car2DController& car() {
        if (!car_) {
            car_ = &playerCar();
            car_->SetEnabled(true);
        }
        return *car_;
    }
    Barrel& health() { return car().HealthModule().gauge(); }
    Car2DController* car_ = nullptr;
};

TEST_F(ControllerTest, InitBuildsSprungWheelsOnTheGround) {
    Car2DController& c = car();
    ASSERT_EQ(c.WheelsRigitbodies().size(), 2u);
    EXPECT_EQ(c.SuspensionModule().Hubs.size(), 2u) << "a hub for each wheel";
    EXPECT_TRUE(c.spawn) << "found the ground below";
    EXPECT_GT(c.totalMass, 14.0f) << "body, wheels and hubs";
    EXPECT_EQ(c.TurboModule().gauge().Value(), c.TurboModule().gauge().MaxValue) << "filled";
    // No input is set in these three seconds, so the distance checked below is covered by the
    // car's own drive.
    run(3.0);
    const float lowest = c.WheelsRigitbodies()[0]->position().y;
    EXPECT_GT(lowest, 0.3f) << "stands on its wheels, not in the ground";
    EXPECT_GT(c.object().position().x, 10.0f) << "drives by itself";
}

TEST_F(ControllerTest, HealthEventsDamageLooksAndOneDeath) {
    Car2DController& c = car();
    std::vector<float> reported;
    int deaths = 0;
    c.OnHeathChanged.add([&](float f) { reported.push_back(f); });
    c.OnDie.add([&] { ++deaths; });
    HullContainer& hull = *c.carHolder->CurrentHull();
    // Looks at the first tier of the hull, where each damage state has an object of its own and
    // the active one is the look on show.
    auto shows = [&](int state) { return hull.Tiers[0].Damages[size_t(state)]->activeSelf(); };

    health().setValue(health().MaxValue * 0.4f);
    EXPECT_TRUE(shows(1));
    // From 40 % this leaves 29 %, just under the mark of 30 %, and the previous look must go as
    // the next appears.
    c.HealthModule().ChangeHealth(-health().MaxValue * 0.11f);
    EXPECT_TRUE(shows(2)) << "below 30 %";
    EXPECT_FALSE(shows(1));

    // Cleared so that the last entry can come only from the hit that follows.
    reported.clear();
    // Far more than the car has left: the reported value must stop at 0 instead of going negative.
    // It is sent as a message, the way a blast reaches a car.
    c.object().sendMessage("ChangeHealth", -1000.0f);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), 0.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(c.object().activeSelf()) << "the wreck replaces it";
    c.HealthModule().gauge().setValue(0);
    EXPECT_EQ(deaths, 1) << "a car dies once";
}

TEST_F(ControllerTest, ReviveRestoresTheCarAndCountsItsMassOnce) {
    Car2DController& c = car();
    // Taken before the death, as the reference for a car whose parts were counted once.
    const float mass = c.totalMass;
    c.Death();
    c.Respawn(*Progress::shop().Car());
    // Revived twice in a row, since a mass added on each revive would show up as a growing total.
    c.Respawn(*Progress::shop().Car());
    EXPECT_TRUE(c.object().activeSelf());
    EXPECT_TRUE(c.Enabled());
    EXPECT_EQ(c.totalMass, mass);
    EXPECT_EQ(health().Value(), health().MaxValue);
    // A new counter, added after the first death, so that it sees just the death of the revived
    // car.
    int deaths = 0;
    c.OnDie.add([&] { ++deaths; });
    c.HealthModule().ChangeHealth(-10000);
    EXPECT_EQ(deaths, 1) << "a revived car can die again";
}

TEST_F(ControllerTest, DifficultyMultipliesTheUpgradedHealthOnce) {
    save::Shop::CarShop& saved = *Progress::shop().carData.CurrentCar();
    // Set before health() builds the car below. Level 3 is the third entry of the upgrade list,
    // hence index 2.
    saved.armorLevel = 3;
    // The multipliers 2 and 3 stand in the last row alone, so picking another row would give 1.1
    // or 1.2 and fail the test.
    MissionsConfig::instance().Percent = {
        {"1", 1.1f, 1.2f}, {"2", 1.1f, 1.2f}, {"3", 1.1f, 1.2f}, {"rest", 2.0f, 3.0f}};
    Progress::levels().active_pack = 2;
    LevelDifficultyManager::instance().setDirectly(LevelDifficult::Hard);
    const float armoured = CarsValues::Data::GetCarSettings(10)->ArmorUpgrades.Health[2];
    EXPECT_FLOAT_EQ(health().MaxValue, 2.0f * armoured) << "the fourth row, Hard";
    car().ApplyDifficultyHealth();
    EXPECT_FLOAT_EQ(health().MaxValue, 2.0f * armoured) << "applying it again changes nothing";
    LevelDifficultyManager::instance().setDirectly(LevelDifficult::Hightmare);
    car().ApplyDifficultyHealth();
    // Three times the armoured health, not three times the doubled value: a change of difficulty
    // starts again from the base, so multipliers do not pile up.
    EXPECT_FLOAT_EQ(health().MaxValue, 3.0f * armoured);
}

TEST_F(ControllerTest, BombTypeFollowsTheCatalogue) {
    save::Shop::CarData& data = Progress::shop().carData;
    // The second entry of the catalogue gives type 2, so types count from 1 and leave 0 for a name
    // that is not found.
    data.CurrentBombName = ShopManager::instance().bombs.at(1).name;
    EXPECT_EQ(car().bombType, 2);
    data.CurrentBombName = "no such bomb";
    // The car already exists here, and the revive makes it take up the changed name.
    car().Respawn(*Progress::shop().Car());
    EXPECT_EQ(car().bombType, 0);
}

TEST_F(ControllerTest, TiltAndTurboFollowTheInputs) {
    Car2DController& c = car();
    run(2.0);
    c.rotationUse = 1;
    engine.frame();
    EXPECT_EQ(c.SuspensionModule().direction, -1.0f) << "+1 turns clockwise";
    // A small tilt counts as none: 0.3 gives a direction of 0, not -0.3.
    c.rotationUse = 0.3f;
    engine.frame();
    EXPECT_EQ(c.SuspensionModule().direction, 0.0f);
    c.turboUse = true;
    const float before = c.TurboModule().gauge().Value();
    run(0.5);
    EXPECT_LT(c.TurboModule().gauge().Value(), before) << "turbo burns its gauge";
    EXPECT_TRUE(c.carHolder->CurrentTurboAnimator->getBool("UseTurbo")) << "and its flame";
    c.turboUse = false;
    engine.frame();
    EXPECT_FALSE(c.carHolder->CurrentTurboAnimator->getBool("UseTurbo"));
}

TEST_F(ControllerTest, BombsAreThrownBehindTheCarUntilNoneAreLeft) {
    Pool::instance().Init();
    Car2DController& c = car();
    Barrel& bombs = c.BombModule().gauge();
    std::vector<float> counts;
    c.OnWeaponChanged.add([&](float n) { counts.push_back(n); });
    // Both driving directions are tried, because the throw has to be mirrored with the car.
    for (const bool forward : {true, false}) {
        Progress::shop().forward = forward;
        run(2.0);  // turned round and under way
        bombs.setValue(1);
        // Cleared after the gauge is set, so that a report caused by setValue is not taken for one
        // caused by the shot.
        counts.clear();
        c.Fire();
        EXPECT_EQ(counts, std::vector<float>{0.0f}) << "the HUD sees the count, not a fraction";
        c.Fire();
        EXPECT_EQ(counts.size(), 1u) << "none left: nothing thrown";
        run(0.05);
        const zx::Body* thrown = nullptr;
        // The bomb is found by its name alone, so one left over from the first round could be
        // mistaken for the new one.
        for (const zx::Body* b : engine.scenes().findComponents<zx::Body>())
            if (b->object().name().starts_with("bomb_0")) thrown = b;
        ASSERT_NE(thrown, nullptr);
        // Measured against the car, because the bomb may share its motion: from a car doing 10, a
        // bomb doing 6 still moves back at 4.
        const zx::Vec2 away = thrown->velocity() - c.object().get<zx::Body>()->velocity();
        EXPECT_TRUE(forward ? away.x < 0 : away.x > 0) << "thrown against the way the car drives";
        EXPECT_GT(away.y, 0.0f) << "and up";
        run(3.0);
    }
    Progress::shop().forward = true;
}

// The meter fills by one bullet's share; at its first mark the enemies speed up once, by the
// share of the race's difficulty, and at its top the duel opens.
TEST_F(ControllerTest, DebuffBulletsSpeedTheEnemiesOnceThenOpenTheDuel) {
    // The first mark is at 0.5 and the second at 1, so each case below can be followed by adding
    // up its share per bullet.
    LevelDifficultySettings::Debuff& debuff = LevelDifficultySettings::instance().debuff;
    debuff.percentOnDebuff = 0.5f;
    debuff.percentOnOmnomnom = 1.0f;
    debuff.percentSpeedingAiEasy = 11;
    debuff.percentSpeedingAiHard = 22;
    debuff.percentSpeedingAiHightmare = -5;  // a slow-down is passed on as it is
    CarRaceLink& link = CarRaceLink::current();
    std::vector<std::string> seen;
    bool markerHolds = false;
    // Read through a reference, so the test can hold and release the car by changing the flag
    // between bullets.
    link.inMarkerDeath = [&] { return markerHolds; };
    link.accelerationAI = [&](float p) { seen.push_back("speed " + std::to_string(int(p))); };
    link.miniGameTriggered = [&](float) { seen.push_back("duel"); };
    link.eatBar = [&](float fill, bool) {
        seen.push_back("bar " + std::to_string(int(fill * 100)));
    };

    struct Case {
        LevelDifficult difficulty;
        float perBullet;
        int bullets;
        std::vector<std::string> expected;
    };
    // With 0.25 a bullet the second one reaches 0.5 and speeds the enemies up, the fourth reaches
    // 1 and opens the duel, and the fifth just moves the bar, which is not capped at 100. One
    // bullet worth 1 passes both marks at once, the speed-up first. With no difficulty set the
    // first mark brings no speed-up.
    const Case cases[] = {
        {LevelDifficult::Easy,
         0.25f,
         5,
         {"bar 25", "bar 50", "speed 11", "bar 75", "bar 100", "duel", "bar 125"}},
        {LevelDifficult::Hard, 1.0f, 2, {"bar 100", "speed 22", "duel", "bar 200"}},
        {LevelDifficult::Hightmare, 0.5f, 1, {"bar 50", "speed -5"}},
        {LevelDifficult::none, 0.5f, 2, {"bar 50", "bar 100", "duel"}},
    };
    for (const Case& k : cases) {
        Car2DController& c = car();
        // All cases share one car, so the meter and the two flags that let each event happen once
        // are put back by hand.
        c.percentDebuff = 0;
        c.acceleration = c.OnOmnomnom = false;
        LevelDifficultyManager::instance().setDirectly(k.difficulty);
        debuff.percentDamageBullet = k.perBullet;
        seen.clear();
        // Two bullets that must not count: one of another kind, and one of the right kind while
        // the marker holds the car.
        c.OnEnemyBullet(Car2DController::kDebuffBullet - 1);
        markerHolds = true;
        c.OnEnemyBullet(Car2DController::kDebuffBullet);
        markerHolds = false;
        EXPECT_TRUE(seen.empty()) << "other bullets, and any while a death marker holds the car";
        for (int i = 0; i < k.bullets; ++i) c.OnEnemyBullet(Car2DController::kDebuffBullet);
        EXPECT_EQ(seen, k.expected) << int(k.difficulty);
        // Cases that stay below the second mark open no duel, so their health is not checked.
        if (c.OnOmnomnom) {
            EXPECT_EQ(health().Value(), 999999.0f) << "no death during the duel";
        }
    }
}

// After a revive or the boss's hold the car is on another layer for ten seconds; then it takes its
// own back as soon as no object lies next to it, whatever enemy car is still there.
TEST_F(ControllerTest, TheCarTakesItsLayersBackOnceNoObjectIsBesideIt) {
    Car2DController& c = car();
    CarRespawner& respawner = c.object().add<CarRespawner>();
    respawner.CheckLayers();
    // The race and the link are both pointed at this car.
    RaceLogic::instance().car = zx::Ref<Car2DController>(&c);
    CarRaceLink::current().playerCar = [&c] { return &c; };
    zx::PhysicsWorld& world = zx::PhysicsWorld::current();
    const int ownLayer = c.object().layer();
    // Puts a round collider 2 units above the car's place at the time of the call, so the car has
    // to stay put for it to remain beside it.
    auto beside = [&](std::string_view layer) -> zx::Object& {
        zx::Object& o = scene().create("Beside");
        o.setLayer(world.layers().index(layer));
        o.setPosition(c.object().position() + zx::Vec2(0.0f, 2.0f));
        o.add<zx::CircleCollider>().setRadius(0.8f);
        return o;
    };

    c.Death();
    c.Respawn(*Progress::shop().Car());
    c.EngineModule().Break(true);  // it stays where it lands
    run(5.0);
    ASSERT_TRUE(respawner.changedLayer);
    beside("EnemyCar");
    // Brings the total to 11 seconds, past the ten during which the layer stays changed; at 5 it
    // was still held.
    run(6.0);
    EXPECT_FALSE(respawner.changedLayer) << "an enemy car beside it does not hold it";
    EXPECT_EQ(c.object().layer(), ownLayer);

    // Kinematic, so that it does not fall or drive away from the prop during the long waits.
    c.setKinematic(true);  // held in the boss's mouth
    respawner.changeLayer("ForOmnomnom");
    zx::Object& prop = beside("Objects");
    run(11.0);
    EXPECT_TRUE(respawner.changedLayer) << "a prop beside it does";
    // The prop is still there, so water alone must be enough to give the layers back.
    c.InWater = true;
    run(0.1);
    EXPECT_FALSE(respawner.changedLayer) << "not in water";
    c.InWater = false;
    // Starts a fresh wait, now out of the water, to show that removing the prop is enough as well.
    respawner.changeLayer("ForOmnomnom");
    run(11.0);
    ASSERT_TRUE(respawner.changedLayer);
    prop.destroy();
    // The ten seconds are already over, so a moment is enough once nothing lies beside the car.
    run(0.1);
    EXPECT_FALSE(respawner.changedLayer) << "the prop gone, the layers are back";
}

}  // namespace
