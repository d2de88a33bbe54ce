// The older garage's price tables in "shopData": five upgrade lines of six prices (the price of
// reaching level i is entry i), the five gadgets and the three boosters.
#pragma once

#include "platform/scene/fields.h"

#include <optional>
#include <vector>

namespace game {

struct ShopSettings {
    struct ShopData {
        static constexpr std::string_view typeName = "ShopData";
        std::vector<int> health = std::vector<int>(6), turbo = std::vector<int>(6),
                         wheels = std::vector<int>(6), engine = std::vector<int>(6),
                         weapons = std::vector<int>(6);
        std::vector<int> gadgetsPrices = std::vector<int>(5);
        std::vector<int> boostersPrices = std::vector<int>(3), boostersValue = std::vector<int>(3);

        void fields(zx::Fields& f) {
            f("health", health)("turbo", turbo)("wheels", wheels)("engine", engine)(
                "weapons", weapons)("gadgetsPrices", gadgetsPrices)(
                "boostersPrices", boostersPrices)("boostersValue", boostersValue);
        }
        /// The price table of upgrade line 0 to 4 (armour, turbo, wheels, engine, bombs).
        const std::vector<int>& line(int i) const;
    };

    /// Reads "shopData" anew on every call.
    static ShopData GetShopData();
};

/// Something of the older garage that the current car can take for the rubies there are: an
/// unbought gadget, or the next level of an upgrade line.
bool olderGarageHasAffordable();

}  // namespace game
