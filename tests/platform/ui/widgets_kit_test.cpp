// The older widget kit: messages to the touched object, progress bars, depth, and tween
// components that play both ways.
#include "platform/anim/tween_components.h"
#include "platform/ui/widgets.h"
#include "ui_fixture.h"

using namespace zx;
using namespace zx::uitest;

namespace {

// Drives the older widgets through the fixture's pointers and frames, and checks what they leave
// behind: messages by name, the foreground's rectangle or fill, the draw order, and the values a
// tween has written into its object.
struct OlderKit : UiFixture {};

struct MessageLog : Component {
    std::vector<std::string> got;
    // OnPress carries a bool, true for down and false for up, and any_cast throws if it holds
    // another type. The other three messages need no argument.
    void handlers(Handlers& h) override {
        h("OnPress", [this](const std::any& a) {
            got.push_back(std::any_cast<bool>(a) ? "press" : "release");
        });
        h("OnClick", [this] { got.push_back("click"); });
        h("OnDragOver", [this] { got.push_back("over"); });
        h("OnDragOut", [this] { got.push_back("out"); });
    }
};

TEST_F(OlderKit, TouchedObjectHearsPressClickAndDragOverAndOut) {
    Object& b = element(canvas->object(), "Tilt", {0.5f, 0.5f}, {0, 0}, {120, 120});
    // Turns pointer events into the named messages; it sits on the same object as the log that
    // hears them.
    b.add<WidgetEvents>();
    MessageLog& log = b.add<MessageLog>();
    tap(centre(b));
    EXPECT_EQ(log.got, (std::vector<std::string>{"press", "release", "click"}));
    log.got.clear();
    input->pointerDown(1, centre(b));
    engine.frame();
    // The button spans 580 to 700 across, so this point is well outside it while the pointer stays
    // down.
    input->pointerMove(1, {10, 10});
    engine.frame();
    input->pointerMove(1, centre(b));
    engine.frame();
    input->pointerUp(1, centre(b));
    engine.frame();
    // Coming back before the release still earns a click, and the release is reported ahead of it.
    EXPECT_EQ(log.got, (std::vector<std::string>{"press", "out", "over", "release", "click"}));
}

TEST_F(OlderKit, ProgressBarFillsOrStretchesItsForeground) {
    Object& bar = element(canvas->object(), "Bar", {0, 0}, {200, 100}, {400, 40});
    Object& fg = element(bar, "Fg", {0, 0}, {0, 0}, {0, 0});
    fg.get<RectTransform>()->stretch();
    ProgressBar& p = bar.add<ProgressBar>();
    p.foreground = Ref<Image>(fg.get<Image>());
    // With an image that isn't Filled, the bar resizes the foreground's rectangle: a quarter of
    // 400 is 100, kept at the left edge.
    p.setValue(0.25f);
    engine.frame();
    EXPECT_NEAR(ui->screenRect(fg)->size().x, 100.0f, 0.01f);
    EXPECT_NEAR(ui->screenRect(fg)->min.x, ui->screenRect(bar)->min.x, 0.01f);
    fg.get<Image>()->type = Image::Type::Filled;
    // Set before setValue, which applies it: a Filled foreground gets its amount and origin at
    // once, without a frame.
    p.inverted = true;
    p.setValue(1.7f);
    EXPECT_EQ(p.value(), 1.0f);
    EXPECT_EQ(fg.get<Image>()->fillAmount, 1.0f);
    EXPECT_EQ(fg.get<Image>()->fillOrigin, 1);
}

TEST_F(OlderKit, DepthOrdersDrawingAndTaps) {
    Object& a = element(canvas->object(), "A", {0.5f, 0.5f}, {0, 0}, {100, 100});
    Object& b = element(canvas->object(), "B", {0.5f, 0.5f}, {0, 0}, {100, 100});
    EXPECT_EQ(ui->hitObject({640, 360}), &b) << "later siblings lie on top";
    // Depth outranks the order of siblings, both for taps and for drawing, where the last one
    // drawn lies on top.
    a.get<Image>()->depth = 5;
    EXPECT_EQ(ui->hitObject({640, 360}), &a);
    EXPECT_EQ(ui->drawOrder().back(), a.get<Image>());
}

TEST_F(OlderKit, TweenComponentsPlayBothWaysAndLoop) {
    Object& o = element(canvas->object(), "Pulse", {0.5f, 0.5f}, {0, 0}, {10, 10});
    ScaleTween& s = o.add<ScaleTween>();
    s.from = {1, 1};
    s.to = {2, 2};
    s.duration = 0.5f;
    int finished = 0;
    s.finished.add([&] { ++finished; });
    s.play(true);
    // Longer than the 0.5 seconds of the tween, so it has come to its end and rests exactly on the
    // target.
    engine.run(0.6);
    EXPECT_EQ(o.localScale(), Vec2(2, 2));
    EXPECT_EQ(finished, 1);
    // Plays from the current end back to `from`, and reports its finish again.
    s.play(false);
    engine.run(0.6);
    EXPECT_EQ(o.localScale(), Vec2(1, 1));
    EXPECT_EQ(finished, 2);

    AlphaTween& fade = o.add<AlphaTween>();
    fade.style = PropertyTween::Style::PingPong;
    fade.duration = 0.25f;
    fade.ease = Ease::Linear;
    fade.play();
    // Start values at the opposite ends, so the first alpha read replaces both.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 60; ++i) {
        engine.frame();
        lowest = std::min(lowest, o.get<Image>()->color.a);
        highest = std::max(highest, o.get<Image>()->color.a);
    }
    EXPECT_TRUE(fade.playing()) << "to and fro until stopped";
    EXPECT_LT(lowest, 0.1f);
    EXPECT_GT(highest, 0.9f);
    fade.stop();
}

}  // namespace
