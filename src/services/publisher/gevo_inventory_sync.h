// Copies the publisher's inventory and wallet into the save: owned parts, upgrade levels,
// materials, fuel and rubies. Levels only rise, and nothing is ever marked unowned.
#pragma once

#include <functional>
#include <string>

namespace game {

namespace sdk {
class Inventory;
}

class GevoInventorySync {
public:
    /// Whether the device can reach the publisher; the platform's answer unless replaced (tests).
    static inline std::function<bool()> networkReachable;

    /// Applies every item of `inventory`, then the wallet's rubies; nothing at all without a
    /// network or while the publisher's ruby balance is 0.
    void SyncGame(const sdk::Inventory& inventory);
    /// Applies one publisher item by its catalogue name; `count` matters for fuel and materials.
    void SetItemCount(const std::string& item, int count);
    void StartSync() {}

private:
    static void CheckOnLevel(int& levelItem, int needLevel) {
        if (needLevel > levelItem) levelItem = needLevel;
    }
};

}  // namespace game
