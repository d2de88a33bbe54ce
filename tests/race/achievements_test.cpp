// Achievement records, the mission hooks that raise them, and the missions configuration.
#include "core/core_fixture.h"
#include "core/save/progress.h"
#include "race/missions/missions_config.h"
#include "race/missions/missions_manager.h"

#include <algorithm>

using namespace game;
using namespace game::testing;

namespace {

// Raises achievement counters through the mission hooks or directly, and reads the outcome in the
// saved records and the shop's currency. A record goes from Opened to Claimed when its count
// reaches the needed number, and its reward is paid in the same step. The last two tests use a
// local MissionsConfig, checking how its table is matched to the save members and how health
// percents are looked up.
struct Achievements : CoreTest {
    // A reference to the live save data, so what the hooks change is seen here at once.
    save::Achievements& a = Progress::achievements();
    MissionsManager& missions = MissionsManager::Instance();
};

}  // namespace

TEST_F(Achievements, CompleteOnceAtTheNeededCountAndPayTheStoredReward) {
    // The reward is taken from the saved record, so the shop must gain exactly this 7.
    a.Magnat.reward = 7;
    const int before = Progress::shop().currency;
    for (int i = 0; i < 99; ++i) missions.OnRuby();
    EXPECT_EQ(a.Magnat.statusOfAchievement, AchievementItem::AchievementStatus::Opened);
    EXPECT_EQ(a.Magnat.GetProgress(), 99);
    missions.OnRuby();
    EXPECT_EQ(a.Magnat.statusOfAchievement, AchievementItem::AchievementStatus::Claimed);
    EXPECT_EQ(Progress::shop().currency, before + 7);
    missions.OnRuby();
    // The counter runs on past the needed 100, but the claimed record no longer pays.
    EXPECT_FLOAT_EQ(a.Magnat.currentCount, 101);
    EXPECT_EQ(Progress::shop().currency, before + 7) << "a claimed record pays once";
    EXPECT_EQ(a.Tycoon.statusOfAchievement, AchievementItem::AchievementStatus::Opened);
}

TEST_F(Achievements, FractionalAmountsAddUp) {
    // 2999 + 0.5 stays below 3000 and the second half reaches it exactly. Floats hold these sums
    // without rounding, so a counter that cut off fractions would fail here.
    for (int i = 0; i < 2999; ++i) a.Protector.IncreaseCounter(1.0f, 3000);
    a.Protector.IncreaseCounter(0.5f, 3000);
    EXPECT_FALSE(a.Protector.IsCompleted());
    a.Protector.IncreaseCounter(0.5f, 3000);
    EXPECT_TRUE(a.Protector.IsClaimed());
}

TEST_F(Achievements, EnemyDeathsRaiseTheKillCountersAndOnlyNamedBosses) {
    // One death raises three counters together, yet it completes no record, the named bosses'
    // included.
    missions.OnEnemyDeath("miniBOS_05_tank");
    EXPECT_FLOAT_EQ(a.RoadRoller.currentCount, 1);
    EXPECT_FLOAT_EQ(a.Bulldozer.currentCount, 1);
    EXPECT_FLOAT_EQ(a.Exterminator.currentCount, 1);
    for (AchievementItem* item : a.items()) EXPECT_FALSE(item->IsCompleted()) << item->name;

    missions.OnEnemyDeath("BOS_01_Driller");
    EXPECT_TRUE(a.Strongman.IsClaimed()) << "a needed count of 0 completes at the first kill";
    // Another boss's record isn't touched by this name.
    EXPECT_FALSE(a.Valiant.IsCompleted());
}

TEST_F(Achievements, TheThirdDayOfPlayCompletesEnthusiast) {
    // Two days are already stored, so the day of the run is the third once the scene is loaded and
    // the manager asked for again.
    a.daysInGame = {"2026.12.24", "2026.12.25"};
    engine.scenes().load("Empty");
    engine.frame();
    MissionsManager::Instance();
    EXPECT_TRUE(a.Enthusiast.IsClaimed());
}

TEST_F(Achievements, TheConfigurationTableMatchesTheSaveMembers) {
    MissionsConfig config;
    config.achievements.achievementsList = {{"Magnat", "Magnate", "Collect {X}", 100, 5},
                                            {"NoSuchThing", "", "", 1, 1}};
    // Works both ways: members without an entry get one, and entries without a member are removed.
    config.SetupAchievements();
    auto& list = config.achievements.achievementsList;
    auto has = [&](std::string_view name) {
        return std::any_of(list.begin(), list.end(), [&](auto& e) { return e.name == name; });
    };
    EXPECT_TRUE(has("Rocketeer"));
    EXPECT_TRUE(has("rubiesHighscore")) << "counter members get entries too";
    EXPECT_FALSE(has("NoSuchThing"));
    EXPECT_EQ(list.front().fullName, "Magnate") << "an existing entry keeps its values";
}

TEST_F(Achievements, HealthPercentsByLevelWithBuiltInsWhenTheListIsShort) {
    MissionsConfig config;
    // The list is still empty here, so the built-in value answers.
    EXPECT_FLOAT_EQ(config.healthPercents(1, 2).HardHealthPercent, 1.25f);
    config.Percent.resize(4);
    config.Percent[1].HardHealthPercent = 1.1f;
    config.Percent[3].HardHealthPercent = 1.9f;
    EXPECT_FLOAT_EQ(config.healthPercents(1, 2).HardHealthPercent, 1.1f);
    // Both arguments together choose the entry: (1, 2) reads index 1, while (2, 2) and (1, 4) both
    // read index 3.
    EXPECT_FLOAT_EQ(config.healthPercents(2, 2).HardHealthPercent, 1.9f);
    EXPECT_FLOAT_EQ(config.healthPercents(1, 4).HardHealthPercent, 1.9f);
}
