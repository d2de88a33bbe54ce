// Pointers reach the right element: several at once, hovering versus pressing, overlays, and
// presses that end when their element goes away.
#include "platform/ui/selectable.h"
#include "ui_fixture.h"

using namespace zx;
using namespace zx::uitest;

namespace {

using Events = std::vector<std::string>;

// Tests put pointer downs, moves and ups into the input under a pointer id, run a frame to deliver
// them, and compare the ordered events that logOn records under an element's tag. The list grows
// over frames, so it is cleared wherever one step is checked alone. A full press reads enter,
// down, up, click, exit; the cases change one condition at a time, such as a second finger, a
// covering canvas or an element that goes away.
struct Dispatch : UiFixture {};

TEST_F(Dispatch, TwoFingersPressTwoElementsIndependently) {
    Object& left = element(canvas->object(), "Left", {0, 0}, {100, 100}, {128, 128});
    Object& right = element(canvas->object(), "Right", {1, 0}, {-100, 100}, {128, 128});
    logOn(left, "L");
    logOn(right, "R");
    input->pointerDown(1, centre(left));
    input->pointerDown(2, centre(right));
    engine.frame();
    EXPECT_EQ(events, (Events{"L.enter", "L.down", "R.enter", "R.down"}));
    events.clear();
    // The fingers lift in the opposite order to show that an up is matched by its id and not by
    // which press came first.
    input->pointerUp(2, centre(right));
    engine.frame();
    EXPECT_EQ(events, (Events{"R.up", "R.click", "R.exit"})) << "the left finger still holds";
    events.clear();
    input->pointerUp(1, centre(left));
    engine.frame();
    EXPECT_EQ(events, (Events{"L.up", "L.click", "L.exit"}));
}

// The second finger stays ignored for its whole stay on the screen. Lifting the first does not
// promote it, so its later move and lift give nothing, and only a new press, here id 3, is heard.
TEST_F(Dispatch, WithMultiTouchOffASecondFingerIsNotHeardUntilItLifts) {
    Object& left = element(canvas->object(), "Left", {0, 0}, {100, 100}, {128, 128});
    Object& right = element(canvas->object(), "Right", {1, 0}, {-100, 100}, {128, 128});
    logOn(left, "L");
    logOn(right, "R");
    input->multiTouchEnabled = false;
    input->pointerDown(1, centre(left));
    input->pointerDown(2, centre(right));
    engine.frame();
    EXPECT_EQ(events, (Events{"L.enter", "L.down"}));
    input->pointerUp(1, centre(left));
    input->pointerMove(2, centre(right) + Vec2(4, 0));
    engine.frame();
    events.clear();
    input->pointerUp(2, centre(right));
    engine.frame();
    EXPECT_EQ(events, Events{}) << "the finger that came second is not heard to its lift";
    input->pointerDown(3, centre(right));
    engine.frame();
    EXPECT_EQ(events, (Events{"R.enter", "R.down"})) << "alone, the next one is";
}

// Moves without a press record nothing, not even an enter. The enter comes together with the down,
// and the exit follows the up although the mouse is still over the element.
TEST_F(Dispatch, HoveringMouseIsNotAPress) {
    Object& b = element(canvas->object(), "B", {0.5f, 0.5f}, {0, 0}, {200, 100});
    logOn(b, "B");
    input->pointerMove(0, centre(b), true);
    engine.frame();
    input->pointerMove(0, centre(b) + Vec2(5, 0), true);
    engine.frame();
    EXPECT_TRUE(events.empty());
    input->pointerDown(0, centre(b), true);
    engine.frame();
    input->pointerUp(0, centre(b), true);
    engine.frame();
    EXPECT_EQ(events, (Events{"B.enter", "B.down", "B.up", "B.click", "B.exit"}));
}

// The exit comes at the move, so it stands before the up. The up still goes to the element that
// took the press, but without a click.
TEST_F(Dispatch, SlidingOffAnElementExitsItAndGivesNoClick) {
    Object& b = element(canvas->object(), "B", {0.5f, 0.5f}, {0, 0}, {200, 100});
    logOn(b, "B");
    input->pointerDown(1, centre(b));
    engine.frame();
    input->pointerMove(1, {5, 5});
    engine.frame();
    input->pointerUp(1, {5, 5});
    engine.frame();
    EXPECT_EQ(events, (Events{"B.enter", "B.down", "B.exit", "B.up"}));
}

TEST_F(Dispatch, OverlaySwallowsTapsOnWhatLiesBelow) {
    Object& b = element(canvas->object(), "B", {0.5f, 0.5f}, {0, 0}, {200, 100});
    Button& button = b.add<Button>();
    int clicks = 0;
    button.clicked.add([&] { ++clicks; });
    EXPECT_TRUE(ui->tappable(b));

    Canvas& overlay = makeCanvas("Overlay", 10);
    Object& blocker = element(overlay.object(), "Blocker", {0, 0}, {0, 0}, {0, 0});
    blocker.get<RectTransform>()->stretch();
    // The stretched blocker gets its size from the layout, so a frame runs before the hits are
    // checked.
    engine.frame();
    EXPECT_FALSE(ui->tappable(b));
    // The blocker has no button, yet it is the press target: a picture that takes hits stops the
    // tap even when nothing answers it.
    EXPECT_EQ(ui->pressTarget(centre(b)), &blocker);
    tap(centre(b));
    EXPECT_EQ(clicks, 0);

    blocker.get<Image>()->raycastTarget = false;  // a picture that lets taps through
    tap(centre(b));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Dispatch, LabelOnAButtonPassesTheTapToTheButton) {
    Object& b = element(canvas->object(), "B", {0.5f, 0.5f}, {0, 0}, {200, 100});
    Button& button = b.add<Button>();
    int clicks = 0;
    button.clicked.add([&] { ++clicks; });
    Object& label = element(b, "Label", {0.5f, 0.5f}, {0, 0}, {150, 60});
    // The hit is the topmost element, the label. The press target is the nearest one up the tree
    // that takes presses, so the tap goes to the parent button.
    EXPECT_EQ(ui->hitObject(centre(b)), &label);
    EXPECT_EQ(ui->pressTarget(centre(b)), &b);
    tap(centre(b));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Dispatch, HidingOrDisablingAHeldElementReleasesIt) {
    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hidden" : "disabled");
        events.clear();
        Object& b = element(canvas->object(), "B", {0.5f, 0.5f}, {0, 0}, {200, 100});
        PointerLog& l = logOn(b, "B");
        Button& button = b.add<Button>();
        input->pointerDown(1, centre(b));
        engine.frame();
        EXPECT_TRUE(button.isPressed());
        // Both ways must end the press at the next frame with up and exit, but no click. The log
        // is disabled along with the button and must still receive those two events.
        if (hide)
            b.setActive(false);
        else
            l.setEnabled(false), button.setEnabled(false);
        engine.frame();
        EXPECT_EQ(events, (Events{"B.enter", "B.down", "B.up", "B.exit"}));
        EXPECT_FALSE(button.isPressed());
        EXPECT_EQ(b.localScale(), Vec2(1.0f)) << "back to its own size";
        b.setActive(true);
        l.setEnabled(true);
        button.setEnabled(true);
        // The element is back in use, but the press has already ended, so the old finger's lift
        // adds nothing to the four events.
        input->pointerUp(1, centre(b));
        engine.frame();
        EXPECT_EQ(events.size(), 4u) << "the lifted finger clicks nothing";
        // Removes the element before the second pass builds another at the same place.
        b.destroy();
        engine.frame();
    }
}

TEST_F(Dispatch, ButtonSquashesWhileHeldAndSendsItsCalls) {
    struct Target : Component {
        std::vector<std::string> got;
        void handlers(Handlers& h) override {
            h("Open", [this] { got.push_back("open"); });
            h("Count",
              [this](const std::any& a) { got.push_back(std::to_string(std::any_cast<int>(a))); });
        }
    };
    Object& t = canvas->object().addChild("Window");
    Target& target = t.add<Target>();
    Object& b = element(canvas->object(), "B", {0.5f, 0.5f}, {0, 0}, {200, 100});
    Button& button = b.add<Button>();
    // Calls name a handler that the target registers. The argument is kept as text and converted
    // by its kind, so "3" reaches Count as the int 3, and the calls run in the order listed.
    button.onClick = {{Ref<Object>(t), "Open", PersistentCall::Kind::None, ""},
                      {Ref<Object>(t), "Count", PersistentCall::Kind::Int, "3"}};
    input->pointerDown(1, centre(b));
    // Scale and tint change over time, so the engine runs for a while before they are compared.
    engine.run(0.2);
    EXPECT_NEAR(b.localScale().x, button.pressedScale, 1e-4);
    EXPECT_NE(b.get<Image>()->tint, Color{}) << "tinted while held";
    input->pointerUp(1, centre(b));
    engine.run(0.5);
    EXPECT_NEAR(b.localScale().x, 1.0f, 1e-4);
    EXPECT_EQ(target.got, (std::vector<std::string>{"open", "3"}));

    button.interactable = false;
    tap(centre(b));
    EXPECT_EQ(target.got.size(), 2u) << "a disabled button does nothing";
}

}  // namespace
