/*
 * Copies the publisher's inventory into the saved progress. SyncGame decides whether the data is
 * fit to use, passes each item to SetItemCount, and stores the ruby balance last. SetItemCount
 * works by catalogue name: fuel first, then the two fixed tables, then names of guns, bombs and
 * cars that are taken apart by partName. Fuel and material counts replace the saved ones, while
 * purchases are only switched on and upgrade levels only rise. A name that fits nothing changes
 * nothing.
 */
#include "services/publisher/gevo_inventory_sync.h"

#include "core/fuel/game_energy_logic.h"
#include "core/save/progress.h"
#include "platform/net/reachability.h"
#include "services/publisher/gevo.h"

#include <array>
#include <optional>
#include <string_view>

namespace game {

namespace {

using Material = CraftSystemSettings::ItemType;

// The names must match the catalogue exactly, case included.
constexpr std::array<std::pair<std::string_view, Material>, 12> materials{{
    {"craft_shoes", Material::Shoes},
    {"craft_rope", Material::Rope},
    {"craft_screw", Material::Screw},
    {"craft_wire", Material::Wire},
    {"craft_metal", Material::Metal},
    {"craft_mazut", Material::Mazut},
    {"craft_wrench", Material::Wrench},
    {"craft_battery", Material::Battery},
    {"craft_cogwheels", Material::Cogwheels},
    {"craft_bulb", Material::Bulb},
    {"craft_catalyst", Material::Catalyst},
    {"craft_microchip", Material::Microchip},
}};

// Catalogue name to the key in the saved gadgets. The two can differ, as "gadget_generator" and
// "Refiller" do, so neither can be derived from the other.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> gadgets{{
    {"gadget_magnet", "Magnet"},
    {"gadget_launcher", "MissileLauncher"},
    {"gadget_ram", "Ram"},
    {"gadget_recharger", "Recharger"},
    {"gadget_redbutton", "RedButton"},
    {"gadget_shield", "Shield"},
    {"gadget_shocker", "Shocker"},
    {"gadget_generator", "Refiller"},
}};

/// A catalogue name of a part: kind + number + "_" + what (+ level), as "gun2_upgrade3".
struct PartName {
    // Any digit from 0 to 9; the apply functions check it against the range of their kind.
    int number = 0;
    std::string what;  ///< "purchase", "upgrade", "armor", "turbo" or "engine".
    int level = 0;     ///< 0 for a purchase.
};

// Accepts exactly one character, so "" and "10" both give none.
std::optional<int> digit(std::string_view text) {
    if (text.size() != 1 || text[0] < '0' || text[0] > '9') return std::nullopt;
    return text[0] - '0';
}

// For "gun2_upgrade3" and kind "gun", "2_upgrade3" is left; the bar splits it into number 2 and
// "upgrade3", which gives level 3. "purchase" must match whole, and "car1_turbo10" is refused
// because its level has two digits.
std::optional<PartName> partName(std::string_view name, std::string_view kind) {
    if (!name.starts_with(kind)) return std::nullopt;
    name.remove_prefix(kind.size());
    const size_t bar = name.find('_');
    if (bar == std::string_view::npos) return std::nullopt;
    const std::optional<int> number = digit(name.substr(0, bar));
    if (!number) return std::nullopt;
    const std::string_view rest = name.substr(bar + 1);
    if (rest == "purchase") return PartName{*number, "purchase", 0};
    for (std::string_view what : {"upgrade", "armor", "turbo", "engine"})
        if (rest.starts_with(what))
            if (std::optional<int> level = digit(rest.substr(what.size())))
                return PartName{*number, std::string(what), *level};
    return std::nullopt;
}

// digit lets 0 to 9 through, but only levels 1 to 3 may reach the save.
bool levelInRange(int level) {
    return level >= 1 && level <= 3;
}

/// Entry `number` - 1 of a saved list, when the list has it.
template <class List>
auto* entry(List& list, int number) {
    // The lower bound is tested first, since number 0 would wrap to a huge index. The pointer
    // refers into the list itself, so writes through it change the save.
    return number >= 1 && size_t(number) <= list.list.size() ? &list.list[size_t(number - 1)]
                                                             : nullptr;
}

/// Guns 1 to 4 and bombs 1 to 7: purchases (from `firstBought` on) and upgrade levels.
void applyElement(Progress::Shop::CarElementList& list, const PartName& part, int last,
                  int firstBought) {
    if (part.number < 1 || part.number > last) return;
    Progress::Shop::CarElement* element = entry(list, part.number);
    if (!element) return;
    // Guns pass 1 as firstBought and bombs pass 2, so "bomb1_purchase" has no effect.
    if (part.what == "purchase" && part.number >= firstBought) element->IsBought = true;
    if (part.what == "upgrade" && levelInRange(part.level))
        element->LevelOfUpgrade = std::max(element->LevelOfUpgrade, part.level);
}

void applyCar(Progress::Shop::CarsList& cars, const PartName& part) {
    if (part.number < 1 || part.number > 3) return;
    Progress::Shop::CarShop* car = entry(cars, part.number);
    if (!car) return;
    if (part.what == "purchase" && part.number >= 2) car->IsBought = true;
    // A purchase carries level 0 and ends here.
    if (!levelInRange(part.level)) return;
    if (part.what == "armor") car->armorLevel = std::max(car->armorLevel, part.level);
    if (part.what == "turbo") car->turboLevel = std::max(car->turboLevel, part.level);
    if (part.what == "engine") car->engineLevel = std::max(car->engineLevel, part.level);
}

}  // namespace

void GevoInventorySync::SyncGame(const sdk::Inventory& inventory) {
    // A networkReachable function that has been set takes precedence over the platform's own
    // check.
    const bool online = networkReachable ? networkReachable() : zx::networkReachable();
    const sdk::PlayerDataHelper* data = sdk::Gevo::PlayerData();
    const sdk::Wallet* wallet = data && data->Wallet ? &*data->Wallet : nullptr;
    // The balance is read from the first currency, so the order of the wallet matters. No helper,
    // no wallet or an empty one all give 0.
    const int rubies =
        wallet && !wallet->currencies.empty() ? wallet->currencies.front().CurrentBalance() : 0;
    // A balance of 0 counts as no usable data and stops the whole sync, items included.
    if (!online || rubies == 0) return;
    for (const sdk::PlayerItem& item : inventory.Items()) SetItemCount(item.Name(), item.Amount());
    Progress::shop().currency = rubies;
}

void GevoInventorySync::SetItemCount(const std::string& item, int count) {
    Progress::Shop& shop = Progress::shop();
    // Both the saved record and the running energy logic are set, so that the two agree.
    if (item == "fuel") {
        Progress::gameEnergy().energy = count;
        GameEnergyLogic::instance().setEnergy(count);
        return;
    }
    for (const auto& [name, material] : materials)
        if (item == name) {
            // A known name ends the search even when the save has no record for it.
            if (Progress::Shop::CraftSystemItem* record = shop.CraftItems[material])
                record->count = count;
            return;
        }
    for (const auto& [name, gadget] : gadgets)
        if (item == name) {
            if (Progress::Shop::CarGadget* record = shop.carData.Gadgets[gadget]) {
                // Appearing in the inventory is enough; the count is not consulted for gadgets or
                // car parts.
                record->IsCrafting = false;
                record->IsReady = true;
                record->IsBought = true;
            }
            return;
        }
    if (std::optional<PartName> gun = partName(item, "gun"))
        return applyElement(shop.carData.Guns, *gun, 4, 1);
    if (std::optional<PartName> bomb = partName(item, "bomb"))
        return applyElement(shop.carData.Bombs, *bomb, 7, 2);
    if (std::optional<PartName> car = partName(item, "car")) applyCar(shop.carData.Cars, *car);
}

}  // namespace game
