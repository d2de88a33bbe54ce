// The cheat menu: every button of the main dialog and of its pages, outside and inside cheat
// mode, and the custom button that outlives the screen that set it.
#include "services/devtools/game_cheats.h"
#include "core/config/price_config.h"
#include "core/fuel/game_energy_logic.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "core/util/notifications_wrapper.h"
#include "platform/scene/object.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"
#include "race/controller/race_logic.h"
#include "services/adverts/advert_wrapper.h"
#include "services/devtools/debug_facade.h"
#include "services/devtools/modal_window.h"
#include "services/rating/rate_us_window.h"
#include "services/services_fixture.h"
#include "services/social/fb_leaderboard.h"

#include <gtest/gtest.h>

#include <functional>

namespace game {
namespace {

// The energy limits are written to the shared config and cheat mode is switched on before Offer(),
// which gives no menu outside cheat mode.
struct Cheats : testing::ServicesTest {
    Cheats() {
        PriceConfig::Energy& e = PriceConfig::instance().energy;
        e.maxValue = 50;
        e.eachStart = 5;
        e.restoreTime = 3;
        DebugFacade::CheatsEnabled = true;
        menu = GameCheats::Offer();
        engine.frame();
    }

    /// Opens the menu from the panel's custom button and presses a button of the dialog on
    /// screen; the page it opens, if any, is then on screen.
    void press(const std::string& caption) {
        // The menu is opened by a direct call, without pointer input, so this works even while
        // "Disable EventSystem" has made the UI deaf to taps.
        DebugFacade::CustomAction();
        engine.frame();
        pressOnScreen(caption);
    }
    // Works on whichever dialog is on screen, so a page opened by an earlier press needs no id.
    // activeWindow is -1 when nothing is shown, and HasWindow guards the map lookup against that.
    void pressOnScreen(const std::string& caption) {
        ModalWindow& modal = ModalWindow::instance();
        ASSERT_TRUE(modal.HasWindow(modal.activeWindow)) << "no dialog on screen for " << caption;
        zx::Object* b = modal.dialogMap[modal.activeWindow].Object->findDescendant(caption);
        ASSERT_TRUE(b) << caption;
        b->get<zx::Button>()->click();
        engine.frame();
    }
    static int fuel() { return Progress::gameEnergy().energy; }

    GameCheats* menu = nullptr;
};

TEST_F(Cheats, TheMainDialogHasItsButtonsInOrderInFiveColumns) {
    ASSERT_TRUE(menu);
    DebugFacade::CustomAction();
    engine.frame();
    ModalWindow& modal = ModalWindow::instance();
    zx::Object* row = modal.dialogMap[menu->cheatsWindowID].Object->findChild("ButtonPanel");
    // Indexes run from 0 to 28; five columns make five full rows and a last one of four. A button
    // added in the middle shifts the indexes checked below.
    ASSERT_EQ(row->childCount(), 29);
    EXPECT_EQ(row->child(0).name(), "Energy");
    EXPECT_EQ(row->child(25).name(), "Disable EventSystem");
    EXPECT_EQ(row->child(28).name(), "ADS video");
    EXPECT_EQ(row->get<zx::GridLayout>()->columns, 5);
}

TEST_F(Cheats, EveryButtonDoesWhatItSays) {
    // The 40 rubies and the 2 fuel in these replies are what the "Clear inventory" row later
    // expects to be taken away.
    testing::RecordingGevo& gevo =
        recorder("{}", R"({"currencies":[{"id":7,"name":"rubies","currentBalance":40}]})",
                 R"({"items":[{"id":3,"name":"fuel","amount":2}]})");
    GameEnergyLogic::Init();
    engine.frame();
    struct Row {
        // The first caption is pressed in the main dialog, each later one on the page that the
        // press before it opened.
        std::vector<std::string> presses;
        // May be empty; check may not, as calling an empty std::function throws.
        std::function<void()> before;
        std::function<void()> check;
    };
    // The one event a press sent to the publisher, by its name.
    const auto sent = [&](const std::string& name) {
        // Exactly one event is expected, so a row that uses this must clear the list in its before
        // step.
        ASSERT_EQ(gevo.events.size(), 1u);
        EXPECT_EQ(gevo.events[0].name, name);
    };
    // The rows run in this order and build on each other. Fuel goes 20, 25, 24, 25, 20, 0, 100:
    // the first row brings it to 20 from its current level by adding 20 - fuel(), and an energy
    // row moved elsewhere would find another starting value. "ADS inter" has to come right after
    // "Disable EventSystem" to show that taps are heard again.
    const std::vector<Row> rows = {
        {{"Energy", "+5"},
         [] { GameEnergyLogic::AddFuel(20 - fuel(), ""); },
         [] { EXPECT_EQ(fuel(), 25); }},
        {{"Energy", "-1"}, {}, [] { EXPECT_EQ(fuel(), 24); }},
        {{"Energy", "+1"}, {}, [] { EXPECT_EQ(fuel(), 25); }},
        {{"Energy", "-5"}, {}, [] { EXPECT_EQ(fuel(), 20); }},
        {{"Energy", "0 fuel"}, {}, [] { EXPECT_EQ(fuel(), 0) << "the meter's minimum"; }},
        {{"Energy", "full"}, {}, [] { EXPECT_EQ(fuel(), 100) << "above the maximum is kept"; }},
        {{"Add Resources"},
         [] { Progress::shop().CraftItems.list.at(0).count = 1; },
         [] {
             // Ten are added, so 1 becomes 11. At index 11 only a multiple of ten is asked for,
             // not an exact count.
             EXPECT_EQ(Progress::shop().CraftItems.list.at(0).count, 11);
             EXPECT_EQ(Progress::shop().CraftItems.list.at(11).count % 10, 0);
         }},
        {{"Starts +15"},
         [] { Progress::levels().Pack(1).Level(0).stars = 2; },
         [] { EXPECT_EQ(Progress::levels().Pack(1).Level(0).stars, 17); }},
        {{"RESET"},
         [] { Progress::shop().currency = 12345; },
         [] { EXPECT_NE(Progress::shop().currency, 12345); }},
        {{"Notification barel"},
         [] { NotificationsWrapper::Clear(1); },
         [] {
             ASSERT_FALSE(NotificationsWrapper::scheduled().empty());
             EXPECT_EQ(NotificationsWrapper::scheduled().back().title, "Zorbix 2");
             EXPECT_FALSE(NotificationsWrapper::scheduled().back().message.empty());
         }},
        {{"Notification gadget"},
         {},
         [] {
             EXPECT_EQ(NotificationsWrapper::scheduled().back().channel, "channel1");
             // This title is in capitals and the one in the row above is not, so a notification
             // left over from there cannot pass for this one.
             EXPECT_EQ(NotificationsWrapper::scheduled().back().title, "ZORBIX 2");
             EXPECT_FALSE(NotificationsWrapper::scheduled().back().message.empty());
         }},
        {{"# LevelCompleted"}, [&] { gevo.events.clear(); }, [&] { sent("levelComplete"); }},
        {{"# LevelFailed"}, [&] { gevo.events.clear(); }, [&] { sent("levelFailed"); }},
        {{"# LevelStart"}, [&] { gevo.events.clear(); }, [&] { sent("levelStart"); }},
        {{"# Milestone"}, [&] { gevo.events.clear(); }, [&] { sent("milestoneAchieved"); }},
        {{"# PlayerDies"}, [&] { gevo.events.clear(); }, [&] { sent("playerDies"); }},
        {{"Clear inventory"},
         [&] { gevo.changes.clear(); },
         [&] {
             // The inventory is emptied first, the wallet second. The minus is part of the kind;
             // the amount itself stays positive.
             ASSERT_EQ(gevo.changes.size(), 2u);
             EXPECT_EQ(gevo.changes[0].kind, "inventory-");
             EXPECT_EQ(gevo.changes[0].amount, 2);
             EXPECT_EQ(gevo.changes[1].kind, "wallet-");
             EXPECT_EQ(gevo.changes[1].amount, 40);
             EXPECT_EQ(gevo.changes[1].reason, "test_clear");
         }},
        {{"Test Level"},
         {},
         [&] { EXPECT_TRUE(engine.scenes().isLoaded(GameCheats::testLevelScene)); }},
        {{"Disable EventSystem"},
         {},
         [&] { EXPECT_FALSE(engine.system<zx::UiSystem>().inputEnabled); }},
        // Opening the menu again makes the UI hear taps again.
        {{"ADS inter"}, {}, [&] { EXPECT_TRUE(engine.system<zx::UiSystem>().inputEnabled); }},
        // Outside a race the race cheats do nothing, and nothing fails.
        {{"Win"}, {}, [] { EXPECT_EQ(Game::currentState(), Game::gameState::None); }},
        {{"End"}, {}, [] { EXPECT_FALSE(RaceLogic::HasInstance()); }},
        {{"Spawn Enemies Buttons"}, {}, [] { EXPECT_FALSE(RaceLogic::HasInstance()); }},
        {{"testFps", "Off Enemies"}, {}, [] { EXPECT_FALSE(RaceLogic::HasInstance()); }},
    };
    for (const Row& row : rows) {
        // The last caption names the row, since the first one, "Energy", is shared by six rows.
        SCOPED_TRACE(row.presses.back());
        if (row.before) row.before();
        press(row.presses.front());
        for (size_t i = 1; i < row.presses.size(); ++i) pressOnScreen(row.presses[i]);
        row.check();
        // If a dialog stayed open, the next press() would ask for the menu behind it and look for
        // its button in the wrong dialog.
        EXPECT_EQ(ModalWindow::instance().activeWindow, -1) << "the dialog closes after a press";
    }
    // Catches failures that were logged without showing in a row's own check.
    EXPECT_EQ(zx::log::errorCount(), 0);
}

TEST_F(Cheats, TheServiceButtonsCallTheirServicesAndLeaveTheSaveAlone) {
    testing::RecordingGevo& gevo = recorder();
    // Values other than zero, so that a reset of the local counters would show.
    Progress::achievements().enemiesDestroyed = 7;
    Progress::achievements().rubiesHighscore = 90;
    Progress::settings().ratedGame = 1;
    // Counted before the first press: each check compares with the start, so a scene left open by
    // one row also fails the untouched rows after it.
    const size_t scenes = engine.scenes().loaded().size();
    // Nothing but the service itself: no window, no scene, no publisher call, no save change.
    const auto untouched = [&] {
        EXPECT_EQ(engine.scenes().loaded().size(), scenes);
        EXPECT_TRUE(gevo.events.empty());
        EXPECT_TRUE(gevo.changes.empty());
        EXPECT_EQ(Progress::achievements().enemiesDestroyed, 7);
        EXPECT_EQ(Progress::achievements().rubiesHighscore, 90);
        EXPECT_FALSE(FBLeaderboard::IsUserLoggedIn());
        EXPECT_FALSE(FBLeaderboard::CurrentUser.has_value());
        EXPECT_FALSE(AdvertWrapper::instance().requestIsInProgress);
    };
    struct Row {
        const char* caption;
        std::function<void()> check;
    };
    // "ShowVideo" comes last because it leaves requestIsInProgress set, which untouched() rejects.
    const std::vector<Row> rows = {
        // The game services reset their own records only; the local counters stay.
        {"Reset Achievements", untouched},
        {"Reset Leaderboards", untouched},
        // Nobody is ever signed in to the social network in this build.
        {"FB login", untouched},
        {"FB LogOut", untouched},
        {"ShowMoreApps", untouched},
        {"GevoSplash", untouched},
        {"GevoDaily", untouched},
        // The ads service shows nothing and grants nothing.
        {"ADS video", untouched},
        {"ADS inter", untouched},
        // The rating window comes up though the game has been rated already.
        {"RateUS",
         [&] {
             EXPECT_TRUE(engine.scenes().find(RateUsWindow::rootName, true));
             EXPECT_EQ(Progress::settings().ratedGame, 1);
         }},
        // A rewarded video with no callbacks is asked for.
        {"ShowVideo", [] { EXPECT_TRUE(AdvertWrapper::instance().requestIsInProgress); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        press(row.caption);
        // press() already ran a frame after the click; this second one gives delayed effects a
        // chance to show.
        engine.frame();
        row.check();
    }
    EXPECT_EQ(zx::log::errorCount(), 0);
}

TEST_F(Cheats, TheCustomButtonStillOpensTheMenuAfterTheScreenThatSetItIsGone) {
    // Two frames let the scene change finish before the action is called. The lookup by name at
    // the end does not tell whether the menu's object lived through the load or was made again.
    engine.scenes().load("Empty");
    engine.frame();
    engine.frame();
    DebugFacade::CustomAction();
    engine.frame();
    ModalWindow& modal = ModalWindow::instance();
    ASSERT_NE(modal.activeWindow, -1);
    EXPECT_TRUE(modal.dialogMap[modal.activeWindow].Object->findDescendant("RESET"));
    EXPECT_TRUE(engine.scenes().find(GameCheats::objectName));
}

TEST_F(Cheats, OpeningTheMenuWhileItIsOnScreenQueuesItOnceAndClosingDropsIt) {
    DebugFacade::CustomAction();
    engine.frame();
    DebugFacade::CustomAction();
    ModalWindow& modal = ModalWindow::instance();
    EXPECT_EQ(modal.queueWindows.size(), 1u);
    // Hiding by id takes the menu off the screen and out of the queue. If the queued entry stayed,
    // it would come up as the next dialog and activeWindow would not be -1.
    modal.Show(menu->cheatsWindowID, false);
    EXPECT_TRUE(modal.queueWindows.empty());
    EXPECT_EQ(modal.activeWindow, -1) << "the menu does not come back";
}

TEST_F(Cheats, OutsideCheatModeTheMenuDoesNothing) {
    // The menu was offered with cheats on, so Show() has to check the flag itself. No ModalWindow
    // exists afterwards, so neither the offer nor the refused Show() leaves one behind. A new
    // Offer() returns null.
    DebugFacade::CheatsEnabled = false;
    menu->Show();
    EXPECT_FALSE(ModalWindow::exists());
    EXPECT_FALSE(GameCheats::Offer());
}

}  // namespace
}  // namespace game
