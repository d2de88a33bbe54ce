// The timed missions' configuration: the kinds of mission a timed mission can be.
#pragma once

#include "platform/scene/fields.h"

namespace game {

struct MissionConfigNew {
    enum class MissionType {
        none = 0,
        KillEnemy = 1,
        DestroyObj = 2,
        ReachMeters = 3,
        CollectRuby = 4
    };
};

}  // namespace game

ZX_ENUM_NAMES(game::MissionConfigNew::MissionType, {"none", 0}, {"KillEnemy", 1}, {"DestroyObj", 2},
              {"ReachMeters", 3}, {"CollectRuby", 4});
