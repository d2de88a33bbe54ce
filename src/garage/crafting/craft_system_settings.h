// Gadget crafting's settings: the crafting materials and chest rewards.
#pragma once

#include "platform/scene/fields.h"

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
};

}  // namespace game

ZX_ENUM_NAMES(game::CraftSystemSettings::ItemType, {"Shoes", 0}, {"Rope", 1}, {"Screw", 2},
              {"Wire", 3}, {"Metal", 4}, {"Mazut", 5}, {"Wrench", 6}, {"Battery", 7},
              {"Cogwheels", 8}, {"Bulb", 9}, {"Catalyst", 10}, {"Microchip", 11}, {"Fuel", 12},
              {"RubyOne", 13}, {"RubyTwo", 14}, {"RubyMore", 15});
