/*
 * Applies the publisher's game configuration and brings the save in step with the publisher's
 * inventory. Init starts a routine, and each configuration update starts it again: it parses the
 * configuration, finds the catalogue ids, makes sure two bookkeeping items exist and then compares
 * iterators to decide whether to sync. The order matters, because each step relies on what the one
 * before it set up. A configuration is taken whole or not at all, and a step that fails ends the
 * run with a warning in the log. Fuel and iterator changes made during play go to the publisher
 * through the same ids.
 */
#include "services/publisher/gevo_helper_wrapper.h"

#include "core/config/price_config.h"
#include "core/save/progress.h"
#include "platform/device/log.h"
#include "platform/scene/math.h"
#include "platform/storage/json.h"
#include "services/publisher/gevo.h"
#include "services/publisher/gevo_inventory_sync.h"

#include <algorithm>

namespace game {

using sdk::Gevo;

namespace {

// Null until player data exists and its inventory has been filled. The object belongs to
// PlayerDataHelper, so fetch it anew for each use.
sdk::Inventory* inventory() {
    sdk::PlayerDataHelper* data = Gevo::PlayerData();
    return data && data->Inventory ? &*data->Inventory : nullptr;
}

/// Reads the members of the configuration, remembering the first thing that is wrong.
class ConfigReader {
public:
    // Keeps a reference, so the parsed tree has to outlive the reader.
    explicit ConfigReader(const zx::Value& object) : object_(object) {}

    /// A member that must be a JSON number; text that looks like one does not count.
    double number(const std::string& key) { return numberIn(object_, key, key); }
    // The path serves the message alone; the look-up uses key. On failure it notes the problem and
    // returns 0 so that reading can go on, which means results count only once problem is found
    // empty.
    double numberIn(const zx::Value& in, std::string_view key, const std::string& path) {
        const zx::Value* v = in.find(key);
        if (v && (v->as<int64_t>() || v->as<double>())) return *v->number();
        fail(path + (v ? " is not a number" : " is missing"));
        return 0;
    }
    void fail(std::string why) {
        // Later failures are dropped, so the log names the first one. An empty problem means
        // success, so the reason must not be empty.
        if (problem.empty()) problem = std::move(why);
    }

    std::string problem;

private:
    const zx::Value& object_;
};

std::optional<CraftSystemSettings::ItemType> materialNamed(std::string name) {
    // Drops quote marks that are part of the string itself, so a name written as "Shoes" with its
    // quotes is compared as Shoes.
    std::erase(name, '"');
    for (const zx::EnumEntry& e : zx::EnumNames<CraftSystemSettings::ItemType>::entries)
        if (e.name == name) return CraftSystemSettings::ItemType(e.value);
    return std::nullopt;
}

void readBluePrints(const zx::Value& list, ConfigReader& reader,
                    std::vector<CraftSystemSettings::BluePrint>& out) {
    const zx::ValueMap* members = list.as<zx::ValueMap>();
    if (!members) return reader.fail("blueprints is not an object");
    // Exactly three packs are read per blueprint. A list of two is refused, and in a list of five
    // the last two are ignored.
    constexpr int packsRead = 3;
    for (const auto& [gadget, recipe] : *members) {
        const std::string at = "blueprints." + gadget;
        CraftSystemSettings::BluePrint print{gadget, 0, {}};
        print.craftTime = float(reader.numberIn(recipe, "craftTime", at + ".craftTime"));
        const zx::Value* packs = recipe.find("packs");
        const zx::ValueList* entries = packs ? packs->as<zx::ValueList>() : nullptr;
        if (!entries || entries->size() < packsRead) {
            reader.fail(at + ".packs is not a list of at least three");
            // Ends the whole read, since there are no packs to index; a bad number or material
            // name is noted and the loop goes on.
            return;
        }
        for (int i = 0; i < packsRead; ++i) {
            const zx::Value& pack = (*entries)[size_t(i)];
            const std::string packAt = at + ".packs." + std::to_string(i);
            const zx::Value* type = pack.find("type");
            const std::string* name = type ? type->as<std::string>() : nullptr;
            const std::optional<CraftSystemSettings::ItemType> material =
                name ? materialNamed(*name) : std::nullopt;
            if (!material) reader.fail(packAt + ".type names no material");
            const int count = zx::truncSaturate(reader.numberIn(pack, "count", packAt + ".count"));
            // Shoes merely fills the slot when no material was found. The failure noted above
            // makes readGameConfig refuse the document, so it does not reach the game.
            print.packs.push_back({material.value_or(CraftSystemSettings::ItemType::Shoes), count});
        }
        out.push_back(std::move(print));
    }
}

}  // namespace

// Builds the whole configuration apart from the live one and returns it only if every member was
// right.
std::optional<GevoHelperWrapper::GameConfig> GevoHelperWrapper::readGameConfig(
    std::string_view text) {
    const auto refuse = [](std::string_view why) -> std::optional<GameConfig> {
        zx::log::warn("The game configuration was not applied: {}", why);
        return std::nullopt;
    };
    // Checked before parsing, so an oversized text costs no parsing work.
    if (text.size() > maxConfigBytes) return refuse("the document is too long");
    zx::Value tree;
    if (zx::ParseResult r = zx::parseJson(text, tree); !r) return refuse(r.error);
    const zx::Value* data = tree.find("gameData");
    if (!data || !data->as<zx::ValueMap>()) return refuse("gameData is missing");

    ConfigReader reader(*data);
    GameConfig config;
    config.fuelRestoreTime = reader.number("fuelRestoreTime");
    config.fuelMaxValue = reader.number("fuelMaxValue");
    config.fuelEachStart = reader.number("fuelEachStart");
    // Index 0 is filler so that the lists are indexed by level number: hpHard_1 lands at index 1
    // and the size is levelCount + 1.
    config.hpHard.push_back(1.0f);
    config.hpNightmare.push_back(1.0f);
    for (int i = 1; i <= levelCount; ++i) {
        config.hpHard.push_back(float(reader.number("hpHard_" + std::to_string(i))));
        config.hpNightmare.push_back(float(reader.number("hpNightmare_" + std::to_string(i))));
    }
    if (const zx::Value* prints = data->find("blueprints"))
        readBluePrints(*prints, reader, config.bluePrints);
    else
        reader.fail("blueprints is missing");
    if (!reader.problem.empty()) return refuse(reader.problem);
    return config;
}

bool GevoHelperWrapper::ParseGameConfig() {
    const sdk::Text text = Gevo::Instance().GetConfigAll();
    // A missing text becomes an empty one and is refused like any other bad document, with a
    // warning.
    std::optional<GameConfig> config = readGameConfig(text.value_or(""));
    if (!config) return false;
    // Nothing live changes before this point, so a refused configuration leaves the earlier values
    // in force.
    HpHard = std::move(config->hpHard);
    HpNightmare = std::move(config->hpNightmare);
    bluePrints = std::move(config->bluePrints);
    PriceConfig::Energy& energy = PriceConfig::instance().energy;
    energy.restoreTime = zx::truncSaturate(config->fuelRestoreTime);
    energy.maxValue = zx::truncSaturate(config->fuelMaxValue);
    energy.eachStart = zx::truncSaturate(config->fuelEachStart);
    return true;
}

void GevoHelperWrapper::Init() {
    Gevo::SceneInstance().start(WaitForPackaged());
    // Each new configuration runs the whole sequence again, on the facade's object.
    Gevo::Instance().OnConfigUpdated.add([] { Gevo::SceneInstance().start(WaitForPackaged()); });
}

zx::Routine GevoHelperWrapper::WaitForPackaged() {
    co_await zx::nextFrame();
    // The configuration is applied first, so it stays in force even when the catalogue ids are
    // missing and the sync is skipped.
    if (!ParseGameConfig() || !findCatalogueIds()) co_return;
    if (!inventory()) {
        zx::log::warn("The publisher's inventory is not there yet; the save was not synced");
        co_return;
    }
    ensureBookkeepingItems();
    // Syncs when the publisher's counter is level with the save's or ahead. With 5 on both sides
    // it runs; with 4 at the publisher and 5 in the save it is skipped, and the save stays as it
    // is.
    if (GetIterator() >= Progress::shop().iterator) {
        GevoInventorySync().SyncGame(*inventory());
        Progress::shop().iterator = GetIterator();
    }
}

bool GevoHelperWrapper::findCatalogueIds() {
    const sdk::GevoGameDataHelper* data = Gevo::GameData();
    const sdk::Currency* rubies = data ? data->FindCurrency("rubies") : nullptr;
    const sdk::Item* fuel = data ? data->FindItem("fuel") : nullptr;
    const sdk::Item* iterator = data ? data->FindItem("iterator") : nullptr;
    // All three are checked before any id is stored, so the ids change together or not at all.
    if (!rubies || !fuel || !iterator) {
        zx::log::warn("The catalogue lacks rubies, fuel or iterator; the save was not synced");
        return false;
    }
    RubiesID = rubies->Id();
    FuelID = fuel->Id();
    IteratorID = iterator->Id();
    return true;
}

// Needs the ids from findCatalogueIds and an existing inventory, as it dereferences both helpers
// without a test; WaitForPackaged checks these first.
void GevoHelperWrapper::ensureBookkeepingItems() {
    sdk::PlayerDataHelper& data = *Gevo::PlayerData();
    // The publisher's answer reaches the local copy only with a later player-data update, so the
    // local copy gets the item at once as well.
    const auto ensure = [&](int id, const char* name, int amount, const char* reason,
                            const char* location) {
        // An entry with amount 0 counts as held, so the iterator added with 0 below is not added
        // again on the next run.
        if (data.InventoryHasItem(id)) return;
        data.Inventory->Add(id, amount, reason, location);
        // Asked a second time because Add may already have led to a refreshed copy, and a second
        // entry with the same id must not be appended.
        if (!data.InventoryHasItem(id))
            data.Inventory->items.emplace_back(id, name, 0, amount, 0, " ");
    };
    ensure(IteratorID, "iterator", 0, "starting_iterator", "start_iterator");
    // The starting amount is the energy in the save, so the player's current fuel carries over.
    ensure(FuelID, "fuel", Progress::gameEnergy().energy, "starting_fuel", "start_fuel");
}

// The sign picks the direction and the amount sent is positive: -3 becomes Subtract with 3. Zero
// sends nothing, and without an inventory the change is not sent.
void GevoHelperWrapper::ChangeFuel(int value, const std::string& reason) {
    sdk::Inventory* items = inventory();
    if (!items || value == 0) return;
    if (value > 0)
        items->Add(FuelID, value, reason, "Fuel");
    else
        items->Subtract(FuelID, -value, reason, "Fuel");
}

void GevoHelperWrapper::IncreaseIterator() {
    if (sdk::Inventory* items = inventory()) items->Add(IteratorID, 1, "iterator", "iterator");
    // Raised even without an inventory, and ahead of the publisher's answer. Until the publisher's
    // copy catches up, say 5 against 6 here, WaitForPackaged skips the sync.
    Progress::shop().iterator += 1;
}

// Clears the parsed lists and the ids; the energy values in PriceConfig and the listener added by
// Init stay.
void GevoHelperWrapper::reset() {
    HpHard.clear();
    HpNightmare.clear();
    bluePrints.clear();
    RubiesID = FuelID = IteratorID = 0;
}

// Meaningful once IteratorID is set. Gives -1 without player data or without the item, which is
// below any count from 0 up.
int GevoHelperWrapper::GetIterator() {
    sdk::PlayerDataHelper* data = Gevo::PlayerData();
    return data ? data->GetItemAmount(IteratorID) : -1;
}

}  // namespace game
