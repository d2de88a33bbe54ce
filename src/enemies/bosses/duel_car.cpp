/*
 * Looks up the current car's name in the shop's list; an unset or unlisted name gives 0.
 */
#include "enemies/bosses/duel_car.h"

#include "core/config/shop_manager.h"
#include "core/save/progress.h"

namespace game {

int duelCarNumber() {
    const auto& name = Progress::shop().carData.CurrentCarName;
    if (!name) return 0;
    const auto& cars = ShopManager::instance().cars;
    for (size_t i = 0; i < cars.size(); ++i)
        if (cars[i].name == *name) return int(i) + 1;
    return 0;
}

}  // namespace game
