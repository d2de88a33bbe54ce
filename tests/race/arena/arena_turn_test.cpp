// The ends of an arena track with the shipped car on them: a fully upgraded car that comes back
// flat out, turned round at the near segment, drives out again instead of into the wall behind
// the start.
#include "car/car_fixture.h"
#include "enemies/car2d_ai_controller.h"
#include "garage/shop/lab_price.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "race/arena/arena_track.h"

#include <algorithm>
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

// A gate lets its enemy in as the car's nose reaches it, while the car still stands over the
// gate: the enemy comes in clear behind the car's tail, on the ground, never inside the car.
TEST_F(ArenaEnds, AGateLetsItsEnemyInBehindTheCarNotInsideIt) {
    Progress::shop().forward = true;
    place("arena_wave_light", 100);
    Car2DController& car = playerCar({85.0f, 1.3f});
    car.SetEnabled(true);
    auto enemy = [this] { return engine.scenes().findComponent<Car2DAIController>(); };
    for (double t = 0; t < 6 && !enemy(); t += 1.0 / 60) engine.frame();
    ASSERT_NE(enemy(), nullptr) << "the gate lets an enemy in";
    float tail = 1e9f;
    for (const zx::Collider* c : car.object().getAllInChildren<zx::Collider>())
        if (auto box = c->bounds(); box && !c->isTrigger()) tail = std::min(tail, box->first.x);
    const zx::Vec2 at = enemy()->object().position();
    EXPECT_LT(tail, 100.0f) << "the car still stands over the gate";
    EXPECT_LE(at.x, tail - SpawnEnemy::kSpawnClearance + 0.01f)
        << "the enemy comes in behind the car, at x " << at.x;
    EXPECT_NEAR(at.y, 0.0f, 0.01f) << "on the ground";
}
