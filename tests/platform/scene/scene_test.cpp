// The scene framework's semantics that callers rely on and that are easy to get wrong.
#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zx;

namespace {

// One log shared by all recorders, in the order the engine calls them. SetUp empties it, and tests
// clear it again wherever they want to look at a single stretch.
std::vector<std::string> calls;

// Logs each life cycle callback under its id. The id is read at the time of the call, so a
// recorder added to an active object logs its awake as "r" even if the id is set on the next line.
struct Recorder : Component {
    std::string id = "r";
    // Listing the id here is what lets a copy made by instantiate carry it; the deep copy test
    // depends on that.
    void fields(Fields& f) override { f("id", id); }
    void awake() override { calls.push_back(id + ".awake"); }
    void onEnable() override { calls.push_back(id + ".enable"); }
    void onStart() override { calls.push_back(id + ".start"); }
    void update() override { calls.push_back(id + ".update"); }
    void fixedUpdate() override { calls.push_back(id + ".fixed"); }
    void lateUpdate() override { calls.push_back(id + ".late"); }
    void onDisable() override { calls.push_back(id + ".disable"); }
    void onDestroy() override { calls.push_back(id + ".destroy"); }
};
ZX_COMPONENT(Recorder);

// Holds the three kinds of field a deep copy has to treat: a handle to an object, a handle to a
// component, and plain values.
struct Linker : Component {
    Ref<Object> target;
    Ref<Recorder> recorder;
    std::vector<int> numbers;
    void fields(Fields& f) override {
        f("target", target)("recorder", recorder)("numbers", numbers);
    }
};
ZX_COMPONENT(Linker);

// Unlike a fixture that checks the error count at the end, this one only resets it at the start,
// so a test may log an error on purpose and leave it counted.
struct SceneTest : ::testing::Test {
    void SetUp() override {
        calls.clear();
        log::resetErrorCount();
        engine.scenes().addBuiltIn("Empty", [](Scene&) { return true; });
        engine.scenes().load("Empty");
        // A load takes effect at the end of a frame, so this frame has to run before scene() may
        // follow the active scene's pointer.
        engine.frame();
    }
    Scene& scene() { return *engine.scenes().active(); }
    Engine engine;
};

TEST_F(SceneTest, CallbacksRunInLifeCycleOrder) {
    Object& o = scene().create("A");
    o.add<Recorder>();
    // The object is active, so awake and enable run inside add itself; start waits for the first
    // frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.awake", "r.enable"}));
    calls.clear();
    engine.frame();
    engine.frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.start", "r.fixed", "r.update", "r.late",
                                               "r.fixed", "r.update", "r.late"}));
    calls.clear();
    engine.run(1.0);
    // A step lasts 0.02 s and a frame about 0.017 s, so the two rates differ: at least ten of the
    // sixty frames run no fixed step.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.fixed"), 50) << "50 steps a second";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.update"), 60) << "60 frames a second";
    calls.clear();
    o.destroy();
    EXPECT_TRUE(calls.empty()) << "destruction waits for the end of the frame";
    engine.frame();
    // The object may still be updated in its last frame, so only the tail of the log is checked:
    // disable, then destroy.
    EXPECT_EQ(calls.back(), "r.destroy");
    EXPECT_EQ(calls[calls.size() - 2], "r.disable");
}

TEST_F(SceneTest, AComponentSwitchedOnOrOffSeesItsChildrenInTheirNewState) {
    // A parent that gathers what its children carry when it comes on (an enemy gathering its
    // wheels) must find them on, and must no longer find them when it goes off.
    struct Gatherer : Component {
        std::vector<size_t> seen;
        void onEnable() override { seen.push_back(object().getAllInChildren<Recorder>().size()); }
        void onDisable() override { seen.push_back(object().getAllInChildren<Recorder>().size()); }
    };
    Object& root = scene().create("Root");
    // Switched off before anything is added, so that no callback runs until the whole tree stands
    // and the ids are set. The log then reads "rear.awake" and not "r.awake".
    root.setActive(false);
    auto& gatherer = root.add<Gatherer>();
    Object& wheels = root.addChild("Wheels");
    wheels.addChild("Rear").add<Recorder>().id = "rear";
    wheels.addChild("Front").add<Recorder>().id = "front";
    Object& spare = root.addChild("Spare");
    // Off in its own right, so switching the root on does not wake it: it is missing from the
    // count of 2 and leaves nothing in the log.
    spare.setActive(false);
    spare.add<Recorder>().id = "spare";
    root.setActive(true);
    root.setActive(false);
    EXPECT_EQ(gatherer.seen, (std::vector<size_t>{2, 0})) << "the switched-off child is not seen";
    // Each component is awoken and enabled before the next one is awoken, so rear is already
    // enabled when front awakes.
    EXPECT_EQ(calls, (std::vector<std::string>{"rear.awake", "rear.enable", "front.awake",
                                               "front.enable", "rear.disable", "front.disable"}))
        << "the children hear of it after their parent, in order";
}

TEST_F(SceneTest, HandlesReadAsNoneAfterDestructionAndThrowWhenFollowed) {
    Object& o = scene().create("A");
    Ref<Object> ref(o);
    Ref<Recorder> rec(o.add<Recorder>());
    o.destroy();
    EXPECT_TRUE(ref) << "still there until the frame ends";
    // After this frame o refers to a destroyed object, so the rest of the test asks only the
    // handles. The component's handle empties along with its object's.
    engine.frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(rec);
    EXPECT_THROW(ref->name(), NullReference);
}

TEST_F(SceneTest, ExceptionInACallbackIsLoggedWithThePathAndPlayGoesOn) {
    struct Thrower : Component {
        void update() override { throw NullReference("boom"); }
    };
    std::string logged;
    // The sink writes to a local string through a reference, so it has to be removed before the
    // test returns.
    int sink = log::addSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) logged = std::string(text);
    });
    Object& parent = scene().create("Car");
    parent.addChild("Wheel").add<Thrower>();
    Object& other = scene().create("B");
    other.add<Recorder>();
    calls.clear();
    engine.frame();
    log::removeSink(sink);
    // The message is the object's path from its root, a colon and the exception's text.
    EXPECT_EQ(logged, "Car/Wheel: boom");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "r.update"), calls.end());
}

// Switching the owner off ends this routine, but a running coroutine can't be cut short: it goes
// on to its next co_await and is not resumed after that. Switching the owner on again does not
// bring it back.
Routine switchOwnerOffAndOn(Object* owner, Component* c, int* resumed, RoutineRef* second,
                            Routine next) {
    owner->setActive(false);
    owner->setActive(true);
    *second = c->start(std::move(next));  // started after the reactivation: survives
    ++*resumed;                           // the running stretch finishes
    co_await nextFrame();
    ++*resumed;  // never reached: the owner was deactivated
}

// Has no end of its own; it counts for as long as its owner keeps it running.
Routine countFrames(int* frames) {
    for (;;) {
        co_await nextFrame();
        ++*frames;
    }
}

TEST_F(SceneTest, RoutineThatSwitchesItsOwnerOffAndOnEndsButALaterOneSurvives) {
    Object& o = scene().create("A");
    auto& c = o.add<Recorder>();
    int resumed = 0, frames = 0;
    RoutineRef second;
    RoutineRef first =
        c.start(switchOwnerOffAndOn(&o, &c, &resumed, &second, countFrames(&frames)));
    // start runs the routine up to its first wait before it returns, so the first stretch has
    // already been counted here.
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(first.running());
    engine.frame();
    engine.frame();
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(second.running());
    EXPECT_EQ(frames, 2);
}

Routine waitThenMark(double s, bool real, bool* done) {
    if (real)
        co_await realSeconds(s);
    else
        co_await seconds(s);
    *done = true;
}

TEST_F(SceneTest, WaitsInGameAndRealTime) {
    Object& o = scene().create("A");
    auto& c = o.add<Recorder>();
    bool zero = false, game = false, real = false;
    c.start(waitThenMark(0, false, &zero));
    EXPECT_FALSE(zero) << "a zero wait still takes a frame";
    c.start(waitThenMark(0.5, false, &game));
    c.start(waitThenMark(0.5, true, &real));
    // Game time stops while all three waits are pending. The zero wait still ends, since it needs
    // only a frame, and run goes on counting its second in real time.
    engine.time().setTimeScale(0);
    engine.run(1.0);
    EXPECT_TRUE(zero);
    EXPECT_FALSE(game) << "game time stands still at scale 0";
    EXPECT_TRUE(real);
    engine.time().setTimeScale(1);
    // No game time passed at scale 0, so the whole 0.5 s is still to come; 0.55 s leaves about
    // three frames to spare.
    engine.run(0.55);
    EXPECT_TRUE(game);
}

Routine child(int* steps) {
    co_await nextFrame();
    ++*steps;
    co_await nextFrame();
    ++*steps;
}

Routine parent(int* steps, bool* done) {
    co_await child(steps);
    *done = true;
}

TEST_F(SceneTest, ARoutineWaitsForAnother) {
    Object& o = scene().create("A");
    auto& c = o.add<Recorder>();
    int steps = 0;
    bool done = false;
    c.start(parent(&steps, &done));
    // start has already brought the child to its first wait. The first frame makes steps 1; the
    // second makes it 2, ends the child and lets the parent go on within that same frame.
    engine.frame();
    EXPECT_FALSE(done);
    engine.frame();
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(done);
}

TEST_F(SceneTest, SingleThenAdditiveFromOneCallAndKeptObjects) {
    engine.scenes().addBuiltIn("Race", [](Scene& s) {
        s.create("RaceRoot");
        return true;
    });
    engine.scenes().addBuiltIn("HUD", [](Scene& s) {
        s.create("HudRoot");
        return true;
    });
    Object& kept = scene().create("_progress");
    engine.scenes().keepAcrossLoads(kept);
    scene().create("Gone");
    // Both loads are queued and carried out in order at the frame's end: the first replaces the
    // old scene, dropping "Gone" but not the kept object, and the second adds to the result.
    engine.scenes().load("Race");
    engine.scenes().load("HUD", LoadMode::Additive);
    EXPECT_EQ(engine.scenes().find("RaceRoot"), nullptr) << "loads wait for the frame's end";
    engine.frame();
    EXPECT_NE(engine.scenes().find("RaceRoot"), nullptr);
    EXPECT_NE(engine.scenes().find("HudRoot"), nullptr);
    EXPECT_EQ(engine.scenes().find("Gone"), nullptr);
    EXPECT_NE(engine.scenes().find("_progress"), nullptr);
    EXPECT_EQ(engine.scenes().active()->name(), "Race")
        << "an additive load keeps the active scene";
}

TEST_F(SceneTest, FindSeesActiveObjectsDepthFirstAndTheSecondFormSeesAll) {
    Object& a = scene().create("A");
    a.addChild("X").addChild("Target").setTag("first");
    Object& b = scene().create("B");
    b.addChild("Target").setTag("second");
    // A was created first and is searched to the bottom before B, so its target two levels down
    // wins over B's direct child.
    EXPECT_EQ(engine.scenes().find("Target")->tag(), "first");
    // The target in A is still switched on itself; an inactive ancestor is enough to hide it from
    // the plain find.
    a.setActive(false);
    EXPECT_EQ(engine.scenes().find("Target")->tag(), "second");
    EXPECT_EQ(engine.scenes().find("Target", true)->tag(), "first");
    EXPECT_EQ(engine.scenes().find("A/X/Target", true)->tag(), "first");
}

TEST_F(SceneTest, DeepCopyRemapsInnerReferencesAndKeepsOuterOnes) {
    Object& outside = scene().create("Outside");
    Object& proto = scene().create("Proto");
    Object& inner = proto.addChild("Inner");
    auto& rec = inner.add<Recorder>();
    rec.id = "inner";
    auto& link = proto.add<Linker>();
    link.target = Ref<Object>(outside);
    // The recorder lies inside the copied tree, so the copy must point to its own recorder, while
    // the target outside the tree stays the same object.
    link.recorder = Ref<Recorder>(rec);
    link.numbers = {1, 2, 3};
    calls.clear();
    Object& copy = engine.instantiate(proto);
    EXPECT_EQ(copy.name(), "Proto(Clone)");
    auto* copied = copy.get<Linker>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->target.get(), &outside);
    EXPECT_EQ(copied->recorder.get(), copy.findChild("Inner")->get<Recorder>());
    EXPECT_EQ(copied->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(copied->recorder->id, "inner");
    // The copy logs its awake as "inner", so its fields are filled in before its callbacks run.
    EXPECT_EQ(calls, (std::vector<std::string>{"inner.awake", "inner.enable"}))
        << "created and enabled run inside instantiate";
}

TEST_F(SceneTest, MirroredParentFlipsChildRotationAndKeepsWorldOnReparent) {
    Object& car = scene().create("Car");
    Object& wheel = car.addChild("Wheel");
    wheel.setLocalPosition({1, 0});
    wheel.setLocalRotation(30);
    // Mirroring in x takes the wheel's local x from 1 to -1 in the world and turns its 30 degrees
    // into -30, though its local values stay as they were.
    car.setLocalScale({-1, 1});
    EXPECT_NEAR(wheel.position().x, -1, 1e-5);
    EXPECT_NEAR(wheel.rotation(), -30, 1e-4);
    EXPECT_LT(wheel.lossyScale().x, 0);
    Object& other = scene().create("Other");
    other.setLocalPosition({5, 5});
    // The wheel has to stay at (-1, 0) in the world, so under a parent at (5, 5) its local
    // position becomes (-6, -5).
    wheel.setParent(&other);
    EXPECT_NEAR(wheel.position().x, -1, 1e-5);
    EXPECT_NEAR(wheel.position().y, 0, 1e-5);
    EXPECT_NEAR(wheel.rotation(), -30, 1e-4);
}

TEST_F(SceneTest, EventsKeepDuplicatesRemoveOneAndDropDeadOwners) {
    struct Listener : Component {
        int hits = 0;
        void hit(int n) { hits += n; }
    };
    Event<int> event;
    Object& o = scene().create("L");
    auto& l = o.add<Listener>();
    event.add(&l, &Listener::hit);
    event.add(&l, &Listener::hit);
    event(1);
    EXPECT_EQ(l.hits, 2);
    // One of the two equal entries goes and the other stays, so the next call adds 1 to the 2
    // hits, not 2 or 0.
    event.remove(&l, &Listener::hit);
    event(1);
    EXPECT_EQ(l.hits, 3);
    int lambdaHits = 0;
    // The lambda says nothing of l by itself; passing l as the owner is what ties its life to the
    // component.
    event.add([&](int) { ++lambdaHits; }, &l);
    o.destroy();
    engine.frame();
    event(1);
    EXPECT_EQ(lambdaHits, 0);
    // Counted after a call, so the test does not settle whether dead listeners go at destruction
    // or at the next call.
    EXPECT_EQ(event.count(), 0);
}

TEST(EngineTest, OneSeedGivesOneRun) {
    auto run = [](uint64_t seed) {
        // The clock starts from a given time as well as the seed; a start read from the real clock
        // could differ between two runs.
        Engine e({.seed = seed, .fixedNow = 1.8e9});
        std::vector<float> out;
        for (int i = 0; i < 5; ++i) out.push_back(e.random().range(0.0f, 10.0f));
        e.run(1.0);
        // The start is subtracted before narrowing to float: near 1.8e9 floats lie 128 apart, so
        // the elapsed second would be lost.
        out.push_back(float(e.clock().now() - 1.8e9));
        return out;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

}  // namespace

namespace {

TEST_F(SceneTest, MessagesGoUpTheHierarchyToNamedHandlers) {
    struct Polymorphic : Component {
        int received = 0;
        void handlers(Handlers& h) override {
            h("Polymorph", [this] { ++received; });
        }
    };
    Object& enemy = scene().create("enemy_01");
    auto& p = enemy.add<Polymorphic>();
    Object& wheel = enemy.addChild("Body").addChild("Wheel");
    // The message starts at the wheel and passes Body, which has no handler, before it reaches the
    // root. The result tells whether a handler was found; an unknown name gives false and calls
    // nothing.
    EXPECT_TRUE(wheel.sendMessageUpwards("Polymorph"));
    EXPECT_FALSE(wheel.sendMessageUpwards("Unknown"));
    EXPECT_EQ(p.received, 1);
    EXPECT_TRUE(p.handles("Polymorph"));
}

}  // namespace
