// The test driver's way into the services: every service that can reach the network started as
// the game starts it, the game-services lists, an achievement unlock and the rate-us request, as
// the level map's buttons and the race would make them.
#include "platform/device/drive.h"
#include "services/adverts/advert_wrapper.h"
#include "services/analytics/analytics_manager.h"
#include "services/gameservices/game_center_wrapper.h"
#include "services/promotion/config_results_cross.h"
#include "services/promotion/plugin_andoid_cross_promo.h"
#include "services/promotion/promo_documents.h"
#include "services/rating/rate_us_window.h"
#include "services/social/zbx3_score.h"

#include <charconv>

namespace game {
namespace {

/// What the start-up does with the services, and a score posted and asked for as a race end and
/// the map would.
void startAll() {
    AdvertWrapper::instance().Init();
    PluginAndoidCrossPromo::Instance().Init(promoDocumentAddress(kVideosPath),
                                            promoDocumentAddress(kVideoWeightsPath));
    ConfigResultsCross::instance().Enable();
    GameCenterWrapper::Init();
    AnalyticsManager::StartSession();
    ZBX3Score::instance().PostScore(1234, 7);
    ZBX3Score::instance().GetScore("1234");
}

zx::DriveResult services(zx::Driver&, const std::vector<std::string>& args) {
    const std::string& what = args[0];
    if (what == "start") {
        startAll();
    } else if (what == "achievements") {
        GameCenterWrapper::AchievementsShow();
    } else if (what == "leaderboards") {
        GameCenterWrapper::LeaderboardUIShow();
    } else if (what == "rate") {
        RateUsManager::TryToRate(true);
    } else if (what == "unlock" && args.size() == 2) {
        GameCenterWrapper::Init();
        const std::optional<AchievementType> type =
            GameCenterWrapper::GetAchievementTypeByName(args[1]);
        if (!type) return zx::DriveResult::fail("no achievement named " + args[1]);
        GameCenterWrapper::AchievementUpdate(*type, 1);
    } else if (what == "score" && args.size() == 2) {
        int value = 0;
        const std::string& text = args[1];
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size())
            return zx::DriveResult::fail("not a whole number: " + text);
        GameCenterWrapper::LeaderboardHighscoreSubmit(value);
    } else {
        return zx::DriveResult::fail(
            "expected achievements, leaderboards, rate, unlock NAME or "
            "score VALUE");
    }
    return {};
}

const zx::DriveCommand servicesCommand{"services", "services WHAT [ARGUMENT]", 1, 2, &services};

}  // namespace
}  // namespace game
