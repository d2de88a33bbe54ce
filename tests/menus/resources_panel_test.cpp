// The resources panel and its twins: what they show, and which redraw on which event.
#include "../core/core_fixture.h"
#include "core/fuel/game_energy_logic.h"
#include "core/save/progress.h"
#include "garage/crafting/inventory_panel.h"
#include "garage/lab/lab_view.h"
#include "menus/monstropedia/monstro_rew_info.h"
#include "menus/panel/resources_pane_mv.h"
#include "menus/panel/resources_panel_twins.h"
#include "platform/anim/animation.h"
#include "platform/scene/object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

using namespace game;
using namespace game::testing;

namespace {

// Puts the resources panels through their events in a bare scene and checks the texts and icons
// they leave behind. The fixture readies the fuel before any panel exists, and make builds any of
// the twin types with the same three fields wired. The tests then change Progress, raise a static
// event or run a frame, and read the panel back. The last two wire their panels by hand, because
// they need the inventory button or the encyclopedia marker.
struct Panel : CoreTest {
    // The first test counts on the 50 units of fuel that this setup leaves.
    Panel() {
        fuelTuning();
        GameEnergyLogic::Init();
        engine.frame();
    }
    // The root stays off until the fields are set, since enabling already draws into them: a test
    // can read the texts right after make, with no frame between.
    template <class P>
    P& make(const char* name) {
        zx::Object& root = engine.scenes().active()->create(name);
        root.setActive(false);
        auto& panel = root.add<P>();
        panel.PanelRuby = root.addChild("Ruby").add<zx::Text>().refAs<zx::Text>();
        panel.PanelFuel = root.addChild("Fuel").add<zx::Text>().refAs<zx::Text>();
        panel.icoInfinity = zx::Ref<zx::Object>(&root.addChild("Infinity"));
        root.setActive(true);
        return panel;
    }
};

}  // namespace

TEST_F(Panel, ShowsRubiesAndFuelOrTheInfiniteSign) {
    Progress::shop().currency = 1250;
    auto& panel = make<ResourcesPaneMV>("Top");
    EXPECT_EQ(panel.PanelRuby->text, "1250");
    EXPECT_EQ(panel.PanelFuel->text, "50");
    EXPECT_FALSE(panel.icoInfinity->activeSelf());

    Progress::gameEnergy().isInfinite = true;
    ResourcesPaneMV::RubyAndFuelAct();
    EXPECT_FALSE(panel.PanelFuel->object().activeSelf());
    EXPECT_TRUE(panel.icoInfinity->activeSelf());
    // No event is raised this time, so the 12 can reach the text only through the frame itself.
    Progress::gameEnergy().energy = 12;
    engine.frame();
    EXPECT_EQ(panel.PanelFuel->text, "12") << "the hidden fuel text is still rewritten each frame";
}

TEST_F(Panel, RestoredFuelShowsAtOnce) {
    auto& panel = make<ResourcesPaneMV>("Top");
    // The 7 replaces the 50 on show and is not added to it, and the text is right before any frame
    // runs.
    GameEnergyLogic::OnFuelRestored(7);
    EXPECT_EQ(panel.PanelFuel->text, "7");
}

TEST_F(Panel, TheMainEventRedrawsTheMainPanelsAndTheShopTwinOnly) {
    auto& main = make<ResourcesPaneMV>("Top");
    auto& shop = make<ResourcesPanelMVForShop>("Shop");
    auto& other = make<ResourcesPanelMVForotherPanel>("Other");
    // Changed after all three panels have drawn "0", so each text keeps that value until an event
    // its panel listens to is raised.
    Progress::shop().currency = 300;
    ResourcesPaneMV::RubyAndFuelAct();
    EXPECT_EQ(main.PanelRuby->text, "300");
    EXPECT_EQ(shop.PanelRuby->text, "300");
    EXPECT_EQ(other.PanelRuby->text, "0");
    ResourcesPanelMVForotherPanel::RubyAndFuelAct();
    EXPECT_EQ(other.PanelRuby->text, "300");

    other.object().setActive(false);
    // A new amount, so that a redraw by the disabled panel would show up as "10" in place of
    // "300".
    Progress::shop().currency = 10;
    ResourcesPanelMVForotherPanel::RubyAndFuelAct();
    EXPECT_EQ(other.PanelRuby->text, "300") << "a disabled panel has let go of its events";
}

TEST_F(Panel, TheInventoryButtonShowsAndHidesTheMaterialsAndTellsTheGarage) {
    zx::Object& root = engine.scenes().active()->create("Top");
    root.setActive(false);
    auto& panel = root.add<ResourcesPaneMV>();
    panel.buttonInventory = root.addChild("Inventory").add<zx::Button>().refAs<zx::Button>();
    zx::Object& materials = root.addChild("Materials");
    auto& inventory = materials.add<InventoryPanel>();
    zx::Object& window = materials.addChild("Panel");
    inventory.anim = window.add<zx::Animation>().refAs<zx::Animation>();
    inventory.types.push_back({CraftSystemSettings::ItemType::Wire,
                               window.addChild("Wire").add<zx::Text>().refAs<zx::Text>()});
    panel.inventoryPanel = inventory.refAs<InventoryPanel>();
    // Set before the root goes on; the row shows the count with an "x" in front, so 4 reads "x4".
    Progress::shop().CraftItems[CraftSystemSettings::ItemType::Wire]->count = 4;
    root.setActive(true);
    EXPECT_FALSE(window.activeSelf()) << "the materials start put away";

    int notices = 0;
    // The handler holds a reference to the local counter while the event is static, so it must be
    // removed before the test ends or a later click would write to a dead variable.
    const int notice = LabView::OnClickAct.add([&] { ++notices; });
    panel.buttonInventory->click();
    EXPECT_TRUE(window.activeSelf());
    EXPECT_EQ(inventory.types[0].text->text, "x4");
    panel.buttonInventory->click();
    EXPECT_FALSE(window.activeSelf()) << "a second press puts them away";
    // One notice for showing and one for hiding: the garage hears of both presses.
    EXPECT_EQ(notices, 2);
    LabView::OnClickAct.remove(notice);
}

TEST_F(Panel, TheEncyclopediaMarkerShowsWhileAKillRewardWaits) {
    struct Case {
        std::vector<int> kills;
        bool shown;
    };
    // Kills needed are 3 and 5; -1 is a reward already taken.
    for (const Case& c : {Case{{0, 5}, true}, Case{{-1, 4}, false}, Case{{3, 0}, true}}) {
        // The two lists pair up by index. {0, 5} has 5 of 5 in the second place, so the marker
        // shows; {-1, 4} has one reward taken and 4 of 5, so it does not; {3, 0} has 3 of 3 in the
        // first.
        MonstroRewInfo::instance().KilledMaxs = {3, 5};
        Progress::shop().KilledCars = c.kills;
        zx::Object& root = engine.scenes().active()->create("Top");
        root.setActive(false);
        auto& panel = root.add<ResourcesPaneMV>();
        zx::Object& marker = root.addChild("NewMonstro");
        // Off beforehand, so that a marker on show is the panel's doing.
        marker.setActive(false);
        panel.NewMonstro = zx::Ref<zx::Object>(&marker);
        root.setActive(true);
        EXPECT_EQ(marker.activeSelf(), c.shown) << c.kills[0] << ", " << c.kills[1];
        // The panel is taken down so that the next case starts without one from this case still
        // listening or drawing.
        root.destroy();
        engine.frame();
    }
}
