// Tweens reach their value on time, in game or real time, loop, and stop with their owner.
#include "platform/anim/tween.h"
#include "platform/ui/ui_fixture.h"

using namespace zx;
using namespace zx::uitest;

namespace {

struct Tweens : UiFixture {};

// The frames run add up to 0.25, then 0.55, then 1.55 seconds against a duration of 0.5. At half
// time an in-out curve from 1 to 2 is close to 1.5, and the bounds of 1.2 and 1.8 leave room for
// the frame steps. The exact comparison at the end requires the last step to land on the target
// itself, and the extra second would expose a second completion call.
TEST_F(Tweens, ReachTheTargetInTheirDurationAndReportOnce) {
    Object& o = canvas->object().addChild("O");
    int done = 0;
    tween::scaleTo(o, {2, 2},
                   {.duration = 0.5f, .ease = Ease::InOutQuad, .onComplete = [&] { ++done; }});
    engine.run(0.25);
    EXPECT_GT(o.localScale().x, 1.2f);
    EXPECT_LT(o.localScale().x, 1.8f);
    engine.run(0.3);
    EXPECT_EQ(o.localScale(), Vec2(2, 2));
    engine.run(1);
    EXPECT_EQ(done, 1);
}

TEST_F(Tweens, GameTimeStopsInAPauseAndRealTimeGoesOn) {
    Object& o = canvas->object().addChild("O");
    float game = 0, real = 0;
    tween::value(o, 0.0f, 1.0f, [&](float v) { game = v; }, {.duration = 1, .ease = Ease::Linear});
    tween::value(o, 0.0f, 1.0f, [&](float v) { real = v; },
                 {.duration = 1, .ease = Ease::Linear, .time = TweenTime::Real});
    // The scale drops to zero before any frame runs, so the game-time tween must still read
    // exactly 0.
    engine.time().setTimeScale(0);
    engine.run(0.5);
    EXPECT_EQ(game, 0.0f);
    EXPECT_NEAR(real, 0.5f, 0.03f);
}

TEST_F(Tweens, DelayAndPingPongLoops) {
    Object& o = canvas->object().addChild("O");
    std::vector<float> seen;
    int done = 0;
    tween::value(o, 0.0f, 10.0f, [&](float v) { seen.push_back(v); },
                 {.duration = 0.5f,
                  .delay = 0.5f,
                  .ease = Ease::Linear,
                  .loops = 2,
                  .loop = TweenLoop::PingPong,
                  .onComplete = [&] { ++done; }});
    EXPECT_TRUE(seen.empty()) << "waits out its delay";
    engine.run(0.45);
    EXPECT_TRUE(seen.empty());
    // Now at 1.05 s: the delay took 0.5 and the first pass ended at 1.0, so the value is already
    // on its way back. The maximum is exactly 10 only if the turn visits the end value.
    engine.run(0.6);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 10.0f);
    // At 1.55 s both passes are over (0.5 + 2 × 0.5 = 1.5): loops counts single passes, not round
    // trips.
    engine.run(0.5);
    EXPECT_EQ(seen.back(), 0.0f) << "the second pass runs back";
    EXPECT_EQ(done, 1);
}

TEST_F(Tweens, StopWhenTheOwnerIsDeactivatedOrOnRequest) {
    Object& o = element(canvas->object(), "O", {0.5f, 0.5f}, {0, 0}, {10, 10});
    Image& img = *o.get<Image>();
    img.type = Image::Type::Filled;
    int done = 0;
    Tween t = tween::fillTo(img, 0.0f, {.duration = 1, .onComplete = [&] { ++done; }});
    engine.run(0.2);
    const float at = img.fillAmount;
    o.setActive(false);
    engine.run(0.1);
    EXPECT_FALSE(t.running());
    o.setActive(true);
    // Two seconds outlast the one-second tween, so one revived by the reactivation would have
    // changed the fill and reported completion.
    engine.run(2);
    EXPECT_EQ(img.fillAmount, at);
    EXPECT_EQ(done, 0);

    // Zero loops means endless: five passes fit in the second that follows.
    Tween forever = tween::rotateTo(o, 360, {.duration = 0.2f, .loops = 0});
    engine.run(1);
    EXPECT_TRUE(forever.running());
    forever.stop();
    engine.frame();
    EXPECT_FALSE(forever.running());
}

TEST(Easing, CurvesStartAndEndInPlace) {
    // Relies on Ease counting up from 0 with Smooth last; a curve added after it would go
    // untested.
    for (int e = 0; e <= int(Ease::Smooth); ++e) {
        EXPECT_NEAR(ease(Ease(e), 0), 0, 1e-5) << e;
        EXPECT_NEAR(ease(Ease(e), 1), 1, 1e-5) << e;
    }
    EXPECT_GT(ease(Ease::OutBack, 0.7f), 1.0f) << "overshoots";
    Curve pulse{{{0, 1, 0, 0}, {0.5f, 1.1f, 0, 0}, {1, 1, 0, 0}}};
    EXPECT_FLOAT_EQ(pulse.evaluate(0.5f), 1.1f);
    EXPECT_FLOAT_EQ(pulse.evaluate(-1), 1.0f);
    EXPECT_GT(pulse.evaluate(0.25f), 1.0f);
    EXPECT_LT(pulse.evaluate(0.25f), 1.1f);
    EXPECT_FLOAT_EQ(pulse.duration(), 1.0f);
}

}  // namespace
