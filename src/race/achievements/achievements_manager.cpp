/*
 * Passes achievement and score calls from two singletons, each created on first use, to the
 * GameServices object current at the moment of the call.
 */
#include "race/achievements/achievements_manager.h"

#include "platform/device/log.h"
#include "services/gameservices/game_services.h"

namespace game {

AchievementsManager& AchievementsManager::Instance() {
    static AchievementsManager instance;
    return instance;
}

void AchievementsManager::ShowAchievements() {
    GameServices::current().showAchievements();
}

void AchievementsManager::OpenAchievement(const std::string& id) {
    // The id is captured by value, so the log line does not depend on the caller's string however
    // late the answer comes.
    GameServices::current().reportProgress(id, 100, [id](bool result) {
        zx::log::info("achievement open ---> id: {} res: {}", id, result ? "True" : "False");
    });
}

ScoreManager& ScoreManager::Instance() {
    static ScoreManager instance;
    return instance;
}

void ScoreManager::SubmitScore(const std::string& id, int score) {
    GameServices::current().submitScore(id, score);
}

}  // namespace game
