// The slot machine's spin timer: when the free spin's wait began.
#pragma once

namespace game {

class TimerForSpins {
public:
    /// Starts the wait now: the spin stamp, its check flag and the time of the last check.
    void CraftItem();
};

}  // namespace game
