/*
 * Loads the older garage's price tables and tests the current car against them for something its
 * owner can pay for in rubies. Gadgets are tried first, then the upgrade lines, and the first
 * affordable one ends the search.
 */
#include "garage/legacy/shop_settings.h"

#include "core/save/progress.h"
#include "garage/shop/shop_data.h"

namespace game {

const std::vector<int>& ShopSettings::ShopData::line(int i) const {
    switch (i) {
        case 0:
            return health;
        case 1:
            return turbo;
        case 2:
            return wheels;
        case 3:
            return engine;
        default:
            return weapons;
    }
}

ShopSettings::ShopData ShopSettings::GetShopData() {
    return readShopData<ShopData>();
}

bool olderGarageHasAffordable() {
    Progress::Shop& shop = Progress::shop();
    const Progress::Shop::CarInfo* car = shop.Car();
    if (!car) return false;
    const ShopSettings::ShopData data = ShopSettings::GetShopData();
    const int rubies = shop.currency;
    for (size_t i = 0; i < data.gadgetsPrices.size(); ++i) {
        const bool bought = i < car->boughtGadgets.size() && car->boughtGadgets[i];
        if (!bought && data.gadgetsPrices[i] <= rubies) return true;
    }
    const int levels[] = {car->healthActLev, car->engineActLev, car->turboActLev, car->wheelsActLev,
                          car->weaponActLev};
    const int lines[] = {0, 3, 1, 2, 4};
    for (int k = 0; k < 5; ++k) {
        const std::vector<int>& prices = data.line(lines[k]);
        // A line at level 2 is tested against prices[3]; at level 5 of a six-entry table next is
        // 6, so the line is skipped.
        const int next = levels[k] + 1;
        if (next >= 0 && next < int(prices.size()) && prices[size_t(next)] <= rubies) return true;
    }
    return false;
}

}  // namespace game
