// Clips posed, played both ways, in real time during a pause, with events raised once; and the
// animator's parameters and transitions.
#include "platform/storage/content_fixture.h"

#include "platform/anim/animation.h"
#include "platform/anim/animator.h"

using namespace zx;
using zx::testing::ContentTest;
using zx::testing::Probe;

namespace {

// Plays small YAML clips on a window built in a scene, and reads the outcome from the objects and
// from Probe components, which record event calls and hold the colour and sprite that curves
// write. A clip moves on as the engine runs frames, or is posed directly with setTime and sample.
// This clip has its last keys and last event at 0.5 seconds, which is where it ends. The final
// test puts an Animator on the same window and tells its states apart by rotation.
constexpr const char* kShow = R"(
curves:
  - path: Panel
    property: position
    keys: [[0, [0, -200]], [0.5, [0, 0]]]
  - path: Panel
    property: alpha
    keys: [[0, 0], [0.5, 1]]
  - path: Panel
    property: sprite
    keys: [[0, closed], [0.3, open]]
  - path: Panel/Badge
    property: active
    keys: [[0, false], [0.4, true]]
events:
  - {time: 0, handler: Ping, argument: start}
  - {time: 0.25, handler: Ping, argument: middle}
  - {time: 0.5, handler: Ping, argument: end}
)";

// The pointers refer to objects of the opened scene and are filled in during SetUp, so they are
// valid in the test bodies but not before.
struct AnimationTest : ContentTest {
    void SetUp() override {
        write("clips/window/show.yaml", kShow);
        // The builder runs when the scene is opened, and it sets window and anim. Its local panel
        // hides the member of the same name, which is why the member is looked up after opening.
        engine.scenes().addBuiltIn("Window", [this](Scene& s) {
            window = &s.create("Window");
            window->add<Probe>();
            Object& panel = window->addChild("Panel");
            panel.add<Probe>();
            panel.addChild("Badge");
            anim = &window->add<Animation>();
            anim->clips = {"show"};
            return true;
        });
        open("Window");
        panel = window->findChild("Panel");
    }
    // Events reach the Probe on the window, which carries the Animation; the curves for alpha and
    // sprite write to the one on Panel.
    Probe& calls() { return *window->get<Probe>(); }
    Probe& look() { return *panel->get<Probe>(); }

    Object* window = nullptr;
    Object* panel = nullptr;
    Animation* anim = nullptr;
};

TEST_F(AnimationTest, PosesAtATimeAndHoldsTheEndBeyondIt) {
    ASSERT_TRUE(anim->play("show"));
    // setTime moves the clip's clock and sample then applies the pose, so both are needed, in this
    // order, after play.
    anim->setTime("show", 0.25f);
    anim->sample();
    anim->stop();
    EXPECT_FALSE(anim->isPlaying());
    // 0.25 is halfway to the last key at 0.5, so y is midway between -200 and 0 and alpha is 0.5.
    // The sprite changes at 0.3 and the badge at 0.4, so neither has switched yet.
    EXPECT_EQ(panel->localPosition(), Vec2(0, -100));
    EXPECT_FLOAT_EQ(look().color.a, 0.5f);
    EXPECT_EQ(look().sprite, "closed") << "sprites swap by steps";
    EXPECT_FALSE(panel->findChild("Badge")->activeSelf());
    EXPECT_EQ(calls().calls, 0) << "posing raises no events";

    anim->play("show");
    // Far beyond the 0.5 second end, where the values of the last keys must hold.
    anim->setTime("show", 10);
    anim->sample();
    anim->stop();
    EXPECT_EQ(panel->localPosition(), Vec2(0, 0));
    EXPECT_EQ(look().sprite, "open");
    EXPECT_TRUE(panel->findChild("Badge")->activeSelf());
}

TEST_F(AnimationTest, PlaysForwardsRaisingEachEventOnceThenEnds) {
    std::vector<std::string> ends;
    anim->ended.add([&](const std::string& name) { ends.push_back(name); });
    std::vector<std::string> order;
    ASSERT_TRUE(anim->play("show"));
    EXPECT_TRUE(anim->isPlaying()) << "playing at once, before any frame";
    for (int frame = 0; frame < 60; ++frame) {
        engine.frame();
        // The probe keeps just the latest argument, so it is read after each frame and stored when
        // it changes. The events lie a quarter of a second apart, which leaves frames between
        // them.
        if (!calls().lastArgument.empty() &&
            (order.empty() || order.back() != calls().lastArgument))
            order.push_back(calls().lastArgument);
    }
    // The list above would not reveal an event raised twice in a row; the call count does.
    EXPECT_EQ(calls().calls, 3);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "middle", "end"}));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(ends, (std::vector<std::string>{"show"}));
    EXPECT_EQ(panel->localPosition(), Vec2(0, 0));
}

TEST_F(AnimationTest, PlaysBackwardsFromTheEnd) {
    anim->play("show", PlayDirection::Backward);
    engine.frame();
    // The panel travels 200 units in 0.5 seconds, so 10 units is 0.025 seconds of play, more than
    // the single frame run so far.
    EXPECT_GT(panel->localPosition().y, -10.0f) << "starts at the last pose";
    engine.run(0.6);
    // Played backwards, the clip comes to rest on its first pose.
    EXPECT_EQ(panel->localPosition(), Vec2(0, -200));
    EXPECT_EQ(calls().calls, 3);
    EXPECT_EQ(calls().lastArgument, "start") << "events come in the order played";
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, RealTimeClipsRunWhileThePauseStopsGameTime) {
    engine.time().setTimeScale(0);
    anim->play("show");
    engine.run(1.0);
    EXPECT_TRUE(anim->isPlaying()) << "a game-time clip stands still at time scale 0";
    // The pose at time 0 is applied even though the clip's clock does not move.
    EXPECT_EQ(panel->localPosition(), Vec2(0, -200));
    // The switch is made while the clip is playing, and the clip carries on to its end without
    // another call to play.
    anim->realTime = true;
    engine.run(1.0);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(panel->localPosition(), Vec2(0, 0));
}

TEST_F(AnimationTest, LoopingClipRaisesItsEventsOncePerCycle) {
    // The clip has no curves to give it a duration, so the length is written out.
    write("clips/pulse.yaml", "wrap: loop\nlength: 0.5\nevents: [{time: 0.1, handler: Ping}]\n");
    anim->play("pulse");
    engine.run(2.0);
    // Two seconds hold four cycles of 0.5, with the event due at 0.1, 0.6, 1.1 and 1.6.
    EXPECT_EQ(calls().calls, 4);
    EXPECT_TRUE(anim->isPlaying());
}

TEST_F(AnimationTest, MissingClipLogsAndReportsNotPlaying) {
    // A real clip is playing first, so the check below also shows that the failed call leaves
    // nothing running.
    anim->play("show");
    EXPECT_FALSE(anim->play("nope"));
    EXPECT_FALSE(anim->isPlaying()) << "a routine waiting for it to stop does not hang";
    EXPECT_FALSE(errors.empty());
}

TEST_F(AnimationTest, AnimatorFollowsItsParametersAndExitTimes) {
    write("clips/idle.yaml",
          "wrap: loop\ncurves: [{property: rotation, keys: [[0, 0], [1, 0]]}]\n");
    write("clips/boost.yaml",
          "wrap: loop\ncurves: [{property: rotation, keys: [[0, 30], [1, 30]]}]\n");
    // Without a loop this clip ends at its last key, 0.5 seconds in, and that sets when the exit
    // time of Hurt is reached.
    write("clips/hit.yaml", "curves: [{property: rotation, keys: [[0, 90], [0.5, 90]]}]\n");
    Animator& a = window->add<Animator>();
    a.parameters = {{"UseTurbo", AnimatorParameterType::Bool, 0},
                    {"Hit", AnimatorParameterType::Trigger, 0}};
    a.states = {{"Idle", "idle", 1}, {"Turbo", "boost", 1}, {"Hurt", "hit", 1}};
    // An empty source state matches whichever state is current. An exit time of -1 means the
    // transition waits for its condition alone, while Hurt has no condition and leaves after one
    // full play.
    a.transitions = {
        {"Idle", "Turbo", {{"UseTurbo", AnimatorConditionMode::If, 0}}, -1},
        {"Turbo", "Idle", {{"UseTurbo", AnimatorConditionMode::IfNot, 0}}, -1},
        {"", "Hurt", {{"Hit", AnimatorConditionMode::If, 0}}, -1},
        {"Hurt", "Idle", {}, 1.0f},
    };
    // States and transitions were filled in after the component was added, so it is enabled again
    // by hand to enter the first state.
    a.onEnable();
    EXPECT_EQ(a.currentState(), "Idle");
    // A parameter can be addressed by hash, as here, or by name, as below; both reach the same
    // one.
    a.setBool(Animator::stringToHash("UseTurbo"), true);
    engine.frame();
    EXPECT_EQ(a.currentState(), "Turbo");
    EXPECT_EQ(window->localRotation(), 30.0f);
    a.setTrigger("Hit");
    // Two transitions are now open from Turbo in the same frame, to Idle and to Hurt. The one from
    // any state wins, although it stands later in the list.
    a.setBool("UseTurbo", false);
    engine.frame();
    EXPECT_EQ(a.currentState(), "Hurt");
    engine.run(0.3);
    EXPECT_EQ(a.currentState(), "Hurt") << "the trigger was used up, the exit time not reached";
    // Together with the previous run this makes 0.6 seconds, past the 0.5 second clip. UseTurbo is
    // false by now, so the animator stays in Idle.
    engine.run(0.3);
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_EQ(window->localRotation(), 0.0f);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
