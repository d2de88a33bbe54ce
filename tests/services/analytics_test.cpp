/*
 * Checks what the analytics manager sends by replacing its sink with one that writes each event
 * down as its name, a space and its parameters in JSON. Tests call the logging methods and compare
 * the whole list, so a missing, extra or reordered event fails. The sink and the current level
 * name are static, so they are shared between tests.
 */
#include "services/analytics/analytics_manager.h"
#include "services/services_fixture.h"

namespace game::testing {
namespace {

struct AnalyticsTest : ServicesTest {
    AnalyticsTest() {
        AnalyticsManager::setSink([this](const std::string& name, const zx::ValueMap& p) {
            sent.push_back(name + " " + zx::jsonText(p));
        });
    }
    // The sink captures this fixture, so it has to be removed before the fixture goes.
    ~AnalyticsTest() override { AnalyticsManager::setSink({}); }
    std::vector<std::string> sent;
};

TEST_F(AnalyticsTest, NamesAndKeysLoseTheirUnderscoresButLabelsKeepThem) {
    AnalyticsManager::LogEvent(EventCategory::level_difficulty, EventAction::world2, "easy");
    AnalyticsManager::LogEvent(EventCategory::video, EventAction::ads_watched, "free_fuel");
    // The action is reached by counting on from car1, and car1 + 2 must print as car3. The car
    // actions therefore have to stay consecutive in the enum.
    AnalyticsManager::LogEvent(EventCategory::upgrades, EventAction(int(EventAction::car1) + 2),
                               "turbo");
    AnalyticsManager::LogEvent("cross_promotion", "rewarded", "start");
    AnalyticsManager::LogEvent(EventCategory::premium_shop, EventAction::grader, "12");
    EXPECT_EQ(sent,
              (std::vector<std::string>{
                  R"(level difficulty {"world2":"easy"})", R"(video {"ads watched":"free_fuel"})",
                  R"(upgrades {"car3":"turbo"})", R"(cross promotion {"rewarded":"start"})",
                  R"(premium shop {"grader":"12"})"}));
}

TEST_F(AnalyticsTest, RetentionStopsAfterDayThirty) {
    // Day 30 is the last one sent. Eight calls give four events, since 31 and 400 send nothing.
    for (int day : {1, 30, 31, 400}) {
        AnalyticsManager::LogRetention(day);
        AnalyticsManager::LogRollingRetention(day);
    }
    EXPECT_EQ(sent, (std::vector<std::string>{R"(retention {"classic retention":"day 1"})",
                                              R"(retention {"rolling retention":"day 1"})",
                                              R"(retention {"classic retention":"day 30"})",
                                              R"(retention {"rolling retention":"day 30"})"}));
}

TEST_F(AnalyticsTest, TwoStartsStillFollowEverySceneLoad) {
    AnalyticsManager::StartSession();
    AnalyticsManager::StartSession();
    // A built-in scene with an empty builder is enough here, because only its name matters.
    engine.scenes().addBuiltIn("Levels", [](zx::Scene&) { return true; });
    engine.scenes().load("Levels");
    engine.frame();
    EXPECT_EQ(AnalyticsManager::CurrentLevelName, "Levels");
    engine.scenes().load("Empty");
    engine.frame();
    EXPECT_EQ(AnalyticsManager::CurrentLevelName, "Empty");
    EXPECT_FALSE(AnalyticsManager::hasKey());
}

}  // namespace
}  // namespace game::testing
