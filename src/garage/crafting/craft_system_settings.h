// Gadget crafting's settings: the crafting materials, chest rewards and the gadget recipes.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/fields.h"

#include <string>
#include <vector>

namespace game {

/// The lab's recipe store; its types are shared by the save, the reward games and the publisher
/// configuration.
class CraftSystemSettings : public zx::Component {
public:
    /// Materials 0 to 11 are counted in the save; 12 to 15 are chest rewards only.
    enum class ItemType {
        Shoes = 0,
        Rope = 1,
        Screw = 2,
        Wire = 3,
        Metal = 4,
        Mazut = 5,
        Wrench = 6,
        Battery = 7,
        Cogwheels = 8,
        Bulb = 9,
        Catalyst = 10,
        Microchip = 11,
        Fuel = 12,
        RubyOne = 13,
        RubyTwo = 14,
        RubyMore = 15,
    };

    /// One ingredient of a recipe.
    struct ItemPack {
        static constexpr std::string_view typeName = "ItemPack";
        ItemType type = ItemType::Shoes;
        int count = 0;
        void fields(zx::Fields& f);
    };

    /// One gadget's recipe; a material may come in several packs, and the needs add up.
    struct BluePrint {
        static constexpr std::string_view typeName = "BluePrint";
        std::string gadgetName;
        float craftTime = 0;  ///< Seconds.
        std::vector<ItemPack> packs;
        void fields(zx::Fields& f) {
            f("gadgetName", gadgetName)("craftTime", craftTime)("packs", packs);
        }
    };

    std::vector<BluePrint> bluePrints;
    /// Seconds that one rewarded video takes off a running craft; set again at every craft start.
    float minusTimeForAdvert = 0;
    ItemType reward = ItemType::Shoes;  ///< Kept for the scenes; nothing reads it.
    float probability = 0;              ///< Kept for the scenes; nothing reads it.

    void fields(zx::Fields& f) override;
    /// Takes the publisher's recipes in place of the scene's when there are any.
    void awake() override;
};

}  // namespace game

ZX_ENUM_NAMES(game::CraftSystemSettings::ItemType, {"Shoes", 0}, {"Rope", 1}, {"Screw", 2},
              {"Wire", 3}, {"Metal", 4}, {"Mazut", 5}, {"Wrench", 6}, {"Battery", 7},
              {"Cogwheels", 8}, {"Bulb", 9}, {"Catalyst", 10}, {"Microchip", 11}, {"Fuel", 12},
              {"RubyOne", 13}, {"RubyTwo", 14}, {"RubyMore", 15});

/// After the names of the materials, which the listing writes.
inline void game::CraftSystemSettings::ItemPack::fields(zx::Fields& f) {
    f("type", type)("count", count);
}
