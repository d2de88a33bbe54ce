// The garage platforms: the star gate and the price on the panels, buying a car and a slot (the
// balance, the wallet mirror, the gadgets handed on), too few rubies, and the clear buttons.
#include "lab_fixture.h"
#include "services/publisher/gevo_helper_wrapper.h"

using namespace game;
using namespace game::testing;

namespace {

// Buys cars and slots on bare platforms, without the screen around them, and compares three
// results: the saved progress, the rubies and what the publisher recorded. Platform i in the list
// belongs to car i of the save, and a purchase goes through only for the car that is current, so
// tests call makeCurrent before they click. Buying reads its prices from the fixture's small
// catalogue, which leaves some cars and slots unsold. Two static events report a lack of rubies
// and a bought car.
struct Platforms : LabTest {
    Platforms() {
        root = &engine.scenes().active()->create("Platforms");
        root->setActive(false);  // the buttons are bound on activation, once they are set
        for (const auto& car : ShopManager::instance().cars) {
            LabTransporter& t = platform(*root, car.name);
            t.Init(car.name);
            all.push_back(&t);
        }
        root->setActive(true);
        // The events are static and the handlers hold this fixture, so they must be gone before it
        // is; the destructor clears them.
        LabView::OnNotEnoughtMoneyAct.add([this](bool rubies) { lacking.push_back(rubies); });
        LabView::OnCarBoughtAct.add([this] { ++carsBought; });
    }
    ~Platforms() override {
        LabView::OnNotEnoughtMoneyAct.clear();
        LabView::OnCarBoughtAct.clear();
    }
    // A reference into the save itself: what a test writes through it is what the platforms read.
    save::Shop::CarShop& car(int i) { return Progress::shop().carData.Cars.list[size_t(i)]; }
    void makeCurrent(int i) { Progress::shop().carData.setCurrentCar(car(i)); }
    void stars(int total) {
        // One level holds them all: the total is what the gate reads.
        Progress::levels().Pack(1).Level(1).stars = total;
    }

    zx::Object* root = nullptr;
    std::vector<LabTransporter*> all;
    /// What reached the publisher, without the save-generation counter that every purchase raises.
    std::vector<RecordingGevo::Change> mirrored() const {
        std::vector<RecordingGevo::Change> out;
        // Drops an entry just when its kind starts with "inventory" and its id is the counter's. A
        // wallet entry with the same id stays, since the two kinds number different things.
        for (const auto& c : publisher->changes)
            if (c.kind.rfind("inventory", 0) != 0 || c.id != GevoHelperWrapper::IteratorID)
                out.push_back(c);
        return out;
    }
    // One entry for each report of too little money; true stands for rubies.
    std::vector<bool> lacking;
    int carsBought = 0;
};

}  // namespace

TEST_F(Platforms, TheStarGateHidesTheBuyPanelUntilTheStarsAreThere) {
    LabTransporter& second = *all[1];
    // One star short of the twenty that the second car needs.
    stars(19);
    second.UpdatePanel();
    EXPECT_EQ(second.textStarsCur->text, "19");
    EXPECT_EQ(second.textStarsMax->text, "/20");
    EXPECT_TRUE(second.lockedPane->activeSelf());
    EXPECT_FALSE(second.panelBuy->activeSelf());
    // The gate works through the panel; the button's own flag stays on while the car is not owned.
    EXPECT_TRUE(second.buttonBuyTransporter->object().activeSelf());

    stars(20);
    second.UpdatePanel();
    EXPECT_FALSE(second.lockedPane->activeSelf());
    EXPECT_TRUE(second.panelBuy->activeSelf());
    EXPECT_EQ(second.textPrice->text, "1500");
    EXPECT_EQ(second.textPrice2->text, "1500");

    // The opposite case: this car needs no stars, so the panel opens, but the catalogue has no
    // bundle for it. The price stays blank, and a click changes nothing even with plenty of
    // rubies.
    LabTransporter& fourth = *all[3];
    fourth.UpdatePanel();
    EXPECT_EQ(fourth.textStarsMax->text, "/0");
    EXPECT_TRUE(fourth.panelBuy->activeSelf());
    EXPECT_EQ(fourth.textPrice->text, "") << "the fourth car is not sold here";
    makeCurrent(3);
    Progress::shop().currency = 100000;
    fourth.buttonBuyTransporter->click();
    EXPECT_FALSE(car(3).IsBought);
    EXPECT_EQ(Progress::shop().currency, 100000);
}

TEST_F(Platforms, BuyingACarTakesItsPriceOnceAndMirrorsIt) {
    makeCurrent(1);
    // Exactly the price, which is enough and leaves zero. The second click thus comes with no
    // rubies left, and still no lack is reported.
    Progress::shop().currency = 1500;
    const int generation = Progress::shop().iterator;
    all[1]->buttonBuyTransporter->click();
    all[1]->buttonBuyTransporter->click();
    EXPECT_TRUE(car(1).IsBought);
    EXPECT_EQ(Progress::shop().currency, 0);
    EXPECT_EQ(carsBought, 1) << "a second tap finds the car owned";
    const auto changes = mirrored();
    // The car's bundle holds no items, so the one entry is the payment. The amount is positive;
    // the minus is part of the kind.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, "wallet-");
    EXPECT_EQ(changes[0].amount, 1500);
    EXPECT_EQ(changes[0].reason, "buy_car_Sportcar");
    EXPECT_GT(Progress::shop().iterator, generation);
    EXPECT_FALSE(all[1]->buttonBuyTransporter->object().activeSelf());
    EXPECT_TRUE(lacking.empty());
}

TEST_F(Platforms, TooFewRubiesOrAnotherPlatformChangesNothing) {
    makeCurrent(1);
    // One ruby below the price of 1500.
    Progress::shop().currency = 1499;
    all[1]->buttonBuyTransporter->click();
    EXPECT_EQ(lacking, std::vector<bool>{true});
    EXPECT_FALSE(car(1).IsBought);
    EXPECT_EQ(Progress::shop().currency, 1499);

    // Now the rubies would do for the third car's 3500. What stops this click is that the second
    // car is the current one.
    Progress::shop().currency = 5000;
    all[2]->buttonBuyTransporter->click();  // the third car's platform is not in front
    EXPECT_FALSE(car(2).IsBought);
    EXPECT_TRUE(mirrored().empty());
}

TEST_F(Platforms, ANewCarTakesTheGadgetsOfTheCarBefore) {
    auto& cars = Progress::shop().carData;
    (*car(1).Slots)[1].setGadget(cars.Gadgets["Magnet"]);
    (*car(1).Slots)[2].IsBought = true;
    (*car(1).Slots)[2].setGadget(cars.Gadgets["Shield"]);
    makeCurrent(2);
    Progress::shop().currency = 3500;
    all[2]->buttonBuyTransporter->click();
    ASSERT_TRUE(car(2).IsBought);
    // Gadgets go over slot by slot and only into slots that the new car has: Magnet keeps its
    // place in slot 1, Shield finds slot 2 unbought and stays behind, and slot 0 had nothing to
    // give.
    EXPECT_EQ((*car(2).Slots)[1].GadgetName, "Magnet");
    EXPECT_EQ(all[2]->containers[1]->currentItemType, "Magnet");
    EXPECT_FALSE((*car(2).Slots)[2].GadgetName) << "its third slot is not bought yet";
    EXPECT_FALSE((*car(2).Slots)[0].GadgetName);
}

TEST_F(Platforms, SlotsAreBoughtInTurnUntilTheCarHasAll) {
    car(2).IsBought = true;
    makeCurrent(2);
    // Two slots come with the car. The third costs 300 and leaves 700; the fourth costs 600 and
    // leaves 100.
    Progress::shop().currency = 1000;
    LabTransporter& third = *all[2];
    third.UpdatePanel();
    EXPECT_EQ(third.textPrice->text, "300");
    third.buttonBuySlot->click();
    EXPECT_TRUE((*car(2).Slots)[2].IsBought);
    EXPECT_TRUE(third.containers[2]->isBought);
    EXPECT_EQ(Progress::shop().currency, 700);
    const auto changes = mirrored();
    // The slot's item is recorded first and the payment second. The reason counts slots from one,
    // so index 2 is written as slot 3.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].kind, "inventory+");
    EXPECT_EQ(changes[0].id, 61);
    EXPECT_EQ(changes[0].location, "lab");
    EXPECT_EQ(changes[1].reason, "buy_slot_3_Tank");
    // No UpdatePanel call comes before this check: the purchase refreshes the panel itself.
    EXPECT_EQ(third.textPrice->text, "600") << "the next offer is the fourth slot";

    third.buttonBuySlot->click();
    EXPECT_EQ(Progress::shop().currency, 100);
    EXPECT_FALSE(third.panelBuy->activeSelf()) << "all four slots are bought";
    EXPECT_FALSE(third.buttonBuySlot->object().activeSelf());
}

TEST_F(Platforms, AMissingBundleStopsThePurchase) {
    // The bundle's number is the count of bought slots less one: two bought ask for craft_slot_1,
    // three for craft_slot_2. With slot 1 taken back, one is left, and craft_slot_0 is not in the
    // catalogue.
    car(0).maximumSlots = 3;
    makeCurrent(0);
    Progress::shop().currency = 1000;
    Progress::shop().carData.Cars.list[0].Slots->at(1).IsBought = false;  // K = 1: "craft_slot_0"
    all[0]->buttonBuySlot->click();
    EXPECT_EQ(Progress::shop().currency, 1000);
    EXPECT_FALSE((*car(0).Slots)[1].IsBought);
    // Looks at the raw record, not at mirrored(), so even the save counter must not have been
    // sent.
    EXPECT_TRUE(publisher->changes.empty());
}

TEST_F(Platforms, ClearButtonsAreOfferedOnFullSlotsAndWithdrawnTogether) {
    LabTransporter& first = *all[0];
    first.containers[0]->SetType("Magnet");
    first.containers[1]->SetType("Shield");
    std::vector<std::string> cleared;
    // The handler gets the gadget's name, not the slot's number. It is offered on the two filled
    // slots alone.
    first.ShowClearSlots([&cleared](const std::string& g) { cleared.push_back(g); });
    EXPECT_TRUE(first.IsClearSlotActive());
    EXPECT_FALSE(first.containers[2]->IsClearActive) << "an empty slot has nothing to clear";

    first.containers[1]->buttonClear = zx::Ref<zx::Button>();  // no press look: clears at once
    // The callback is called directly, as a press on the button would do. Its slot reports Shield
    // once, and the offer on the other slot goes with it.
    first.containers[1]->callback("Shield");
    EXPECT_EQ(cleared, std::vector<std::string>{"Shield"});
    EXPECT_FALSE(first.IsClearSlotActive());
    EXPECT_FALSE(first.containers[0]->callback) << "one clear withdraws every offer";
}

TEST_F(Platforms, EquippingShowsTheGadgetInItsSavedSlotAndTakingItOffHidesIt) {
    LabTransporter& first = *all[0];
    (*car(0).Slots)[1].setGadget(Progress::shop().carData.Gadgets["Shield"]);
    // The call names no slot. The platform finds it in the save, which is why the gadget is put
    // into slot 1 there first.
    first.OnGadgetEquiped("Shield", true);
    EXPECT_EQ(first.containers[1]->currentItemType, "Shield");
    EXPECT_TRUE(first.containers[1]->types[1].objects[0]->activeSelf());
    EXPECT_TRUE(first.containers[0]->IsEmpty());
    // The save still holds Shield in slot 1 here; the flag alone makes the platform take it off
    // the display.
    first.OnGadgetEquiped("Shield", false);
    EXPECT_TRUE(first.containers[1]->IsEmpty());
    EXPECT_FALSE(first.containers[1]->types[1].objects[0]->activeSelf());
}
