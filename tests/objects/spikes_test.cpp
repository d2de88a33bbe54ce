// A bed of spikes on level ground: every car of the catalogue, kept level as a player keeps it
// and with no turbo, gets over it and takes its knock, whether it meets the bed at its cruising
// pace or creeps up to it from a standstill with its nose against it.
#include "../car/car_fixture.h"

#include "core/config/shop_manager.h"
#include "objects/markers/damager_enemy.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace game;
using game::testing::CarTest;

namespace {

struct Lane {
    std::string name;
    Car2DController* car = nullptr;
    DamagerEnemy* bed = nullptr;
    float bedX = 0;
};

float tiltOf(const Car2DController& car) {
    return std::remainder(car.object().rotation(), 360.0f);
}

/// The front of the car: the rightmost point of its hull and wheels.
float frontOf(Car2DController& car) {
    float front = -1e9f;
    for (auto* c : car.object().getAllInChildren<zx::Collider>())
        if (auto b = c->bounds()) front = std::max(front, b->second.x);
    return front;
}

TEST_F(CarTest, EveryCarGetsOverABedOfSpikesWithoutTurboAtCruiseAndFromAStandstill) {
    const auto& catalogue = ShopManager::instance().cars;
    Car2DController::AutoMove = true;
    Progress::shop().forward = true;
    constexpr float kRunUp = 40;  // enough to come up to cruising pace
    std::vector<Lane> lanes;
    for (size_t i = 0; i < catalogue.size(); ++i)
        for (const float runUp : {0.1f, kRunUp}) {
            // A lane of its own for each car and start, one above the other.
            const float y = float(lanes.size()) * 12.0f;
            zx::Object& g = scene().create("Ground");
            g.setLayer(zx::PhysicsWorld::current().layers().index("Ground"));
            g.add<zx::EdgeCollider>().setPoints({{-100.0f, y}, {400.0f, y}});
            Progress::shop().carData.CurrentCarName = catalogue[i].name;
            lanes.push_back({fmt::format("{} from {} units", catalogue[i].name, runUp),
                             &playerCar({0.0f, y + 1.6f})});
            zx::Object* bed = engine.system<zx::Resources>().instantiate("spikes");
            ASSERT_NE(bed, nullptr);
            bed->setPosition({-50.0f, y});  // out of the car's way while it is measured
            engine.frame();
            // The bed's near end `runUp` ahead of the car's front.
            const zx::Collider* plank = bed->getInChildren<zx::Collider>();
            ASSERT_TRUE(plank && plank->bounds());
            lanes.back().bedX = frontOf(*lanes.back().car) + runUp - plank->bounds()->first.x;
            bed->setPosition({lanes.back().bedX, y});
            lanes.back().bed = bed->getInChildren<DamagerEnemy>();
            ASSERT_NE(lanes.back().bed, nullptr);
        }
    run(0.5);  // settle on the springs
    for (Lane& l : lanes) l.car->SetEnabled(true);
    for (int frame = 0; frame < 60 * 10; ++frame) {
        for (Lane& l : lanes) {
            const float tilt = tiltOf(*l.car);
            l.car->rotationUse = tilt > 14 ? 1.0f : tilt < -14 ? -1.0f : 0.0f;
        }
        engine.frame();
    }
    for (const Lane& l : lanes) {
        EXPECT_GT(l.car->object().position().x, l.bedX + 10) << l.name << " is past the bed";
        EXPECT_LT(std::abs(tiltOf(*l.car)), 30.0f) << l.name << " is on its wheels";
        EXPECT_TRUE(l.bed->firstDamage) << l.name << " took the knock";
    }
}

}  // namespace
