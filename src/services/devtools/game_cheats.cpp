/*
 * Builds the cheat menu as lists of captioned closures and hands them to ModalWindow, which keeps
 * the dialogs. Offer ties the menu to the debug panel's custom button; a press ends in Show, which
 * builds the main dialog once and later reopens it by its kept id. The closures look up the game's
 * objects when pressed, not when the list is built, so a menu made outside a race also works
 * inside one. The race buttons do nothing when there is no race.
 */
#include "services/devtools/game_cheats.h"

#include "core/fuel/game_energy_logic.h"
#include "core/game/game.h"
#include "core/localization/localization_manager.h"
#include "core/save/progress.h"
#include "core/util/notifications_wrapper.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_system.h"
#include "race/controller/race_logic.h"
#include "race/hud/gui_container.h"
#include "rewards/daily/daily_bonus_controller.h"
#include "services/adverts/ads_manager.h"
#include "services/adverts/advert_wrapper.h"
#include "services/devtools/debug_facade.h"
#include "services/devtools/modal_window.h"
#include "services/gameservices/game_center.h"
#include "services/publisher/gevo.h"
#include "services/publisher/gevo_data.h"
#include "services/rating/rate_us_window.h"
#include "services/social/fb_leaderboard.h"
#include "world/streaming/new_level_generator.h"

#include <string_view>

namespace game {

namespace {

using sdk::Gevo;

// The main dialog's 29 buttons make six rows, the last holding four.
constexpr int kMainColumns = 5;
/// The notification tests fire this far ahead, in seconds.
constexpr int kNotificationDelay = 10;
constexpr const char* kTestLevelName = "Level1";

// A key missing from the current language's table gives an empty string, not the key itself.
std::string localized(std::string_view key) {
    const auto& texts = LocalizationManager::instance().currentlyLanguageDatabase();
    const auto it = texts.find(key);
    return it != texts.end() ? it->second : std::string();
}

bool racing() {
    return Game::currentState() == Game::gameState::Race && RaceLogic::HasInstance();
}

/// The level streamer of the race's level; none outside a race.
NewLevelGenerator* streamer() {
    return RaceLogic::HasInstance() ? zx::engine().scenes().findComponent<NewLevelGenerator>()
                                    : nullptr;
}

void onStreamer(void (NewLevelGenerator::*off)()) {
    if (NewLevelGenerator* g = streamer()) (g->*off)();
}

void clearInventory() {
    sdk::PlayerDataHelper* data = Gevo::PlayerData();
    if (!data) return;
    // The loop runs over a copy of the items, so that Subtract can change the inventory without
    // disturbing the iteration.
    if (data->Inventory)
        for (const sdk::PlayerItem& item : std::vector(data->Inventory->Items()))
            data->Inventory->Subtract(item.Id(), item.Amount(), "test_clear", "cheats");
    // A wallet without currencies has no balance to take.
    if (data->Wallet && !data->Wallet->Currencies().empty()) {
        // Only the first currency is taken: with balances of 500 and 20, the 500 is subtracted and
        // the 20 is left alone.
        const sdk::PlayerCurrency& first = data->Wallet->Currencies().front();
        data->Wallet->Subtract(first.Id(), first.CurrentBalance(), "test_clear", "cheats");
    }
}

}  // namespace

GameCheats& GameCheats::make() {
    return zx::engine().scenes().active()->create(objectName).add<GameCheats>();
}

GameCheats* GameCheats::Offer() {
    if (!DebugFacade::CheatsEnabled) return nullptr;
    GameCheats& cheats = make();
    DebugFacade::Init();
    // The lambda is mutable so that a replacement menu is remembered: the first press after the
    // old menu is gone makes one, and later presses reuse it while it lives.
    DebugFacade::CustomAction = [menu = zx::Ref<GameCheats>(&cheats)]() mutable {
        if (!menu) menu = zx::Ref<GameCheats>(&make());
        menu->Show();
    };
    return &cheats;
}

void GameCheats::Show() {
    if (!DebugFacade::CheatsEnabled) return;
    // The "Disable EventSystem" button turns UI input off; opening the menu turns it on again, so
    // the developer is not locked out of the dialogs.
    engine().system<zx::UiSystem>().inputEnabled = true;
    ModalWindow& modal = ModalWindow::instance();
    // An id that ModalWindow no longer knows leads to a fresh dialog, whose id replaces the old
    // one.
    if (modal.HasWindow(cheatsWindowID)) {
        modal.Show(cheatsWindowID, true);
        return;
    }
    cheatsWindowID = modal.Show("Some game cheats", mainButtons());
    modal.SetDialogLinesCount(cheatsWindowID, kMainColumns);
}

// Picks the two by caption, so renaming either in mainButtons drops it here without an error. They
// keep their IDs, 13 and 14, and each call builds another dialog.
void GameCheats::A() {
    zx::log::info("DA");
    const auto all = mainButtons();
    std::vector<ButtonInfo> two;
    for (const ButtonInfo& b : all)
        if (b.Name == "ShowMoreApps" || b.Name == "ShowVideo") two.push_back(b);
    ModalWindow::instance().Show("GEVO SDK", two);
}

// The last number of an entry is its key in the dialog's ButtonList, so it must be unique within
// the list. Buttons that open a sub-dialog rely on ModalWindow's queue: the Energy dialog waits
// while the menu is up and appears when the same press closes the menu.
std::vector<ButtonInfo> GameCheats::mainButtons() {
    const std::string ads = ADSManager::serviceName;
    return {
        {"Energy", [] { ModalWindow::instance().Show("Energy", energyButtons()); }, 0},
        {"RESET",
         [] {
             // Reset comes before Save so that the stored progress is the cleared one.
             Progress::Reset();
             Progress::Save();
         },
         1},
        {"Spawn Enemies Buttons",
         [] {
             if (racing() && RaceLogic::instance().gui)
                 RaceLogic::instance().gui->MakeDebugItems(true);
         },
         2},
        {"testFps", [] { ModalWindow::instance().Show("testFps", testFpsButtons()); }, 3},
        {"Win",
         [] {
             if (racing()) RaceLogic::instance().WinRace();
         },
         4},
        {"End",
         [] {
             if (racing()) RaceLogic::instance().EndRace(false);
         },
         5},
        {"Add Resources",
         [] {
             for (auto& item : Progress::shop().CraftItems.list) item.count += 10;
         },
         6},
        {"Reset Achievements", [] { GameCenter::ResetAllAchievements(); }, 7},
        {"Reset Leaderboards", [] { GameCenter::ResetAllLeaderboards(); }, 8},
        {"FB login", [] { FBLeaderboard::LogIn(); }, 9},
        {"FB LogOut", [] { FBLeaderboard::LogOut(); }, 10},
        {"Starts +15", [] { Progress::levels().Pack(1).Level(0).stars += 15; }, 11},
        {"Test Level", [] { Game::LoadLevelAdditive(testLevelScene); }, 12},
        {"ShowMoreApps", [] { AdvertWrapper::instance().ShowMoreApps(); }, 13},
        {"ShowVideo", [] { AdvertWrapper::instance().ShowGevoVideo(true, "Default", {}, {}, {}); },
         14},
        {"# LevelCompleted", [] { Gevo::TrackLevelCompleteEvent(kTestLevelName); }, 15},
        {"# LevelFailed", [] { Gevo::TrackLevelFailedEvent(kTestLevelName); }, 16},
        {"# LevelStart", [] { Gevo::TrackLevelStartEvent(kTestLevelName); }, 17},
        {"# PlayerDies", [] { Gevo::TrackPlayerDiesEvent(kTestLevelName); }, 18},
        {"# Milestone", [] { Gevo::TrackMilestoneAchievedEvent(kTestLevelName); }, 19},
        {"RateUS", [] { RateUsManager::TryToRate(true); }, 20},
        {"Notification barel",
         [] {
             NotificationsWrapper::ScheduleLocalNotification(
                 1, "Zorbix 2", localized("Your gas has refilled in Zorbix. Let's go race!"),
                 kNotificationDelay, true, false);
         },
         21},
        {"Notification gadget",
         [] {
             NotificationsWrapper::ScheduleLocalNotification(
                 1, localized("ZORBIX") + " 2",
                 localized("You gadget is successfully crafter. Let's use it!"), kNotificationDelay,
                 true, false);
         },
         22},
        {"GevoSplash", [] { DailyBonusWrapper::instance().RequestSplashScreen(); }, 23},
        {"GevoDaily", [] { DailyBonusWrapper::instance().RequestDailyBonus(); }, 24},
        {"Disable EventSystem", [] { zx::engine().system<zx::UiSystem>().inputEnabled = false; },
         25},
        {"Clear inventory", clearInventory, 26},
        {ads + " inter", [] { ADSManager::ShowAd({}, false); }, 27},
        {ads + " video", [] { ADSManager::ShowAd({}, true); }, 28},
    };
}

std::vector<ButtonInfo> GameCheats::energyButtons() {
    std::vector<ButtonInfo> out;
    // Each number is a signed step for AddFuel. Even "0 fuel" and "full" are steps, -500 and +100,
    // so where the fuel ends up rests on the limits AddFuel applies.
    const std::pair<const char*, int> steps[] = {{"0 fuel", -500}, {"full", 100}, {"+1", 1},
                                                 {"-1", -1},       {"+5", 5},     {"-5", -5}};
    int id = 0;
    // The amount is copied into n because a structured binding cannot be captured directly before
    // C++20. The ids 0 to 5 follow the table's order.
    for (const auto& [caption, amount] : steps)
        out.push_back({caption, [n = amount] { GameEnergyLogic::AddFuel(n, ""); }, id++});
    return out;
}

// Outside a race onStreamer finds no streamer and these presses do nothing.
std::vector<ButtonInfo> GameCheats::testFpsButtons() {
    return {
        {"Off Objects", [] { onStreamer(&NewLevelGenerator::OffObjects); }, 0},
        {"Off Bonuses", [] { onStreamer(&NewLevelGenerator::OffBonuses); }, 1},
        {"Off Decors", [] { onStreamer(&NewLevelGenerator::OffDecors); }, 2},
        {"Off Enemies", [] { onStreamer(&NewLevelGenerator::OffEnemies); }, 3},
    };
}

ZX_COMPONENT(GameCheats);

}  // namespace game
