// The achievement section of the save: thirty achievement records and the game-services counters.
#pragma once

#include "race/achievements/achievement_item.h"

#include <string>
#include <string_view>
#include <vector>

namespace game::save {

struct Achievements {
    static constexpr std::string_view typeName = "Achievements";

    AchievementItem Crusher{"Crusher"}, Destroyer{"Destroyer"}, Tornado{"Tornado"},
        Strongman{"Strongman"}, Valiant{"Valiant"}, Unstoppable{"Unstoppable"}, Decuman{"Decuman"},
        ArchiverKiller{"ArchiverKiller"}, CompactorKiller{"CompactorKiller"},
        ChewerKiller{"ChewerKiller"}, HarvesterKiller{"HarvesterKiller"}, RoadRoller{"RoadRoller"},
        Bulldozer{"Bulldozer"}, Exterminator{"Exterminator"}, Magnat{"Magnat"}, Tycoon{"Tycoon"},
        Richman{"Richman"}, Explorer{"Explorer"}, Prudent{"Prudent"}, Mechanic{"Mechanic"},
        Flipper{"Flipper"}, SuperStar{"SuperStar"}, Enthusiast{"Enthusiast"},
        Donotpress{"Donotpress"}, Pusher{"Pusher"}, Perfectionist{"Perfectionist"}, Volt{"Volt"},
        Protector{"Protector"}, Bomber{"Bomber"}, Rocketeer{"Rocketeer"};
    int obstaclesDestroyed = 0;
    std::vector<int> bossesDestroyed = std::vector<int>(4);
    int enemiesDestroyed = 0;
    int earnedRubies = 0;
    int usedBoosters = 0;
    int flipsDone = 0;
    int fuelSpend = 0;
    int levelStarts = 0;
    int rubiesHighscore = 0;
    int killsHighscore = 0;
    std::vector<std::string> daysInGame;  ///< Day stamps.

    /// The thirty records in their stored order.
    std::vector<AchievementItem*> items();

    int getTotalDaysInGame();
    /// Box tickets taken over all levels.
    int collectedBoxes();
    /// Upgrades and gadgets bought for the older garage's first car.
    int purchasedUpgrades();

    void fields(zx::Fields& f);
};

/// Six counters of an older achievement layer; no section holds them.
struct AchievementsProgress {
    int destroyerValue = 0, mechanicValue = 0, angelValue = 0, acrobatValue = 0, tycoonValue = 0,
        driverValue = 0;
    void fields(zx::Fields& f) {
        f("destroyerValue", destroyerValue)("mechanicValue", mechanicValue)(
            "angelValue", angelValue)("acrobatValue", acrobatValue)("tycoonValue", tycoonValue)(
            "driverValue", driverValue);
    }
};

}  // namespace game::save
