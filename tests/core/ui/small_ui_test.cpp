// Small screen components: button feedback and its guard against re-entry, the pulse that a held
// button pauses, the marquee, random tilts, and the nudge for the one extra-wide phone screen.
#include "core/audio/audio.h"
#include "core/core_fixture.h"
#include "core/ui/animation_loops.h"
#include "core/ui/button_animator_controller.h"
#include "core/ui/button_feedback.h"
#include "core/ui/for_iphone_gui.h"
#include "core/ui/running_line.h"
#include "platform/device/screen_control.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"

#include <cstdlib>

using namespace game;
using namespace game::testing;

namespace {

/// Counts the calls that reach it; "Relay" clicks another older-kit button from inside a click.
struct ClickCounter : zx::Component {
    int clicks = 0;
    // Must be set before "Relay" is called, which uses it without a check.
    zx::Object* other = nullptr;
    void handlers(zx::Handlers& h) override {
        // The names given here are the ones a button's stored call refers to.
        h("Count", [this] { ++clicks; });
        h("Relay", [this] { other->sendMessage("OnClick"); });
    }
};
ZX_COMPONENT(ClickCounter);

struct SmallUi : CoreTest {
    // SDL's dummy driver lets sounds play on a machine without an audio device. The last argument
    // replaces a value already set in the environment.
    SmallUi() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    zx::Object& make(const char* name) { return engine.scenes().active()->create(name); }
    // Builds by hand the kind of call a button holds in onClick: a target object and the name of
    // one of its handlers.
    static zx::PersistentCall call(zx::Object& target, const char* handler) {
        zx::PersistentCall c;
        c.target = zx::Ref<zx::Object>(&target);
        c.handler = handler;
        return c;
    }
};

}  // namespace

TEST_F(SmallUi, AClickRunsTheCallsWithTheButtonSoundAndAPressSquashesTheTarget) {
    zx::Object& button = make("Button");
    zx::Object& art = button.addChild("Art");
    // A scale other than 1 shows that the press works relative to the art's own size: 2 shrinks to
    // 1.9, which is 0.95 of it, and returns to 2 on release.
    art.setLocalScale({2, 2});
    auto& counter = button.add<ClickCounter>();
    auto& feedback = button.add<ButtonClickEvent>();
    feedback.scaleTarget = zx::Ref<zx::Object>(&art);
    feedback.onClick = {call(button, "Count")};
    engine.frame();

    button.sendMessage("OnPress", true);
    engine.run(0.1);
    EXPECT_NEAR(art.localScale().x, 1.9f, 1e-4);
    button.sendMessage("OnPress", false);
    engine.run(0.1);
    EXPECT_NEAR(art.localScale().x, 2.0f, 1e-4);

    button.sendMessage("OnClick");
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_TRUE(Audio::IsSoundPlaying("gui_button_02_sn"));

    feedback.sound = false;
    feedback.setEnabled(false);
    button.sendMessage("OnPress", true);
    engine.run(0.1);
    EXPECT_NEAR(art.localScale().x, 2.0f, 1e-4) << "a disabled one does not squash";
}

TEST_F(SmallUi, AClickHandlerThatClicksAnotherButtonOfTheKitHasNoEffectOnIt) {
    zx::Object& second = make("Second");
    auto& secondCount = second.add<ClickCounter>();
    second.add<ButtonClickEvent>().onClick = {call(second, "Count")};
    zx::Object& first = make("First");
    first.add<ClickCounter>().other = &second;
    first.add<ButtonClickEvent>().onClick = {call(first, "Relay")};

    // Relay clicks the second button while the first one's click is still running. The guard is up
    // at that moment, so the second button's calls are dropped, not put off until later.
    first.sendMessage("OnClick");
    EXPECT_EQ(secondCount.clicks, 0);
    second.sendMessage("OnClick");
    EXPECT_EQ(secondCount.clicks, 1) << "the guard is down again after the first click";
}

TEST_F(SmallUi, AHeldPulseButtonShowsTheClickScaleAndPulsesAgainAfterRelease) {
    zx::Object& button = make("Pulse");
    // Kept inactive while its fields are filled in, so the component starts with the final values
    // and not with its defaults.
    button.setActive(false);
    auto& pulse = button.add<ButtonAnimatorController>();
    pulse.isAnimation = true;
    pulse.timeAnimation = 0.5f;
    // Grows from 1 to 1.2 at 0.25 s and is back at 1 by 0.5 s, the length of one pulse. The check
    // after 0.25 s therefore looks at the peak, with some room for the frame step.
    pulse.Curve.keys = {{0, 1}, {0.25f, 1.2f}, {0.5f, 1}};
    button.setActive(true);
    engine.run(0.25);
    EXPECT_GT(button.localScale().x, 1.15f) << "pulsing";

    zx::PointerEvent e;
    pulse.onPointerDown(e);
    // Longer than half a pulse, so a pulse still running would have changed the scale by now.
    engine.run(0.3);
    EXPECT_FLOAT_EQ(button.localScale().x, 0.95f) << "held: the click scale, no pulse";

    pulse.onPointerUp(e);
    // No frame has run since the release: the scale is put back by the call itself, and the pulse
    // starts from there.
    EXPECT_FLOAT_EQ(button.localScale().x, 1.0f);
    engine.run(0.25);
    EXPECT_GT(button.localScale().x, 1.05f) << "pulsing again";
    button.setActive(false);
    // Switching the object off in the middle of a pulse must not leave it enlarged.
    EXPECT_FLOAT_EQ(button.localScale().x, 1.0f);
}

TEST_F(SmallUi, AMarqueeTurnsItsTextByOneCharacterAStep) {
    for (const bool forward : {true, false}) {
        zx::Object& line = make("Line");
        line.setActive(false);
        auto& label = line.add<zx::Text>();
        label.text = "abc";
        auto& marquee = line.add<RunningLine>();
        marquee.text = label.refAs<zx::Text>();
        marquee.delay = 0.5f;
        marquee.forward = forward;
        line.setActive(true);
        std::vector<std::string> shown;
        for (int step = 0; step < 3; ++step) {
            // Runs for exactly one delay, so the text turns once each time. Forward moves the last
            // character to the front, abc to cab; backward moves the first to the end, abc to bca.
            // Three turns bring three letters back to abc.
            engine.run(0.5);
            shown.push_back(label.text);
        }
        if (forward)
            EXPECT_EQ(shown, (std::vector<std::string>{"cab", "bca", "abc"}));
        else
            EXPECT_EQ(shown, (std::vector<std::string>{"bca", "cab", "abc"}));
        line.destroy();
    }
}

TEST_F(SmallUi, RandomTiltsStayInTheirRangeAndStopWhenTheObjectGoes) {
    zx::Object& idol = make("Idol");
    idol.setActive(false);
    auto& tilt = idol.add<AnimationRotateManager>();
    tilt.minimumDelay = 0.2f;
    tilt.maximumDelay = 0.4f;
    tilt.minimumAngle = -15;
    tilt.maximumAngle = 15;
    idol.setActive(true);
    EXPECT_EQ(idol.localRotation(), 0) << "the first tilt waits for its delay";
    float seen = 0;
    for (int i = 0; i < 20; ++i) {
        // As long as the longest delay, so a new tilt can come due in every round.
        engine.run(0.4);
        EXPECT_GE(idol.localRotation(), -15);
        EXPECT_LE(idol.localRotation(), 15);
        // Keeps the largest turn to either side. One random tilt may be close to 0, but hardly all
        // of them.
        seen = std::max(seen, std::abs(idol.localRotation()));
    }
    EXPECT_GT(seen, 1) << "it does turn";
    tilt.setEnabled(false);
    idol.setLocalRotation(0);
    // More than twice the longest delay: a tilt still pending would have turned the object away
    // from 0.
    engine.run(1);
    EXPECT_EQ(idol.localRotation(), 0);
}

TEST_F(SmallUi, TheNudgeMovesTheEdgeControlsOnlyOnTheExtraWideScreen) {
    for (const int width : {2436, 1280}) {
        engine.system<zx::ScreenControl>().setSize(width, 1125);
        zx::Object& screen = make("Screen");
        zx::Object& left = screen.addChild("Left");
        zx::Object& right = screen.addChild("Right");
        left.setLocalPosition({-500, 10});
        right.setLocalPosition({500, 10});
        auto& nudge = screen.add<ForIphoneGui>();
        nudge.leftF = zx::Ref<zx::Object>(&left);
        nudge.rightF = zx::Ref<zx::Object>(&right);
        engine.frame();
        // The second frame shows that the shift is made once: applied in each frame, it would come
        // to 140 instead of 70.
        engine.frame();
        const float moved = width == 2436 ? 70.0f : 0.0f;
        // Both controls move outwards, the left one from -500 to -570 and the right one from 500
        // to 570. At a width of 1280 they stay where they were.
        EXPECT_EQ(left.localPosition().x, -500 - moved) << width;
        EXPECT_EQ(right.localPosition().x, 500 + moved) << width;
        screen.destroy();
    }
}
