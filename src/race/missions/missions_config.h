// The missions configuration: the difficulty health percents of the player's car, the enemy
// weakening and damage numbers, the mission packs of the levels and the achievement table.
#pragma once

#include "platform/scene/fields.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct MissionsConfig {
    static constexpr std::string_view assetName = "MissionsConfigSettings";
    static constexpr std::string_view typeName = "MissionsConfig";

    enum class MissionType {
        MakeBackFlips = 0,
        MakeFrontFlips,
        CollectRubies,
        CollectNitros,
        CollectBombs,
        CollectHeals,
        CollectBoxes,
        DestroyGator,
        DestroyOldMatt,
        DestroySchoolBus,
        DestroySmarty,
        DestroyMineCar,
        DestroyBombCar,
        DestroySpike,
        DestroyKetchup,
        DestroyMustard,
        DestroyWasbi,
        DestroyChili,
        DestroyStinger,
        DestroyBigFoot,
        DestroyCopter,
        DestroyHarvester,
        DestroyCompactor,
        DestroyArchiver,
        DestroyChewer,
        DestroyTank,
        DestroyDriller,
        DestroySaw,
        DestroyMammoth,
        DestroyTwins,
        DestroyZeppelin,
        DestroyOmnomnom,
        DestroyAnyEnemies,
        DestroyBoxes,
        DestroyBarrels,
        BeSecondsInAir,
        DamageEnemiesWithSkills,
        GetLessThanDamage,
        CompleteLevelInSeconds
    };

    struct Mission {
        static constexpr std::string_view typeName = "Mission";
        std::string Description;
        MissionType Type = MissionType::MakeBackFlips;
        void fields(zx::Fields& f) { f("Description", Description)("Type", Type); }
    };

    struct RealMission {
        static constexpr std::string_view typeName = "RealMission";
        MissionType Type = MissionType::MakeBackFlips;
        int Value = 0;  ///< The count needed.
        int RewardRubies = 0;
        int RewardXP = 0;
        void fields(zx::Fields& f) {
            f("Type", Type)("Value", Value)("RewardRubies", RewardRubies)("RewardXP", RewardXP);
        }
    };

    struct LevelMissionsPack {
        static constexpr std::string_view typeName = "LevelMissionsPack";
        LevelMissionsPack() = default;
        LevelMissionsPack(std::string levelName) : LevelName(std::move(levelName)) {}
        std::string LevelName;
        std::vector<RealMission> Missions;
        void fields(zx::Fields& f) { f("LevelName", LevelName)("Missions", Missions); }
    };

    /// The player car's health multipliers on Hard and Nightmare for one level or group of levels.
    struct PersetHeathForLevels {
        static constexpr std::string_view typeName = "PersetHeathForLevels";
        std::string NameLevel;
        float HardHealthPercent = 1.25f;
        float NightmareHealthPercent = 1.5f;
        void fields(zx::Fields& f) {
            f("NameLevel", NameLevel)("HardHealthPercent", HardHealthPercent)(
                "NightmareHealthPercent", NightmareHealthPercent);
        }
    };

    struct Achievements {
        static constexpr std::string_view typeName = "Achievements";
        struct AchievementValue {
            static constexpr std::string_view typeName = "AchievementValue";
            std::string name, fullName, description;  ///< The description may hold "{X}".
            float value = 0;                          ///< The count needed.
            int reward = 0;                           ///< Rubies.
            void fields(zx::Fields& f) {
                f("name", name)("fullName", fullName)("description", description)("value", value)(
                    "reward", reward);
            }
        };
        std::vector<AchievementValue> achievementsList;
        void fields(zx::Fields& f) { f("achievementsList", achievementsList); }
    };

    std::vector<Mission> MissionTemplates;
    std::vector<LevelMissionsPack> Levels;
    /// Entries 0 to 2 serve pack 1 levels 1 to 3, entry 3 every other level.
    std::vector<PersetHeathForLevels> Percent;
    int ReviveMultiplier = 50;
    float AiDamageDebuff = 0.1f;  ///< Bite damage factor of an enemy the streamer weakens.
    float AiHealthDebuff = 0.1f;  ///< Maximum health factor of that enemy.
    int damageBulletC = 0;        ///< Copter bullet, percent of the player car's maximum health.
    int damageRocketC = 0;        ///< Copter rocket, same unit.
    int damegeRocketZ = 0;        ///< Airship bomb, same unit.
    Achievements achievements;

    /// Loaded on first use; the achievement table is then matched to the save's records.
    static MissionsConfig& instance();

    /// The Hard and Nightmare health multipliers for a level; the built-in 1.25 and 1.5 when the
    /// list has no entry for it.
    const PersetHeathForLevels& healthPercents(int pack, int level) const;

    /// Brings the achievement table in line with the save's achievement section: an entry for
    /// every member, none for a name that is not one.
    void SetupAchievements();

    void fields(zx::Fields& f) {
        f("MissionTemplates", MissionTemplates)("Levels", Levels)("Percent", Percent)(
            "ReviveMultiplier", ReviveMultiplier)("AiDamageDebuff", AiDamageDebuff)(
            "AiHealthDebuff", AiHealthDebuff)("damageBulletC", damageBulletC)(
            "damageRocketC", damageRocketC)("damegeRocketZ", damegeRocketZ)("achievements",
                                                                            achievements);
    }
};

}  // namespace game

ZX_ENUM_NAMES(game::MissionsConfig::MissionType, {"MakeBackFlips", 0}, {"MakeFrontFlips", 1},
              {"CollectRubies", 2}, {"CollectNitros", 3}, {"CollectBombs", 4}, {"CollectHeals", 5},
              {"CollectBoxes", 6}, {"DestroyGator", 7}, {"DestroyOldMatt", 8},
              {"DestroySchoolBus", 9}, {"DestroySmarty", 10}, {"DestroyMineCar", 11},
              {"DestroyBombCar", 12}, {"DestroySpike", 13}, {"DestroyKetchup", 14},
              {"DestroyMustard", 15}, {"DestroyWasbi", 16}, {"DestroyChili", 17},
              {"DestroyStinger", 18}, {"DestroyBigFoot", 19}, {"DestroyCopter", 20},
              {"DestroyHarvester", 21}, {"DestroyCompactor", 22}, {"DestroyArchiver", 23},
              {"DestroyChewer", 24}, {"DestroyTank", 25}, {"DestroyDriller", 26},
              {"DestroySaw", 27}, {"DestroyMammoth", 28}, {"DestroyTwins", 29},
              {"DestroyZeppelin", 30}, {"DestroyOmnomnom", 31}, {"DestroyAnyEnemies", 32},
              {"DestroyBoxes", 33}, {"DestroyBarrels", 34}, {"BeSecondsInAir", 35},
              {"DamageEnemiesWithSkills", 36}, {"GetLessThanDamage", 37},
              {"CompleteLevelInSeconds", 38});
