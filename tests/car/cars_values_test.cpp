// The car records: names of the assets, the shared cache, missing records, and the shipped ones.
#include "car_fixture.h"

#include "core/config/configs.h"
#include "core/config/shop_manager.h"

using namespace game;
using game::testing::CarTest;

namespace {

// Number 10 becomes "01", while 1 stays "1" and 12 stays "12", so this is neither zero padding nor
// a general swap of digits.
TEST_F(CarTest, UpgradeTableNamesFollowTheChassisNumber) {
    EXPECT_EQ(CarsValues::Data::assetName(10), "CarSettings_01");
    EXPECT_EQ(CarsValues::Data::assetName(1), "CarSettings_1");
    EXPECT_EQ(CarsValues::Data::assetName(12), "CarSettings_12");
}

TEST_F(CarTest, ShippedRecordsOfTheFirstCarRead) {
    const CarsValues::StartData* start = CarsValues::StartData::GetCarSettings(10);
    ASSERT_NE(start, nullptr);
    EXPECT_GT(start->_health.BaseValue, 0);
    EXPECT_EQ(start->_turbo.Angle, 3) << "the turbo pushes straight ahead";
    // Compares pointers, not contents: the second call must return the same record, which the
    // cache owns and callers must not free.
    EXPECT_EQ(CarsValues::StartData::GetCarSettings(10), start) << "kept once read";
    const CarsValues::Data* data = CarsValues::Data::GetCarSettings(10);
    ASSERT_NE(data, nullptr);
    // Three rows, one for each upgrade level from 1 to 3.
    EXPECT_EQ(data->ArmorUpgrades.Health.size(), 3u);
    EXPECT_EQ(data->EngineUpgrades.WheelsFriction.size(), 3u);
    const CarsValues::WeaponData* weapons = CarsValues::WeaponData::GetWeaponSettings();
    ASSERT_NE(weapons, nullptr);
    for (const auto& gun : ShopManager::instance().guns) {
        SCOPED_TRACE(gun.name);
        // Rows are found by the catalogue's name. The assert stops the test before the next line
        // would read through a null row.
        ASSERT_NE(weapons->gun(gun.name), nullptr) << "every gun of the catalogue has its row";
        EXPECT_EQ(weapons->gun(gun.name)->Damage.size(), 3u);
    }
    for (const auto& bomb : ShopManager::instance().bombs)
        EXPECT_NE(weapons->bomb(bomb.name), nullptr) << bomb.name;
}

// The failure is remembered too: the second request returns null without logging again.
TEST_F(CarTest, AMissingRecordIsReportedOnceAndGivesNone) {
    EXPECT_EQ(CarsValues::StartData::GetCarSettings(77), nullptr);
    EXPECT_EQ(CarsValues::StartData::GetCarSettings(77), nullptr);
    EXPECT_EQ(zx::log::errorCount(), 1) << "read and reported once";
    // The error was expected, so the count is cleared before the fixture's destructor demands
    // zero.
    zx::log::resetErrorCount();
}

// A record may leave sections out: the one given reads 80, and the fields of the absent one are
// zero rather than undefined.
TEST_F(CarTest, ARecordWithoutASectionReadsZeros) {
    auto record = XML::Deserialize<CarsValues::StartData>(
        "<StartData><_health><BaseValue>80</BaseValue></_health></StartData>");
    EXPECT_EQ(record._health.BaseValue, 80);
    EXPECT_EQ(record._rockets.MaxValue, 0);
    EXPECT_EQ(record._rockets.StartPower, 0);
}

}  // namespace
