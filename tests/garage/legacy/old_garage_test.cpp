// The older garage as its scene builds it: the panel it opens on, the last level of a line, an
// exact balance, gadgets shared by both car records, the pack's screen picture, and a purchase
// short of rubies.
#include "../garage_fixture.h"
#include "core/save/progress.h"
#include "garage/legacy/shop_model.h"
#include "garage/legacy/shop_view.h"
#include "platform/physics/physics_world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <string>
#include <vector>

using namespace game;
using namespace game::testing;

namespace {

// Writes a complete save, loads the garage scene over an empty one and then calls ShopModel
// directly, reading the outcome from the save, the model's balance and the scene's labels. A
// purchase takes two steps: a click method picks the line or gadget by its number as text, and Buy
// pays for it. openWith may run several times in one test; it replaces the save, reloads the scene
// and fetches the model again, so references from an earlier call must not be kept.
struct OldGarage : GarageTest {
    /// Opens the garage on a save with these rubies and car 0's line levels.
    void openWith(int rubies, std::vector<int> levels = {0, 0, 0, 0, 0},
                  std::vector<bool> gadgets = std::vector<bool>(5), int pack = 1,
                  int activeCar = 0) {
        Progress::Shop shop;
        shop.currency = rubies;
        shop.activeCar = activeCar;
        // Two car records exist, but the levels and gadgets passed in go to car 0 only.
        shop.Cars.resize(2);
        Progress::Shop::CarInfo& car = shop.Cars[0];
        // The five levels are read in this order: health, turbo, wheels, engine, weapon. A shorter
        // vector would be read past its end.
        car.healthActLev = levels[0];
        car.turboActLev = levels[1];
        car.wheelsActLev = levels[2];
        car.engineActLev = levels[3];
        car.weaponActLev = levels[4];
        car.boughtGadgets = gadgets;
        Progress::setShop(shop);
        Progress::Levels l;
        l.active_pack = pack;
        Progress::setLevels(l);
        engine.system<zx::PhysicsWorld>();  // names the layers of the preview car's parts
        engine.scenes().load("Empty");
        engine.frame();
        engine.scenes().load("Garage", zx::LoadMode::Additive);
        run(1);
        model = &get<ShopModel>("GarageCanvas");
    }
    std::string text(const std::string& path) { return get<zx::Text>(path).text; }

    ShopModel* model = nullptr;
};

TEST_F(OldGarage, ItOpensOnTheGadgetsOnlyWhenAnUnboughtGadgetIsAffordable) {
    struct Case {
        int rubies;
        std::vector<bool> gadgets;
        bool upgrades;
    };
    // The cheapest gadget costs 300.
    for (const Case& c :
         {Case{300, std::vector<bool>(5), false}, Case{299, std::vector<bool>(5), true},
          Case{5000, std::vector<bool>(5, true), true}}) {
        // 300 rubies just reach the cheapest gadget and open the gadgets; 299 do not, and with
        // 5000 there is no unbought gadget left, so both open the upgrades.
        openWith(c.rubies, {0, 0, 0, 0, 0}, c.gadgets);
        EXPECT_EQ(model->isUpg, c.upgrades) << c.rubies;
        EXPECT_EQ(at("GarageCanvas/Content/Body/Upgrades").activeSelf(), c.upgrades);
    }
}

TEST_F(OldGarage, TheLastLevelCostsItsPriceThenShowsTheMaximumAndTakesNoClicks) {
    // Level 4 is one step below the top of 5, and 900 is exactly the price of that step.
    openWith(900, {4, 0, 0, 0, 0});
    // 900 rubies can also pay for a gadget, so the garage opens on the gadgets and has to be
    // switched over.
    model->ChangePanels(true);
    const std::string line = "GarageCanvas/Content/Body/Upgrades/Armor/";
    EXPECT_EQ(text(line + "Price/Label"), "900");
    model->OnUpgradeClick("1");
    model->Buy();
    EXPECT_EQ(model->Coins(), 0) << "exactly the price";
    EXPECT_EQ(Progress::shop().currency, 0);
    EXPECT_EQ(Progress::shop().Cars[0].healthActLev, 5);
    EXPECT_EQ(text(line + "Price/Label"), "MAX");
    EXPECT_EQ(get<zx::Image>(line + "Bar/Fill").type, zx::Image::Type::Sliced) << "a full bar";
    EXPECT_FALSE(at(line + "Price/Ruby").activeSelf());
    model->OnUpgradeClick("1");
    EXPECT_FALSE(at("GarageCanvas/Content/Confirm").activeSelf()) << "a full line takes no click";
}

TEST_F(OldGarage, AGadgetBoughtOnTheCarIsBoughtInBothRecordsAndOnlyOnce) {
    openWith(700);
    // The number counts from 1, so "2" is index 1 in boughtGadgets.
    model->OnGadgetClick("2");  // the ram, 400
    model->Buy();
    EXPECT_EQ(Progress::shop().currency, 300);
    EXPECT_TRUE(Progress::shop().Cars[0].boughtGadgets[1]);
    EXPECT_TRUE(Progress::shop().Cars[1].boughtGadgets[1]);
    EXPECT_EQ(text("GarageCanvas/Content/Body/Gadgets/Ram/Price/Label"), "OWNED");
    // Nothing is clicked in between: the ram is already owned, so the 300 rubies left stay
    // untouched.
    model->Buy();
    EXPECT_EQ(Progress::shop().currency, 300) << "a second buy charges nothing";
}

TEST_F(OldGarage, TheSecondCarHasEveryLineAtItsTopAndPaysForItsGadgets) {
    // The zero levels belong to car 0, while car 1 is active and still shows "MAX". The 299 rubies
    // are one short of the cheapest gadget.
    openWith(299, {0, 0, 0, 0, 0}, std::vector<bool>(5), 1, 1);
    EXPECT_TRUE(model->isUpg) << "no gadget is free";
    EXPECT_EQ(text("GarageCanvas/Content/Body/Upgrades/Turbo/Price/Label"), "MAX");
    model->OnGadgetClick("1");
    model->Buy();
    EXPECT_FALSE(Progress::shop().Cars[0].boughtGadgets[0]);
    EXPECT_EQ(Progress::shop().currency, 299);
}

TEST_F(OldGarage, ThePacksScreenPictureIsTheFourthFromPackFourOn) {
    // Packs 4 and 5 expect the same picture, which shows that the choice stops rising with the
    // pack number.
    for (auto [pack, sky] : std::vector<std::pair<int, std::string>>{
             {1, "jungle/sky"}, {3, "factory/sky"}, {4, "moon/sky"}, {5, "moon/sky"}}) {
        openWith(0, {0, 0, 0, 0, 0}, std::vector<bool>(5), pack);
        EXPECT_EQ(get<zx::SpriteRenderer>("GarageWorld/TV").sprite, sky) << pack;
    }
}

TEST_F(OldGarage, ShortOfRubiesNothingIsBoughtAndThePanelStaysOpen) {
    openWith(199);
    model->ChangePanels(true);
    model->OnUpgradeClick("2");  // turbo 1 costs 200
    model->Buy();
    EXPECT_EQ(Progress::shop().Cars[0].turboActLev, 0);
    EXPECT_EQ(model->Coins(), 199);
    // The confirm panel is still there after the refusal, with the level and the balance
    // unchanged.
    EXPECT_TRUE(at("GarageCanvas/Content/Confirm").activeSelf());
}

}  // namespace
