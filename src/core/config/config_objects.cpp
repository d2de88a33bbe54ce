/*
 * Gives the configuration classes their shared instances through configInstance, which loads each
 * on its first call, and sorts shop items in place. References from instance() must not be used
 * after engine shutdown, when the objects are freed.
 */
#include "core/config/config_object.h"
#include "core/config/level_difficulty_settings.h"
#include "core/config/physics_settings.h"
#include "core/config/price_config.h"
#include "core/config/shop_manager.h"

#include <algorithm>

namespace game {

PriceConfig& PriceConfig::instance() {
    return configInstance<PriceConfig>();
}
ShopManager& ShopManager::instance() {
    return configInstance<ShopManager>();
}
PhysicsSettings& PhysicsSettings::instance() {
    return configInstance<PhysicsSettings>();
}
LevelDifficultySettings& LevelDifficultySettings::instance() {
    return configInstance<LevelDifficultySettings>();
}

void ShopManager::SortByName(std::vector<Item>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const Item& a, const Item& b) { return a.name < b.name; });
}

// Equal prices keep their order, so sorting by name first orders each price group by name: a 100,
// b 50, c 100 becomes b, a, c.
void ShopManager::SortByPrice(std::vector<Item>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const Item& a, const Item& b) { return a.price < b.price; });
}

}  // namespace game
