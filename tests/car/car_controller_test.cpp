// The player's car built from the shipped template: its set-up, health events and death,
// revive, difficulty and bomb choice.
#include "car_fixture.h"

#include "core/config/level_difficulty_manager.h"
#include "core/config/shop_manager.h"
#include "race/missions/missions_config.h"

using namespace game;
using game::testing::CarTest;

namespace {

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
    auto shows = [&](int state) { return hull.Tiers[0].Damages[size_t(state)]->activeSelf(); };

    health().setValue(health().MaxValue * 0.4f);
    EXPECT_TRUE(shows(1));
    c.HealthModule().ChangeHealth(-health().MaxValue * 0.11f);
    EXPECT_TRUE(shows(2)) << "below 30 %";
    EXPECT_FALSE(shows(1));

    reported.clear();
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
    const float mass = c.totalMass;
    c.Death();
    c.Respawn(*Progress::shop().Car());
    c.Respawn(*Progress::shop().Car());
    EXPECT_TRUE(c.object().activeSelf());
    EXPECT_TRUE(c.Enabled());
    EXPECT_EQ(c.totalMass, mass);
    EXPECT_EQ(health().Value(), health().MaxValue);
    int deaths = 0;
    c.OnDie.add([&] { ++deaths; });
    c.HealthModule().ChangeHealth(-10000);
    EXPECT_EQ(deaths, 1) << "a revived car can die again";
}

TEST_F(ControllerTest, DifficultyMultipliesTheUpgradedHealthOnce) {
    save::Shop::CarShop& saved = *Progress::shop().carData.CurrentCar();
    saved.armorLevel = 3;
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
    EXPECT_FLOAT_EQ(health().MaxValue, 3.0f * armoured);
}

TEST_F(ControllerTest, BombTypeFollowsTheCatalogue) {
    save::Shop::CarData& data = Progress::shop().carData;
    data.CurrentBombName = ShopManager::instance().bombs.at(1).name;
    EXPECT_EQ(car().bombType, 2);
    data.CurrentBombName = "no such bomb";
    car().Respawn(*Progress::shop().Car());
    EXPECT_EQ(car().bombType, 0);
}

TEST_F(ControllerTest, TiltAndTurboFollowTheInputs) {
    Car2DController& c = car();
    run(2.0);
    c.rotationUse = 1;
    engine.frame();
    EXPECT_EQ(c.SuspensionModule().direction, -1.0f) << "+1 turns clockwise";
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

}  // namespace
