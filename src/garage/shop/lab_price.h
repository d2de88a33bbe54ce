// The ruby prices of the lab: the first price of a publisher catalogue bundle found by its exact
// name, and the names of the bundles of bombs, guns, car parts and cars.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

class LabPrice {
public:
    static constexpr int MaxUpgradeLevel = 3;

    /// "bomb2_purchase": the kind, the 1-based catalogue position and "_purchase".
    static std::string purchase(std::string_view kind, int position);
    /// "gun1_upgrade2": the upgrade to `level`.
    static std::string upgrade(std::string_view kind, int position, int level);
    /// "car1_armor3": `part` is "armor", "turbo" or "engine".
    static std::string carPart(int position, std::string_view part, int level);
    /// The level whose bundle a card prices: the next one, or the last at the maximum.
    static int pricedLevel(int level) { return level >= MaxUpgradeLevel ? level : level + 1; }

    /// The first price of the bundle; none when the catalogue, the bundle or its price is missing.
    static std::optional<int> price(std::string_view bundle);
    /// The first item of the bundle, which a purchase adds to the publisher inventory.
    static std::optional<int> item(std::string_view bundle);
};

}  // namespace game
