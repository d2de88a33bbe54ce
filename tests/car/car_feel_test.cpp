// How the shipped car drives: its pace across a view, the kick of its turbo, its turn and its
// tilt. These are the game's tuning, held to the ranges the levels are built for.
#include "car_fixture.h"

#include "car/car_observer.h"
#include "car/car_race_link.h"

#include <cmath>
#include <cstdio>

using namespace game;
using game::testing::CarTest;

namespace {

struct FeelTest : CarTest {
    FeelTest() {
        ground();
        Car2DController::AutoMove = true;
        Progress::shop().forward = true;
    }
    /// Seconds until the car is `distance` to the right of where it started (or 99).
    float timeToCover(Car2DController& car, float distance, bool turbo) {
        const float start = car.object().position().x;
        for (int frame = 0; frame < 60 * 20; ++frame) {
            car.turboUse = turbo;
            engine.frame();
            if (car.object().position().x - start >= distance) return float(frame + 1) / 60.0f;
        }
        return 99;
    }
    float tilt(const Car2DController& car) const {
        float a = std::fmod(car.object().rotation(), 360.0f);
        if (a > 180) a -= 360;
        if (a < -180) a += 360;
        return a;
    }
};

TEST_F(FeelTest, CrossesAViewInTwoToThreeSecondsAndTurboIsAKick) {
    Car2DController& car = playerCar({0.0f, 1.2f});
    Car2DController& other = playerCar({150.0f, 1.2f});
    car.SetEnabled(true);
    other.SetEnabled(true);
    run(3.0);  // dropped onto the ground and up to speed
    const float x0 = car.object().position().x, y0 = other.object().position().x;
    for (int frame = 0; frame < 60; ++frame) {
        other.turboUse = true;
        engine.frame();
    }
    const float plain = car.object().position().x - x0, boosted = other.object().position().x - y0;
    std::printf("in a second at cruise: %.1f units; with turbo %.1f units\n", plain, boosted);
    EXPECT_GE(plain, 40.0f / 3.0f) << "a 40-unit view in 3 s or less";
    EXPECT_LE(plain, 40.0f / 2.0f) << "and in 2 s or more";
    EXPECT_GT(boosted, plain * 1.3f) << "turbo is a clear kick";
    EXPECT_LT(std::abs(tilt(car)), 20.0f) << "level ground keeps it level";
}

TEST_F(FeelTest, TiltRightsACarOnItsRoof) {
    Car2DController& car = playerCar({0.0f, 3.0f});
    car.object().setRotation(180.0f);
    car.SetEnabled(true);
    run(2.0);
    ASSERT_GT(std::abs(tilt(car)), 120.0f) << "lying on its roof";
    car.rotationUse = -1;  // back: counter-clockwise
    for (int i = 0; i < 120 && std::abs(tilt(car)) > 100; ++i) engine.frame();
    car.rotationUse = 0;
    run(2.0);
    EXPECT_LT(std::abs(tilt(car)), 30.0f) << "back on its wheels";
}

TEST_F(CarTest, ARampTakenWithTurboAllowsAFullFlip) {
    // Level ground, a ramp of 30 degrees, and landing ground well below its lip.
    zx::Object& ramp = scene().create("Ramp");
    ramp.setLayer(zx::PhysicsWorld::current().layers().index("Ground"));
    ramp.add<zx::EdgeCollider>().setPoints({{-50, 0}, {20, 0}, {26, 3.46f}, {27, 3.46f}});
    zx::Object& below = scene().create("Below");
    below.setLayer(ramp.layer());
    below.add<zx::EdgeCollider>().setPoints({{27, -6}, {300, -6}});
    Progress::shop().forward = true;
    int flips = 0;
    CarRaceLink::current().flip = [&](bool, int) { ++flips; };
    Car2DController& car = playerCar({0.0f, 1.2f});
    car.SetEnabled(true);
    run(1.0);
    for (int frame = 0; frame < 60 * 6 && flips == 0; ++frame) {
        car.turboUse = car.object().position().x < 26;
        // Tilt back once clear of the lip, until the flip is counted.
        car.rotationUse = car.object().position().x > 28 ? -1.0f : 0.0f;
        engine.frame();
    }
    EXPECT_EQ(flips, 1) << "a full back flip in the air";
    EXPECT_GT(car.object().position().y, -4.5f) << "before it lands";
}

TEST_F(FeelTest, TurnsRoundAndDrivesBack) {
    Car2DController& car = playerCar({0.0f, 1.2f});
    car.SetEnabled(true);
    run(3.0);
    const float x = car.object().position().x;
    Progress::shop().forward = false;
    run(5.0);
    EXPECT_LT(car.object().localScale().x, 0) << "mirrored";
    EXPECT_LT(car.object().position().x, x - 5) << "drives left";
}

}  // namespace

// Driven into a wall, the car climbs it and stands on its tail, where its own torque would hold it:
// the engine gives nothing while the rear wheel is on the ground. At the same tilt in the air it
// gives it all, and the wheels spin up.
TEST_F(FeelTest, OnItsTailAgainstAWallTheEngineEasesOffAndInTheAirItDoesNot) {
    Car2DController& car = playerCar({0.0f, 1.2f});
    car.object().setRotation(80.0f);
    car.SetEnabled(true);
    engine.frame();
    float lowest = 1e9f, front = -1e9f;
    for (const auto& wheel : car.WheelsRigitbodies())
        lowest = std::min(lowest, wheel->position().y);
    for (auto* c : car.object().getAllInChildren<zx::Collider>())
        if (auto b = c->bounds()) front = std::max(front, b->second.x);
    car.object().setPosition(car.object().position() - zx::Vec2(0.0f, lowest - 0.45f));
    zx::Object& wall = scene().create("Wall");
    wall.setLayer(zx::PhysicsWorld::current().layers().index("Ground"));
    wall.add<zx::EdgeCollider>().setPoints({{front + 0.05f, 0.0f}, {front + 0.05f, 20.0f}});
    run(1.0);
    ASSERT_GT(tilt(car), 65.0f) << "standing on its tail";
    const float limit = car.EngineModule().MaxSpeed;
    // The fastest spin of a wheel, after 0.3 s of drive from standing wheels.
    auto spin = [&] {
        for (const auto& wheel : car.WheelsRigitbodies()) wheel->setAngularVelocity(0);
        run(0.3);
        float most = 0;
        for (const auto& wheel : car.WheelsRigitbodies())
            most = std::max(most, std::abs(wheel->angularVelocity()));
        return most;
    };
    EXPECT_LT(spin(), 0.05f * limit) << "its wheels stand";
    car.object().setPosition(car.object().position() + zx::Vec2(-20.0f, 30.0f));
    EXPECT_GT(spin(), 0.5f * limit) << "its wheels spin up";
    EXPECT_GT(tilt(car), 65.0f) << "as steep in the air";
}
