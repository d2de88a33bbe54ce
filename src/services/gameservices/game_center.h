// The older achievement tracker: counters of the save with thresholds, each reaching its
// platform achievement. Of its counters only the flips are still fed, by the race.
#pragma once

#include <string>
#include <vector>

namespace game {

class GameCenter {
public:
    enum class Ach {
        CRUSHER,
        DESTROYER,
        TORNADO,
        STRONGMAN,
        VALIANT,
        UNSTOPPABLE,
        DECUMAN,
        ROADROLLER,
        BULLDOZER,
        EXTERMINATOR,
        MAGNAT,
        TYCOON,
        RICHMAN,
        EXPLORER,
        PRUDENT,
        MECHANIC1,
        MECHANIC2,
        MECHANIC3,
        NIMBLE,
        FLIPPER,
        ACE,
        SPRINTER,
        DRIVER,
        MARATHONER,
        IMPREGNABLE,
        TIMEKILLER,
    };

    struct Achievement {
        Ach Name;
        int Value;  ///< The count that unlocks it.
        std::string Id_android, Id_ios;
    };

    static inline bool isInited = false;

    /// The leaderboard of the old high scores; the same board as the ruby record.
    static std::string LEADERBOARD_HIGHSCORES_ID();
    static const std::vector<Achievement>& achievements();

    static void Init();
    static void ShowAchievements();
    static void ShowLeaderBoards();
    static void SubmitScore(int score);
    static void ResetAllAchievements();
    static void ResetAllLeaderboards();
    /// Unlocks `ach` when `Value` has reached its threshold.
    static void CheckAchievement(Ach ach, int Value);

    // Counters of the save, each followed by the checks of its achievements.
    static void OnObstacleDestroy();
    static void OnBossDestroy(int bossNumber);
    static void OnDestroyEnemy();
    static void OnRubiesEarned(int toAdd);
    static void OnBoxCollect();
    static void OnUseBooster();
    static void OnPurchaseUpgrade();
    static void OnFlip();
    static void OnSpendFuel(int amount);
    static void OnStartLevel();
    static void CheckTimeKiller();
    static void CheckAllAchievements() {}

private:
    static void checkAll(std::initializer_list<Ach> list, int value);
};

}  // namespace game
