// The saved flags of the three arenas, by arena number.
#pragma once

#include "core/save/progress.h"

namespace game::arena {

inline constexpr int kArenas = 3;

inline bool valid(int arena) {
    return arena >= 1 && arena <= kArenas;
}

/// The arena has been won at least once (`arena1fin` to `arena3fin`); `arena` must be valid.
inline bool& finished(int arena) {
    save::Shop& shop = Progress::shop();
    return arena == 1 ? shop.arena1fin : arena == 2 ? shop.arena2fin : shop.arena3fin;
}

/// The briefing has shown the arena's reward (`arena1Show` to `arena3Show`).
inline bool& rewardShown(int arena) {
    save::Shop& shop = Progress::shop();
    return arena == 1 ? shop.arena1Show : arena == 2 ? shop.arena2Show : shop.arena3Show;
}

}  // namespace game::arena
