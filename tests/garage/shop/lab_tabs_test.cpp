// The lab's Upgrades, Bombs and Guns tabs from their templates: prices from the catalogue,
// purchases that charge exactly once and are mirrored, refusals that change nothing, and the
// new-item markers.
#include "../garage_fixture.h"
#include "garage/lab/lab_view.h"
#include "garage/shop/arms_upgrade_panel.h"
#include "garage/shop/lab_item_container.h"
#include "garage/shop/shop_button_notification.h"
#include "garage/shop/skin_upgrade_panel.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace game::testing {
namespace {

// Instantiates one pane of the lab at a time from its template, clicks its buttons and compares
// the save with the recorded wallet changes and the card labels. The refusal counter is fed by a
// static event that outlives each test, so the fixture subscribes when it is built and clears the
// event when it is destroyed. Save values the cards show from the start are set before open(),
// which runs a frame so that the labels can be read at once.
struct LabTabs : GarageTest {
    LabTabs() {
        // Adding the bool counts only events raised with true, the ones that ask for rubies.
        LabView::OnNotEnoughtMoneyAct.add([this](bool rubies) { refusals += rubies; });
    }
    // The listener holds this, so it must not outlive the fixture; clear() drops every listener,
    // not just this one.
    ~LabTabs() override { LabView::OnNotEnoughtMoneyAct.clear(); }

    zx::Object& open(const char* pane) {
        zx::Object* o =
            engine.system<zx::Resources>().instantiate(std::string("garage/shop/") + pane);
        o->setActive(true);
        engine.frame();
        return *o;
    }
    static zx::Object& child(zx::Object& o, const std::string& path) { return *o.findChild(path); }
    static std::string price(zx::Object& pane, const std::string& card) {
        return child(pane, "Cards/" + card + "/Func/Upgrade/Price/Value").get<zx::Text>()->text;
    }
    static void click(zx::Object& pane, const std::string& path) {
        // The click goes straight to the button, so its place on the screen does not matter.
        child(pane, "Cards/" + path).get<zx::Button>()->click();
    }

    int refusals = 0;
};

TEST_F(LabTabs, AnUpgradeChargesTheCatalogueOnceAndAShortBalanceChangesNothing) {
    zx::Object& pane = open("UpgradesPane");
    EXPECT_EQ(price(pane, "Armor"), "250");
    Progress::shop().currency = 249;
    click(pane, "Armor/Func/Upgrade/Upgrade");
    // One ruby short of 250: the balance, the level and the achievement count all stay as they
    // were.
    EXPECT_EQ(Progress::shop().currency, 249);
    EXPECT_EQ(Progress::shop().carData.CurrentCar()->armorLevel, 0);
    EXPECT_EQ(refusals, 1) << "the rubies tab of the rubies-and-fuel window is asked for";
    EXPECT_EQ(Progress::achievements().Mechanic.currentCount, 0);

    // Time passes between the refused attempt and the next one, so the two are not taken for a
    // double tap.
    run(0.5);
    Progress::shop().currency = 1000;
    click(pane, "Armor/Func/Upgrade/Upgrade");
    // No frame runs between the two clicks. 1000 - 250 leaves 750, enough for the next level at
    // 500, so only the guard against a repeated tap keeps the level at 1.
    click(pane, "Armor/Func/Upgrade/Upgrade");  // a double tap
    EXPECT_EQ(Progress::shop().currency, 750);
    EXPECT_EQ(Progress::shop().carData.CurrentCar()->armorLevel, 1);
    // A single entry means that neither the refusal nor the second click was recorded as a change.
    EXPECT_EQ(walletChanges(), (std::vector<int>{-250}));
    // The reason carries the part, the level reached and the car's name.
    EXPECT_EQ(gevo->changes.back().reason, "upgrade_armor_1_Bettlee");
    EXPECT_EQ(price(pane, "Armor"), "500");
    EXPECT_TRUE(child(pane, "Cards/Armor/Pips/Pip1/On").activeSelf());
}

TEST_F(LabTabs, APartAtTheLastLevelShowsItsMaximumAndBuysNothing) {
    // Level 3 is the last one, and it is set before the pane opens so that the card is drawn from
    // it.
    Progress::shop().carData.CurrentCar()->turboLevel = 3;
    Progress::shop().currency = 5000;
    zx::Object& pane = open("UpgradesPane");
    EXPECT_TRUE(child(pane, "Cards/Turbo/Func/Maximum").activeSelf());
    EXPECT_FALSE(child(pane, "Cards/Turbo/Func/Upgrade").activeSelf());
    // The upgrade button is hidden at this level, so the handler is called directly: it has to
    // refuse by itself, even with 5000 rubies at hand.
    pane.get<SkinUpgradePanel>()->OnButtonUpgradeTurboClick();
    EXPECT_EQ(Progress::shop().currency, 5000);
}

TEST_F(LabTabs, BuyingABombEquipsItAndTurnsTheOldOneToItsEquipPane) {
    Progress::shop().currency = 700;
    zx::Object& pane = open("BombsPane");
    EXPECT_EQ(price(pane, "Content/Bomb2"), "600");
    EXPECT_EQ(price(pane, "Content/Bomb7"), "3800") << "the last card's catalogue item price";
    click(pane, "Content/Bomb2/Func/Upgrade/Buy");
    // The purchase is given a second to settle before the save and the cards are read; 700 - 600
    // leaves 100.
    run(1);
    EXPECT_EQ(Progress::shop().currency, 100);
    EXPECT_EQ(Progress::shop().carData.CurrentBombName, "bomb2");
    EXPECT_TRUE(child(pane, "Cards/Content/Bomb1/Func/Equip").activeSelf());
    EXPECT_EQ(walletChanges(), (std::vector<int>{-600}));
    EXPECT_EQ(price(pane, "Content/Bomb2"), "500") << "its first upgrade now";

    // Equipping swaps the two cards: the equipped bomb offers its upgrade and the other owned one
    // its equip button.
    click(pane, "Content/Bomb1/Func/Equip/Equip");
    run(1);
    EXPECT_EQ(Progress::shop().carData.CurrentBombName, "bomb1");
    EXPECT_TRUE(child(pane, "Cards/Content/Bomb1/Func/Upgrade").activeSelf());
    EXPECT_TRUE(child(pane, "Cards/Content/Bomb2/Func/Equip").activeSelf());
    EXPECT_EQ(Progress::shop().currency, 100) << "equipping is free";
}

TEST_F(LabTabs, TooFewRubiesForAGunAskForRubiesAndBuyNothing) {
    // One ruby below the gun's price, so the click raises the refusal and no wallet change is
    // recorded.
    Progress::shop().currency = 399;
    zx::Object& pane = open("GunsPane");
    click(pane, "Gun1/Func/Upgrade/Buy");
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(Progress::shop().carData.Guns["gun1"]->IsBought);
    EXPECT_TRUE(gevo->changes.empty());
}

TEST_F(LabTabs, MarkersShowWhatTheRubiesBuy) {
    Progress::shop().currency = 0;
    EXPECT_FALSE(ShopButton::CheckUpgrades());
    EXPECT_FALSE(ShopButtonNotification::CheckBombs());
    // Exactly the second bomb's price, so a balance equal to the price already counts as enough.
    Progress::shop().currency = 600;
    EXPECT_TRUE(ShopButtonNotification::CheckBombs()) << "the second bomb";
    Progress::shop().currency = 1199;
    Progress::shop().carData.Bombs["bomb2"]->IsBought = true;
    // At level 3 neither bomb has an upgrade left, so the 1199 rubies have nothing to buy from
    // them.
    Progress::shop().carData.Bombs["bomb2"]->LevelOfUpgrade = 3;
    Progress::shop().carData.Bombs["bomb1"]->LevelOfUpgrade = 3;
    EXPECT_FALSE(ShopButtonNotification::CheckBombs())
        << "maxed bombs and the last one never count";
    Progress::shop().currency = 250;
    // 250 is the price of the first armour level, and both classes must agree on the marker.
    EXPECT_TRUE(ShopButtonNotification::CheckUpgrades()) << "the first car's armour";
    EXPECT_TRUE(ShopButton::CheckUpgrades());
}

}  // namespace
}  // namespace game::testing
