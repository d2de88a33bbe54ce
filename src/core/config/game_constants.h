// A few named constants of the game's earlier design; nothing reads them.
#pragma once

namespace game {

struct GameConstants {
    static constexpr const char* egypt_name = "egypt";
    static constexpr const char* pompei_name = "pompei";
    static constexpr const char* antarctica_name = "antarctica";
    static constexpr const char* transilvania_name = "transilvania";
    static constexpr int CARS_COUNT = 2;
    static constexpr int UPGRADES_COUNT = 6;
    static constexpr int UPGRADE_LEVEL_COUNT = 6;
    static constexpr int MAX_UPGRADES_LEVEL = 5;
    static constexpr int BoostersCount = 3;
    static constexpr int ACHIEVEMENTS_COUNT = 5;
};

}  // namespace game
