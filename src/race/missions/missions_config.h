// The missions configuration: the mission packs of the levels, from which a new save takes its
// mission grades.
#pragma once

#include "platform/scene/fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct MissionsConfig {
    static constexpr std::string_view assetName = "MissionsConfigSettings";
    static constexpr std::string_view typeName = "MissionsConfig";

    struct LevelMissionsPack {
        static constexpr std::string_view typeName = "LevelMissionsPack";
        std::string LevelName;
        void fields(zx::Fields& f) { f("LevelName", LevelName); }
    };

    std::vector<LevelMissionsPack> Levels;

    static MissionsConfig& instance();
    void fields(zx::Fields& f) { f("Levels", Levels); }
};

}  // namespace game
