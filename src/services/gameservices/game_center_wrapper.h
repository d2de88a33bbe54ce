// The game's side of the platform's game services: the thirty achievements and two leaderboards
// by service id, the achievement unlocks the race reports, the platform's two screens, and the
// replacement of the local progress by a cloud save.
#pragma once

#include "core/save/progress.h"
#include "platform/scene/event.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct AchievementItem;

enum class AchievementType {
    CRUSHER,
    DESTROYER,
    TORNADO,
    STRONGMAN,
    VALIANT,
    UNSTOPPABLE,
    DECUMAN,
    ARCHIVERKILLER,
    COMPACTORKILLER,
    CHEWERKILLER,
    HARVESTERKILLER,
    ROADROLLER,
    BULLDOZER,
    EXTERMINATOR,
    MAGNAT,
    TYCOON,
    RICHMAN,
    EXPLORER,
    PRUDENT,
    MECHANIC,
    FLIPPER,
    SUPERSTAR,
    ENTHUSIAST,
    DONOTPRESS,
    PUSHER,
    PERFECTIONIST,
    VOLT,
    PROTECTOR,
    BOMBER,
    ROCKETEER,
};

/// The eight sections of a save kept in the cloud.
struct CloudProgress {
    Progress::Shop shop;
    Progress::Levels levels;
    Progress::Review review;
    Progress::Settings settings;
    Progress::GameEnergy energy;
    Progress::Notifications notifications;
    Progress::Achievements achievements;
    Progress::Missions missions;

    CloudProgress() = default;
    /// With `current`, a copy of the save as it is now.
    explicit CloudProgress(bool current);
};

class GameCenterWrapper {
public:
    static constexpr int achievementCount = 30;

    struct Achievement {
        AchievementType Type;
        std::string Id;
        int Value = 0;  ///< Threshold: 0, so any completed count unlocks.
    };

    /// The names by which the save's achievement records are matched, in `AchievementType` order.
    static const std::array<std::string_view, achievementCount>& names();

    /// Service ids: settings "gameServices.leaderboardHighscore", "gameServices.leaderboardKills"
    /// and "gameServices.achievements.NAME", with the game's own ids when unset.
    static std::string LEADERBOARD_HIGHSCORE();
    static std::string LEADERBOARD_KILLS();
    static const std::vector<Achievement>& achievements();

    static inline bool isInited = false;
    /// The answer of the start-up sign-in.
    static inline bool isLoggedIn = false;
    /// A save loaded from the cloud; nothing loads one on this platform.
    static inline std::optional<CloudProgress> loadedCloudProgress;
    static inline zx::Event<> OnAvailableSaveFound;

    /// Once per run: reads "GP_CONNENTED" (1 when missing) and, above 0, builds the id tables
    /// and tells the services what the achievements and boards are called.
    static void Init();

    /// Unlocks the platform achievement of a completed record.
    static void CheckAchievementForCompletion(const AchievementItem& achievementItem);
    static std::optional<AchievementType> GetAchievementTypeByName(std::string_view name);
    static void AchievementUpdate(AchievementType type, int currentValue);

    static void LeaderboardHighscoreSubmit(int newValue);
    static void LeaderboardKillsSubmit(int newValue);
    static void LeaderboardUIShow();
    static void AchievementsShow();

    /// Puts the eight sections of the loaded cloud save in place of the local ones.
    static void ReplaceLocalSaveFromCloud();
    static void SaveGameSave() {}

private:
    static void describe();
};

}  // namespace game
