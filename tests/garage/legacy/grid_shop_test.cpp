// The grid shop as its scene builds it: a card click opens and closes its row's panel, a purchase
// turns the buy panel into the upgrade panel and costs exactly the price, the marks of a chosen
// card, a card of an item not for sale, and the bombs and guns switch closing every panel.
#include "../garage_fixture.h"
#include "core/config/shop_manager.h"
#include "core/save/progress.h"
#include "garage/lab/lab_view.h"
#include "garage/lab/slot_container.h"
#include "garage/legacy/grid_buy_panels.h"
#include "garage/legacy/grid_gadget_pages.h"
#include "garage/legacy/grid_item_pages.h"
#include "garage/legacy/skin_container.h"
#include "garage/legacy/upgrades_frame.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

#include <cmath>
#include <string>

using namespace game;
using namespace game::testing;

namespace {

// Loads the GridShop scene and drives it by tapping objects found by path, then compares the
// active panels with what the save in Progress::shop() holds. open() has to come before the card
// helpers, because they look into the loaded scene, and it also sets the cars pointer. Ownership
// and fitted items are written to the save before the scene opens, while the balance is set just
// before the tap that spends it. GridShopWorkshop extends the same fixture to the second sheet,
// where gadgets and slots work on shared save entries.
struct GridShop : GarageTest {
    void open() {
        engine.system<zx::PhysicsWorld>();
        engine.scenes().load("GridShop", zx::LoadMode::Additive);
        run(0.2);
        cars = &get<SkinsView>("GridShop/Arms/Cars");
    }
    SkinContainer& card(const std::string& page, int p) {
        return get<SkinContainer>("GridShop/Arms/" + page + "/Card" + std::to_string(p));
    }
    void click(const std::string& page, int p) {
        tap(at("GridShop/Arms/" + page + "/Card" + std::to_string(p)));
    }
    // This is the object's own flag, so a panel left open under a hidden page would still count as
    // shown.
    bool shown(const std::string& path) { return at("GridShop/Arms/" + path).activeSelf(); }
    /// The rubies window that a purchase short of rubies opens over the shop, closed again.
    void closeRubiesWindow() {
        run(0.5);
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(engine.scenes().find("ShopCanvasWindows")) << "the rubies window is open";
        tap(at("ShopCanvasWindows/Window/Close"));
        run(0.5);
    }

    SkinsView* cars = nullptr;
};

TEST_F(GridShop, ACardOpensItsRowsPanelAndASecondClickClosesIt) {
    open();
    click("Cars", 2);
    EXPECT_TRUE(shown("Cars/Buy0"));
    EXPECT_TRUE(cars->isBuyPanelActive);
    EXPECT_TRUE(at("GridShop/Arms/Cars/Buy0/Pointer2").activeSelf()) << "the pointer of column 2";
    // Cards count from 1 in rows of four, so card 5 is row 1, column 1: it belongs to Buy1 and
    // Pointer1, while card 2 belonged to Buy0 and Pointer2.
    click("Cars", 5);
    EXPECT_FALSE(shown("Cars/Buy0")) << "the panel moves to the next row";
    EXPECT_TRUE(shown("Cars/Buy1"));
    EXPECT_TRUE(at("GridShop/Arms/Cars/Buy1/Pointer1").activeSelf());
    click("Cars", 5);
    EXPECT_FALSE(shown("Cars/Buy1"));
    EXPECT_FALSE(cars->isBuyPanelActive);
}

// A panel names its item as the live shop does: in the player's language where the catalogue
// name is a code, as it stands for a car.
TEST_F(GridShop, APanelNamesItsItemAsThePlayerReadsIt) {
    struct Case {
        const char* page;
        int card;
        const char* name;
    };
    open();
    for (const Case c : {Case{"Cars", 2, "Sportcar"}, Case{"Bombs", 6, "Gravity bomb"},
                         Case{"Guns", 3, "Rocket pod"}}) {
        SCOPED_TRACE(c.page);
        // The bombs are open from the start and the guns case comes last, so only the guns need
        // their tab tapped.
        if (std::string_view(c.page) == "Guns") tap(at("GridShop/Arms/Frame/Tabs/Guns"));
        click(c.page, c.card);
        // The row comes from integer division: card 6 gives 5 / 4 = 1, hence Buy1, and cards 2 and
        // 3 give 0.
        EXPECT_EQ(get<zx::Text>(std::string("GridShop/Arms/") + c.page + "/Buy" +
                                std::to_string((c.card - 1) / 4) + "/Name")
                      .text,
                  c.name);
    }
}

// The rows stand close together; an open panel pushes the row under it down, out of its way.
TEST_F(GridShop, AnOpenPanelPushesTheRowBelowDownAndCoversNoCard) {
    open();
    auto rect = [&](const std::string& path) {
        return *ui->screenRect(at("GridShop/Arms/" + path));
    };
    // Both rectangles are copies taken while no panel is open, and serve as the resting positions
    // for the checks below.
    const zx::Rect top = rect("Cars/Card1"), below = rect("Cars/Card5");
    // For rows of equal height, centres less than 1.3 heights apart leave a gap under 0.3 of a
    // card.
    EXPECT_LT(std::abs(below.center().y - top.center().y), top.size().y * 1.3f)
        << "no gap is left for a panel that is not open";
    // The catalogue counts from 0, so index 1 is the price of card 2.
    Progress::shop().currency = ShopManager::instance().cars[1].price;
    click("Cars", 2);
    tap(at("GridShop/Arms/Cars/Buy0/Buy"));
    // The layout gets a moment to move the rows before anything is measured.
    run(0.1);
    ASSERT_TRUE(shown("Cars/Upgrade0"));
    for (const char* card : {"Cars/Card1", "Cars/Card2", "Cars/Card5"})
        EXPECT_FALSE(rect(card).overlaps(rect("Cars/Upgrade0"))) << card;
    EXPECT_EQ(rect("Cars/Card1").center().y, top.center().y) << "the open row stays";
    // Card 5 is in the pushed row itself: opening its panel closes the one above, so the row goes
    // back to where it was measured.
    click("Cars", 5);
    EXPECT_TRUE(shown("Cars/Buy1")) << "the pushed card still takes a click";
    run(0.1);
    EXPECT_EQ(rect("Cars/Card5").center().y, below.center().y) << "and is back in its place";
}

TEST_F(GridShop, BuyingWithExactlyThePriceOpensTheUpgradePanelAndOneRubyLessDoesNothing) {
    open();
    // Index 2 is card 3, which the save knows as "Tank".
    const int price = ShopManager::instance().cars[2].price;
    EXPECT_EQ(get<zx::Text>("GridShop/Arms/Cars/Card3/Marks/ForSale/Price").text,
              std::to_string(price))
        << "the card shows the catalogue's price";
    int asked = 0;
    // The event is static and the lambda refers to a local counter, so the id is kept to remove
    // the listener before the counter goes out of scope.
    const int listener = LabView::OnNotEnoughtMoneyAct.add([&](bool) { ++asked; });
    Progress::shop().currency = price - 1;
    click("Cars", 3);
    tap(at("GridShop/Arms/Cars/Buy0/Buy"));
    // A refusal raises the event once and leaves the balance, the ownership and the open panel as
    // they were.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Progress::shop().currency, price - 1);
    EXPECT_FALSE(Progress::shop().carData.Cars["Tank"]->IsBought);
    EXPECT_TRUE(shown("Cars/Buy0"));
    // The window lies over the shop and has to go before the buy button can be tapped again.
    closeRubiesWindow();
    Progress::shop().currency = price;
    // The panel is still open from the refused attempt, so no new card click is needed; a click on
    // card 3 would close it.
    tap(at("GridShop/Arms/Cars/Buy0/Buy"));
    LabView::OnNotEnoughtMoneyAct.remove(listener);
    EXPECT_EQ(Progress::shop().currency, 0);
    EXPECT_TRUE(Progress::shop().carData.Cars["Tank"]->IsBought);
    EXPECT_FALSE(shown("Cars/Buy0"));
    EXPECT_TRUE(shown("Cars/Upgrade0")) << "the bought car's upgrades, in the same row";
    EXPECT_TRUE(card("Cars", 3).isBought);
}

TEST_F(GridShop, AChosenCardShowsOnlyTheMarkOfItsState) {
    open();
    struct Case {
        bool bought, equipped, available;
        const char* mark;
    };
    // An equipped item is also a bought one, so the second case sets both flags and still expects
    // only the "Equipped" mark.
    for (const Case& c : {Case{true, false, false, "Owned"}, Case{true, true, false, "Equipped"},
                          Case{false, false, true, "ForSale"}}) {
        SkinContainer& k = card("Cars", 4);
        k.SetBought(c.bought);
        k.SetAvailable(c.available);
        if (c.equipped) k.SetEquiped(true);
        k.SetChoosenState(true);
        // All three marks are checked in each case, so a second mark left on fails as surely as a
        // missing one.
        for (const char* mark : {"Owned", "Equipped", "ForSale"})
            EXPECT_EQ(at(std::string("GridShop/Arms/Cars/Card4/Chosen/") + mark).activeSelf(),
                      std::string(mark) == c.mark)
                << c.mark << " / " << mark;
        // The same card serves every case. Bought and available are overwritten each time, but
        // equipped is only ever set to true above, so it must be taken back here.
        k.SetChoosenState(false);
        k.SetEquiped(false);
    }
}

TEST_F(GridShop, ACardOfAnItemNotForSaleSaysSoonAndTakesNoClick) {
    open();
    SkinContainer& k = card("Cars", 5);
    // The false argument makes the item not for sale; its picture then stays hidden although the
    // type is known.
    k.SetType("Car5", false);
    EXPECT_TRUE(at("GridShop/Arms/Cars/Card5/Soon").activeSelf());
    EXPECT_FALSE(at("GridShop/Arms/Cars/Card5/Pictures/Car5").activeSelf());
    EXPECT_FALSE(get<zx::Button>("GridShop/Arms/Cars/Card5").interactable);
}

TEST_F(GridShop, SwitchingBetweenBombsAndGunsClosesEveryPanelFirst) {
    open();
    EXPECT_TRUE(shown("Bombs")) << "the bombs open first";
    EXPECT_FALSE(shown("Guns"));
    click("Cars", 2);
    click("Bombs", 3);
    EXPECT_TRUE(shown("Bombs/Buy0"));
    EXPECT_FALSE(shown("Cars/Buy0")) << "a card click closes the other pages' panels";
    tap(at("GridShop/Arms/Frame/Tabs/Guns"));
    EXPECT_FALSE(shown("Bombs"));
    EXPECT_TRUE(shown("Guns"));
    // The page is already hidden, so this reads the panel's own flag: it was really closed and
    // will not reappear when the page comes back.
    EXPECT_FALSE(at("GridShop/Arms/Bombs/Buy0").activeSelf());
    click("Guns", 1);
    tap(at("GridShop/Arms/Frame/Tabs/Bombs"));
    EXPECT_FALSE(at("GridShop/Arms/Guns/Buy0").activeSelf());
    EXPECT_TRUE(shown("Bombs"));
}

TEST_F(GridShop, TheGunsLeftOpenOnTheOtherSheetGiveWayToTheBombsOnTheWayBack) {
    open();
    tap(at("GridShop/Arms/Frame/Tabs/Guns"));
    // The guns are still the open set when the sheet is left, so the return has to switch sets and
    // not merely show the sheet again.
    tap(at("GridShop/Sheets/Tabs/Workshop"));
    tap(at("GridShop/Sheets/Tabs/Arms"));
    EXPECT_TRUE(shown("Bombs"));
    EXPECT_FALSE(shown("Guns")) << "only one set of cards stands on the right";
}

TEST_F(GridShop, WithNoGunEquippedNoGunCardIsMarkedEquipped) {
    // Cleared before open(), so the guns page is built from a save with no gun equipped.
    Progress::shop().carData.CurrentGunName.reset();
    open();
    tap(at("GridShop/Arms/Frame/Tabs/Guns"));
    for (int p = 1; p <= 4; ++p) EXPECT_FALSE(card("Guns", p).isEquiped) << p;
    // -1 stands for no equipped card, since 0 would be a valid index.
    EXPECT_EQ(get<GunsView>("GridShop/Arms/Guns").currentEquipedIndex, -1);
}

}  // namespace

// ---- the gadgets and slots sheet ----

struct GridShopWorkshop : GridShop {
    void openWorkshop() {
        open();
        tap(at("GridShop/Sheets/Tabs/Workshop"));
        run(0.1);
    }
    // Positions count from 1 and the list from 0. The result is a reference into the save, so
    // assigning to it changes the save itself.
    Progress::Shop::SlotElement& slot(int p) { return (*Progress::shop().carData.Slots())[p - 1]; }
    Progress::Shop::CarGadget& gadget(const std::string& name) {
        return *Progress::shop().carData.Gadgets[name];
    }
    SkinContainer& gadgetCard(int p) {
        return get<SkinContainer>("GridShop/Workshop/Gadgets/Card" + std::to_string(p));
    }
    void clickGadget(int p) { tap(at("GridShop/Workshop/Gadgets/Card" + std::to_string(p))); }
    void clickSlot(int p) { tap(at("GridShop/Workshop/Slots/Slot" + std::to_string(p))); }
    bool workshopShown(const std::string& path) {
        return at("GridShop/Workshop/" + path).activeSelf();
    }
    SlotContainer& slotCard(int p) {
        return get<SlotContainer>("GridShop/Workshop/Slots/Slot" + std::to_string(p));
    }
};

TEST_F(GridShopWorkshop, AnOwnedGadgetIsFittedIntoAnEmptySlotAndTakenOutAgain) {
    gadget("MissileLauncher").IsBought = true;
    // Resetting first drops any gadget the slot may hold; it then counts as empty but bought,
    // which is what lets it wait.
    slot(2) = {};
    slot(2).IsBought = true;
    openWorkshop();
    EXPECT_FALSE(at("GridShop/Arms").activeSelf()) << "the sheets switch";
    clickGadget(7);
    // The waiting flag is set by the click itself, while the glow is checked only after a short
    // run.
    EXPECT_TRUE(slotCard(2).isWaiting) << "the empty bought slot waits for the gadget";
    run(0.05);
    EXPECT_TRUE(workshopShown("Slots/Slot2/Waiting")) << "and glows while it waits";
    clickSlot(2);
    run(0.05);
    EXPECT_FALSE(workshopShown("Slots/Slot2/Waiting"));
    EXPECT_EQ(slot(2).GadgetName.value_or(""), "MissileLauncher");
    EXPECT_EQ(slotCard(2).currentItemType, "MissileLauncher");
    EXPECT_FALSE(slotCard(2).isWaiting);
    // While fitted, the gadget's card is marked equipped and its button is off, so it cannot be
    // picked for another slot.
    EXPECT_TRUE(gadgetCard(7).isEquiped);
    EXPECT_FALSE(get<zx::Button>("GridShop/Workshop/Gadgets/Card7").interactable);

    // With no gadget waiting, a click on a filled slot opens the panel with the clear button
    // instead of the purchase offer.
    clickSlot(2);
    EXPECT_TRUE(workshopShown("Slots/Panel3/Clear"));
    EXPECT_FALSE(workshopShown("Slots/Panel3/Offer"));
    EXPECT_EQ(get<zx::Text>("GridShop/Workshop/Slots/Panel3/Name").text, "Rocket launcher");
    tap(at("GridShop/Workshop/Slots/Panel3/Clear"));
    // An emptied slot may hold no name or an empty one; both count as empty.
    EXPECT_FALSE(slot(2).GadgetName.has_value() && !slot(2).GadgetName->empty());
    EXPECT_EQ(slotCard(2).currentItemType, "");
    EXPECT_FALSE(workshopShown("Slots/Panel3"));
    // Taking the gadget out ends only the fitting: it stays bought and its card takes clicks
    // again.
    EXPECT_FALSE(gadgetCard(7).isEquiped);
    EXPECT_TRUE(gadgetCard(7).isBought);
    EXPECT_TRUE(get<zx::Button>("GridShop/Workshop/Gadgets/Card7").interactable);
}

TEST_F(GridShopWorkshop, AnUnboughtSlotEndsTheWaitingAndIsSoldForExactlyItsPrice) {
    gadget("Shield").IsBought = true;
    // A reset slot is not bought, which is why it shows its lock.
    slot(3) = {};
    openWorkshop();
    EXPECT_TRUE(workshopShown("Slots/Slot3/Locked"));
    EXPECT_FALSE(workshopShown("Slots/Slot1/Locked"));
    clickGadget(2);
    run(0.05);
    EXPECT_FALSE(workshopShown("Slots/Slot3/Waiting")) << "an unbought slot does not wait";
    // This click does not place the waiting gadget: it clears activeGadget and opens the offer for
    // slot 3.
    clickSlot(3);
    EXPECT_FALSE(slot(3).GadgetName.has_value()) << "the gadget is not placed";
    EXPECT_TRUE(get<SlotModel>("GridShop/Workshop/Slots").activeGadget.empty());
    EXPECT_TRUE(workshopShown("Slots/Panel3/Offer"));
    EXPECT_TRUE(workshopShown("Slots/Panel3/Pointer3"));
    // The price is read from the label, so both balances below follow what the player is shown;
    // std::stoi throws if the text does not start with a number.
    const int price =
        std::stoi(get<zx::Text>("GridShop/Workshop/Slots/Panel3/Offer/Buy/Price").text);
    EXPECT_GT(price, 0) << "the catalogue's price of the slot";
    Progress::shop().currency = price - 1;
    tap(at("GridShop/Workshop/Slots/Panel3/Offer/Buy"));
    EXPECT_FALSE(slot(3).IsBought);
    EXPECT_EQ(Progress::shop().currency, price - 1);
    closeRubiesWindow();
    Progress::shop().currency = price;
    // The offer outlives the refused attempt, so the same button is tapped again with exactly the
    // price.
    tap(at("GridShop/Workshop/Slots/Panel3/Offer/Buy"));
    EXPECT_TRUE(slot(3).IsBought);
    EXPECT_EQ(Progress::shop().currency, 0);
    EXPECT_FALSE(workshopShown("Slots/Panel3"));
    run(0.05);
    EXPECT_FALSE(workshopShown("Slots/Slot3/Locked")) << "the lock goes with the purchase";
}

TEST_F(GridShopWorkshop, AGadgetCardOpensThePanelOfItsCraftState) {
    struct Case {
        const char* gadget;
        int position;
        bool crafting, ready;
        const char* panel;
    };
    // Magnet's recipe has three material packs, Shocker's four.
    const Case cases[] = {
        Case{"Magnet", 1, false, false, "Craft3_0"}, Case{"Shocker", 6, false, false, "Craft4_1"},
        Case{"Ram", 5, true, false, "InProcess1"}, Case{"Refiller", 4, false, true, "Ready0"}};
    for (const Case& c : cases) {
        // All flags are written before the sheet opens, and none of the gadgets is bought, so the
        // craft state alone decides the panel.
        gadget(c.gadget).IsCrafting = c.crafting;
        gadget(c.gadget).IsReady = c.ready;
        gadget(c.gadget).IsBought = false;
    }
    openWorkshop();
    for (const Case& c : cases) {
        clickGadget(c.position);
        EXPECT_TRUE(workshopShown(std::string("Gadgets/") + c.panel)) << c.gadget;
        EXPECT_TRUE(
            at("GridShop/Workshop/Gadgets/Card" + std::to_string(c.position) + "/Chosen/Back")
                .activeSelf())
            << c.gadget;
        // Closing the panel here also lets the next case start with none open.
        clickGadget(c.position);
        EXPECT_FALSE(workshopShown(std::string("Gadgets/") + c.panel))
            << c.gadget << ": a second click closes it";
    }
}
