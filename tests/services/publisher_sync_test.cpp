// The remote configuration and the copy of the publisher's inventory and wallet into the save.
#include "core/config/price_config.h"
#include "core/fuel/game_energy_logic.h"
#include "core/save/progress.h"
#include "services/publisher/gevo.h"
#include "services/publisher/gevo_helper_wrapper.h"
#include "services/publisher/gevo_inventory_sync.h"
#include "services/services_fixture.h"

namespace game::testing {
namespace {

using sdk::Gevo;

// The wrapper finds these entries by name and keeps their ids, so the numbers 7, 3 and 4 come back
// in the checks on RubiesID, FuelID and IteratorID.
constexpr const char* kCatalogue = R"({
  "currencies": [{"id": 7, "name": "rubies"}],
  "items": [{"id": 3, "name": "fuel"}, {"id": 4, "name": "iterator"}]})";

/// A whole configuration: every level's multipliers, and one recipe with `packs`.
std::string config(const std::string& packs = R"([{"type": "Rope", "count": 2.9},
    {"type": "Metal", "count": 1}, {"type": "Bulb", "count": 4}, {"type": "Shoes", "count": 1},
    {"type": "Wire", "count": 1}])") {
    // The hard multiplier is joined as text, "1." and the level, so level 7 gives 1.7 and level 36
    // gives 1.36. Each entry brings its own leading comma because the block is inserted after
    // fuelEachStart.
    std::string hp;
    for (int i = 1; i <= 36; ++i)
        hp += ", \"hpHard_" + std::to_string(i) + "\": 1." + std::to_string(i) +
              ", \"hpNightmare_" + std::to_string(i) + "\": 2";
    return R"({"gameData": {"fuelRestoreTime": 4.7, "fuelMaxValue": 60, "fuelEachStart": 6)" + hp +
           R"(, "blueprints": {"Shield": {"craftTime": 90.5, "packs": )" + packs + "}}}}";
}

// An empty argument still makes a valid document, one with no items, which is not the same as
// having no inventory.
std::string inventory(const std::string& items) {
    return R"({"items": [)" + items + "]}";
}
std::string wallet(int rubies) {
    return R"({"currencies": [{"id": 7, "name": "rubies", "currentBalance": )" +
           std::to_string(rubies) + "}]}";
}

struct SyncTest : ServicesTest {
    SyncTest() {
        // The hook reads the member at each call, so a test can go offline by clearing `online`.
        // It captures this fixture and therefore has to be removed in the destructor.
        GevoInventorySync::networkReachable = [this] { return online; };
        // The configuration carries 60, so a maximum still at 50 shows that it was not applied.
        PriceConfig::instance().energy.maxValue = 50;
    }
    ~SyncTest() override { GevoInventorySync::networkReachable = {}; }

    /// Starts the facade on these documents, runs the wrapper and lets a frame pass.
    RecordingGevo& run(const std::string& items, int rubies, std::string configText = config()) {
        RecordingGevo& sdk = recorder(kCatalogue, wallet(rubies), inventory(items));
        // The text has to be in place before Init, since the wrapper works from what the recorder
        // holds.
        sdk.config = std::move(configText);
        GevoHelperWrapper::Init();
        engine.frame();
        engine.frame();
        return sdk;
    }

    bool online = true;
};

TEST_F(SyncTest, FreshInstallTakesThePublishersPartsMaterialsFuelAndRubies) {
    Progress::Shop& shop = Progress::shop();
    shop.carData.Guns.list[1].LevelOfUpgrade = 3;
    GameEnergyLogic::Init();  // a running meter, filled at its first start
    engine.frame();
    // Names count from 1 and the lists from 0, so gun3_upgrade2 sets Guns.list[2] to level 2. The
    // ninth gun and armour level 7 match nothing in the save and must be passed over without an
    // error.
    const std::string items = R"(
        {"id": 4, "name": "iterator", "amount": 0}, {"id": 3, "name": "fuel", "amount": 33},
        {"id": 20, "name": "gun2_upgrade2"}, {"id": 21, "name": "gun3_upgrade2"},
        {"id": 22, "name": "car2_purchase"}, {"id": 23, "name": "car1_armor3"},
        {"id": 24, "name": "car3_engine1"}, {"id": 25, "name": "gadget_generator", "amount": 0},
        {"id": 26, "name": "craft_rope", "amount": 7}, {"id": 27, "name": "bomb1_purchase"},
        {"id": 28, "name": "bomb3_purchase"}, {"id": 29, "name": "gun9_purchase"},
        {"id": 30, "name": "car3_armor7"}, {"id": 31, "name": "spin_ticket", "amount": 4})";
    // The publisher's counter and the local one are both 0. Equal counters still let the
    // publisher's data in; only a higher local counter holds it back.
    run(items, 500);

    EXPECT_EQ(shop.currency, 500);
    EXPECT_EQ(shop.iterator, 0);
    EXPECT_EQ(Progress::gameEnergy().energy, 33);
    // The running meter has to follow the saved value; otherwise it would go on with the fuel it
    // was filled with before the sync.
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 33);
    EXPECT_EQ(shop.CraftItems[CraftSystemSettings::ItemType::Rope]->count, 7);
    Progress::Shop::CarData& cars = shop.carData;
    EXPECT_EQ(cars.Guns.list[1].LevelOfUpgrade, 3);  // levels only rise
    EXPECT_EQ(cars.Guns.list[2].LevelOfUpgrade, 2);
    EXPECT_TRUE(cars.Cars.list[1].IsBought);
    // An engine level for car 3 doesn't make the car bought: upgrades and purchases are separate
    // items.
    EXPECT_FALSE(cars.Cars.list[2].IsBought);
    EXPECT_EQ(cars.Cars.list[0].armorLevel, 3);
    EXPECT_EQ(cars.Cars.list[2].engineLevel, 1);
    EXPECT_EQ(cars.Cars.list[2].armorLevel, 0);
    EXPECT_FALSE(cars.Bombs.list[1].IsBought);
    EXPECT_TRUE(cars.Bombs.list[2].IsBought);
    // The publisher's gadget_generator is the game's Refiller. Its amount is 0, so being listed is
    // enough to own it, finished and not in crafting.
    const Progress::Shop::CarGadget& refiller = *cars.Gadgets["Refiller"];
    EXPECT_TRUE(refiller.IsBought && refiller.IsReady && !refiller.IsCrafting);
    EXPECT_EQ(zx::log::errorCount(), 0);
}

TEST_F(SyncTest, ConfigurationReplacesTuningHealthAndRecipes) {
    run("", 0);
    // Index 0 is a filler of 1.0, so a level number from 1 to 36 can be used as the index
    // directly.
    ASSERT_EQ(GevoHelperWrapper::HpHard.size(), 37u);
    EXPECT_EQ(GevoHelperWrapper::HpHard[0], 1.0f);
    EXPECT_FLOAT_EQ(GevoHelperWrapper::HpHard[36], 1.36f);
    EXPECT_EQ(GevoHelperWrapper::HpNightmare.size(), 37u);
    const PriceConfig::Energy& energy = PriceConfig::instance().energy;
    // Whole-number settings drop the fraction: 4.7 becomes 4 here, and the rope count of 2.9
    // becomes 2 below.
    EXPECT_EQ(energy.restoreTime, 4);
    EXPECT_EQ(energy.maxValue, 60);
    EXPECT_EQ(energy.eachStart, 6);
    ASSERT_EQ(GevoHelperWrapper::bluePrints.size(), 1u);
    const CraftSystemSettings::BluePrint& shield = GevoHelperWrapper::bluePrints[0];
    EXPECT_EQ(shield.gadgetName, "Shield");
    EXPECT_FLOAT_EQ(shield.craftTime, 90.5f);
    ASSERT_EQ(shield.packs.size(), 3u);  // the first three of five
    EXPECT_EQ(shield.packs[0].type, CraftSystemSettings::ItemType::Rope);
    EXPECT_EQ(shield.packs[0].count, 2);
    EXPECT_EQ(shield.packs[2].type, CraftSystemSettings::ItemType::Bulb);
    EXPECT_EQ(GevoHelperWrapper::FuelID, 3);
    EXPECT_EQ(GevoHelperWrapper::IteratorID, 4);
    EXPECT_EQ(GevoHelperWrapper::RubiesID, 7);
}

TEST_F(SyncTest, ABadConfigurationChangesNothingAndSyncsNothing) {
    const std::string good = config();
    std::string wrongType = good;
    // The first "60" in the text is the fuel maximum. Putting it in quotes keeps the JSON valid
    // and changes only the type.
    wrongType.replace(wrongType.find("60"), 2, "\"60\"");
    // The later cases are valid JSON that breaks one rule each: two packs where three are needed,
    // an unknown material, swapped types, a good document made too long by spaces alone, and
    // nesting 100000 deep.
    const std::string cases[] = {
        "",
        "null",
        good.substr(0, good.size() / 2),
        R"({"gameData": []})",
        wrongType,
        config(R"([{"type": "Rope", "count": 1}, {"type": "Metal", "count": 1}])"),
        config(R"([{"type": "Gold", "count": 1}, {"type": "Metal", "count": 1},
                   {"type": "Bulb", "count": 1}])"),
        config(R"([{"type": 3, "count": 1}, {"type": "Metal", "count": 1},
                   {"type": "Bulb", "count": "1"}])"),
        good + std::string(GevoHelperWrapper::maxConfigBytes, ' '),
        std::string(100000, '[') + std::string(100000, ']'),
    };
    for (const std::string& bad : cases) {
        EXPECT_FALSE(GevoHelperWrapper::readGameConfig(bad)) << bad.substr(0, 80);
        SCOPED_TRACE(bad.substr(0, 80));
        // The starting values are set again for each case, so a change made by one can't hide in
        // the next.
        PriceConfig::instance().energy.maxValue = 50;
        Progress::shop().currency = 12;
        // With a good configuration this would sync, as the publisher's counter of 5 is ahead of 0
        // and there are 500 rubies. The unchanged save therefore shows that the bad configuration
        // stopped it.
        run(R"({"id": 4, "name": "iterator", "amount": 5})", 500, bad);
        EXPECT_TRUE(GevoHelperWrapper::HpHard.empty());
        EXPECT_TRUE(GevoHelperWrapper::bluePrints.empty());
        EXPECT_EQ(PriceConfig::instance().energy.maxValue, 50);
        EXPECT_EQ(Progress::shop().currency, 12);
        EXPECT_EQ(Progress::shop().iterator, 0);
    }
    EXPECT_EQ(zx::log::errorCount(), 0);
}

TEST_F(SyncTest, AheadLocallyNoSync) {
    // The local counter, 3, is ahead of the publisher's 2, so the local save is taken as newer and
    // neither the 500 rubies nor the car is copied.
    Progress::shop().iterator = 3;
    Progress::shop().currency = 9;
    run(R"({"id": 4, "name": "iterator", "amount": 2}, {"id": 22, "name": "car2_purchase"})", 500);
    EXPECT_EQ(Progress::shop().iterator, 3);
    EXPECT_EQ(Progress::shop().currency, 9);
    EXPECT_FALSE(Progress::shop().carData.Cars.list[1].IsBought);
}

TEST_F(SyncTest, OfflineOrEmptyWalletLeavesTheSaveButTakesTheCounter) {
    // Each round has one obstacle: offline with 500 rubies, then online with an empty wallet.
    for (const bool offline : {true, false}) {
        SCOPED_TRACE(offline);
        online = !offline;
        Progress::shop().currency = 9;
        Progress::shop().iterator = 1;
        run(R"({"id": 4, "name": "iterator", "amount": 5}, {"id": 22, "name": "car2_purchase"})",
            offline ? 500 : 0);
        EXPECT_EQ(Progress::shop().currency, 9);
        EXPECT_FALSE(Progress::shop().carData.Cars.list[1].IsBought);
        // The counter is taken although nothing else is, so it no longer tells that the publisher
        // was ahead.
        EXPECT_EQ(Progress::shop().iterator, 5);
    }
}

TEST_F(SyncTest, MissingBookkeepingItemsAreAddedOnBothSidesAndUpdatesRunAgain) {
    Progress::gameEnergy().energy = 17;
    RecordingGevo& sdk = run("", 0);
    // The iterator is added first, then the fuel, which starts from the 17 in the save.
    ASSERT_EQ(sdk.changes.size(), 2u);
    EXPECT_EQ(sdk.changes[0].kind, "inventory+");
    EXPECT_EQ(sdk.changes[0].id, 4);
    EXPECT_EQ(sdk.changes[0].reason, "starting_iterator");
    EXPECT_EQ(sdk.changes[1].amount, 17);
    EXPECT_EQ(sdk.changes[1].location, "start_fuel");
    EXPECT_EQ(GevoHelperWrapper::GetIterator(), 0);
    // The local copy of the inventory has the new item too, without waiting for the publisher to
    // report it.
    EXPECT_EQ(Gevo::PlayerData()->GetItemAmount(3), 17);

    GevoHelperWrapper::IncreaseIterator();
    EXPECT_EQ(Progress::shop().iterator, 1);
    EXPECT_EQ(sdk.changes.back().reason, "iterator");

    sdk.config = config(R"([{"type": "Wire", "count": 1}, {"type": "Metal", "count": 1},
                            {"type": "Bulb", "count": 1}])");
    // Only the event announces the new text, and the recipe is replaced by the frames that follow:
    // its first pack turns from Rope to Wire.
    sdk::GevoImplementationBase::fireConfigUpdatedEvent();
    engine.frame();
    engine.frame();
    EXPECT_EQ(GevoHelperWrapper::bluePrints[0].packs[0].type, CraftSystemSettings::ItemType::Wire);
}

}  // namespace
}  // namespace game::testing
