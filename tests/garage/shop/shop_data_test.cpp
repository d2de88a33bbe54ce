// The price tables of "shopData": each reader takes its own shape, rows go by position, and the
// shipped table shows the prices the catalogue charges.
#include "garage/shop/shop_data.h"
#include "../garage_fixture.h"
#include "core/config/shop_manager.h"
#include "garage/shop/lab_price.h"
#include "platform/storage/xml_record.h"

namespace game::testing {
namespace {

using BombRow = shop_data::PriceRow<shop_data::bombRow>;
using GunRow = shop_data::PriceRow<shop_data::gunRow>;

/// The two lab tables that take prices from the document.
struct LabTables {
    std::vector<BombRow> Bombs = std::vector<BombRow>(8);
    std::vector<GunRow> Guns = std::vector<GunRow>(8);
    void fields(zx::Fields& f) { f("Bombs", Bombs)("Guns", Guns); }
};

/// A reader of the old garage's shape, which has no rows.
struct OldGarage {
    std::vector<int> health = std::vector<int>(6), gadgetsPrices = std::vector<int>(5);
    void fields(zx::Fields& f) { f("health", health)("gadgetsPrices", gadgetsPrices); }
};

using ShopDataTest = GarageTest;

TEST_F(ShopDataTest, EachReaderTakesItsOwnShapeAndRowsServeTheLevelsTheyHold) {
    const std::string doc = R"(<ShopData><Bombs><Bomb><Name>any</Name><Prices><int>7</int>
        <int>9</int></Prices></Bomb></Bombs><Guns/></ShopData>)";
    LabTables lab;
    ASSERT_TRUE(zx::fromXml(doc, lab, shop_data::rootName));
    ASSERT_EQ(lab.Bombs.size(), 1u);
    EXPECT_EQ(lab.Bombs[0].shownAt(0), 7);
    EXPECT_EQ(lab.Bombs[0].shownAt(1), 9);
    EXPECT_EQ(lab.Bombs[0].shownAt(2), std::nullopt);
    EXPECT_EQ(lab.Bombs[0].shownAt(3), std::nullopt) << "the last level shows Prices[2]";

    OldGarage old;
    ASSERT_TRUE(zx::fromXml(doc, old, shop_data::rootName));
    EXPECT_EQ(old.health, std::vector<int>(6)) << "an absent element keeps its default";
}

TEST_F(ShopDataTest, TheShippedTablesShowWhatTheCatalogueCharges) {
    const LabTables lab = readShopData<LabTables>();
    const ShopManager& catalogue = ShopManager::instance();
    auto check = [](const auto& rows, const std::vector<ShopManager::Item>& items,
                    std::string_view kind) {
        ASSERT_GE(rows.size(), items.size()) << kind;
        for (size_t i = 0; i < items.size(); ++i) {
            const int n = int(i) + 1;
            for (int level = 0; level <= 3; ++level)
                EXPECT_EQ(rows[i].shownAt(level),
                          LabPrice::price(LabPrice::upgrade(kind, n, LabPrice::pricedLevel(level))))
                    << kind << n << " at level " << level;
        }
        // The last card shows its catalogue item's price until it is bought.
        const int last = int(items.size());
        EXPECT_EQ(LabPrice::price(LabPrice::purchase(kind, last)), items.back().price) << kind;
    };
    check(lab.Bombs, catalogue.bombs, "bomb");
    check(lab.Guns, catalogue.guns, "gun");
}

}  // namespace
}  // namespace game::testing
