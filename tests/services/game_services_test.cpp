// The game services: completed records unlock their platform achievement by service id, boards
// keep the best score, the stand-in's lists show what was reported, and a cloud save replaces
// the eight sections.
#include "services/gameservices/game_services.h"
#include "core/save/progress.h"
#include "platform/storage/service_settings.h"
#include "platform/storage/settings_store.h"
#include "platform/storage/temp_folder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "race/achievements/achievement_item.h"
#include "services/gameservices/cloud_game_save.h"
#include "services/gameservices/game_center.h"
#include "services/gameservices/game_center_wrapper.h"
#include "services/gameservices/game_services_window.h"
#include "services/services_fixture.h"

#include <fstream>

namespace game::testing {
namespace {

struct GameServicesTest : ServicesTest {
    GameServicesTest() {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // load reads the folder.
        std::ofstream(folder.path() / "services.yaml")
            << "gameServices:\n  achievements:\n    Flipper: \"CgkIflip\"\n";
        auto s = std::make_unique<zx::ServiceSettings>();
        s->load(folder.path());
        engine.addSystem(std::move(s));
        GameServices::use(std::make_unique<LocalGameServices>());
        GameCenterWrapper::Init();
    }
    ~GameServicesTest() override { GameServices::use(nullptr); }

    // The cast is unchecked. It holds because the constructor installed a LocalGameServices and
    // the tests leave it in place.
    LocalGameServices& local() { return static_cast<LocalGameServices&>(GameServices::current()); }
    void frames(int n = 2) {
        for (int i = 0; i < n; ++i) engine.frame();
    }
    /// The rows of the open list window: title, value and whether the lock shows.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        zx::Object* root = engine.scenes().find(GameServicesWindow::rootName);
        // A window that isn't open gives an empty list, so the caller's comparison fails instead
        // of a null pointer being followed.
        if (!root) return out;
        zx::Object& list = root->get<GameServicesWindow>()->list->object();
        for (int i = 0; i < list.childCount(); ++i) {
            zx::Object& row = list.child(i);
            // Inactive children are left out, so the indices the tests use count only the rows on
            // show.
            if (!row.activeSelf()) continue;
            // The fields are joined by bars and an empty value still keeps its place: a locked
            // Crusher reads "Crusher||locked", an unlocked Tornado "Tornado|UNLOCKED".
            out.push_back(row.findChild("Title")->get<zx::Text>()->text + "|" +
                          row.findChild("Value")->get<zx::Text>()->text +
                          (row.findDescendant("Lock")->activeSelf() ? "|locked" : ""));
        }
        return out;
    }

    zx::test::TempFolder folder;
};

TEST_F(GameServicesTest, CompletedRecordsUnlockByServiceId) {
    AchievementItem flipper("Flipper");  // completed with a count of 0: the threshold is 0
    GameCenterWrapper::CheckAchievementForCompletion(flipper);
    EXPECT_TRUE(local().unlocked("CgkIflip"));
    // The id from the settings replaces the built-in one; the unlock isn't reported under both.
    EXPECT_FALSE(local().unlocked("zorbix2.achievement.flipper"));
    AchievementItem crusher("Crusher");
    crusher.currentCount = 12.7f;
    GameCenterWrapper::CheckAchievementForCompletion(crusher);
    EXPECT_TRUE(local().unlocked("zorbix2.achievement.crusher"));
    // The unlock is also written to the settings store, under a key that ends in the service id,
    // not the record's name.
    EXPECT_EQ(engine.system<zx::SettingsStore>().getInt(
                  "LocalGameServices+achievement+zorbix2.achievement.crusher"),
              1);
    EXPECT_EQ(zx::log::errorCount(), 0);

    std::string logged;
    // The sink writes into a local string by reference, so it has to be removed before that string
    // goes out of scope.
    const int sink = zx::log::addSink(
        [&logged](zx::LogLevel, std::string_view text) { logged += std::string(text) + "\n"; });
    GameCenterWrapper::CheckAchievementForCompletion(AchievementItem("flipper"));
    zx::log::removeSink(sink);
    EXPECT_EQ(zx::log::errorCount(), 1);  // names are matched exactly
    EXPECT_NE(logged.find("Achievement not found ->>flipper"), std::string::npos) << logged;
    // The error above was provoked on purpose, so it is cleared from the count.
    zx::log::resetErrorCount();
}

TEST_F(GameServicesTest, BoardsKeepTheBestAndTheListsShowWhatWasReported) {
    GameCenterWrapper::LeaderboardHighscoreSubmit(300);
    // The lower score comes second: a board that kept the latest value would now hold 120.
    GameCenterWrapper::LeaderboardHighscoreSubmit(120);
    EXPECT_EQ(local().best(GameCenterWrapper::LEADERBOARD_HIGHSCORE()), 300);
    // A board without a score has no value rather than 0, which the list below shows as a dash.
    EXPECT_EQ(local().best(GameCenterWrapper::LEADERBOARD_KILLS()), std::nullopt);
    GameCenterWrapper::LeaderboardUIShow();
    frames();
    EXPECT_EQ(rows(), (std::vector<std::string>{"Ruby record|300", "Most kills|-"}));

    GameCenterWrapper::AchievementUpdate(AchievementType::TORNADO, 1);
    GameCenterWrapper::AchievementsShow();
    frames();
    const std::vector<std::string> list = rows();
    // The size is asserted because the checks below index up to row 29.
    ASSERT_EQ(list.size(), 30u);
    EXPECT_EQ(list[0], "Crusher||locked");
    EXPECT_EQ(list[2], "Tornado|UNLOCKED");
    EXPECT_EQ(list[29], "Rocketeer||locked");
    EXPECT_EQ(engine.scenes().find("GameServicesRoot/Dim/Window/Subtitle")->get<zx::Text>()->text,
              "1 of 30");
    EXPECT_EQ(zx::log::errorCount(), 0);
}

TEST_F(GameServicesTest, TheOlderTrackerUnlocksAtItsThresholds) {
    // The target is a running total, not a number of new flips: 4, then 5, 50 and 500 add 1, 45
    // and 450 calls. The loop ends only because OnFlip raises the saved counter.
    const auto flipsTo = [](int n) {
        while (Progress::achievements().flipsDone < n) GameCenter::OnFlip();
    };
    flipsTo(4);
    EXPECT_FALSE(local().unlocked("zorbix2.achievement.nimble"));
    flipsTo(5);
    EXPECT_TRUE(local().unlocked("zorbix2.achievement.nimble"));
    EXPECT_FALSE(local().unlocked("CgkIflip"));  // the flipper of the thirty, by its set id
    flipsTo(50);
    EXPECT_TRUE(local().unlocked("CgkIflip"));
    flipsTo(500);
    EXPECT_TRUE(local().unlocked("zorbix2.achievement.ace"));

    // Bosses are numbered from 1 and the save has four places, so 0 and 5 fall just outside either
    // end and must neither count nor unlock.
    for (const int boss : {0, 5}) GameCenter::OnBossDestroy(boss);
    EXPECT_EQ(Progress::achievements().bossesDestroyed, std::vector<int>(4, 0));
    EXPECT_FALSE(local().unlocked("zorbix2.achievement.strongman"));
    GameCenter::OnBossDestroy(1);
    EXPECT_TRUE(local().unlocked("zorbix2.achievement.strongman"));
    EXPECT_FALSE(local().unlocked("zorbix2.achievement.valiant"));
}

TEST_F(GameServicesTest, ACloudSaveReplacesEverySectionAndNoneChangesNothing) {
    Progress::shop().currency = 40;
    // No cloud progress is loaded yet, so the replacement has nothing to copy and the 40 stays.
    GameCenterWrapper::ReplaceLocalSaveFromCloud();
    EXPECT_EQ(Progress::shop().currency, 40);

    CloudProgress cloud(true);
    cloud.shop.currency = 777;
    cloud.levels.tickets = 9;
    cloud.achievements.flipsDone = 51;
    GameCenterWrapper::loadedCloudProgress = cloud;
    GameCenterWrapper::ReplaceLocalSaveFromCloud();
    // The loaded progress is static and would otherwise reach later tests. Resetting it before the
    // checks also shows that the save holds its own values.
    GameCenterWrapper::loadedCloudProgress.reset();
    EXPECT_EQ(Progress::shop().currency, 777);
    EXPECT_EQ(Progress::levels().tickets, 9);
    EXPECT_EQ(Progress::achievements().flipsDone, 51);
}

TEST_F(GameServicesTest, TheCloudWindowAsksTwiceAndBindsOnce) {
    engine.scenes().load("CloudGameSave", zx::LoadMode::Additive);
    frames();
    CloudGameSave::ShowWithText(2, 5, 900);  // a second set-up of the open window
    frames();
    CloudGameSave& w = *engine.scenes().find(CloudGameSave::rootName)->get<CloudGameSave>();
    // One handler must remain after two set-ups. With two, a single click on yes would answer both
    // questions at once and replace the save unasked.
    EXPECT_EQ(w.yes->clicked.count(), 1);
    EXPECT_EQ(w.txtLevelCloud->text, "Level 2-5");
    // The page is 1 while the second question's panel is active and 0 on the first question.
    const auto page = [&] { return w.secondPanel[0]->activeSelf() ? 1 : 0; };

    w.yes->click();
    EXPECT_EQ(page(), 1);
    // The same button has two meanings: on the second page it goes back, on the first it closes
    // the window.
    w.no->click();  // back to the question
    EXPECT_EQ(page(), 0);
    EXPECT_TRUE(w._root->activeSelf());
    w.no->click();  // closes
    EXPECT_FALSE(w._root->activeSelf());
    // Closing unbinds the handlers, which is why Init is called again below before the buttons are
    // used.
    EXPECT_EQ(w.yes->clicked.count(), 0);

    CloudProgress cloud(true);
    cloud.shop.currency = 900;
    GameCenterWrapper::loadedCloudProgress = cloud;
    w.Init();
    // The first yes only turns to the second question; the next one copies the cloud save and
    // closes the window.
    w.yes->click();
    w.yes->click();
    GameCenterWrapper::loadedCloudProgress.reset();
    EXPECT_EQ(Progress::shop().currency, 900);
    EXPECT_FALSE(w._root->activeSelf());
}

}  // namespace
}  // namespace game::testing
