// The ends of an arena track with the shipped car on them: a fully upgraded car that comes back
// flat out, turned round at the near segment, drives out again instead of into the wall behind
// the start.
#include "car/car_fixture.h"
#include "garage/shop/lab_price.h"
#include "platform/physics/body.h"
#include "race/arena/arena_track.h"

#include <cmath>

using namespace game;
using game::testing::CarTest;

namespace {

struct ArenaEnds : CarTest {
    ArenaEnds() {
        ground(-1.0f, 250.0f);
        zx::Object& wall = scene().create("WallBehindStart");
        wall.setLayer(zx::PhysicsWorld::current().layers().index("Ground"));
        wall.setPosition({-0.5f, 28.0f});
        wall.add<zx::BoxCollider>().setSize({1, 60});
        place("arena_turn_forward", 12);
        segment = place("arena_segment", 30);
        save::Shop& shop = Progress::shop();
        if (save::Shop::CarShop* car = shop.carData.CurrentCar())
            car->armorLevel = car->turboLevel = car->engineLevel = LabPrice::MaxUpgradeLevel;
        Car2DController::AutoMove = true;
        shop.arena = true;
        shop.collBoxes = 2;  // back from the far end: the next pass turns the car
        shop.forward = false;
    }
    ~ArenaEnds() override {
        Car2DController::AutoMove = false;
        Progress::shop().arena = false;
    }
    zx::Object* place(const char* name, float x) {
        zx::Object* o = engine.system<zx::Resources>().instantiate(name);
        EXPECT_NE(o, nullptr) << name;
        if (o) o->setPosition({x, 0});
        return o;
    }
    zx::Object* segment = nullptr;
};

}  // namespace

TEST_F(ArenaEnds, ACarComingBackFlatOutTurnsAtTheNearSegmentAndDrivesOutAgain) {
    for (const float speed : {20.0f, 40.0f, 60.0f}) {
        Car2DController& car = playerCar({60.0f, 1.3f});
        car.SetEnabled(true);
        engine.frame();
        for (zx::Body* body : car.object().getAllInChildren<zx::Body>())
            body->setVelocity({-speed, 0});
        run(6.0);
        const float x = car.object().position().x;
        const float lean = std::remainder(car.object().rotation(), 360.0f);
        EXPECT_GT(x, 30.0f) << "at " << speed << " the car is still behind the segment, at x " << x;
        EXPECT_LT(std::abs(lean), 30.0f) << "at " << speed << " the car stands at " << lean << "°";
        EXPECT_TRUE(Progress::shop().forward);
        car.object().destroy();
        segment->setActive(false);  // a segment counts again once it is switched on again
        segment->setActive(true);
        engine.frame();
        Progress::shop().collBoxes = 2;
        Progress::shop().forward = false;
    }
}
