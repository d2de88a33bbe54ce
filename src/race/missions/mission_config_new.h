// The timed missions' configuration: the waiting time between missions, the description of each
// kind of mission and the groups of missions, one group per band of progress on the map.
#pragma once

#include "platform/scene/fields.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct MissionConfigNew {
    static constexpr std::string_view assetName = "MissionConfigSettings_New";
    static constexpr std::string_view typeName = "MissionConfigNew";

    enum class MissionType {
        none = 0,
        KillEnemy = 1,
        DestroyObj = 2,
        ReachMeters = 3,
        CollectRuby = 4
    };

    struct Description {
        static constexpr std::string_view typeName = "Description";
        MissionType Type = MissionType::none;
        std::string DescriptionText;  ///< A text key or a text; "*" stands for the target.
        void fields(zx::Fields& f) { f("Type", Type)("DescriptionText", DescriptionText); }
    };

    struct Mission {
        static constexpr std::string_view typeName = "Mission";
        MissionType Type = MissionType::none;
        int CountToWin = 0;
        int Reward = 0;  ///< Rubies.
        void fields(zx::Fields& f) { f("Type", Type)("CountToWin", CountToWin)("Reward", Reward); }
    };

    struct Config {
        static constexpr std::string_view typeName = "Config";
        std::string Name;
        std::vector<Mission> MissionsList;
        void fields(zx::Fields& f) { f("Name", Name)("MissionsList", MissionsList); }
    };

    /// The number of groups the bands of progress need.
    static constexpr int kGroups = 8;

    int TimeIntoMissions = 2;  ///< Minutes from a reward to the next mission.
    std::vector<Description> Descriptions;
    std::vector<Config> config;

    static MissionConfigNew& instance();

    /// The saved mission, or an empty one (no kind, no target) when the saved group or entry is
    /// not in the configuration.
    const Mission& GetCurrentMisInfo() const;
    /// Whether the saved group and entry name a mission of the configuration.
    bool HasCurrentMission() const;
    /// The description of the saved mission's kind, or "" when none is configured.
    std::string GetCurrentMisDescription() const;

    /// The group of the band that the furthest level reached falls in: levels 1 to 5 of a pack in
    /// its first, 6 to 8 in its second, 9 in the next pack's first.
    static int groupFor(int maxLevelPlayed);
    /// The group to draw from for a band: that group, else the nearest one below it that holds
    /// missions, else the nearest above; -1 when no group holds any.
    int filledGroupFor(int maxLevelPlayed) const;
    /// Pack and level of the global level number `a` (1 based) for a mission race; a ninth
    /// level is played only once it is open, else the pack's first.
    static std::pair<int, int> levelOf(int a, bool ninthOpen);

    void fields(zx::Fields& f) {
        f("TimeIntoMissions", TimeIntoMissions)("Descriptions", Descriptions)("config", config);
    }
};

}  // namespace game

ZX_ENUM_NAMES(game::MissionConfigNew::MissionType, {"none", 0}, {"KillEnemy", 1}, {"DestroyObj", 2},
              {"ReachMeters", 3}, {"CollectRuby", 4});
