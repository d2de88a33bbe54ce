// Gadget crafting's settings: the crafting materials, chest rewards and the gadget recipes.
#pragma once

#include "platform/scene/fields.h"

#include <string>
#include <vector>

namespace game {

struct CraftSystemSettings {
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
