// The garage catalogue: cars, gadgets, bombs, guns and slots in catalogue order.
#pragma once

#include "platform/scene/fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct ShopManager {
    static constexpr std::string_view assetName = "ShopManagerSettings";
    static constexpr std::string_view typeName = "ShopManager";

    struct Item {
        static constexpr std::string_view typeName = "Item";
        std::string name;  ///< The part's name in the save.
        int price = 0;
        bool isPremium = false;
        bool isAvailableForSale = true;
        void fields(zx::Fields& f) {
            f("name", name)("price", price)("isPremium", isPremium)("isAvailableForSale",
                                                                    isAvailableForSale);
        }
    };

    std::vector<Item> cars, gadgets, bombs, guns, slots;
    std::string startingCar, startingGun, startingBomb, startingGadget;

    static ShopManager& instance();
    /// Ordinal order of the names.
    static void SortByName(std::vector<Item>& list);
    /// Ascending prices.
    static void SortByPrice(std::vector<Item>& list);

    void fields(zx::Fields& f) {
        f("cars", cars)("gadgets", gadgets)("bombs", bombs)("guns", guns)("slots", slots)(
            "startingCar", startingCar)("startingGun", startingGun)("startingBomb", startingBomb)(
            "startingGadget", startingGadget);
    }
};

}  // namespace game
