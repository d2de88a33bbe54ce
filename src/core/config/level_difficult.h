// The race difficulties the player chooses between.
#pragma once

#include "platform/scene/fields.h"

namespace game {

enum class LevelDifficult { Easy = 0, Hard = 1, Hightmare = 2, none = 3 };

}  // namespace game

ZX_ENUM_NAMES(game::LevelDifficult, {"Easy", 0}, {"Hard", 1}, {"Hightmare", 2}, {"none", 3});
