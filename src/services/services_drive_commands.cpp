// The test driver's way into the service screens: the game-services lists, an achievement
// unlock and the rate-us request, as the level map's buttons and the race would make them.
#include "platform/device/drive.h"
#include "services/gameservices/game_center_wrapper.h"
#include "services/rating/rate_us_window.h"

#include <charconv>

namespace game {
namespace {

zx::DriveResult services(zx::Driver&, const std::vector<std::string>& args) {
    const std::string& what = args[0];
    if (what == "achievements") {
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
