// Toggles, sliders, scroll views, layouts and the centred list, driven through real pointers.
#include "platform/ui/circular_list.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/pointer_trigger.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "ui_fixture.h"

using namespace zx;
using namespace zx::uitest;

namespace {

// Builds widgets on the fixture's canvas and works them as a finger would, with presses, moves and
// releases spread over frames. drag() supplies the gestures and list() the scroll view shared by
// the scrolling, trigger and circular list tests. Results are read from the widget's value, from
// its callbacks and from screen rectangles. The screen is 1280 x 720, where one canvas unit is one
// pixel; screen y points down, while the content's canvas y grows as the list moves up.
struct Widgets : UiFixture {
    // Moves in equal parts with a frame after each, the last part landing exactly on `to`: 300
    // pixels in 6 steps are 50 a frame. With `lift` false pointer 1 stays down, and the caller has
    // to release it.
    void drag(Vec2 from, Vec2 to, int steps, bool lift = true) {
        input->pointerDown(1, from);
        engine.frame();
        for (int i = 1; i <= steps; ++i) {
            input->pointerMove(1, from + (to - from) * (float(i) / float(steps)));
            engine.frame();
        }
        if (!lift) return;
        input->pointerUp(1, to);
        engine.frame();
    }

    /// A vertical list of `n` rows of 80 units in a 400 x 240 viewport at the screen's centre.
    ScrollRect& list(int n) {
        Object& view = element(canvas->object(), "List", {0.5f, 0.5f}, {0, 0}, {400, 240});
        // Clips the rows to the viewport, for taps as well.
        view.add<RectMask>();
        ScrollRect& scroll = view.add<ScrollRect>();
        scroll.horizontal = false;
        Object& content = view.addChild("Content");
        RectTransform& rt = content.add<RectTransform>();
        // Anchored along the viewport's top edge with the pivot at the top, the content is as wide
        // as the viewport and grows downwards.
        rt.anchorMin = {0, 1};
        rt.anchorMax = {1, 1};
        rt.pivot = {0.5f, 1};
        rt.sizeDelta = {0, 0};
        VerticalLayout& layout = content.add<VerticalLayout>();
        // Gives the content its height from the rows: 20 rows of 80 make 1600, of which 240 show.
        layout.fitToChildren = true;
        layout.stretchAcross = true;
        for (int i = 0; i < n; ++i)
            element(content, "Row" + std::to_string(i), {0, 1}, {}, {0, 80});
        scroll.content = Ref<RectTransform>(rt);
        // Lets the layout place the rows before a test reads their positions.
        engine.frame();
        return scroll;
    }
};

TEST_F(Widgets, ToggleGroupKeepsOneOn) {
    Object& g = canvas->object().addChild("Tabs");
    g.add<RectTransform>();
    ToggleGroup& group = g.add<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // Centres 200 apart and a width of 150 keep the tabs from overlapping, so a tap reaches
        // just one.
        Object& t = element(g, "Tab" + std::to_string(i), {0.5f, 0.5f},
                            {-200.0f + 200.0f * float(i), 0}, {150, 80});
        Toggle& toggle = t.add<Toggle>();
        toggle.group = Ref<ToggleGroup>(group);
        // The group was assigned after the toggle had been added; switching it off and on makes it
        // register with that group.
        toggle.setEnabled(false);
        toggle.setEnabled(true);  // joins the group
        toggle.valueChanged.add(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        tabs.push_back(&toggle);
    }
    tabs[0]->setOn(true);
    engine.frame();
    tap(centre(tabs[2]->object()));
    EXPECT_TRUE(tabs[2]->isOn());
    EXPECT_FALSE(tabs[0]->isOn());
    EXPECT_EQ(group.active(), tabs[2]);
    tap(centre(tabs[2]->object()));
    EXPECT_TRUE(tabs[2]->isOn()) << "the last one on stays on";
    // The old tab goes off before the new one comes on, and the second tap on the active tab
    // reports nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));
}

TEST_F(Widgets, SliderFollowsTheFingerInWholeSteps) {
    Object& s = element(canvas->object(), "Volume", {0.5f, 0.5f}, {0, 0}, {400, 40});
    Object& fillArea = s.addChild("Fill Area");
    fillArea.add<RectTransform>().stretch();
    Object& fill = element(fillArea, "Fill", {0, 0}, {0, 0}, {0, 0});
    Slider& slider = s.add<Slider>();
    slider.fillRect = Ref<RectTransform>(fill.get<RectTransform>());
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    // Outside the range of 0 to 10, so a callback that never came would show.
    float last = -1;
    slider.valueChanged.add([&](float v) { last = v; });
    const Rect r = *ui->screenRect(s);
    // Ends at 0.72 of the track, which is 7.2 and snaps to 7.
    drag({r.min.x + 10, r.center().y}, {r.min.x + 0.72f * r.size().x, r.center().y}, 5);
    EXPECT_EQ(slider.value(), 7.0f);
    EXPECT_EQ(last, 7.0f);
    // The fill shows the snapped value, 280 of 400 pixels, not the finger's 288.
    EXPECT_NEAR(ui->screenRect(fill)->size().x, 0.7f * r.size().x, 0.5f);
    // The finger leaves the track by 300 pixels, and the slider keeps following it.
    drag({r.max.x - 5, r.center().y}, {r.max.x + 300, r.center().y}, 3);
    EXPECT_EQ(slider.value(), 10.0f) << "clamped at the end of the track";
}

TEST_F(Widgets, ScrollGlidesAfterAFlickAndComesToRest) {
    ScrollRect& scroll = list(20);
    RectTransform& content = *scroll.content;
    const float start = content.canvasPosition().y;
    const Vec2 c{640, 360};
    // The content can travel 1600 - 240 = 1360, so neither the drag nor the start of the glide is
    // cut short by an end.
    drag(c, c + Vec2(0, -300), 6);  // upwards on screen: the list moves up
    const float released = content.canvasPosition().y;
    EXPECT_GT(released, start + 250);
    EXPECT_GT(scroll.velocity().y, 0.0f);
    engine.run(0.2);
    EXPECT_GT(content.canvasPosition().y, released) << "glides on";
    engine.run(6);
    // Exactly zero, not just slow; the position must then stay equal to the last bit.
    EXPECT_EQ(scroll.velocity(), Vec2(0.0f)) << "the glide stops";
    const float rest = content.canvasPosition().y;
    engine.run(0.5);
    EXPECT_EQ(content.canvasPosition().y, rest);
}

TEST_F(Widgets, ScrollSpringsBackPastTheEndsAndTakesDragsFromButtons) {
    ScrollRect& scroll = list(20);
    RectTransform& content = *scroll.content;
    Object& row = content.object().child(1);
    Button& button = row.add<Button>();
    int clicks = 0;
    button.clicked.add([&] { ++clicks; });
    const float start = content.canvasPosition().y;
    const Vec2 press = centre(row);
    // The pointer stays down, so the stretched position and the button's state can be checked
    // before the release.
    drag(press, press + Vec2(0, 200), 5, false);  // pulled down past the top
    // The list began at its top, so all of this movement is overshoot, and it must stay under the
    // 200 pixels the finger made.
    EXPECT_LT(content.canvasPosition().y, start);
    EXPECT_GT(content.canvasPosition().y, start - 200) << "the rubber band gives less";
    EXPECT_FALSE(button.isPressed()) << "the drag took the press from the button";
    input->pointerUp(1, press + Vec2(0, 200));
    engine.frame();
    engine.run(1.5);
    EXPECT_NEAR(content.canvasPosition().y, start, 0.5f) << "back at the top";
    EXPECT_EQ(clicks, 0);
    // 1 is the top of the list and 0 the bottom.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-3);
    scroll.setVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(ui->screenRect(content.object().child(19))->max.y,
                ui->screenRect(scroll.object())->max.y, 0.5f)
        << "the last row at the bottom";
    // Rows 17 to 19 fill the 240 pixels of the viewport now, so row 17 can be tapped, while row 1
    // with the button has scrolled out.
    tap(centre(content.object().child(17)));
    EXPECT_FALSE(ui->tappable(row)) << "clipped rows are not tappable";
}

TEST_F(Widgets, TriggerCallsTheSceneHandlersOnDragStartAndEnd) {
    struct Picker : Component {
        std::vector<bool> scrolling;
        void handlers(Handlers& h) override {
            h("Scrolling",
              [this](const std::any& a) { scrolling.push_back(std::any_cast<bool>(a)); });
        }
    };
    ScrollRect& scroll = list(10);
    Picker& picker = canvas->object().add<Picker>();
    PointerTrigger& trigger = scroll.object().add<PointerTrigger>();
    const Ref<Object> target(canvas->object());
    // The call finds its handler by name on the target object. The argument is stored as text, and
    // Kind::Bool makes it the bool that Picker's any_cast needs.
    trigger.whenDragStarts = {{target, "Scrolling", PersistentCall::Kind::Bool, "true"}};
    trigger.whenDragEnds = {{target, "Scrolling", PersistentCall::Kind::Bool, "false"}};
    const float start = scroll.content->canvasPosition().y;
    drag({640, 360}, {640, 200}, 4);
    EXPECT_EQ(picker.scrolling, (std::vector<bool>{true, false}));
    // The trigger shares the object with the scroll view and must not keep the drag from it.
    EXPECT_GT(scroll.content->canvasPosition().y, start) << "the list still scrolls";
    tap({640, 360});
    EXPECT_EQ(picker.scrolling.size(), 2u) << "a tap is no drag";
}

TEST_F(Widgets, CircularListReportsTheCentredEntry) {
    ScrollRect& scroll = list(10);
    scroll.inertia = false;
    CircularList& ring = scroll.object().add<CircularList>();
    // The viewport is 240 tall: rows 0 and 1 fill 160 of it, row 1 is nearest the centre.
    EXPECT_EQ(ring.centredId(), 1);
    // Three rows up: the centre of row 4 moves from 4 * 80 + 40 = 360 to 120, the middle of the
    // viewport. The id is read at once, without a frame.
    scroll.content->setCanvasPosition(scroll.content->canvasPosition() + Vec2(0, 80 * 3));
    EXPECT_EQ(ring.centredId(), 4);
    EXPECT_EQ(ring.entry(4)->name(), "Row4");
}

TEST_F(Widgets, GridPlacesCellsInRowsFromTheTopLeft) {
    Object& grid = element(canvas->object(), "Grid", {0.5f, 0.5f}, {0, 0}, {500, 400});
    GridLayout& layout = grid.add<GridLayout>();
    layout.cellSize = {100, 100};
    layout.spacing = {20, 10};
    layout.paddingLeft = layout.paddingTop = 10;
    // Size and anchor given here don't last; the grid replaces them with its own cells.
    for (int i = 0; i < 7; ++i) element(grid, "Cell" + std::to_string(i), {0.5f, 0.5f}, {}, {1, 1});
    engine.frame();
    const Rect g = *ui->screenRect(grid);
    const Rect c0 = *ui->screenRect(grid.child(0));
    const Rect c5 = *ui->screenRect(grid.child(5));
    EXPECT_NEAR(c0.min.x, g.min.x + 10, 0.01f);
    EXPECT_NEAR(c0.min.y, g.min.y + 10, 0.01f);
    EXPECT_NEAR(c0.size().x, 100, 0.01f);
    // Four cells fit in a row of 480: the sixth is the second of the next row.
    EXPECT_NEAR(c5.min.x, g.min.x + 10 + 120, 0.01f);
    // One row down, 100 + 10.
    EXPECT_NEAR(c5.min.y, g.min.y + 10 + 110, 0.01f);
}

}  // namespace
