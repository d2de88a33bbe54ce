/*
 * Brings the game up behind the splash screen. Awake stamps the version into the save and prepares
 * adverts and promotion; the opening routine, started from onStart, then grants the free spin,
 * renews the reminder and signs in, and after a short delay starts the game object, analytics and
 * fuel. Leaving the screen is a separate path: the "load" message reaches PostProcessLoaderCash,
 * which calls LoadMenu without asking whether the routine has finished.
 */
#include "core/startup/post_process_loader.h"

#include "core/fuel/game_energy_logic.h"
#include "core/game/game.h"
#include "core/loading/preloader_canvas.h"
#include "core/localization/localization_manager.h"
#include "core/save/progress.h"
#include "core/util/date_time.h"
#include "core/util/notifications_wrapper.h"
#include "platform/device/log.h"
#include "platform/device/screen_control.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "services/adverts/advert_wrapper.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/attribution_wrapper.h"
#include "services/gameservices/game_center_wrapper.h"
#include "services/gameservices/game_services.h"
#include "services/promotion/config_results_cross.h"
#include "services/promotion/plugin_andoid_cross_promo.h"
#include "services/promotion/promo_documents.h"
#include "services/publisher/gevo.h"

ZX_COMPONENT_NAMED(game::PostProcessLoader, "PostProcessLoader", PostProcessLoader);
ZX_COMPONENT_NAMED(game::PostProcessLoaderCash, "PostProcessLoaderCash", PostProcessLoaderCash);

namespace game {

namespace {

constexpr double kServicesDelay = 0.2;
constexpr const char* kSpinBundle = "spin_ticket";
constexpr const char* kReminderTitle = "Zorbix 2";
constexpr const char* kReminderText = "Help the red car to complete the exciting adventure!";

}  // namespace

void PostProcessLoader::awake() {
    Progress::settings().version = version;
    AdvertWrapper::instance().Init();
    PluginAndoidCrossPromo::Instance().Init(promoDocumentAddress(kVideosPath),
                                            promoDocumentAddress(kVideoWeightsPath));
    save::Shop& shop = Progress::shop();
    // The terms panel is not offered to a player still in the tutorial.
    if (shop.tutorial) shop.ShowGDPR = true;
    shop.arena = false;
}

void PostProcessLoader::onStart() {
    start(opening());
}

zx::Routine PostProcessLoader::opening() {
    engine().system<zx::ScreenControl>().setKeepAwake(true);

    co_await zx::nextFrame();
    GrantFreeSpin();
    save::Shop& shop = Progress::shop();
    // The crafting runs on the first start only, because the flag is cleared right after it.
    if (shop.TheFirstStartGame) {
        timerForSM.CraftItem();
        shop.TheFirstStartGame = false;
    }
    engine().time().setTimeScale(1);

    ScheduleReminder();
    ConfigResultsCross::instance().Enable();
    // The answer comes through a callback and the routine does not wait for it, so the steps below
    // must not count on isLoggedIn being up to date.
    GameServices::current().authenticate([](bool signedIn) {
        zx::log::info("Login to GP success  ==> {}", signedIn ? "True" : "False");
        GameCenterWrapper::isLoggedIn = signedIn;
    });
    Game::InitGameCenter();
    PreloaderCanvas::MarkLevelPictures();

    co_await zx::seconds(kServicesDelay);
    Game::instance();
    AnalyticsManager::StartSession();
    Progress::levels().SendRetention();
    AttributionWrapper::instance().OnAdImoression();
    GameEnergyLogic::Init();
}

void PostProcessLoader::GrantFreeSpin() {
    save::Shop& shop = Progress::shop();
    const double now = nowLocal();
    // Both conditions must hold: at least 300 seconds since the last grant and no spin left. After
    // 299 seconds, or with one spin unused, nothing changes, and the stored start time stays as it
    // was.
    if (secondsSinceStart(shop.startSpinTime, now) < kSpinPeriod || shop.spins != 0) return;
    // The save is changed before the catalogue is consulted, so the player keeps the spin even
    // when the publisher's copy cannot be made. Writing the start time here begins the next 300
    // seconds.
    shop.spins = 1;
    shop.startSpinTime = toLocalText(now);

    const sdk::GevoGameDataHelper* catalogue = sdk::Gevo::GameData();
    const sdk::Bundle* bundle = catalogue ? catalogue->FindBundle(kSpinBundle) : nullptr;
    sdk::PlayerDataHelper* player = sdk::Gevo::PlayerData();
    // This covers three cases at once: no catalogue, no such bundle, and a bundle without items.
    // It also makes the front() call below valid.
    if (!bundle || bundle->Items().empty()) {
        zx::log::warn("the catalogue has no {} item; the free spin is not mirrored", kSpinBundle);
        return;
    }
    // Without player data or an inventory the copy is skipped without a log line.
    if (player && player->Inventory)
        player->Inventory->Add(bundle->Items().front().Id(), 1,
                               sdk::PlayerDataUpdateReasons::ItemBought, "spins");
}

void PostProcessLoader::ScheduleReminder() {
    NotificationsWrapper::HideAllNotifications();
    NotificationsWrapper::InitAndroid();
    save::Notifications& records = Progress::notifications();
    // The id must be read before the records are removed, since the record is the only place here
    // that knows which notification to clear.
    const int old = records.GetNotificationId(kReminderName);
    if (old >= 0) NotificationsWrapper::Clear(old);
    records.Remove(std::string_view(kReminderName));
    // With notifications off the work ends here, after the old reminder and its record are gone,
    // so no outdated id stays in the save.
    if (!Progress::shop().notifi) return;
    const int id = NotificationsWrapper::ScheduleLocalNotification(
        kReminderChannel, kReminderTitle, StringExtensions::Localize(kReminderText), kReminderDelay,
        true, false);
    // Storing the new id under the fixed name is what lets the next start find this reminder and
    // replace it.
    records.Add(id, kReminderName);
}

void PostProcessLoader::LoadMenu() {
    engine().scenes().load(nextScene, zx::LoadMode::Single);
}

void PostProcessLoaderCash::handlers(zx::Handlers& h) {
    h("load", [this] { load(); });
}

void PostProcessLoaderCash::load() {
    if (post) post->LoadMenu();
}

}  // namespace game
