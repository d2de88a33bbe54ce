// A suspension car of hubs on sliders and springs with motor hinges to its wheels: it drives,
// mirrors, rolls over seams, and repeats itself exactly.
#include "physics_fixture.h"
#include "platform/physics/mirror.h"

#include <cmath>

using namespace zx;
using zx::testing::PhysicsTest;

namespace {

// Builds a car from joints and checks how it drives, on the flat and over rough ground. buildCar()
// makes the whole tree under one root and returns these pointers, which own nothing and must not
// be used once the root is destroyed. The tests switch the motors, step the engine and compare the
// body's position and tilt; scriptedRun() does the same in an engine of its own, so that two runs
// can be compared number by number.
struct CarParts {
    Object* root = nullptr;
    Object* body = nullptr;
    std::vector<Object*> wheels;
    std::vector<HingeJoint*> motors;
};

/// Body 10, wheels 1.5 and hubs 1 each; springs at `hertz`. The motors spin the wheels so that
/// an unmirrored car goes right.
CarParts buildCar(Scene& scene, Vec2 at, bool mirrored, float hertz = 10.0f) {
    CarParts car;
    Object& root = scene.create("Car");
    root.setLocalPosition(at);
    // Mirroring is done by the root's scale alone. All positions below are written for the
    // unmirrored car and are turned round because they are local to the root.
    if (mirrored) root.setLocalScale({-1.0f, 1.0f});
    car.root = &root;

    Object& body = root.addChild("Body");
    auto& b = body.add<Body>();
    b.setMass(10.0f);
    body.add<BoxCollider>().setSize({3.0f, 0.6f});
    car.body = &body;

    constexpr float kTravel = 0.3f;
    for (float x : {-1.1f, 1.1f}) {
        const Vec2 spot(x, -0.7f);
        // The wheel hangs under the root, beside the body, while its hub hangs under the body. The
        // joints, not the tree, tie wheel and body together.
        Object& wheel = root.addChild("Wheel");
        wheel.setLocalPosition(spot);
        wheel.add<Body>().setMass(1.5f);
        auto& tyre = wheel.add<CircleCollider>();
        tyre.setRadius(0.45f);
        tyre.setMaterial({"Tyre", 1.0f, 0.0f});
        car.wheels.push_back(&wheel);

        Object& hub = body.addChild("Hub");
        // The same spot as the wheel's; as the body sits at the root's origin, both centres
        // coincide and the hinge can turn the wheel about its middle.
        hub.setLocalPosition(spot);
        hub.add<Body>().setMass(1.0f);
        auto& hinge = hub.add<HingeJoint>();
        hinge.setConnectedBody(wheel.get<Body>());
        hinge.setMaxMotorTorque(60.0f);
        hinge.setMotorSpeed(720.0f);
        hinge.setUseMotor(true);
        car.motors.push_back(&hinge);

        auto& spring = hub.add<SpringJoint>();
        // Automatic set-up is switched off first, so that the joint uses the anchor and distance
        // given here and does not work them out from the pose.
        spring.setAutoConfigureConnectedAnchor(false);
        spring.setAutoConfigureDistance(false);
        spring.setConnectedBody(&b);
        // The anchor lies where the hub is built, so the spring starts at length 0 while its rest
        // length is 0.3. It therefore pushes hub and body apart, which carries the body.
        spring.setConnectedAnchor(spot);
        spring.setDistance(kTravel);
        spring.setFrequency(hertz);
        spring.setDampingRatio(0.7f);

        // The spring only governs a distance; the slider keeps the hub on one line through the
        // anchor, so the wheel cannot swing forward or back under the body.
        auto& slider = hub.add<SliderJoint>();
        slider.setAutoConfigureConnectedAnchor(false);
        slider.setAutoConfigureAngle(false);
        slider.setConnectedBody(&b);
        slider.setConnectedAnchor(spot);
        slider.setAngle(90.0f);
        // The travel equals the spring's rest length, so the hub can move from the anchor to where
        // the spring is relaxed and no further. Change both together.
        slider.setLimits(-kTravel, 0.0f);
        slider.setUseLimits(true);
    }
    return car;
}

/// The body's distance driven and its worst tilt, in `seconds` from a settled start.
struct Drive {
    // Signed: driving left gives a negative distance. The tilt next to it is an absolute value.
    float distance = 0;
    float maxTilt = 0;
};

TEST_F(PhysicsTest, SuspensionCarDrivesRightAndMirroredLeftAlike) {
    floor();
    for (float hertz : {5.0f, 20.0f}) {
        SCOPED_TRACE(hertz);
        Drive drives[2];
        for (int mirrored = 0; mirrored < 2; ++mirrored) {
            // At a height of 1.2 the wheel centres are at 0.5 and, with a radius of 0.45, the
            // tyres start 0.05 above a floor at 0, so the car drops only a little.
            CarParts car = buildCar(scene(), {0.0f, 1.2f}, mirrored == 1, hertz);
            // The motors rest for the first second, so settling on the springs does not mix with
            // driving and a sideways drift would show.
            for (auto* m : car.motors) m->setUseMotor(false);
            run(1.0);
            const float settledY = car.body->position().y;
            EXPECT_GT(settledY, 0.6f) << "the springs hold the body up";
            EXPECT_NEAR(car.body->position().x, 0.0f, 0.05f) << "standing still";
            for (auto* m : car.motors) m->setUseMotor(true);
            const float startX = car.body->position().x;
            float tilt = 0;
            for (int i = 0; i < 180; ++i) {
                engine.frame();
                // Sampled in every frame, since a car that rears up and falls back would look
                // level at the end.
                tilt = std::max(tilt, std::abs(deltaAngle(0.0f, car.body->rotation())));
            }
            drives[mirrored] = {car.body->position().x - startX, tilt};
            // The car is removed and a frame run, so it is gone before the next one is built on
            // the same spot.
            car.root->destroy();
            engine.frame();
        }
        EXPECT_GT(drives[0].distance, 5.0f) << "drives right";
        EXPECT_LT(drives[1].distance, -5.0f) << "mirrored, drives left";
        // The mirrored car may differ by 2 percent of the distance: if one drives 10 to the right,
        // the other has to end between 9.8 and 10.2 to the left.
        EXPECT_NEAR(-drives[1].distance, drives[0].distance, 0.02f * drives[0].distance);
        EXPECT_LT(drives[0].maxTilt, 25.0f) << "stays on its wheels";
    }
}

TEST_F(PhysicsTest, MirroringALiveCarTurnsItAround) {
    floor();
    CarParts car = buildCar(scene(), {0.0f, 1.2f}, false);
    run(1.5);
    EXPECT_GT(car.body->position().x, 1.0f);
    const float x = car.body->position().x;
    // Only the root is changed, while bodies and joints are live; the car has to follow as a whole
    // without being rebuilt.
    car.root->setLocalScale({-1.0f, 1.0f});
    run(1.5);
    // It turned about the root, then drove back past where it was.
    EXPECT_LT(car.body->position().x, x - 1.0f);
    EXPECT_GT(car.body->position().y, 0.5f) << "wheels and hubs came along";
    // A wheel on the ground has its centre one radius, 0.45, above it, so this shows that no wheel
    // was left behind or lost.
    for (Object* w : car.wheels) EXPECT_NEAR(w->position().y, 0.45f, 0.1f);
}

TEST_F(PhysicsTest, TurningACarRoundKeepsItWhereItStands) {
    floor();
    CarParts car = buildCar(scene(), {0.0f, 1.2f}, false);
    car.root->add<Mirror>();
    run(1.5);
    const Vec2 at = car.body->position();
    // Unless the body is well away from the root, turning about the root and turning on the spot
    // would look alike and the check below would prove nothing.
    ASSERT_GT(at.x, 1.0f) << "drove away from the root";
    car.root->get<Mirror>()->flip();
    // One frame puts the turn into effect; the margin of 0.2 leaves room for what the car rolls in
    // that time.
    engine.frame();
    EXPECT_NEAR(car.body->position().x, at.x, 0.2f) << "turned where it stood";
    EXPECT_TRUE(car.root->get<Mirror>()->mirrored());
    run(1.5);
    EXPECT_LT(car.body->position().x, at.x - 1.0f) << "and drives back";
    for (Object* w : car.wheels) EXPECT_NEAR(w->position().y, 0.45f, 0.1f);
}

/// Ground in two pieces whose seam sits at x = 0; the right piece starts with a gentle rise.
void twoPieces(Scene& scene) {
    Object& left = scene.create("Left");
    // The last point here and the first of the right piece are both (0, 0), so the ground has an
    // end at the seam but no gap.
    left.add<EdgeCollider>().setPoints({{-30.0f, 0.0f}, {-10.0f, 0.0f}, {0.0f, 0.0f}});
    Object& right = scene.create("Right");
    right.setPosition({0.0f, 0.0f});
    right.add<EdgeCollider>().setPoints({{0.0f, 0.0f}, {0.5f, -0.02f}, {30.0f, -0.02f}});
}

TEST_F(PhysicsTest, WheelsRollOverSeamsWithoutABump) {
    twoPieces(scene());
    // A box slides and a wheel rolls across; neither may be thrown up where the pieces meet.
    for (bool sliding : {true, false}) {
        SCOPED_TRACE(sliding ? "sliding box" : "rolling wheel");
        Object& o = scene().create("Mover");
        // Half the box's height and the wheel's radius are both 0.45, so either mover starts just
        // on the ground.
        o.setPosition({-3.0f, 0.45f});
        auto& b = o.add<Body>();
        if (sliding) {
            auto& c = o.add<BoxCollider>();
            c.setSize({0.9f, 0.9f});
            c.setMaterial({"Ice", 0.0f, 0.0f});
            // Without this the box could tip over, and its rocking would be taken for a kick.
            b.setFreezeRotation(true);
        } else {
            o.add<CircleCollider>().setRadius(0.45f);
        }
        // Settles first, so that a small bounce from the start is not measured as one from the
        // seam.
        run(0.3);
        b.setVelocity({8.0f, 0.0f});
        float maxUp = 0;
        for (int i = 0; i < 60; ++i) {
            engine.frame();
            // The highest upward speed of all frames is kept, because a kick is short and would be
            // over by the last frame. Starting from 0, it ignores downward motion.
            maxUp = std::max(maxUp, b.velocity().y);
        }
        EXPECT_GT(o.position().x, 2.0f) << "it crossed the seam";
        EXPECT_LT(maxUp, 0.2f) << "no kick upward at the seam";
        o.destroy();
        engine.frame();
    }
}

/// Every body's pose after a scripted drive over bumpy ground with crates.
std::vector<float> scriptedRun() {
    // A new engine for each call, so nothing from the first run can reach the second.
    Engine engine;
    engine.scenes().addBuiltIn("Empty", [](Scene&) { return true; });
    engine.scenes().load("Empty");
    engine.frame();
    Scene& scene = *engine.scenes().active();
    Object& ground = scene.create("Ground");
    std::vector<Vec2> hills;
    // The hills come from a fixed formula, 71 points from x = -10 to 60, with no random numbers
    // that could make two runs differ.
    for (int i = -10; i <= 60; ++i) hills.push_back({float(i), 0.2f * std::sin(float(i) * 0.7f)});
    ground.add<EdgeCollider>().setPoints(hills);
    CarParts car = buildCar(scene, {0.0f, 1.5f}, false);
    for (int i = 0; i < 6; ++i) {
        Object& crate = scene.create("Crate");
        // Crates stand at 4, 5.5, 7 and so on up to 11.5, by turns at height 1 and 2, so the car
        // has loose bodies to run into.
        crate.setPosition({4.0f + float(i) * 1.5f, 1.0f + float(i % 2)});
        crate.add<Body>().setMass(0.5f);
        crate.add<BoxCollider>().setSize(Vec2(0.6f));
    }
    engine.run(4.0);
    std::vector<float> state;
    // Walking the tree gives the bodies in the same order each time, which comparing the two lists
    // by position relies on.
    for (int r = 0; r < scene.rootCount(); ++r)
        scene.root(r).forEachInTree([&](Object& o) {
            if (auto* b = o.get<Body>()) {
                state.push_back(b->position().x);
                state.push_back(b->position().y);
                state.push_back(b->rotation());
                state.push_back(b->velocity().x);
            }
        });
    return state;
}

TEST(PhysicsDeterminism, TwoRunsEndInTheSameState) {
    const auto first = scriptedRun();
    const auto second = scriptedRun();
    // 11 bodies are expected: the car's body, 2 wheels, 2 hubs and 6 crates, with 4 numbers each.
    // Checking the size first keeps two empty lists from passing as equal.
    ASSERT_EQ(first.size(), 4u * 11u);
    // Compared without a tolerance: the smallest rounding difference would grow over time, and
    // counts as a failure.
    EXPECT_EQ(first, second);
}

}  // namespace
