// Casts, overlaps, bodies, joints and effectors of the physics world.
#include "physics_fixture.h"

#include "platform/physics/area_effector.h"
#include "platform/physics/polygon_split.h"

#include <cmath>
#include <filesystem>
#include <fstream>

using namespace zx;
using zx::testing::PhysicsTest;

namespace {

// These queries must bring pending transform writes into the physics world themselves. Apart from
// the short run that lets A live through some steps, no frame passes between a change and the cast
// or overlap that looks for it.
TEST_F(PhysicsTest, CastsSeeWhatMovedOrAppearedThisFrame) {
    Object& a = box("A", {0.0f, 0.0f});
    run(0.1);
    // The box has fallen a little during the run, but the teleport below writes y 0 again, so the
    // expected heights stay exact.
    a.get<Body>()->setGravityScale(0.0f);
    a.setPosition({10.0f, 0.0f});
    // The box is 1 unit high and centred at y 0, so its top is at 0.5. A ray from y 5 travels 4.5
    // to reach it, which is 0.45 of its length of 10.
    auto hit = world().raycast({10.0f, 5.0f}, {0.0f, -1.0f}, 10.0f);
    ASSERT_TRUE(hit) << "the teleport is seen before the next step";
    EXPECT_EQ(hit->object.get(), &a);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->fraction, 0.45f, 1e-4f);
    EXPECT_FALSE(world().raycast({0.0f, 5.0f}, {0.0f, -1.0f}, 10.0f)) << "gone from its old spot";

    // B is created, switched off and switched on again within one frame, so its shape has to leave
    // and rejoin the queries with no step between.
    Object& b = box("B", {20.0f, 0.0f});
    b.setActive(false);
    EXPECT_TRUE(world().overlapPoint({20.0f, 0.0f}).empty());
    b.setActive(true);
    EXPECT_EQ(world().overlapPoint({20.0f, 0.0f}).size(), 1u) << "activated this frame";
    // A child moved under a parent that the game moved.
    Object& holder = scene().create("Holder");
    // The holder is still at the origin here, so C's offset from it is zero and moving the holder
    // to (30, 3) must carry C's shape to that very point.
    Object& c = box("C", {0.0f, 0.0f}, Vec2(1.0f), &holder);
    holder.setPosition({30.0f, 3.0f});
    ASSERT_EQ(world().overlapPoint({30.0f, 3.0f}).size(), 1u);
    EXPECT_EQ(world().overlapPoint({30.0f, 3.0f})[0]->object().name(), c.name());
}

// The walls are 1 unit wide with centres at x 5, 8 and 11, so a ray from the origin meets faces at
// 4.5, 7.5 and 10.5. Only the middle one is on Ground, which is why the masked ray passes through
// Wall0 and stops at 7.5.
TEST_F(PhysicsTest, CastsFilterByLayerAndSortNearestFirst) {
    const int ground = world().layers().index("Ground");
    for (int i = 0; i < 3; ++i) {
        Object& o = box("Wall" + std::to_string(i), {5.0f + float(i) * 3.0f, 0.0f});
        o.get<Body>()->setType(BodyType::Static);
        if (i == 1) o.setLayer(ground);
    }
    const auto all = world().raycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].object->name(), "Wall0");
    EXPECT_EQ(all[2].object->name(), "Wall2");
    const auto onlyGround =
        world().raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, world().mask({"Ground"}));
    ASSERT_TRUE(onlyGround);
    EXPECT_EQ(onlyGround->object->name(), "Wall1");
    EXPECT_NEAR(onlyGround->distance, 7.5f, 1e-3f);

    // Starting from x 20 reverses the order: the first face met is Wall2's right side at 11.5.
    const auto line = world().linecast({20.0f, 0.0f}, {0.0f, 0.0f});
    ASSERT_TRUE(line);
    EXPECT_EQ(line->object->name(), "Wall2") << "linecasts run from the first point";

    // A circle swept along the row touches the first wall one radius early; one that starts
    // inside a wall reports it at distance 0.
    const auto swept = world().circleCast({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, 20.0f);
    ASSERT_TRUE(swept);
    EXPECT_EQ(swept->object->name(), "Wall0");
    // The face is at 4.5 and the circle's radius is 0.5, so its centre has travelled 4.0 at first
    // touch.
    EXPECT_NEAR(swept->distance, 4.0f, 0.02f);
    // With a distance of 0 the sweep is a plain overlap test. The circle covers x 5 to 11, which
    // reaches into Wall0 (4.5 to 5.5) and Wall2 (10.5 to 11.5), while its centre lies inside
    // Wall1, the one expected first.
    const auto blast = world().circleCastAll({8.0f, 0.0f}, 3.0f, {1.0f, 0.0f}, 0.0f);
    ASSERT_EQ(blast.size(), 3u);
    EXPECT_EQ(blast[0].object->name(), "Wall1");
    EXPECT_EQ(blast[0].distance, 0.0f);
    // A mask built from an unknown name throws, whereas looking up the index of an unknown name
    // gives -1, as the layer table test further down shows.
    EXPECT_THROW(world().mask({"NoSuchLayer"}), std::invalid_argument);
}

// Each query is chosen so that a test against the bounding box of the L, which covers the notch,
// would give a different answer from one against the outline.
TEST_F(PhysicsTest, OverlapsFindShapesByTheirRealOutline) {
    // An L of ten corners is cut into convex pieces; the notch stays empty.
    Object& l = scene().create("L");
    l.add<PolygonCollider>().setPoints(
        {{0, 0}, {4, 0}, {4, 1}, {3, 1}, {2, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {0, 4}});
    EXPECT_EQ(world().overlapPoint({0.5f, 3.5f}).size(), 1u);
    EXPECT_EQ(world().overlapPoint({3.5f, 0.5f}).size(), 1u);
    EXPECT_TRUE(world().overlapPoint({2.5f, 2.5f}).empty()) << "the notch";
    EXPECT_EQ(world().overlapCircle({2.5f, 2.5f}, 1.0f).size(), 0u);
    // From (2.5, 2.5) both arms are 1.5 away, so a radius of 1.0 misses and 1.6 touches both. No
    // single convex piece can hold both touched points, yet the count is 1: a collider is reported
    // once, not once per piece.
    EXPECT_EQ(world().overlapCircle({2.5f, 2.5f}, 1.6f).size(), 1u);
    EXPECT_EQ(world().overlapBox({2.5f, 2.5f}, {1.0f, 1.0f}, 0.0f).size(), 0u);
    // Turned by 45 degrees, the box reaches half its diagonal, about 0.71, still short of the arms
    // at 1.5.
    EXPECT_EQ(world().overlapBox({2.5f, 2.5f}, {1.0f, 1.0f}, 45.0f).size(), 0u);
    // Half of 3.2 is 1.6, so the strip reaches left to x 0.9 and just enters the upright arm,
    // which ends at x 1.
    EXPECT_EQ(world().overlapBox({2.5f, 2.5f}, {3.2f, 0.2f}, 0.0f).size(), 1u);

    // The corner counts lie below, at, just above and far above the limit of 8 corners a piece.
    for (size_t corners : {3u, 8u, 9u, 30u}) {
        std::vector<Vec2> circle;
        for (size_t i = 0; i < corners; ++i) {
            const float a = float(i) * 6.2831853f / float(corners);
            circle.push_back({std::cos(a), std::sin(a)});
        }
        const auto pieces = convexPieces(circle, 8);
        float area = 0;
        for (auto& p : pieces) {
            EXPECT_LE(p.size(), 8u);
            for (size_t i = 0; i < p.size(); ++i) {
                const Vec2 u = p[i], v = p[(i + 1) % p.size()];
                // This is the shoelace sum. It is signed, so a piece wound clockwise would
                // subtract its area and fail the check as surely as a missing or overlapping
                // piece.
                area += 0.5f * (u.x * v.y - v.x * u.y);
            }
        }
        // A regular polygon of n corners on a unit circle has area n/2 · sin(2π/n): about 1.299
        // for 3 corners and 3.119 for 30.
        EXPECT_NEAR(area, 0.5f * float(corners) * std::sin(6.2831853f / float(corners)), 1e-4f)
            << corners << " corners keep their area";
    }
    EXPECT_TRUE(convexPieces({{0, 0}, {1, 1}, {2, 2}}, 8).empty()) << "no area, no piece";
}

TEST_F(PhysicsTest, CollidersFollowTheirNearestBody) {
    floor();
    // A shape with no body stands still in the world...
    Object& plank = scene().create("Plank");
    plank.setPosition({0.0f, 3.0f});
    plank.add<BoxCollider>().setSize({2.0f, 0.2f});
    run(0.5);
    EXPECT_NEAR(plank.position().y, 3.0f, 1e-5f);
    EXPECT_FALSE(plank.get<BoxCollider>()->attachedBody());
    // ...until it is put under one, whose mass it then carries, and it lands with it.
    Object& cart = box("Cart", {5.0f, 3.0f}, Vec2(1.0f));
    cart.get<Body>()->setAutoMass(true);
    // The mass is read before the plank joins, so that the later check measures only what the
    // plank adds: 2 x 0.2 = 0.4 of area at a density of 1.
    const float alone = cart.get<Body>()->mass();
    // The new parent must not move the plank in the world. At (0, 3) it stays 5 units from the
    // cart; had it kept its numbers as a local offset, it would be at (5, 6), only 3 away.
    plank.setParent(&cart);
    EXPECT_EQ(plank.get<BoxCollider>()->attachedBody().get(), cart.get<Body>());
    EXPECT_NEAR(cart.get<Body>()->mass(), alone + 0.4f, 1e-4f);
    run(1.5);
    EXPECT_LT(cart.position().y, 1.0f) << "it fell";
    // The distance is compared rather than the offset, because it still holds if the pair tips
    // over while landing.
    EXPECT_NEAR(glm::distance(plank.position(), cart.position()), 5.0f, 1e-3f) << "as one piece";
    // A Body added above later takes over the shapes beneath it.
    Object& crate = scene().create("Crate");
    crate.setPosition({-5.0f, 2.0f});
    crate.add<BoxCollider>();
    // The collider is added first, so for a moment it has no body. The check below runs before any
    // frame, so adding the Body must hand the shape over at once.
    crate.add<Body>();
    EXPECT_EQ(crate.get<BoxCollider>()->attachedBody().get(), crate.get<Body>());
    run(1.0);
    EXPECT_NEAR(crate.position().y, 0.5f, 0.03f) << "resting on the floor";
}

TEST_F(PhysicsTest, BodiesTakeMassForcesAndKinematicMoves) {
    Object& o = box("Crate", {0.0f, 10.0f}, {2.0f, 1.0f});
    auto& b = *o.get<Body>();
    b.setMass(4.0f);
    EXPECT_FLOAT_EQ(b.mass(), 4.0f);
    // The inertia of a plate about its centre is m(w² + h²)/12, here 4 · 5 / 12, about 1.667.
    EXPECT_NEAR(b.inertia(), 4.0f * (4.0f + 1.0f) / 12.0f, 1e-3f) << "a 2 x 1 plate";
    b.setGravityScale(0.0f);
    // Forces add up until the step and act over it.
    b.addForce({20.0f, 0.0f});
    b.addForce({20.0f, 0.0f});
    run(1.0 / 60.0);
    // The two forces sum to 40, which on a mass of 4 gives 10 units per second squared. One 0.02 s
    // step of that makes 0.2.
    EXPECT_NEAR(b.velocity().x, 40.0f / 4.0f * 0.02f, 1e-4f);
    b.addForce({-4.0f, 0.0f}, ForceMode::Impulse);
    // The impulse changes the velocity by -4 / 4 = -1, and it is read back with no frame in
    // between, giving -0.8.
    EXPECT_NEAR(b.velocity().x, 0.2f - 1.0f, 1e-4f) << "an impulse acts at once";
    b.setAngularVelocity(90.0f);
    EXPECT_NEAR(b.angularVelocity(), 90.0f, 1e-3f);

    Object& bare = scene().create("Hub");
    bare.add<Body>().setMass(2.0f);
    EXPECT_GT(bare.get<Body>()->inertia(), 0.0f) << "a body with no shape can still turn";

    Object& lift = box("Lift", {0.0f, 0.0f});
    auto& k = *lift.get<Body>();
    k.setType(BodyType::Kinematic);
    // Both requests wait for the same step, so the body has to reach the new place and the new
    // angle together. The checks read the body's own pose, since the object's position may be
    // drawn part way between two steps.
    k.moveTo({0.5f, 0.8f});
    k.rotateTo(30.0f);
    run(1.0 / 60.0);
    EXPECT_NEAR(k.position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(k.position().y, 0.8f, 1e-4f);
    EXPECT_NEAR(k.rotation(), 30.0f, 1e-3f);
    EXPECT_NEAR(glm::length(k.velocity()), 0.0f, 1e-5f) << "a move leaves no drift behind";

    // A move asked before the object was ever switched on is made at its first step.
    Object& late = scene().create("LateLift");
    late.setActive(false);
    auto& l = late.add<Body>();
    l.setType(BodyType::Kinematic);
    // The body has never been in the simulation at this point, so the request must be kept until
    // the object is switched on.
    l.moveTo({1.0f, 0.5f});
    late.setActive(true);
    run(0.1);
    EXPECT_NEAR(l.position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(l.position().y, 0.5f, 1e-4f);
}

// At 3 units a second a 0.02 s step moves the body 0.06. Without interpolation a frame would show
// a jump of 0.06, or none at all when no step ran, instead of an even 0.05.
TEST_F(PhysicsTest, BodiesAreDrawnBetweenSteps) {
    Object& o = box("Drifter", {0.0f, 0.0f});
    auto& b = *o.get<Body>();
    b.setGravityScale(0.0f);
    b.setVelocity({3.0f, 0.0f});
    // 60 frames to 50 steps: drawn positions advance every frame by the same amount.
    std::vector<float> xs;
    for (int i = 0; i < 12; ++i) {
        engine.frame();
        xs.push_back(o.position().x);
    }
    for (size_t i = 2; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i] - xs[i - 1], 3.0f / 60.0f, 1e-4f) << "frame " << i;
    // Once it stops, it is shown where it stopped, not between its last two steps.
    b.setVelocity(Vec2(0.0f));
    // A single frame may run no step. Two frames last 0.033 s, longer than a 0.02 s step, so at
    // least one step sees the zero velocity.
    engine.frame();
    engine.frame();
    EXPECT_EQ(o.position().x, b.position().x);
    // Game code that writes the transform moves the body, and nothing jumps back.
    o.setPosition({-5.0f, 0.0f});
    engine.frame();
    EXPECT_NEAR(b.position().x, -5.0f + 0.06f, 0.07f);
    EXPECT_NEAR(o.position().x, b.position().x, 0.07f);
}

TEST_F(PhysicsTest, AMovingBodyTakesATeleportOnFramesWithoutAStep) {
    Object& o = box("Faller", {0.0f, 0.0f});
    auto& b = *o.get<Body>();
    // 60 frames to 50 steps: one frame in six runs no step, so try the move at each phase.
    for (int phase = 0; phase < 6; ++phase) {
        // The body must be moving when it is teleported: only then does the drawn pose change from
        // frame to frame and could overwrite the position that the game wrote.
        b.setVelocity({0.0f, -20.0f});
        for (int i = 0; i <= phase; ++i) engine.frame();
        // Each phase uses its own x, from 10 to 60, so a body left at the place of the phase
        // before cannot pass.
        const float x = 10.0f * float(phase + 1);
        o.setPosition({x, 50.0f});
        engine.frame();
        engine.frame();
        EXPECT_NEAR(b.position().x, x, 0.01f) << "phase " << phase;
        // The margin of 5 leaves ample room for the fall after the teleport: two frames at 20
        // units a second are about 0.7, plus a little from gravity.
        EXPECT_GT(b.position().y, 45.0f) << "phase " << phase;
    }
}

TEST_F(PhysicsTest, JointsSurviveSwitchingOffTypeChangesAndLayers) {
    Object& pivot = scene().create("Pivot");
    pivot.setPosition({0.0f, 5.0f});
    Object& bob = box("Bob", {2.0f, 5.0f}, Vec2(0.4f));
    // No connected body is given, so the hinge pins Bob to a point in the world. Pivot is not part
    // of the joint; it only marks that point for measuring.
    auto& hinge = bob.add<HingeJoint>();
    // The anchor is an offset from Bob, who is at (2, 5), so (-2, 0) puts the pin at (0, 5), right
    // on Pivot.
    hinge.setAnchor({-2.0f, 0.0f});
    run(1.0);
    auto radius = [&] { return glm::distance(bob.position(), pivot.position()); };
    EXPECT_NEAR(radius(), 2.0f, 0.02f) << "hangs on its pin";
    EXPECT_LT(bob.position().y, 5.0f);

    // The joint has to come through each of these changes to its body. The two type changes follow
    // each other with no step between, so the kinematic state must leave nothing behind.
    bob.setActive(false);
    run(0.2);
    bob.setActive(true);
    bob.get<Body>()->setType(BodyType::Kinematic);
    bob.get<Body>()->setType(BodyType::Dynamic);
    bob.setLayer(world().layers().index("Objects"));
    run(1.0);
    EXPECT_TRUE(hinge.built());
    EXPECT_NEAR(radius(), 2.0f, 0.02f) << "still on its pin";

    hinge.setEnabled(false);
    run(1.0);
    // One second of free fall covers about 4.9 units, enough to take Bob well beyond 3 from the
    // pin.
    EXPECT_GT(radius(), 3.0f) << "a joint switched off lets go";
}

TEST_F(PhysicsTest, ABodySwitchedOffWithItsObjectLeavesTheStepAndComesBackAsItWas) {
    floor();
    // A cart with a wheel body beneath it, drifting with no gravity.
    Object& cart = box("Cart", {0.0f, 5.0f});
    // The wheel is a child of the cart but has a Body of its own, so its shape belongs to that one
    // and it moves by its own velocity. The gap between the two boxes keeps contacts out of the
    // numbers.
    Object& wheel = box("Wheel", {0.0f, 3.5f}, Vec2(0.5f), &cart);
    for (Object* o : {&cart, &wheel}) o->get<Body>()->setGravityScale(0.0f);
    cart.get<Body>()->setVelocity({2.0f, 0.0f});
    wheel.get<Body>()->setVelocity({2.0f, 0.0f});
    cart.get<Body>()->setAngularVelocity(45.0f);
    // A lift moving when it is switched off.
    Object& lift = box("Lift", {10.0f, 5.0f});
    lift.get<Body>()->setType(BodyType::Kinematic);
    run(0.5);
    const Vec2 cartAt = cart.position(), wheelAt = wheel.position();
    const float spin = cart.get<Body>()->angularVelocity();

    cart.setActive(false);
    // The move is requested and the lift switched off before any step can carry it out. Unlike a
    // move asked of a body that was never switched on, this one must not be made later.
    lift.get<Body>()->moveTo({10.0f, 9.0f});
    lift.setActive(false);
    EXPECT_TRUE(world().overlapPoint(cartAt).empty());
    EXPECT_NEAR(cart.get<Body>()->velocity().x, 2.0f, 1e-4f) << "its motion is kept";
    // The velocity is set while the body is out of the simulation, and must be the one it comes
    // back with.
    wheel.get<Body>()->setVelocity({1.0f, 0.0f});
    run(1.0);
    EXPECT_EQ(cart.position(), cartAt) << "a switched-off body does not move";

    cart.setActive(true);
    lift.setActive(true);
    EXPECT_EQ(wheel.get<BoxCollider>()->attachedBody().get(), wheel.get<Body>());
    EXPECT_EQ(cart.get<BoxCollider>()->attachedBody().get(), cart.get<Body>());
    EXPECT_FALSE(world().overlapPoint(cartAt).empty()) << "its shapes are back";
    EXPECT_NEAR(cart.get<Body>()->angularVelocity(), spin, 1e-3f);
    run(0.5);
    // At 2 units a second for 0.5 s the cart gains 1.0, while the wheel at its new speed of 1
    // gains 0.5. The tolerance of 0.05 is just over one step's travel of 0.04, by which the drawn
    // position may trail.
    EXPECT_NEAR(cart.position().x, cartAt.x + 1.0f, 0.05f) << "it goes on from where it was";
    EXPECT_NEAR(wheel.position().x, wheelAt.x + 0.5f, 0.05f) << "with what was set meanwhile";
    EXPECT_NEAR(lift.position().y, 5.0f, 1e-4f) << "a move asked before it went off is spent";
}

// The same weight hangs from two ropes, one limit below its load and one above, so both the break
// and the hold are checked.
TEST_F(PhysicsTest, JointsBreakAboveTheirBreakForce) {
    for (float limit : {30.0f, 80.0f}) {
        Object& weight = box("Weight", {0.0f, 3.0f}, Vec2(0.5f));
        weight.get<Body>()->setMass(5.0f);  // about 49 N hanging on the rope
        auto& rope = weight.add<DistanceJoint>();
        // The rope runs from the weight at y 3 to a fixed point in the world at y 6.
        rope.setConnectedAnchor({0.0f, 6.0f});
        rope.setAutoConfigureConnectedAnchor(false);
        rope.setBreakForce(limit);
        int broke = 0;
        rope.broken.add([&](Joint&) { ++broke; });
        run(1.0);
        if (limit < 49.0f) {
            EXPECT_EQ(broke, 1);
            // Once let go, the weight falls about 4.9 units in a second. Starting from y 3 and
            // with no floor in the scene, it ends below 0.
            EXPECT_LT(weight.position().y, 0.0f);
            EXPECT_EQ(weight.get<DistanceJoint>(), nullptr) << "a broken joint is gone";
        } else {
            EXPECT_EQ(broke, 0);
            EXPECT_NEAR(weight.position().y, 3.0f, 0.05f);
        }
        weight.destroy();
        // This frame lets the destroyed weight leave the world before the next one is hung in the
        // same place.
        engine.frame();
    }
}

TEST_F(PhysicsTest, AreaEffectorPushesBodiesInside) {
    Object& water = scene().create("Water");
    auto& area = water.add<BoxCollider>();
    area.setSize({10.0f, 4.0f});
    // As a trigger the area does not block the box inside it, so the box is free to move under the
    // effector's force.
    area.setTrigger(true);
    auto& push = water.add<AreaEffector>();
    push.forceAngle = 90.0f;
    push.forceMagnitude = 30.0f;
    push.drag = 2.0f;
    Object& inside = box("Float", {0.0f, 0.0f}, Vec2(0.5f));
    Object& outside = box("Sink", {20.0f, 0.0f}, Vec2(0.5f));
    run(0.5);
    EXPECT_GT(inside.get<Body>()->velocity().y, 0.5f) << "pushed up against gravity";
    EXPECT_LT(outside.get<Body>()->velocity().y, -4.0f);
    push.useColliderMask = true;
    // From here on only colliders on Ground are pushed, and the floating box was never put on that
    // layer.
    push.colliderMask = int(world().mask({"Ground"}));
    inside.get<Body>()->setVelocity(Vec2(0.0f));
    // The box is put back in the middle so that the area still holds it throughout: 0.3 s of free
    // fall is about 0.44 units, and the area reaches down to y -2. Falling at nearly 3 units a
    // second therefore shows the mask at work, not a box that has left.
    inside.setPosition({0.0f, 0.0f});
    run(0.3);
    EXPECT_LT(inside.get<Body>()->velocity().y, -2.0f) << "its layer is not in the mask";
}

}  // namespace

namespace {

TEST(PhysicsLayersTest, TableComesFromAFileAndBadFilesChangeNothing) {
    const auto dir = std::filesystem::temp_directory_path() / "physics_layers_test";
    std::filesystem::create_directories(dir);
    auto write = [&](const char* name, const char* text) {
        const auto path = dir / name;
        // The temporary stream closes at the end of the statement, so the whole text is on disk
        // before load opens the file.
        std::ofstream(path) << text;
        return path;
    };
    PhysicsLayers layers;
    ASSERT_TRUE(layers.load(write("good.yaml",
                                  "names: {0: Default, 8: Ground, 20: Ghost}\n"
                                  "touchNothing: [Ghost]\n"
                                  "passThrough: [[Ground, Default]]\n")));
    EXPECT_EQ(layers.index("Ground"), 8);
    EXPECT_EQ(layers.name(20), "Ghost");
    EXPECT_EQ(layers.index("Objects"), -1);
    EXPECT_FALSE(layers.collides(8, 0));
    EXPECT_TRUE(layers.collides(8, 8));
    // A layer listed under touchNothing has an empty mask, so it does not meet even itself.
    EXPECT_EQ(layers.collisionMask(20), 0u);
    EXPECT_EQ(layers.mask({"Default", "Ground"}), (1u << 0) | (1u << 8));

    log::resetErrorCount();
    // The names in this file are valid and only the second line fails. Had load applied them as it
    // read, Ground would be gone, so it must change the table only once the whole file is
    // accepted.
    EXPECT_FALSE(
        layers.load(write("bad.yaml", "names: {0: Default}\npassThrough: [[Default, Nope]]\n")));
    EXPECT_EQ(log::errorCount(), 1) << "the file, line and reason are logged";
    EXPECT_EQ(layers.index("Ground"), 8) << "the table stays as it was";
    log::resetErrorCount();
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// Besides the checks in the loop, the fixture's TearDown demands that no case has logged an error.
TEST_F(PhysicsTest, PartsMayGoInAnyOrder) {
    // Each case destroys or switches off pieces of a jointed pair in one frame.
    const std::vector<std::vector<std::string>> orders = {
        {"collider", "body"},   {"body", "collider"},    {"body", "joint"},
        {"connected", "joint"}, {"object", "connected"}, {"collider off", "body"},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        Object& a = box("A", {0.0f, 2.0f});
        Object& b = box("B", {1.5f, 2.0f});
        auto& hinge = a.add<HingeJoint>();
        hinge.setConnectedBody(b.get<Body>());
        // The Ref turns empty once its object is destroyed. The cleanup below needs it, because in
        // the "object" case the plain reference a no longer refers to a live object.
        const Ref<Object> keptA(a);
        // A few steps run first, so that the bodies and the joint are in the simulation before
        // they are taken apart.
        run(0.1);
        for (const auto& step : order) {
            if (step == "collider") a.get<BoxCollider>()->destroy();
            if (step == "collider off") a.get<BoxCollider>()->setEnabled(false);
            if (step == "body") a.get<Body>()->destroy();
            if (step == "joint") hinge.destroy();
            if (step == "connected") b.get<Body>()->destroy();
            if (step == "object") a.destroy();
        }
        run(0.1);
        // What remains depends on the case: none when the collider is gone, one when it is still
        // there, even after falling for 0.2 s. Two would mean that a stale shape was left behind.
        EXPECT_TRUE(world().overlapPoint({0.0f, 2.0f}).size() <= 1u);
        if (keptA) keptA->destroy();
        b.destroy();
        engine.frame();
    }
}

}  // namespace
