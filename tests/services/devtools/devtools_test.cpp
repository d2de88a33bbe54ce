// The debug panel, its swipe and read-outs, and the developer dialogs.
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/selectable.h"
#include "services/devtools/debug_facade.h"
#include "services/devtools/fps_metter.h"
#include "services/devtools/hud_fps.h"
#include "services/devtools/modal_window.h"
#include "services/services_fixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The screen is 1280 by 720 here and swipe() multiplies by the same 720, so a share means a part
// of the screen's height only as long as the two agree.
struct DevTools : testing::ServicesTest {
    DevTools() {
        engine.system<zx::Input>().setScreenSize(1280, 720);
        DebugFacade::CheatsEnabled = true;
        DebugFacade::Init();
        engine.frame();
    }

    /// Fingers down at the top of the screen, moved down (or up) by a share of its height.
    void swipe(int fingers, float share, bool down = true) {
        auto& input = engine.system<zx::Input>();
        // A share of 0.30 down goes from 100 to 316, and 0.35 up goes from 620 to 368.
        const float startY = down ? 100.0f : 620.0f, travel = share * 720.0f;
        for (int f = 0; f < fingers; ++f)
            input.pointerDown(10 + f, {300.0f + 100.0f * float(f), startY});
        // Press, move and release each get a frame of their own, so the panel can see where the
        // fingers started before they travel.
        engine.frame();
        for (int f = 0; f < fingers; ++f)
            input.pointerMove(10 + f,
                              {300.0f + 100.0f * float(f), startY + (down ? travel : -travel)});
        engine.frame();
        // The fingers lift at y 0 whatever the travel was; the tests count on the panel not taking
        // that last jump for a swipe up.
        for (int f = 0; f < fingers; ++f) input.pointerUp(10 + f, {300.0f + 100.0f * float(f), 0});
        engine.frame();
    }

    // Null for an unknown id, as HasWindow is asked before the map is indexed. The pointer is
    // borrowed from the map's entry.
    zx::Object* dialog(int id) {
        auto& modal = ModalWindow::instance();
        return modal.HasWindow(id) ? modal.dialogMap[id].Object.get() : nullptr;
    }
    bool onScreen(int id) { return dialog(id) && dialog(id)->activeInHierarchy(); }

    // Presses the button directly, without pointer input or hit testing. A failed ASSERT leaves
    // just this helper, and the test that called it goes on.
    void click(int dialogId, const std::string& caption) {
        zx::Object* d = dialog(dialogId);
        ASSERT_TRUE(d);
        zx::Object* b = d->findDescendant(caption);
        ASSERT_TRUE(b) << caption;
        b->get<zx::Button>()->click();
        engine.frame();
    }
};

TEST_F(DevTools, ThePanelShowsForASwipeOfThreeFingersDownAThirdOfTheScreenAndHidesForOneUp) {
    struct Case {
        int fingers;
        float share;
        bool shows;
    };
    // State carries over from case to case: the two that must not show run while the panel is
    // still hidden, and the last leaves it open for the checks below. The limit lies above 0.29
    // and no higher than 0.30.
    for (const Case c : {Case{3, 0.29f, false}, Case{2, 0.6f, false}, Case{3, 0.30f, true}}) {
        swipe(c.fingers, c.share);
        EXPECT_EQ(DebugFacade::isDebug(), c.shows) << c.fingers << " fingers, " << c.share;
    }
    engine.frame();
    const auto& gui = engine.system<zx::ImmediateGui>();
    for (const char* caption : {"FPS", "CONSOLE", "CUSTOM"})
        EXPECT_TRUE(gui.itemRect(caption)) << caption << " is on the strip";
    swipe(3, 0.35f, false);
    EXPECT_FALSE(DebugFacade::isDebug());
    engine.frame();
    EXPECT_FALSE(gui.itemRect("CUSTOM")) << "a hidden panel draws nothing";
}

TEST_F(DevTools, TheStripsButtonsSwitchTheReadOutAndTheConsoleAndRunTheCustomAction) {
    int custom = 0;
    DebugFacade::CustomAction = [&] { ++custom; };
    DebugFacade& panel = DebugFacade::instance();
    panel.OnShow();
    engine.frame();
    const auto& gui = engine.system<zx::ImmediateGui>();
    // Goes through pointer input, unlike click(), and looks the button's place up afresh at each
    // tap.
    auto tap = [&](const char* caption) {
        const auto rect = gui.itemRect(caption);
        ASSERT_TRUE(rect) << caption;
        auto& input = engine.system<zx::Input>();
        input.pointerDown(1, rect->center());
        engine.frame();
        input.pointerUp(1, rect->center());
        engine.frame();
    };
    tap("CUSTOM");
    EXPECT_EQ(custom, 1);
    tap("FPS");
    EXPECT_TRUE(panel.object().get<HUDFPS>());
    EXPECT_TRUE(panel.showFPS);
    engine.frame();  // the read-out's window came in: a finger needs a frame to find the strip
    tap("FPS");
    EXPECT_FALSE(panel.showFPS);
    // The flag is checked right after the tap, but the component one frame later, when its removal
    // has had time to take effect.
    engine.frame();
    EXPECT_FALSE(panel.object().get<HUDFPS>());
    // The message arrives before the console is first opened, so the panel has to keep it and hand
    // it over then.
    panel.OnReceiveLog({"engine started", "", LogHandler::LogType::Warning});
    tap("CONSOLE");
    ASSERT_TRUE(panel.console);
    EXPECT_NE(panel.console->text->text.find("Warning: engine started"), std::string::npos);
    tap("CONSOLE");
    EXPECT_FALSE(panel.console->object().activeSelf()) << "the second press hides it";
    panel.OnHide();
    engine.frame();
    EXPECT_FALSE(panel.console) << "hiding the panel drops a hidden console";
}

// Message lengths alone are counted, without the level prefix or the line break: 9000 + 999 =
// 9999. The next 4 characters would make 10003, so the text restarts with that message, and the
// count goes back to 0, not to 4.
TEST_F(DevTools, TheLogTextStartsAfreshWithTheMessageThatPassesTenThousandCharacters) {
    DebugFacade& panel = DebugFacade::instance();
    panel.OnReceiveLog({std::string(9000, 'a'), "", LogHandler::LogType::Log});
    panel.OnReceiveLog({std::string(999, 'b'), "", LogHandler::LogType::Error});
    EXPECT_EQ(panel.counletter, 9999);
    panel.OnReceiveLog({"over", "", LogHandler::LogType::Exception});
    EXPECT_EQ(panel.s, "\nException: over");
    EXPECT_EQ(panel.counletter, 0);
}

TEST_F(DevTools, TheFrameRateReadOutIsTintedByRateAndStartsAtZero) {
    struct Case {
        float fps;
        zx::Color color;
    };
    // Both limits are pinned: 50 is still green, 30 is already red, and what lies between is
    // yellow.
    for (const Case c : {Case{50, {0, 1, 0, 1}}, Case{49.9f, {1, 0.9216f, 0.0157f, 1}},
                         Case{30.01f, {1, 0.9216f, 0.0157f, 1}}, Case{30, {1, 0, 0, 1}}})
        EXPECT_EQ(HUDFPS::rateColor(c.fps), c.color) << c.fps;
    HUDFPS& fps = DebugFacade::instance().object().add<HUDFPS>();
    engine.frame();
    EXPECT_EQ(fps.sFPS, "0.0") << "the first update comes before any frame was counted";
    EXPECT_EQ(fps.sFPSavr, "0");
    engine.run(0.6);
    EXPECT_EQ(fps.sFPS, "60.0");
    // The average is (0 + 60) / 2 = 30.
    EXPECT_NEAR(std::stoi(fps.sFPSavr), 30, 1) << "the first 0 counts in the average";
}

TEST_F(DevTools, TheFrameMeterIsAButtonThatFillsItsSquareUnderTheTopLeftCorner) {
    FPSMetter::instance().Show(true);
    engine.frame();
    engine.frame();
    const auto rect = engine.system<zx::ImmediateGui>().itemRect("0 / 0");
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->min, zx::Vec2(0, 30));
    EXPECT_EQ(rect->max, zx::Vec2(100, 130));
    FPSMetter::instance().Destroy();
}

// Show with a title returns the id at once, even for a dialog that has to wait. Hiding the one on
// screen brings up the next in the queue; with none left the panel goes inactive and activeWindow
// becomes -1.
TEST_F(DevTools, DialogsComeOneAtATimeInTheOrderAskedFor) {
    auto& modal = ModalWindow::instance();
    int pressed = 0;
    const int first = modal.Show("First", {{"Go", [&] { ++pressed; }, 0}});
    const int second = modal.Show("Second", {{"Ok", {}, 0}});
    const int third = modal.Show("Third", {{"Ok", {}, 0}});
    engine.frame();
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(onScreen(first));
    EXPECT_FALSE(onScreen(second));
    modal.Show(third, false);
    click(first, "Go");
    EXPECT_EQ(pressed, 1) << "a button runs its action, then closes its dialog";
    EXPECT_FALSE(onScreen(first));
    EXPECT_TRUE(onScreen(second));
    modal.Show(second, false);
    EXPECT_FALSE(onScreen(third)) << "a dialog hidden while queued never shows";
    EXPECT_FALSE(modal.panel->activeSelf());
    EXPECT_EQ(modal.activeWindow, -1);
}

TEST_F(DevTools, ATapOnTheDimmedBackgroundRunsTheDialogsBackgroundActions) {
    auto& modal = ModalWindow::instance();
    const int id = modal.Show("Question", {});
    engine.frame();
    auto tapBackground = [&] {
        auto& input = engine.system<zx::Input>();
        input.pointerDown(1, {20, 20});
        engine.frame();
        input.pointerUp(1, {20, 20});
        engine.frame();
    };
    tapBackground();
    EXPECT_FALSE(onScreen(id)) << "by default it closes the dialog";
    int ran = 0;
    modal.SetBackgroundClick(id, {[&] { ++ran; }});
    // The first tap closed the dialog but did not destroy it, so the same id can be shown again.
    modal.Show(id, true);
    tapBackground();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(onScreen(id)) << "the replaced action no longer closes it";
}

TEST_F(DevTools, ColumnsAreClampedAndDestroyingAllStartsTheIdsAgain) {
    auto& modal = ModalWindow::instance();
    const int id = modal.CreateDialogBox("Grid", {});
    auto columns = [&] {
        return dialog(id)->findChild("ButtonPanel")->get<zx::GridLayout>()->columns;
    };
    // The range is 1 to 9: 0 is raised to 1 and 12 is lowered to 9. The first pair is spelled out
    // because the list's element type is deduced from it, which bare braces cannot give.
    for (const auto& [asked, got] : {std::pair{0, 1}, {12, 9}, {5, 5}}) {
        modal.SetDialogLinesCount(id, asked);
        EXPECT_EQ(columns(), got) << asked;
    }
    EXPECT_FALSE(modal.DestroyDialog(99));
    modal.DestroyAll();
    EXPECT_EQ(modal.CreateDialogBox("Again", {}), 1);
}

}  // namespace
}  // namespace game
