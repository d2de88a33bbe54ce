// What an enemy bullet does to the player's car besides its damage: nothing more, slow it, or
// fill its debuff meter toward the boss duel.
#pragma once

#include "platform/scene/fields.h"

namespace game {

enum class BulletType { Basic = 0, Slow = 1, Debuff = 2 };

}  // namespace game

ZX_ENUM_NAMES(game::BulletType, {"Basic", 0}, {"Slow", 1}, {"Debuff", 2});
