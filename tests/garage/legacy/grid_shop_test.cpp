// The grid shop as its scene builds it: a card click opens and closes its row's panel, a purchase
// turns the buy panel into the upgrade panel and costs exactly the price, the marks of a chosen
// card, a card of an item not for sale, and the bombs and guns switch closing every panel.
#include "../garage_fixture.h"
#include "core/config/shop_manager.h"
#include "core/save/progress.h"
#include "garage/lab/lab_view.h"
#include "garage/legacy/grid_buy_panels.h"
#include "garage/legacy/grid_item_pages.h"
#include "garage/legacy/skin_container.h"
#include "garage/legacy/upgrades_frame.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/selectable.h"

#include <string>

using namespace game;
using namespace game::testing;

namespace {

struct GridShop : GarageTest {
    void open() {
        engine.system<zx::PhysicsWorld>();
        engine.scenes().load("GridShop", zx::LoadMode::Additive);
        run(0.2);
        cars = &get<SkinsView>("GridShop/Cars");
    }
    SkinContainer& card(const std::string& page, int p) {
        return get<SkinContainer>("GridShop/" + page + "/Card" + std::to_string(p));
    }
    void click(const std::string& page, int p) {
        tap(at("GridShop/" + page + "/Card" + std::to_string(p)));
    }
    bool shown(const std::string& path) { return at("GridShop/" + path).activeSelf(); }

    SkinsView* cars = nullptr;
};

TEST_F(GridShop, ACardOpensItsRowsPanelAndASecondClickClosesIt) {
    open();
    click("Cars", 2);
    EXPECT_TRUE(shown("Cars/Buy0"));
    EXPECT_TRUE(cars->isBuyPanelActive);
    EXPECT_TRUE(at("GridShop/Cars/Buy0/Pointer2").activeSelf()) << "the pointer of column 2";
    click("Cars", 5);
    EXPECT_FALSE(shown("Cars/Buy0")) << "the panel moves to the next row";
    EXPECT_TRUE(shown("Cars/Buy1"));
    EXPECT_TRUE(at("GridShop/Cars/Buy1/Pointer1").activeSelf());
    click("Cars", 5);
    EXPECT_FALSE(shown("Cars/Buy1"));
    EXPECT_FALSE(cars->isBuyPanelActive);
}

TEST_F(GridShop, BuyingWithExactlyThePriceOpensTheUpgradePanelAndOneRubyLessDoesNothing) {
    open();
    const int price = ShopManager::instance().cars[2].price;
    int asked = 0;
    const int listener = LabView::OnNotEnoughtMoneyAct.add([&](bool) { ++asked; });
    Progress::shop().currency = price - 1;
    click("Cars", 3);
    tap(at("GridShop/Cars/Buy0/Buy"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Progress::shop().currency, price - 1);
    EXPECT_FALSE(Progress::shop().carData.Cars["Tank"]->IsBought);
    EXPECT_TRUE(shown("Cars/Buy0"));
    Progress::shop().currency = price;
    tap(at("GridShop/Cars/Buy0/Buy"));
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
    for (const Case& c : {Case{true, false, false, "Owned"}, Case{true, true, false, "Equipped"},
                          Case{false, false, true, "ForSale"}}) {
        SkinContainer& k = card("Cars", 4);
        k.SetBought(c.bought);
        k.SetAvailable(c.available);
        if (c.equipped) k.SetEquiped(true);
        k.SetChoosenState(true);
        for (const char* mark : {"Owned", "Equipped", "ForSale"})
            EXPECT_EQ(at(std::string("GridShop/Cars/Card4/Chosen/") + mark).activeSelf(),
                      std::string(mark) == c.mark)
                << c.mark << " / " << mark;
        k.SetChoosenState(false);
        k.SetEquiped(false);
    }
}

TEST_F(GridShop, ACardOfAnItemNotForSaleSaysSoonAndTakesNoClick) {
    open();
    SkinContainer& k = card("Cars", 5);
    k.SetType("Car5", false);
    EXPECT_TRUE(at("GridShop/Cars/Card5/Soon").activeSelf());
    EXPECT_FALSE(at("GridShop/Cars/Card5/Pictures/Car5").activeSelf());
    EXPECT_FALSE(get<zx::Button>("GridShop/Cars/Card5").interactable);
}

TEST_F(GridShop, SwitchingBetweenBombsAndGunsClosesEveryPanelFirst) {
    open();
    EXPECT_TRUE(shown("Bombs")) << "the bombs open first";
    EXPECT_FALSE(shown("Guns"));
    click("Cars", 2);
    click("Bombs", 3);
    EXPECT_TRUE(shown("Bombs/Buy0"));
    EXPECT_FALSE(shown("Cars/Buy0")) << "a card click closes the other pages' panels";
    tap(at("GridShop/Frame/Tabs/Guns"));
    EXPECT_FALSE(shown("Bombs"));
    EXPECT_TRUE(shown("Guns"));
    EXPECT_FALSE(at("GridShop/Bombs/Buy0").activeSelf());
    click("Guns", 1);
    tap(at("GridShop/Frame/Tabs/Bombs"));
    EXPECT_FALSE(at("GridShop/Guns/Buy0").activeSelf());
    EXPECT_TRUE(shown("Bombs"));
}

TEST_F(GridShop, WithNoGunEquippedNoGunCardIsMarkedEquipped) {
    Progress::shop().carData.CurrentGunName.reset();
    open();
    tap(at("GridShop/Frame/Tabs/Guns"));
    for (int p = 1; p <= 4; ++p) EXPECT_FALSE(card("Guns", p).isEquiped) << p;
    EXPECT_EQ(get<GunsView>("GridShop/Guns").currentEquipedIndex, -1);
}

}  // namespace
