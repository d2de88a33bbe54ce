// The timed missions: the band of progress a mission comes from, the level a mission race plays,
// and the window of the result scene: its waiting time, one reward per mission, the two videos,
// and a saved mission that the configuration no longer holds.
#include "../answering_video.h"
#include "../race_ui_fixture.h"
#include "core/save/progress.h"
#include "core/util/date_time.h"
#include "platform/ui/text.h"
#include "race/missions/mission_config_new.h"
#include "race/missions/missions_view_new.h"
#include "services/adverts/advert_wrapper.h"
#include "services/promotion/plugin_andoid_cross_promo.h"

#include <memory>
#include <string>

using namespace game;
using namespace game::testing;
using Type = MissionConfigNew::MissionType;

namespace {

/// A wall clock that stands where it is set.
class StandingClock : public zx::Clock {
public:
    // Running the engine does not move this time. A mission's wait therefore stays as it is during
    // engine.run and shrinks only when a test adds seconds here.
    double at = 1798545600;  // 2026-12-29 12:00:00 UTC
    double now() const override { return at; }
    // With no offset, local time equals UTC, so times written and read back as local text do not
    // depend on the machine's time zone.
    int utcOffset() const override { return 0; }
};

MissionConfigNew::Config group(std::vector<MissionConfigNew::Mission> missions) {
    return {"band", std::move(missions)};
}

struct TimedMissions : RaceUiTest {
    void SetUp() override {
        auto owned = std::make_unique<StandingClock>();
        // The engine takes ownership of the clock, so the pointer has to be read before the move.
        // It stays usable as long as the engine keeps that clock.
        clock = owned.get();
        engine.setClock(std::move(owned));
        Progress::setShop({});
        Progress::setLevels({});
        MissionConfigNew& config = MissionConfigNew::instance();
        // The wait is given in minutes, so a reward is followed by about 120 seconds without a
        // mission.
        config.TimeIntoMissions = 2;
        // The star is replaced by the mission's amount, which gives "Collect 50 rubies".
        config.Descriptions = {{Type::CollectRuby, "Collect * rubies"}};
        // Every group holds the same single mission, 50 rubies to collect for a reward of 120.
        // Whichever group a draw falls on, the result is known.
        config.config.assign(MissionConfigNew::kGroups, group({{Type::CollectRuby, 50, 120}}));
        PluginAndoidCrossPromo::plugin = {};
        AdvertWrapper::instance().useNetwork(std::make_unique<AnsweringVideo>());
        open("results");
        at("ResultRoot/Missions").setActive(true);
        view = &get<MissionsViewNew>("ResultRoot/Missions");
    }
    bool shown(const std::string& path) {
        // activeInHierarchy also asks the parents, so an element that is switched on under a
        // hidden one does not count as shown.
        return at("ResultRoot/Missions/Window/Panel/" + path).activeInHierarchy();
    }
    // This writes the saved mission directly, without asking the configuration. The first index
    // names the group and the second the mission inside it.
    void chooseRubies(int progress) {
        save::Shop& shop = Progress::shop();
        shop.MissionTupe = Type::CollectRuby;
        shop.MissionConfigIndex = 0;
        shop.MissionCurrentIndex = 0;
        shop.MissionCurrentProgress = progress;
    }
    StandingClock* clock = nullptr;
    MissionsViewNew* view = nullptr;
};

}  // namespace

TEST(MissionBands, TheFurthestLevelChoosesTheGroupAndTheRaceLevel) {
    // The pairs hold a level and its group, mostly at the edges: 5 is still group 0 while 6 is
    // group 1, and 8 is still 1 while 9 is 2. From 36 on the last group, 7, is kept.
    const std::pair<int, int> bands[] = {{1, 0},  {5, 0},  {6, 1},  {8, 1}, {9, 2},
                                         {23, 4}, {24, 5}, {36, 7}, {40, 7}};
    for (auto [m, g] : bands) EXPECT_EQ(MissionConfigNew::groupFor(m), g) << m;
    // 17 is one nine with 8 over, which gives (2, 8). 18 leaves nothing over, and there the flag
    // decides: 9 with true and 1 with false, the first number being 3 both times.
    EXPECT_EQ(MissionConfigNew::levelOf(17, false), std::pair(2, 8));
    EXPECT_EQ(MissionConfigNew::levelOf(18, true), std::pair(3, 9));
    EXPECT_EQ(MissionConfigNew::levelOf(18, false), std::pair(3, 1));
}

TEST(MissionBands, AnEmptyGroupDrawsFromTheNearestFilledOne) {
    // A configuration of its own lets the test empty and shorten the groups without touching the
    // shared instance.
    MissionConfigNew config;
    config.config.assign(MissionConfigNew::kGroups, group({}));
    EXPECT_EQ(config.filledGroupFor(24), -1);
    config.config[2] = group({{Type::KillEnemy, 5, 10}});
    config.config[6] = group({{Type::KillEnemy, 5, 10}});
    // Level 24 belongs to band 5. Group 6 is only one step away and group 2 three, yet 2 is taken:
    // the search goes down first and turns upward only when nothing is filled below.
    EXPECT_EQ(config.filledGroupFor(24), 2) << "band 5 is empty: the one below";
    EXPECT_EQ(config.filledGroupFor(1), 2) << "nothing below band 0: the one above";
    EXPECT_EQ(config.filledGroupFor(60), 6);
    // This cuts group 6 off, and level 60 now asks for a band beyond the end of the list. The
    // search has to start within the groups that exist, and finds 2.
    config.config.resize(3);
    EXPECT_EQ(config.filledGroupFor(60), 2) << "fewer groups than bands";
}

TEST_F(TimedMissions, TheNextMissionComesTwoMinutesAfterAReward) {
    Progress::shop().MissionAdvertTime = toLocalText(nowLocal());
    // Two minutes are 120 seconds, but the wait already reads 119 in the second of the reward, so
    // it reaches 0 after 119 more.
    EXPECT_EQ(view->GetTime(), 119);
    clock->at += 119;
    EXPECT_EQ(view->GetTime(), 0);
    Progress::shop().MissionAdvertTime = "not a time";
    EXPECT_LT(view->GetTime(), 0) << "an unreadable time means no wait";
}

TEST_F(TimedMissions, AReachedMissionPaysItsRubiesOnceForTwoPresses) {
    // 55 is more than the 50 needed. The mission counts as reached and the label stops at 100%
    // instead of showing 110%.
    chooseRubies(55);
    Progress::shop().currency = 10;
    view->Show(false);
    ASSERT_TRUE(shown("Buttons/Take"));
    EXPECT_EQ(get<zx::Text>("ResultRoot/Missions/Window/Panel/Sheet/Description").text,
              "Collect 50 rubies");
    EXPECT_EQ(get<zx::Text>("ResultRoot/Missions/Window/Panel/Sheet/Progress/Label").text, "100%");
    view->TakeRewardPress();
    view->TakeRewardPress();
    engine.run(1.5);
    // The first two presses come in the same moment, this one after the window has had time to
    // move on. Neither repeat may pay: 10 + 120 = 130, where a second payment would make 250.
    view->TakeRewardPress();
    engine.run(1.5);
    EXPECT_EQ(Progress::shop().currency, 130);
    EXPECT_EQ(Progress::shop().MissionCurrentProgress, 0) << "the next mission starts afresh";
    EXPECT_GT(view->GetTime(), 0);
    EXPECT_TRUE(shown("Sheet/Next"));
    EXPECT_TRUE(shown("Buttons/LevelsAfter"));
    EXPECT_FALSE(shown("Buttons/Take"));
}

TEST_F(TimedMissions, AMissionUnderWayOffersPlayAndANewMission) {
    chooseRubies(30);
    view->Show(false);
    EXPECT_TRUE(shown("Buttons/Play"));
    EXPECT_TRUE(shown("Buttons/NewMissionResult"));
    EXPECT_TRUE(shown("Buttons/Levels"));
    EXPECT_FALSE(shown("Buttons/Take"));
    EXPECT_EQ(get<zx::Text>("ResultRoot/Missions/Window/Panel/Sheet/Progress/Label").text, "60%");
    EXPECT_TRUE(shown("Sheet/Kind/CollectRuby"));
    EXPECT_FALSE(shown("Sheet/Kind/KillEnemy"));
}

TEST_F(TimedMissions, TheVideosReplaceTheMissionAndEndTheWait) {
    chooseRubies(30);
    view->Show(false);
    view->SkipForVideoPress();
    engine.run(1);
    EXPECT_EQ(Progress::shop().MissionCurrentProgress, 0) << "a new mission starts from nothing";
    // Every group holds the same mission, so the new one cannot be told from the old by its type.
    // The progress falling from 30 to 0 is what shows the change.
    EXPECT_NE(Progress::shop().MissionTupe, Type::none);
    engine.run(0.5);
    // A reward time of now is written by hand to start the wait, which is what brings up the
    // NextNow button.
    Progress::shop().MissionAdvertTime = toLocalText(nowLocal());
    view->Show(false);
    ASSERT_TRUE(shown("Buttons/NextNow"));
    view->NextForVideoPress();
    engine.run(1);
    EXPECT_LE(view->GetTime(), 0);
    EXPECT_TRUE(shown("Buttons/Play"));
}

TEST_F(TimedMissions, ASavedMissionTheConfigurationLacksIsChosenAfresh) {
    // Each pair is a group and a mission index: a mission past the end of its group, a group past
    // the end of the list, and a negative value for each.
    const std::pair<int, int> broken[] = {{0, 7}, {99, 0}, {-1, 0}, {0, -3}};
    for (auto [g, e] : broken) {
        // The valid mission is written first and its indices are then spoiled. The progress of 40
        // is there to be lost, since a fresh choice starts from 0.
        chooseRubies(40);
        Progress::shop().MissionConfigIndex = g;
        Progress::shop().MissionCurrentIndex = e;
        view->Show(false);
        EXPECT_TRUE(MissionConfigNew::instance().HasCurrentMission()) << g << " " << e;
        EXPECT_EQ(Progress::shop().MissionCurrentProgress, 0) << g << " " << e;
        EXPECT_TRUE(shown("Buttons/Play")) << g << " " << e;
    }
    MissionConfigNew::instance().config.clear();
    chooseRubies(40);
    view->Show(false);
    EXPECT_EQ(Progress::shop().MissionTupe, Type::none) << "nothing to choose from";
    // With no mission chosen, both buttons must do nothing: no rubies are paid and no mission race
    // is marked as started.
    view->TakeRewardPress();
    view->StartPress();
    engine.run(1.5);
    EXPECT_EQ(Progress::shop().currency, 0);
    EXPECT_FALSE(Progress::shop().MissionPlayedNow);
}
