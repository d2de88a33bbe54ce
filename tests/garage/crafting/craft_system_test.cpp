// Gadget crafting: recipes and materials, wall-clock timers, video skips, completion once, the
// craft-ready notification, and the Gadgets tab's cards from their templates.
#include "garage/crafting/craft_system.h"
#include "../garage_fixture.h"
#include "core/config/price_config.h"
#include "core/config/shop_manager.h"
#include "core/util/date_time.h"
#include "core/util/notifications_wrapper.h"
#include "garage/crafting/gadget_craft_panels.h"
#include "garage/crafting/gadget_craft_window.h"
#include "garage/crafting/inventory_panel.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace game::testing {
namespace {

using Item = CraftSystemSettings::ItemType;

struct Crafting : GarageTest {
    Crafting() {
        // The scheduled list is static and would otherwise carry over into a test that counts its
        // entries.
        NotificationsWrapper::ClearAll();
        // 300 s is what one video takes off, shown on the skip button as "-5 MIN". It is set
        // before the pane loads.
        PriceConfig::instance().timerz.TimerForLab = 300;
        pane = engine.system<zx::Resources>().instantiate("garage/shop/GadgetsPane");
        pane->setActive(true);
        craft = pane->get<CraftSystem>();
        // One frame lets the pane's components start before a test calls them.
        engine.frame();
    }
    // Sets the stock rather than adding to it: giving 4 and then 5 leaves 5.
    void give(Item type, int count) { Progress::shop().CraftItems[type]->count = count; }
    int stored(Item type) { return Progress::shop().CraftItems[type]->count; }
    save::Shop::CarGadget& gadget(const char* name) {
        return *Progress::shop().carData.Gadgets[name];
    }
    /// Starts a craft whose recipe is set here: 600 s from the given materials.
    void recipe(std::vector<CraftSystemSettings::ItemPack> packs) {
        // Changes the loaded settings in place, so CraftItem and the window both see the new
        // recipe. Tests that don't call this use the shipped one.
        for (auto& bp : craft->settings->bluePrints)
            if (bp.gadgetName == "Magnet") {
                bp.packs = packs;
                bp.craftTime = 600;
            }
    }
    // Counts the additions recorded by the publisher, which shows a gadget granted twice even when
    // the save looks the same.
    int inventoryAdds() const {
        int n = 0;
        for (const auto& c : gevo->changes) n += c.kind == "inventory+";
        return n;
    }
    zx::Object& card(const char* name) {
        return *pane->findChild(std::string("List/Content/") + name);
    }

    zx::Object* pane = nullptr;
    CraftSystem* craft = nullptr;
};

// The screws are listed in two packs, 2 and 3, so 5 are needed. A stock of 4 covers either pack
// alone but not their sum, and a check made pack by pack would let the craft start.
TEST_F(Crafting, NeedsOfOneMaterialAddUpAndAShortCraftTakesNothing) {
    recipe({{Item::Screw, 2}, {Item::Rope, 1}, {Item::Screw, 3}});
    give(Item::Screw, 4);
    give(Item::Rope, 1);
    EXPECT_FALSE(CraftSystem::CheckIfEnough(craft->GetBluePrint("Magnet")));
    // Screw is reported once although two packs ask for it, and Rope is absent because its single
    // piece is enough.
    EXPECT_EQ(CraftSystem::missingMaterials(*craft->GetBluePrint("Magnet")),
              std::vector<Item>{Item::Screw});
    craft->CraftItem("Magnet", {});
    EXPECT_FALSE(gadget("Magnet").IsCrafting);
    EXPECT_EQ(stored(Item::Screw), 4);

    // Exactly the amount needed, so the craft must start and leave nothing over.
    give(Item::Screw, 5);
    bool started = false;
    craft->CraftItem("Magnet", [&] { started = true; });
    EXPECT_TRUE(started);
    EXPECT_TRUE(gadget("Magnet").IsCrafting);
    EXPECT_EQ(stored(Item::Screw), 0);
    EXPECT_EQ(stored(Item::Rope), 0);
    craft->CraftItem("Magnet", {});
    EXPECT_EQ(stored(Item::Screw), 0) << "a running craft takes nothing more";
}

TEST_F(Crafting, TheTimerRunsOnTheWallClockAndAVideoTakesItsMinutesOff) {
    // An empty recipe costs nothing, which leaves the timer as the only thing under test.
    recipe({});
    craft->CraftItem("Magnet", {});
    // Half of the 600 s passes, so 300 s are left and completion reads 0.5. The video's 300 s then
    // brings the time left to 0.
    engine.moveClock(300);
    EXPECT_NEAR(craft->GetTimeLeftForItem("Magnet"), 300, 1);
    EXPECT_NEAR(craft->GetPercentOfItemCompletion("Magnet"), 0.5, 0.01);
    craft->ShiftTime("Magnet", 300);
    EXPECT_EQ(craft->GetTimeLeftForItem("Magnet"), 0);
    EXPECT_EQ(craft->GetPercentOfItemCompletion("Magnet"), 1);
    // Still one entry: shifting the craft moves its notification instead of adding a second.
    ASSERT_EQ(NotificationsWrapper::scheduled().size(), 1u);
    EXPECT_NEAR(NotificationsWrapper::scheduled()[0].fireTime, nowLocal(), 1)
        << "the moved craft's notification fires at once";

    // With notifi off a shift schedules nothing, so the count stays at the one left by Magnet.
    Progress::shop().notifi = false;
    craft->ShiftTime("Shield", 10);
    EXPECT_EQ(NotificationsWrapper::scheduled().size(), 1u);
}

TEST_F(Crafting, ACraftFinishedWhileItsPaneWasHiddenIsOwnedOnceWhenTaken) {
    recipe({});
    craft->CraftItem("Magnet", {});
    // One second past the 600 s craft time. Ready and bought are separate states: time makes the
    // gadget ready, and only taking it makes it owned.
    engine.moveClock(601);
    engine.frame();  // the crafting component's check marks it ready
    EXPECT_TRUE(gadget("Magnet").IsReady);
    EXPECT_FALSE(gadget("Magnet").IsBought);

    auto& window = *pane->get<GadgetCraftWindow>();
    // The car type is set before the refresh, since the cards are filled for the chosen car.
    window.currentCarType = "Bettlee";
    window.RefreshContainers();
    zx::Object& take = *card("Magnet").findChild("Panes/Ready/Take");
    ASSERT_TRUE(take.activeInHierarchy());
    take.get<zx::Button>()->click();
    // The click's effects are given a second to finish before the save and the inventory are read.
    run(1);
    EXPECT_TRUE(gadget("Magnet").IsBought);
    EXPECT_EQ(inventoryAdds(), 1);
    const auto* slots = Progress::shop().carData.Slots();
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ((*slots)[0].GadgetName, "Magnet") << "taken into the first free slot";
    craft->CompleteCraft("Magnet");
    EXPECT_EQ(inventoryAdds(), 1) << "an owned gadget is not completed again";
}

TEST_F(Crafting, AShortCraftClickOpensTheMaterialsWithTheMissingOnesInRed) {
    auto& window = *pane->get<GadgetCraftWindow>();
    window.currentCarType = "Bettlee";
    window.RefreshContainers();
    // Only the shoes are supplied, and two are enough for the shipped recipe, so Rope must turn
    // red while Shoes stay white.
    give(Item::Shoes, 2);
    card("Magnet").findChild("Panes/Craft/Craft")->get<zx::Button>()->click();
    run(0.5);
    EXPECT_FALSE(gadget("Magnet").IsCrafting);
    auto& inventory = *pane->findChild("Inventory")->get<InventoryPanel>();
    EXPECT_TRUE(inventory.isOpened);
    auto colour = [&](const char* m) {
        return pane->findChild(std::string("Inventory/Panel/Grid/") + m + "/Count")
            ->get<zx::Text>()
            ->color;
    };
    EXPECT_EQ(colour("Rope"), (zx::Color{1, 0, 0, 1}));
    EXPECT_EQ(colour("Shoes"), (zx::Color{1, 1, 1, 1}));
}

TEST_F(Crafting, ACraftClickStartsTheTimerPaneAndTheRunningTimerReadsMinutesAndSeconds) {
    give(Item::Shoes, 2), give(Item::Rope, 2), give(Item::Screw, 3);
    auto& window = *pane->get<GadgetCraftWindow>();
    window.currentCarType = "Bettlee";
    window.RefreshContainers();
    // A few frames pass so that the card can show its marker for an affordable gadget.
    run(0.1);
    EXPECT_TRUE(card("Magnet").findChild("Panes/Craft/Craft/Marker")->activeSelf());
    card("Magnet").findChild("Panes/Craft/Craft")->get<zx::Button>()->click();
    run(1);
    EXPECT_TRUE(gadget("Magnet").IsCrafting);
    EXPECT_TRUE(card("Magnet").findChild("Panes/InProcess")->activeSelf());
    EXPECT_EQ(card("Magnet").findChild("Panes/InProcess/Skip/Label")->get<zx::Text>()->text,
              "-5 MIN");
    // A second after the click 299 s are left, which reads as 4 minutes and 59 seconds with both
    // parts padded to two digits.
    EXPECT_EQ(card("Magnet").findChild("Panes/InProcess/Bar/Front")->get<zx::Text>()->text,
              "ready in 04:59 min");
    EXPECT_FALSE(craft->CanCreateSomething()) << "the one affordable gadget is crafting";
}

TEST_F(Crafting, TheFirstRecipeUsesOnlyTheMaterialsOfTheEarlyBoxes) {
    const CraftSystemSettings::BluePrint* first =
        craft->GetBluePrint(ShopManager::instance().gadgets.front().name);
    ASSERT_NE(first, nullptr);
    // The comparison relies on the order of ItemType: every material up to Screw counts as early.
    // Inserting or moving an enumerator changes what this accepts.
    for (const auto& pack : first->packs) EXPECT_LE(int(pack.type), int(Item::Screw));
    // Recipes are found by the shop's gadget name, so each gadget on sale needs a blueprint under
    // exactly that name.
    for (const ShopManager::Item& g : ShopManager::instance().gadgets)
        EXPECT_NE(craft->GetBluePrint(g.name), nullptr) << g.name;
}

}  // namespace
}  // namespace game::testing
