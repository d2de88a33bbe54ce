// Markers that carry the player's car: the monorail gives back exactly the masses it took, at its
// Off marker or at the car's death, and the carrier hook holds the car until an Off marker.
#include "objects/markers/follow_markers.h"
#include "objects/objects_fixture.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"

#include <map>

using namespace game;
using namespace game::testing;

namespace {

// Members are initialized in the order they are declared, before the constructor body runs: the
// race car first, then rail, which track needs for its add call. Moving track above rail would
// bind it through an unset reference.
struct Monorail : ObjectsTest {
    Car2DController& car = raceCar();
    zx::Object& rail = scene().create("Rail");
    zx::EdgeCollider& track = rail.add<zx::EdgeCollider>();
    zx::HingeJoint* joints[2];
    zx::Body* carriages[2];

    Monorail() {
        track.setPoints({{-10, 4}, {10, 4}});
        // The rail starts as a trigger and both joints start disabled. That is the state without a
        // ride, and the tests expect to find it again after the Off marker and after a death.
        track.setTrigger(true);
        for (int i = 0; i < 2; ++i) {
            zx::Object& c = scene().create("carriage");
            c.setPosition({i == 0 ? 0.6f : -0.8f, 2.5f});
            carriages[i] = &c.add<zx::Body>();
            carriages[i]->setType(zx::BodyType::Static);
            joints[i] = &c.add<zx::HingeJoint>();
            joints[i]->setEnabled(false);
        }
        run(0.1);
    }
    MarkerMono& marker(MarkerMono::Type type) {
        auto& m = scene().create("marker").add<MarkerMono>();
        m.type = type;
        m.RidigBodyObjectwheels1 = zx::Ref<zx::Body>(carriages[0]);
        m.RidigBodyObjectwheels2 = zx::Ref<zx::Body>(carriages[1]);
        m.DistanceJointwheels1 = zx::Ref<zx::HingeJoint>(joints[0]);
        m.DistanceJointwheels2 = zx::Ref<zx::HingeJoint>(joints[1]);
        m.collider = zx::Ref<zx::EdgeCollider>(&track);
        run(0.05);  // it collects the car's bodies once the race has a car
        return m;
    }
    // Keyed by body, so a snapshot taken before a ride can be compared body by body with a later
    // one, whatever order the search returns them in.
    std::map<zx::Body*, float> masses() {
        std::map<zx::Body*, float> out;
        for (zx::Body* b : car.object().getAllInChildren<zx::Body>(true)) out[b] = b->mass();
        return out;
    }
    zx::Contact carTouch() { return touchBy(car.object()); }
};

}  // namespace

TEST_F(Monorail, RidingLightensTheCarAndLeavingGivesBackExactlyItsMasses) {
    const auto before = masses();
    // Guards the loops below: with an empty map they would check nothing and still pass.
    ASSERT_GT(before.size(), 2u);
    MarkerMono& on = marker(MarkerMono::Type::On);
    MarkerMono& off = marker(MarkerMono::Type::Off);
    on.onTriggerEnter(carTouch());
    EXPECT_TRUE(car.isFollowing);
    EXPECT_FALSE(track.isTrigger()) << "solid while the car rides it";
    EXPECT_TRUE(joints[0]->enabled() && joints[1]->enabled());
    EXPECT_EQ(carriages[0]->type(), zx::BodyType::Dynamic);
    // A body of mass 50 must read 5 during the ride. at() throws for a body missing from the first
    // snapshot, so one that appears during the ride fails the test too.
    for (auto [body, mass] : masses()) EXPECT_NEAR(mass, before.at(body) * 0.1f, 1e-4);
    run(0.5);
    // The ride ends at a different marker object from the one that began it, so the Off marker
    // must be able to find what the On marker took.
    off.onTriggerEnter(carTouch());
    for (auto [body, mass] : masses()) EXPECT_FLOAT_EQ(mass, before.at(body));
    EXPECT_FALSE(car.isFollowing);
    EXPECT_TRUE(track.isTrigger());
    EXPECT_FALSE(joints[0]->enabled() || joints[1]->enabled());
}

TEST_F(Monorail, AnOffMarkerWithNoRideChangesNothing) {
    const auto before = masses();
    marker(MarkerMono::Type::Off).onTriggerEnter(carTouch());
    // If the Off marker multiplied by ten without asking whether a ride was on, a body of mass 5
    // would read 50 here.
    for (auto [body, mass] : masses()) EXPECT_FLOAT_EQ(mass, before.at(body)) << "never divided";
    // The same after a ride has ended: a second Off marker takes nothing more.
    marker(MarkerMono::Type::On).onTriggerEnter(carTouch());
    marker(MarkerMono::Type::Off).onTriggerEnter(carTouch());
    marker(MarkerMono::Type::Off).onTriggerEnter(carTouch());
    for (auto [body, mass] : masses()) EXPECT_FLOAT_EQ(mass, before.at(body));
}

TEST_F(Monorail, ADeathOnTheRailLeavesTheCarWholeAndFree) {
    const auto before = masses();
    marker(MarkerMono::Type::On).onTriggerEnter(carTouch());
    run(0.3);
    // No marker is touched and no frame runs between the death and the checks, so the masses, the
    // joints and the track must all be restored inside OnDie itself.
    car.OnDie();
    for (auto [body, mass] : masses()) EXPECT_FLOAT_EQ(mass, before.at(body));
    EXPECT_FALSE(car.isFollowing);
    EXPECT_FALSE(joints[0]->enabled() || joints[1]->enabled()) << "no longer tied";
    EXPECT_TRUE(track.isTrigger());
    // The Off marker the revived car reaches later finds nothing to give back.
    marker(MarkerMono::Type::Off).onTriggerEnter(carTouch());
    for (auto [body, mass] : masses()) EXPECT_FLOAT_EQ(mass, before.at(body));
}

TEST_F(Monorail, ACarrierHoldsTheCarUntilAnOffMarker) {
    zx::Object& hook = scene().create("hook");
    hook.setPosition({0, 4});
    auto& carrier = hook.add<zx::Body>();
    carrier.setType(zx::BodyType::Static);
    auto& rope = hook.add<zx::DistanceJoint>();
    rope.setEnabled(false);
    car.object().setRotation(20);
    auto& on = scene().create("on").add<MarkerFollow>();
    on.RidigBodyObject = zx::Ref<zx::Body>(&carrier);
    on.DistanceJoint = zx::Ref<zx::DistanceJoint>(&rope);
    on.onTriggerEnter(carTouch());
    EXPECT_FALSE(on.object().activeSelf());
    // The marker's own object is already off when the callback returns, but the car, rope and
    // carrier are read only after 0.05 s, about three frames.
    run(0.05);
    EXPECT_TRUE(car.isFollowing);
    EXPECT_TRUE(rope.enabled());
    EXPECT_EQ(carrier.type(), zx::BodyType::Dynamic);
    EXPECT_FALSE(car.BombModule().moduleEnabled());
    auto& off = scene().create("off").add<MarkerFollow>();
    // The first marker kept its default type, which acts as On. This one is given neither a body
    // nor a joint, so it must reach the rope by another way than its own fields.
    off.type = MarkerFollow::Type::Off;
    off.onTriggerEnter(carTouch());
    run(0.05);
    EXPECT_FALSE(car.isFollowing);
    EXPECT_FALSE(rope.enabled());
    EXPECT_TRUE(car.BombModule().moduleEnabled()) << "the whole car is enabled again";
}
