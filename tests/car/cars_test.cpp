// The five cars of the catalogue: each is dressed in its own body and chassis, takes its own
// numbers, and drives; the light ones outrun the heavy one.
#include "car_fixture.h"

#include "car/modules/engine_module.h"
#include "core/config/shop_manager.h"

#include <cmath>
#include <map>

using namespace game;
using game::testing::CarTest;

namespace {

// One car's run. The start is filled in again after the car has settled, so the drop onto the
// springs does not count as distance.
struct Lane {
    std::string name;
    Car2DController* car;
    float start;
};

// Builds the five cars in one scene on separate floors 12 units apart, so they drive at the same
// time without meeting.
TEST_F(CarTest, EveryCatalogueCarWearsItsOwnBodyTakesItsNumbersAndDrives) {
    const auto& catalogue = ShopManager::instance().cars;
    ASSERT_EQ(catalogue.size(), 5u);
    std::vector<Lane> lanes;
    for (size_t i = 0; i < catalogue.size(); ++i) {
        // A lane of its own for each car, one above the other.
        const float y = float(i) * 12.0f;
        zx::Object& g = scene().create("Ground");
        g.setLayer(zx::PhysicsWorld::current().layers().index("Ground"));
        g.add<zx::EdgeCollider>().setPoints({{-100.0f, y}, {400.0f, y}});
        // Must come before playerCar, which dresses the car named in the save.
        Progress::shop().carData.CurrentCarName = catalogue[i].name;
        Car2DController& car = playerCar({0.0f, y + 1.6f});
        lanes.push_back({catalogue[i].name, &car, 0.0f});

        SCOPED_TRACE(catalogue[i].name);
        const CarHolder& holder = *car.carHolder;
        EXPECT_EQ(holder.HullType, int(i));
        EXPECT_EQ(car.ChassieType, int(i));
        for (size_t h = 0; h < holder.Hulls.size(); ++h)
            EXPECT_EQ(holder.Hulls[h]->object().activeSelf(), h == i) << h;
        // Start records are numbered from 10 in catalogue order, so the third car reads record 12.
        // With no upgrades set here, the modules must hold exactly the record's numbers.
        const auto* record = CarsValues::StartData::GetCarSettings(10 + int(i));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(car.HealthModule().gauge().MaxValue, record->_health.BaseValue);
        EXPECT_EQ(car.EngineModule().MaxSpeed, record->_engine.MaxSpeed);
        EXPECT_EQ(car.BombModule().gauge().Value(), record->_rockets.Value);
        EXPECT_GE(car.WheelsRigitbodies().size(), 2u);
    }
    run(0.5);  // settle on the springs
    // Every car is enabled in one pass with no frame between, so the 4 seconds are the same for
    // each and the distances can be compared.
    for (Lane& l : lanes) {
        l.start = l.car->object().position().x;
        l.car->SetEnabled(true);
    }
    run(4.0);
    std::map<std::string, float> driven;
    for (const Lane& l : lanes) {
        driven[l.name] = l.car->object().position().x - l.start;
        EXPECT_GT(driven[l.name], 10.0f) << l.name;
        // The remainder folds the angle into -180 to 180, so 350 degrees counts as a tilt of -10.
        EXPECT_LT(std::abs(std::remainder(l.car->object().rotation(), 360.0f)), 60.0f)
            << l.name << " stays on its wheels";
    }
    EXPECT_GT(driven["Sportcar"], driven["Tank"]);
    EXPECT_GT(driven["Car5"], driven["Tank"]);
}

// The three levels differ, so a module reading another's level would show up.
TEST_F(CarTest, TheSavedUpgradesOfACarComeFromItsOwnChassisTable) {
    ground();
    save::Shop::CarShop* tank = Progress::shop().carData.Cars["Tank"];
    ASSERT_NE(tank, nullptr);
    tank->armorLevel = 3;
    tank->engineLevel = 1;
    tank->turboLevel = 2;
    Progress::shop().carData.CurrentCarName = "Tank";
    Car2DController& car = playerCar();
    const CarsValues::Data* table = CarsValues::Data::GetCarSettings(12);
    ASSERT_NE(table, nullptr);
    // Levels count from 1 and rows from 0: armour 3 reads Health[2], engine 1 reads MaxSpeed[0]
    // and turbo 2 reads MaxValue[1].
    EXPECT_EQ(car.HealthModule().gauge().MaxValue, table->ArmorUpgrades.Health[2]);
    EXPECT_EQ(car.EngineModule().MaxSpeed, table->EngineUpgrades.MaxSpeed[0]);
    // The turbo table is kept in hundredths of the gauge's scale, so a row of 2 would give a gauge
    // of 200.
    EXPECT_EQ(car.TurboModule().gauge().MaxValue, table->TurboUpgrades.MaxValue[1] * 100);
    const HullContainer& hull = *car.carHolder->CurrentHull();
    EXPECT_EQ(hull.TierType, 3) << "the armour shows on the body";
    for (const auto& tier : hull.Tiers) EXPECT_TRUE(tier.RootObject->activeSelf());
}

}  // namespace
