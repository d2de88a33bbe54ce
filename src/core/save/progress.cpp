/*
 * Holds the operations that span several sections of the save: repairing loaded numbers, first-run
 * set-up, level progression and reset. After a load, CheckForFirstSetup first clamps the numbers
 * and then fills the sections that need their starting content. The set-up adds to lists, so it
 * must run only on sections that are still fresh. Code elsewhere changes the sections in place
 * through the static getters.
 */
#include "core/save/progress.h"

#include "core/config/shop_manager.h"
#include "core/util/date_time.h"
#include "platform/device/log.h"
#include "platform/input/input.h"
#include "platform/scene/registry.h"
#include "race/missions/missions_config.h"
#include "services/publisher/gevo.h"

#include <fmt/format.h>

#include <algorithm>

ZX_COMPONENT_NAMED(game::Progress, "Progress", Progress);

namespace game {

namespace {
constexpr int kLevelsPerPack = 9;
constexpr int kLastPack = 4;
constexpr int kSlotsPerCar = 4;
constexpr int kMaterialTypes = 12;  // Shoes 0 .. Microchip 11
// No balance grows this large in play. A stored one above it is read as this, so that a reward
// added to it cannot wrap past the largest whole number into a debt, and fuel stays exact in the
// meter's float.
constexpr int kMostOfABalance = 1'000'000'000;
// The level records are indexed by pack 0..5 and level 0..10, as a fresh save holds them; an
// active level outside them would make the records grow to reach it.
constexpr int kLastRecordPack = 5;
constexpr int kLastRecordLevel = 10;
// The furthest level number that a race on those records can count as played.
constexpr int kFurthestPlayed = (kLastRecordPack - 1) * kLevelsPerPack + kLastRecordLevel;

/// Brings `value` into [low, high] with a warning naming its save path.
void clampStored(std::string_view path, int& value, int low, int high, int readAs) {
    // The replacement is given apart from the bounds because it need not be the nearest one: an
    // active pack of 9 is read as 1, not as 5.
    if (value >= low && value <= high) return;
    zx::log::warn("The saved {} was {}; it is read as {}", path, value, readAs);
    value = readAs;
}

// Both callbacks hold the section by reference, so a SaveMember must not outlive the Progress
// object it came from. The second one puts the section back to its default state.
template <class S>
SaveMember member(std::string_view name, S& section) {
    return SaveMember{name, "Progress", S::typeName,
                      [&section](zx::Fields& f) { section.fields(f); },
                      [&section] { section = S(); }};
}
}  // namespace

// For the level section this gives "Progress+Levels+p_levels". Changing the member name or the
// section's typeName changes the key.
std::string SaveMember::key() const {
    return std::string(owner) + "+" + std::string(typeName) + "+" + std::string(name);
}

// CheckForFirstSetup asks for load states by these same names, so a renamed member must be renamed
// there as well.
std::vector<SaveMember> Progress::members() {
    return {member("p_shop", p_shop),
            member("p_levels", p_levels),
            member("p_review", p_review),
            member("p_settings", p_settings),
            member("p_energy", p_energy),
            member("p_notifications", p_notifications),
            member("p_achievements", p_achievements),
            member("p_missions", p_missions)};
}

// These names are not the member names without their prefix: p_energy appears as "gameEnergy",
// which the paths in balances() also use.
void Progress::sections(zx::Fields& f) {
    f("shop", p_shop)("levels", p_levels)("review", p_review)("settings", p_settings)(
        "gameEnergy", p_energy)("notifications", p_notifications)("achievements", p_achievements)(
        "missions", p_missions);
}

// The migration is tried at each access, and the save is written only when it reports a change. A
// shop put in by setShop is thus migrated at the next call.
Progress::Shop& Progress::shop() {
    Progress& p = GetInstance();
    if (p.p_shop.migrate()) Save();
    return p.p_shop;
}

// The pointers lead into the live sections, so writing through them changes the progress itself.
// Use the list at once: adding a craft item can move the counts that its last entries point to.
std::vector<Progress::Balance> Progress::balances() {
    Shop& s = shop();
    std::vector<Balance> out = {{"shop.currency", &s.currency},
                                {"shop.spins", &s.spins},
                                {"shop.XP", &s.XP},
                                {"shop.turboBoost", &s.turboBoost},
                                {"shop.healthBost", &s.healthBost},
                                {"shop.restoreBoost", &s.restoreBoost},
                                {"shop.bombs", &s.bombs},
                                {"shop.hamsters", &s.hamsters},
                                {"shop.rewive", &s.rewive},
                                {"levels.tickets", &levels().tickets},
                                {"gameEnergy.energy", &gameEnergy().energy}};
    for (size_t i = 0; i < s.CraftItems.list.size(); ++i)
        out.push_back(
            {fmt::format("shop.CraftItems.list.{}.count", i), &s.CraftItems.list[i].count});
    return out;
}

// A balance of -5 becomes 0 and one of two billion becomes one billion. This has to come before
// anything indexes records by the stored numbers.
void Progress::clampStoredValues() {
    for (const Balance& b : balances())
        clampStored(b.path, *b.value, 0, kMostOfABalance, *b.value < 0 ? 0 : kMostOfABalance);
    Shop& s = shop();
    // With three cars the index may be 0 to 2. With none, the max keeps the upper bound at 0
    // instead of -1.
    clampStored("shop.activeCar", s.activeCar, 0, std::max(1, int(s.Cars.size())) - 1, 0);
    Levels& l = levels();
    clampStored("levels.active_pack", l.active_pack, 0, kLastRecordPack, 1);
    clampStored("levels.active_level", l.active_level, 0, kLastRecordLevel, 1);
    // The upper bound is 4 * 9 + 10 = 46. A larger value keeps the furthest progress possible,
    // while a negative one falls back to the first level.
    clampStored("levels.monstro_max_level_played", l.monstro_max_level_played, 0, kFurthestPlayed,
                l.monstro_max_level_played < 0 ? 1 : kFurthestPlayed);
}

void Progress::CheckForFirstSetup() {
    clampStoredValues();
    // A section read intact keeps its records; one that could not be read gets its share of the
    // set-up again, so that nothing is missing and nothing is doubled.
    const bool shopRead = loadState("p_shop") == LoadState::Read;
    const bool missionsRead = loadState("p_missions") == LoadState::Read;
    // The flag lives in the settings section, so it can be unset while the shop or the missions
    // were read intact. Those keep their content and only the others are filled.
    if (!settings().progressSettingsApplied) {
        setup({true, !shopRead, !missionsRead});
        return;
    }
    // Once the flag is set, a section is filled again only when its state is Damaged; the settings
    // share is left out so that the start date stays.
    const bool shopDamaged = loadState("p_shop") == LoadState::Damaged;
    const bool missionsDamaged = loadState("p_missions") == LoadState::Damaged;
    if (shopDamaged || missionsDamaged) setup({false, shopDamaged, missionsDamaged});
}

// Unlike CheckForFirstSetup, this asks for no load states and fills all three shares, which suits
// only a progress whose sections are empty.
void Progress::SetupStartingProgressData() {
    if (!settings().progressSettingsApplied) setup({});
}

void Progress::setup(SetupShares shares) {
    if (shares.settings) {
        settings().progressSettingsApplied = true;
        settings().SetStartDate();
    }
    if (shares.shop) setupShop();
    // Each mission pack of the configuration gets a record with grade 1. They are appended, so a
    // second run on the same section would double them.
    if (shares.missions)
        for (const MissionsConfig::LevelMissionsPack& pack : MissionsConfig::instance().Levels)
            missions().levels.push_back({pack.LevelName, 1});
    Save();
}

// Builds the garage from the catalogue, everything at level 0. The first car and the first bomb
// become the owned and current ones; an empty catalogue list leaves its current name unset.
void Progress::setupShop() {
    const ShopManager& catalogue = ShopManager::instance();
    Shop::CarData& data = shop().carData;
    for (const ShopManager::Item& car : catalogue.cars) data.Cars.Add(Shop::CarShop(car.name, 0));
    data.Engine = Shop::CarElement("Engine", 0);
    data.Turbo = Shop::CarElement("Turbo", 0);
    data.Turell = Shop::CarElement("Turell", 0);
    data.BombLauncher = Shop::CarElement("BombLauncher", 0);
    for (const ShopManager::Item& g : catalogue.gadgets)
        data.Gadgets.Add(Shop::CarGadget(g.name, 0));
    for (const ShopManager::Item& g : catalogue.guns) data.Guns.Add(Shop::CarElement(g.name, 0));
    for (const ShopManager::Item& b : catalogue.bombs) data.Bombs.Add(Shop::CarElement(b.name, 0));

    std::vector<Shop::CarShop>& cars = data.Cars.list;
    if (!cars.empty()) {
        data.CurrentCarName = cars.front().Name;
        cars.front().IsBought = true;
    }
    if (!data.Bombs.list.empty()) {
        data.CurrentBombName = data.Bombs.list.front().Name;
        data.Bombs.list.front().IsBought = true;
    }
    // The slots must exist before the next loop, which reaches into them for the first cars.
    for (Shop::CarShop& car : cars) car.Slots.emplace(kSlotsPerCar);
    // The first three cars come with more slots, two of them bought.
    for (size_t i = 0; i < cars.size() && i < 3; ++i) {
        // Gives 2, 3 and 4 for the first three cars, which stays within the four slots made above.
        cars[i].maximumSlots = 2 + int(i);
        (*cars[i].Slots)[0].IsBought = true;
        (*cars[i].Slots)[1].IsBought = true;
    }

    // Every material gets an entry even at count 0, so balances() can list it from the start.
    for (int t = 0; t < kMaterialTypes; ++t)
        shop().CraftItems.Add({CraftSystemSettings::ItemType(t), 0});

    shop().chek = true;
    shop().startSpinTime = toLocalText(nowLocal());
    shop().chek = false;
}

// Only sets open flags and leaves the active level alone: from pack 1 level 9 it opens pack 2 and
// its level 1. Call it before SetNextLevel, or it works from the level already moved to.
void Progress::OpenNextLevel() {
    Levels& l = levels();
    if (l.active_level < kLevelsPerPack) {
        l.Pack(l.active_pack).Level(l.active_level + 1).isOpen = true;
    } else if (l.active_pack >= kLastPack) {
        zx::log::warn("The last level is won!!! ///Todo goto level gallery! Maybe...");
    } else {
        // Both flags are needed: the search for the furthest open level looks at the first level's
        // flag, not at the pack's.
        l.Pack(l.active_pack + 1).isOpen = true;
        l.Pack(l.active_pack + 1).Level(1).isOpen = true;
    }
}

// Moves from pack 1 level 9 to pack 2 level 1, without opening anything. After the last pack's
// ninth level the active level stays where it is.
void Progress::SetNextLevel() {
    Levels& l = levels();
    if (l.active_level < kLevelsPerPack) {
        ++l.active_level;
    } else if (l.active_pack >= kLastPack) {
        zx::log::warn("!The last level is won!!! ///Todo goto level gallery! Maybe...");
    } else {
        ++l.active_pack;
        l.active_level = 1;
    }
}

void Progress::Reset() {
    Progress& p = GetInstance();
    // Copied by value, since clearing the fields below wipes the settings they come from.
    const std::optional<std::string> startDate = p.p_settings.startDate;
    const int lastRetentionDay = p.p_settings.lastRetentionDay;
    const std::optional<std::string> lastRetentionDate = p.p_settings.lastRetentionDate;
    const std::vector<bool> retention = p.p_settings.retention;

    save_store::deleteAll();
    save_store::flush();
    p.ClearAllFields();
    SetupStartingProgressData();

    // Put back only after the set-up, which sets a start date of its own.
    p.p_settings.startDate = startDate;
    p.p_settings.lastRetentionDay = lastRetentionDay;
    p.p_settings.lastRetentionDate = lastRetentionDate;
    p.p_settings.retention = retention;
    // By now the local progress is already reset, so an exception here is logged and does not undo
    // it.
    try {
        sdk::Gevo::Instance().ResetInventory();
        sdk::Gevo::Instance().ResetWallet();
    } catch (const std::exception& e) {
        zx::log::warn("Exception with [RESET_GEVO] --> {}", e.what());
    }
}

void Progress::update() {
    zx::Input* input = zx::engine().findSystem<zx::Input>();
    if (input && input->key("P") && input->key("9") && input->key("M")) Reset();
}

}  // namespace game
