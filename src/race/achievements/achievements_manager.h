// The thin layer through which the game-services wrappers reach the platform: achievement
// unlocks and the achievements screen, and leaderboard scores.
#pragma once

#include "platform/scene/event.h"

#include <string>

namespace game {

class AchievementsManager {
public:
    static inline zx::Event<bool> OnGPConnected;
    static inline zx::Event<> OnAchievementsLoaded;
    bool isConnected = false;
    bool isAchsLoaded = false;

    static AchievementsManager& Instance();

    void ShowAchievements();
    /// Reports progress 100 for the achievement `id` and logs the platform's answer.
    void OpenAchievement(const std::string& id);
    void Connect() {}
    void ExitAccount() {}
    void ResetAllAchievements() {}
    void RegisterAchievement(const std::string&) {}
};

class ScoreManager {
public:
    static inline zx::Event<bool> OnConnection;

    static ScoreManager& Instance();
    static bool Init() {
        Instance();
        return true;
    }

    void ShowLeaderBoardsUI() {}
    /// Hands a score to the platform's board `id`.
    void SubmitScore(const std::string& id, int score);
    void SubmitDistance(const std::string&, int) {}
    void ResetScore(const std::string&) {}
    void ResetDistance(const std::string&) {}
};

}  // namespace game
