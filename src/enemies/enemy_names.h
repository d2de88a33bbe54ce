// The fixed names of the game's enemies: each is the enemy's object and template name, the key
// of its settings asset and, by its place in the table, a kill counter of the saved game.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game::EnemyNames {

/// The order is stored in saved games: never reorder, only append.
inline constexpr std::array<std::string_view, 25> kNames = {
    "enemy_04_smarty",      "enemy_02_oldMatt",         "enemy_07_BuritoCar_ketchup",
    "BOS_05_Airship",       "miniBOS_06_omNomNom",      "miniBOS_03_archiver",
    "enemy_05_bombCar",     "enemy_08_stinger",         "enemy_10_Copter",
    "BOS_01_Driller",       "enemy_01_gator",           "enemy_07_BuritoCar_mustard",
    "enemy_09_bigFoot",     "miniBOS_04_chewer",        "miniBOS_02_compactor",
    "BOS_02_Saw",           "enemy_06_spike",           "enemy_07_BuritoCar_wasbi",
    "miniBOS_01_harvester", "enemy_05_mineCar",         "BOS_04_theTwins",
    "enemy_03_schoolBus",   "enemy_07_BuritoCar_chili", "miniBOS_05_tank",
    "BOS_03_Mammoth"};

/// The race boss records its own kills in its mini game.
inline constexpr int kRaceBoss = 4;

/// The first name, in table order, that `objectName` contains (copies carry suffixes), skipping
/// `except`; none when it contains no name.
std::optional<int> indexOf(std::string_view objectName, int except = -1);
/// The table's name, or empty outside it.
std::string_view nameOf(int index);

}  // namespace game::EnemyNames
