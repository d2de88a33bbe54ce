// Contacts reach components after the step, per collider, and end when a side goes away.
#include "physics_fixture.h"

#include "platform/scene/registry.h"

#include <algorithm>
#include <optional>
#include <string>

using namespace zx;
using zx::testing::PhysicsTest;

namespace {

// Checks which contact callbacks arrive, for whom, in what order and when they end. Components on
// the test objects append a line for each callback to this list; a test steps the engine, then
// filters the lines by prefix with kinds() and counts or compares them. The list is global and
// outlives a test, so the fixture clears it in SetUp(), and tests with several rounds clear it
// themselves. Two tests read the contact data or the body's touching state directly instead.
std::vector<std::string> heard;

/// Writes "who.kind:other" for every physics callback it receives.
struct ContactRecorder : Component {
    std::string id = "r";
    /// Optional reaction to the first enter: "destroy", "deactivate", "destroyOther".
    std::string onEnter;
    void note(const char* kind, const Contact& c) {
        // The other side may be null, as after it was destroyed, and is then written as "none". A
        // line looks like "ground.exit:Crate".
        heard.push_back(id + "." + kind + ":" + (c.other ? c.other->name() : "none"));
    }
    void onCollisionEnter(const Contact& c) override {
        // Written down before the reaction, so the line still carries the other object's name even
        // if that object is about to be destroyed.
        note("enter", c);
        if (onEnter == "destroy") object().destroy();
        if (onEnter == "deactivate") object().setActive(false);
        if (onEnter == "destroyOther" && c.other) c.other->destroy();
        if (onEnter == "disableCollider") c.collider->setEnabled(false);
    }
    void onCollisionStay(const Contact& c) override { note("stay", c); }
    void onCollisionExit(const Contact& c) override { note("exit", c); }
    // Trigger kinds have a "t" in front, so a search for "zone.enter" does not pick up
    // "zone.tenter".
    void onTriggerEnter(const Contact& c) override { note("tenter", c); }
    void onTriggerStay(const Contact& c) override { note("tstay", c); }
    void onTriggerExit(const Contact& c) override { note("texit", c); }
};
ZX_COMPONENT(ContactRecorder);

// Returns the recorder so that a test can go on to set its reaction.
ContactRecorder& record(Object& o, std::string id) {
    auto& r = o.add<ContactRecorder>();
    r.id = std::move(id);
    return r;
}

// Keeps the order in which the lines were heard. The prefix may stop at the kind, "ground.exit",
// to match whatever the other side is called.
std::vector<std::string> kinds(const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& h : heard)
        if (h.rfind(prefix, 0) == 0) out.push_back(h);
    return out;
}

struct ContactTest : PhysicsTest {
    void SetUp() override {
        // The base fixture is set up first; clearing comes last, so lines written during set-up
        // are dropped too.
        PhysicsTest::SetUp();
        heard.clear();
    }
};

TEST_F(ContactTest, EachColliderTellsItsObjectThenItsBodysObject) {
    Object& ground = floor();
    record(ground, "ground");
    // A body with a collider of its own and one on a child: two touches, each told twice.
    Object& cart = box("Cart", {0.0f, 0.5f}, {2.0f, 1.0f});
    record(cart, "cart");
    Object& skid = cart.addChild("Skid");
    // The cart's centre is at 0.5, so the skid's is at 0.1 and its lower edge, 0.1 below, is at 0,
    // level with the cart's own. Both colliders touch the floor together.
    skid.setLocalPosition({0.5f, -0.4f});
    skid.add<BoxCollider>().setSize({0.5f, 0.2f});
    record(skid, "skid");
    run(0.1);

    ASSERT_GE(heard.size(), 6u);
    // The counts below add up to five enters: the cart's own collider tells cart and ground, the
    // skid's tells skid, cart and ground. The cart is told once of its own collider, though it is
    // both the collider's and the body's object.
    const auto enters = std::vector<std::string>(heard.begin(), heard.begin() + 6);
    // Per touching pair: the first collider's object, its body's object, then the other side.
    EXPECT_EQ(std::count(enters.begin(), enters.end(), "cart.enter:Floor"), 2)
        << "the body hears of both its colliders";
    EXPECT_EQ(std::count(enters.begin(), enters.end(), "skid.enter:Floor"), 1);
    EXPECT_EQ(std::count(enters.begin(), enters.end(), "ground.enter:Cart"), 1);
    EXPECT_EQ(std::count(enters.begin(), enters.end(), "ground.enter:Skid"), 1);
    const auto skidAt = std::find(enters.begin(), enters.end(), "skid.enter:Floor");
    ASSERT_NE(skidAt, enters.end());
    EXPECT_EQ(*(skidAt + 1), "cart.enter:Floor") << "the collider's object comes first";

    const auto stays = kinds("ground.stay");
    // Two pairs touch, so the ground hears two stays in each later step.
    EXPECT_GE(stays.size(), 4u) << "touching pairs stay every step after the first";
    EXPECT_TRUE(kinds("ground.exit").empty()) << ::testing::PrintToString(heard);

    heard.clear();
    cart.setPosition({0.0f, 5.0f});
    run(0.05);
    // The exits mirror the enters: two for the ground and two for the cart, one per touching pair,
    // and one for the skid.
    EXPECT_EQ(kinds("ground.exit").size(), 2u);
    EXPECT_EQ(kinds("cart.exit").size(), 2u);
    EXPECT_EQ(kinds("skid.exit").size(), 1u);
}

TEST_F(ContactTest, ContactCarriesPointNormalAndImpulse) {
    floor();
    Object& ball = scene().create("Ball");
    ball.setPosition({0.0f, 2.0f});
    ball.add<Body>();
    ball.add<CircleCollider>().setRadius(0.5f);
    struct Catch : Component {
        std::optional<Contact> first;
        void onCollisionEnter(const Contact& c) override {
            // Only the first contact is kept, as a copy that can be examined after the run; a
            // later bounce would carry a lower speed.
            if (!first) first = c;
        }
    };
    auto& catcher = ball.add<Catch>();
    run(1.0);
    ASSERT_TRUE(catcher.first);
    const Contact& c = *catcher.first;
    EXPECT_EQ(c.other->name(), "Floor");
    EXPECT_FALSE(c.otherBody) << "the floor has no body of its own";
    EXPECT_EQ(c.body.get(), ball.get<Body>());
    // A circle on a flat edge touches at a single point.
    ASSERT_EQ(c.pointCount, 1);
    EXPECT_NEAR(c.points[0].y, 0.0f, 0.05f);
    EXPECT_NEAR(c.normal.y, 1.0f, 1e-3f) << "from the floor toward the ball";
    // The velocity is the other side's minus the ball's own: the floor is at rest and the ball
    // moves down, so the difference points up.
    EXPECT_GT(c.relativeVelocity.y, 3.0f) << "the floor comes up at the falling ball";
    EXPECT_GT(c.normalImpulse, 0.0f);
}

TEST_F(ContactTest, SwitchingASideOffEndsTheContact) {
    for (const char* how : {"object", "collider", "destroy", "body type"}) {
        SCOPED_TRACE(how);
        heard.clear();
        Object& ground = floor();
        record(ground, "ground");
        // The box is 1 high, so it starts 0.01 above the floor and lands within the first 0.1 s.
        Object& crate = box("Crate", {0.0f, 0.51f});
        run(0.1);
        ASSERT_FALSE(kinds("ground.enter").empty());
        const std::string h = how;
        if (h == "object") crate.setActive(false);
        if (h == "collider") crate.get<BoxCollider>()->setEnabled(false);
        if (h == "destroy") crate.destroy();
        // The floor has no body and does not move, so once the crate is static as well the two no
        // longer form a contact and the ground has to hear an exit.
        if (h == "body type") crate.get<Body>()->setType(BodyType::Static);
        run(0.05);
        // A destroyed crate can no longer be named.
        const std::string gone = h == "destroy" ? "ground.exit:none" : "ground.exit:Crate";
        // Comparing with a list of one also proves that the exit is told exactly once.
        EXPECT_EQ(kinds("ground.exit"), std::vector<std::string>{gone});
        const size_t before = heard.size();
        run(0.1);
        EXPECT_EQ(heard.size(), before) << "nothing after the exit";
        ground.destroy();
        // The reference is dead after the "destroy" round, so the crate must not be touched again
        // there.
        if (h != "destroy") crate.destroy();
        engine.frame();
    }
}

TEST_F(ContactTest, CallbacksMayDestroyAndSwitchOffEitherSide) {
    for (const char* reaction : {"destroy", "deactivate", "destroyOther", "disableCollider"}) {
        SCOPED_TRACE(reaction);
        heard.clear();
        Object& ground = floor();
        record(ground, "ground");
        // Refs, not plain references: some reactions destroy the crates, and the clean-up below
        // has to be able to ask whether each is still there.
        std::vector<Ref<Object>> crates;
        for (int i = 0; i < 3; ++i) {
            // Crates 1 wide stand 2 apart, so they never touch each other, and all fall the same
            // 0.1, so they land together.
            Object& c = box("Crate" + std::to_string(i), {float(i) * 2.0f, 0.6f});
            record(c, "crate").onEnter = reaction;
            crates.emplace_back(&c);
        }
        run(0.6);
        const std::string r = reaction;
        // Three enters are expected even when the first crate to be told destroys the shared
        // floor: the contacts of that step are still delivered to the others.
        EXPECT_EQ(kinds("crate.enter").size(), 3u) << "every crate landed once";
        EXPECT_TRUE(kinds("crate.stay").empty()) << "no stay after the reaction";
        if (r == "destroyOther") {
            EXPECT_EQ(kinds("crate.exit").size(), 3u) << "the floor went from under them";
            // With the floor gone the crates fall on, to well below where it was.
            for (auto& c : crates) EXPECT_LT(c->position().y, -0.5f);
        } else {
            // Whether the crate is destroyed, deactivated or only loses its collider, the ground
            // must hear one exit for each.
            EXPECT_EQ(kinds("ground.exit").size(), 3u) << "every crate left the ground";
        }
        if (r == "deactivate") {
            for (auto& c : crates) EXPECT_FALSE(c->activeInHierarchy());
        }
        for (auto& c : crates)
            if (c) c->destroy();
        // In the "destroyOther" round the crates have destroyed the floor already, so its
        // reference must not be used.
        if (r != "destroyOther") ground.destroy();
        engine.frame();
    }
}

TEST_F(ContactTest, TriggersReportOverlapsWithoutPushing) {
    Object& zone = scene().create("Zone");
    zone.setPosition({0.0f, 0.0f});
    // There is no floor in this test. The zone reaches from -0.5 to 0.5 and the rock falls from 2,
    // so it has to enter and leave the zone on its way down.
    auto& area = zone.add<BoxCollider>();
    area.setSize({4.0f, 1.0f});
    area.setTrigger(true);
    record(zone, "zone");
    Object& rock = box("Rock", {0.0f, 2.0f}, Vec2(0.5f));
    run(1.0);
    EXPECT_LT(rock.position().y, -2.0f) << "a trigger does not hold anything up";
    EXPECT_EQ(kinds("zone.tenter"), std::vector<std::string>{"zone.tenter:Rock"});
    EXPECT_EQ(kinds("zone.texit"), std::vector<std::string>{"zone.texit:Rock"});
    EXPECT_TRUE(kinds("zone.enter").empty());
}

TEST_F(ContactTest, LayersThatDoNotCollidePassThrough) {
    const int ground = world().layers().index("Ground");
    const int objects = world().layers().index("Objects");
    // A layer name that is not found would give a negative index, so the test stops here before
    // using it.
    ASSERT_GE(ground, 0);
    ASSERT_GE(objects, 0);
    floor().setLayer(ground);
    Object& a = box("A", {0.0f, 1.0f});
    a.setLayer(objects);
    world().layers().setCollides(ground, objects, false);
    run(0.5);
    EXPECT_LT(a.position().y, 0.0f) << "fell through the floor";
    world().layers().setCollides(ground, objects, true);
    // The box now shares the floor's layer, so this part checks both that a new layer takes effect
    // on a live body and that this layer collides with itself.
    a.setLayer(ground);
    a.setPosition({0.0f, 1.0f});
    // The box is still falling from the first part; without this it would hit the floor at the
    // speed it had gained.
    a.get<Body>()->setVelocity(Vec2(0.0f));
    run(1.0);
    EXPECT_NEAR(a.position().y, 0.5f, 0.05f) << "a layer change is taken up at once";
}

// A body touches what holds it up, not a trigger it passes through nor the air it falls in.
TEST_F(ContactTest, ABodyTouchesWhatItRestsOn) {
    floor();
    Object& zone = scene().create("Zone");
    zone.setPosition({0.0f, 3.0f});
    auto& area = zone.add<BoxCollider>();
    area.setSize({4.0f, 1.0f});
    area.setTrigger(true);
    Object& rock = box("Rock", {0.0f, 6.0f}, Vec2(0.5f));
    const Body& body = *rock.get<Body>();
    bool touchedInFlight = false;
    // Runs frame by frame through the whole fall, past the zone between 2.5 and 3.5, and stops at
    // 1, before the rock can reach its resting height of 0.25.
    while (body.position().y > 1.0f) {
        engine.frame();
        // Gathers over all frames, so a touch reported in just one of them is enough to fail.
        touchedInFlight |= body.isTouching();
    }
    EXPECT_FALSE(touchedInFlight) << "falling through the trigger";
    run(0.5);
    EXPECT_TRUE(body.isTouching()) << "resting on the floor";
    // Moved by hand rather than pushed off: the touch has to end within a few steps although no
    // force parted the two.
    rock.setPosition({0.0f, 6.0f});
    run(0.05);
    EXPECT_FALSE(body.isTouching()) << "lifted off";
}

}  // namespace
