// Which of the shop's cars the player drives, as the duel's pictures count them.
#pragma once

namespace game {

/// 1 + the current car's place among the shop's cars; 0 when it is not among them.
int duelCarNumber();

}  // namespace game
