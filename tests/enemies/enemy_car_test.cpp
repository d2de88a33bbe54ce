// The first enemies as the levels ship them: prepared for the race, driving at the player's car,
// biting it once per cooldown, turning when it passes, dying once with their reward.
#include "enemies/enemy_fixture.h"

#include "car/modules/engine_module.h"
#include "car/modules/health_module.h"
#include "car/modules/power_module.h"
#include "core/save/progress.h"
#include "enemies/car2d_ai_controller.h"
#include "enemies/enemy_names.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "race/controller/race_manager.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace game;
using game::testing::EnemyFixture;

namespace {

// googletest builds a new fixture for each test, so each body starts on ground laid by this
// constructor.
struct EnemyTest : EnemyFixture {
    EnemyTest() { ground(); }

    // Stops at the first body of another type. With no bodies found it returns true, so it doesn't
    // prove the enemy has any.
    static bool allBodies(const zx::Object& o, zx::BodyType type) {
        for (zx::Body* b : o.getAllInChildren<zx::Body>())
            if (b->type() != type) return false;
        return true;
    }
};

TEST_F(EnemyTest, InitLoadsTheSettingsAndSwitchesOnOnlyWithATarget) {
    Car2DAIController& ai = enemy("enemy_04_smarty", {0, 0.2f});
    engine.frame();
    // A null target still loads the card's settings and modules, but leaves the enemy switched off
    // with its bodies static.
    ai.Init(nullptr);
    EXPECT_FALSE(ai.Enabled());
    EXPECT_TRUE(allBodies(ai.object(), zx::BodyType::Static)) << "static, not kinematic";
    EXPECT_EQ(ai.HealthModule().gauge().MaxValue, 100) << "the card's health";
    EXPECT_EQ(ai.reward, 15);
    EXPECT_EQ(ai.EatDamage, 5);
    ai.GetModulesValues();
    EXPECT_EQ(ai.TurboModule().gauge().MaxValue, 50) << "settings reapplied stand as they are";
    EXPECT_TRUE(ai.TurboModule().gauge().Restore);
    // Kept so the second Init below can be compared with it. Sums of small whole numbers are exact
    // in float, so plain equality holds.
    const float mass = ai.totalMass;
    EXPECT_EQ(mass, 6 + 2 + 1);

    Car2DController& player = target(20);
    ai.Init(&player.object());
    EXPECT_TRUE(ai.Enabled());
    EXPECT_TRUE(allBodies(ai.object(), zx::BodyType::Dynamic));
    EXPECT_EQ(ai.totalMass, mass) << "a second release does not add the masses again";
    EXPECT_EQ(ai.EngineModule().Dir, 1) << "faces increasing x, toward the player";
}

TEST_F(EnemyTest, DrivesAtThePlayerAndBitesOncePerCooldown) {
    Car2DAIController& ai = enemy("enemy_04_smarty", {0, 0.2f});
    Car2DController& player = target(14);
    engine.frame();
    ai.Init(&player.object());
    ai.Init(&player.object());  // released twice: still one bite handler
    int bites = 0;
    ai.OnEat.add([&] { ++bites; });
    // Read before the run, because the loss is measured from here.
    const float full = player.HealthModule().gauge().Value();
    // Six seconds leave room for int(6 / 0.6167) + 1 = 10 bites, the upper limit checked at the
    // end.
    run(6.0);
    ASSERT_GT(bites, 0) << "it reached the player and bit";
    const float lost = full - player.HealthModule().gauge().Value();
    // At 5 damage a bite, three bites must cost exactly 15. A bite that hurt twice, or hurt
    // without raising OnEat, would break the match.
    EXPECT_FLOAT_EQ(lost, bites * ai.EatDamage) << "each bite takes its damage once";
    // 0.6 s of cooldown plus a step between bites, at most.
    EXPECT_LE(bites, int(6.0 / (0.6 + 1.0 / 60.0)) + 1);
}

TEST_F(EnemyTest, TurnsWhenThePlayerIsBehindAndMirrorsOnlyByScale) {
    Car2DAIController& ai = enemy("enemy_04_smarty", {10, 0.2f});
    Car2DController& player = target(-4);
    engine.frame();
    ai.Init(&player.object());
    // Init alone does not turn the enemy, even with the player behind it; the turn comes while
    // frames run.
    EXPECT_FALSE(ai.isAhead);
    run(1.0);
    EXPECT_TRUE(ai.isAhead) << "the player lies to its left";
    // The two flags run opposite ways: after a turn to the left the controller's is true and the
    // constructor's is false.
    EXPECT_FALSE(ai.constructor->isAhead);
    EXPECT_EQ(ai.EngineModule().Dir, -1);
    const Car2DConstructor::Car* body = ai.constructor->currentCar();
    ASSERT_NE(body, nullptr);
    zx::Object* look = body->root.get();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->localScale(), zx::Vec2(-1, 1));
}

// A big car turns round on its wheels: the mirrored wheels keep their hubs, and it does not tip
// over on the turn.
TEST_F(EnemyTest, ABossTurnsRoundLevel) {
    Car2DAIController& ai = enemy("BOS_01_Driller", {0, 0.2f});
    Car2DController& player = target(-14);
    engine.frame();
    ai.Init(&player.object());
    float steepest = 0;
    // Tilt is sampled after every frame, so a brief lurch in the middle of the turn counts too,
    // not just the final pose.
    for (int i = 0; i < 40; ++i) {
        engine.frame();
        const float tilt = std::fmod(std::abs(ai.object().rotation()), 360.0f);
        // Folds the angle to its distance from level: a rotation of 350 degrees gives min(350, 10)
        // = 10, and -725 gives 5.
        steepest = std::max(steepest, std::min(tilt, 360.0f - tilt));
    }
    EXPECT_TRUE(ai.isAhead) << "it turned toward the player";
    EXPECT_LT(steepest, 10.0f) << "degrees of tilt on the turn";
}

TEST_F(EnemyTest, ALethalHitKillsOnceAndCreditsTheKill) {
    // The kill list and the race manager are reached through static accessors, so both are cleared
    // before anything is counted.
    Progress::shop().KilledCars.assign(26, 0);
    RaceManager& race = RaceManager::instance();
    race.Reset();
    Car2DAIController& ai = enemy("enemy_02_oldMatt", {0, 0.2f});
    Car2DController& player = target(30);
    engine.frame();
    ai.Init(&player.object());
    // Entered by hand, so that the empty list checked after the death shows the enemy was taken
    // out.
    race.activeAIs.emplace_back(ai);
    int deaths = 0;
    // Subscribed before the hit, since death is handled inside TakeDamage: the count is checked
    // with no frame in between.
    ai.OnDie.add([&] { ++deaths; });
    ai.TakeDamage(ai.HealthModule().gauge().MaxValue - 0.04f);  // a sliver left counts as none
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(ai.constructor->hasDied);
    EXPECT_FALSE(ai.object().activeSelf());
    EXPECT_EQ(race.rubinsAI, 30);
    EXPECT_TRUE(race.activeAIs.empty());
    EXPECT_EQ(Progress::shop().GetMonstroCarInfo(1), 1) << "old Matt's encyclopedia entry";
    // Switching the dead enemy back on must neither revive it nor pay the 30 again.
    ai.object().setActive(true);
    EXPECT_FALSE(ai.object().activeSelf()) << "a dead enemy stays off";
    EXPECT_EQ(race.rubinsAI, 30);
}

TEST_F(EnemyTest, DamageLooksFollowTheHealthBands) {
    Car2DAIController& ai = enemy("enemy_04_smarty", {0, 0.2f});
    Car2DController& player = target(30);
    engine.frame();
    ai.Init(&player.object());
    // An assertion that ends the test, because the loop below indexes entries 0 to 2.
    ASSERT_EQ(ai.damageStances.size(), 3u);
    Barrel& health = ai.HealthModule().gauge();
    // Each pair sits on or just under a threshold: 60% and up shows look 0, 30% up to 60% look 1,
    // anything lower look 2.
    for (auto [percent, look] : {std::pair{60.0f, 0}, {59.9f, 1}, {30.0f, 1}, {29.9f, 2}}) {
        // Health is set directly rather than through TakeDamage, so the look has to be refreshed
        // by the call that follows.
        health.setValue(health.MaxValue * percent / 100);
        ai.SetDamageState();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ai.damageStances[size_t(i)]->activeSelf(), i == look) << percent << "%";
    }
    EXPECT_EQ(Car2DAIController::GetDegreeDamage(29.9f), 2);
    EXPECT_EQ(Car2DAIController::GetDegreeDamage(59.9f), 1);
    EXPECT_EQ(Car2DAIController::GetDegreeDamage(60), 0);
}

TEST(EnemyNames, IndexIsTheFirstNameContained) {
    EXPECT_EQ(EnemyNames::indexOf("enemy_05_mineCar(Clone)"), 19);
    EXPECT_EQ(EnemyNames::indexOf("PlayerCar"), std::nullopt);
    EXPECT_EQ(EnemyNames::indexOf("OnNomNom"), std::nullopt);
    // Given kRaceBoss as the second argument, the search leaves out the race boss, whose name is
    // otherwise found.
    EXPECT_EQ(EnemyNames::indexOf("miniBOS_06_omNomNom", EnemyNames::kRaceBoss), std::nullopt);
    EXPECT_EQ(EnemyNames::nameOf(0), "enemy_04_smarty");
    // Indices run from 0 to 24; one past the end gives an empty name instead of failing.
    EXPECT_EQ(EnemyNames::nameOf(25), "");
}

TEST(KillCounters, AShortListIsPaddedKeepingItsKills) {
    zx::Engine engine;
    save::Shop shop;
    shop.KilledCars = {3, -1, 7};
    // Index 20 lies beyond the three stored entries, so the list has to grow first, leaving 3, -1
    // and 7 in place.
    shop.SetMonstroCarInfo(20, 1);
    EXPECT_EQ(shop.GetMonstroCarInfo(0), 3);
    EXPECT_EQ(shop.GetMonstroCarInfo(1), -1);
    EXPECT_EQ(shop.GetMonstroCarInfo(2), 7);
    EXPECT_EQ(shop.GetMonstroCarInfo(20), 1);
}

}  // namespace
