// The UI kit's templates load into a screen that draws with the baked art and answers taps.
#include "platform/render/atlas_loader.h"
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/storage/resources.h"
#include "platform/ui/motion.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui_fixture.h"

#include <filesystem>

using namespace zx;
using namespace zx::uitest;

namespace {

// Loads the baked art, opens a 1280 by 720 display and loads the UiKit scene, then runs a second
// so that the dialog has arrived before anything is tapped. Tests reach elements through find,
// which takes the root's name up to the first slash and the rest as a path below it, and gives
// null when there is no such root. Both tests start with the dialog open, and it takes the taps
// meant for the screen beneath it.
struct Kit : UiFixture {
    void SetUp() override {
        UiFixture::SetUp();
        engine.system<Resources>();
        ASSERT_GT(loadBakedArt(engine.system<TextureStore>()), 0);
        engine.system<Display>().open({.width = 1280, .height = 720, .vsync = false});
        engine.system<RenderSystem>();
        engine.scenes().load("UiKit");
        engine.frame();
        engine.run(1.0);  // the dialog slides in
    }
    Object* find(const std::string& path) {
        const size_t slash = path.find('/');
        Object* root = engine.scenes().active()->findRoot(path.substr(0, slash));
        return root ? root->findChild(path.substr(slash + 1)) : nullptr;
    }
};

TEST_F(Kit, ScreenDrawsItsTextsAndTheDialogTakesTapsFirst) {
    ASSERT_EQ(engine.scenes().active()->name(), "UiKit");
    std::vector<std::string> texts;
    for (const auto& t : ui->visibleTexts()) texts.push_back(t.text);
    for (const char* expected : {"Garage", "Upgrade", "Buy 500", "Level complete!", "Next"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;

    Object* play = find("Screen/Panel/Buttons/Play");
    Object* next = find("Overlay/Dialog/Window/Buttons/Yes");
    ASSERT_TRUE(play && next);
    EXPECT_FALSE(ui->tappable(*play)) << "under the dialog's dim";
    EXPECT_TRUE(ui->tappable(*next));
    int clicks = 0;
    next->get<Button>()->clicked.add([&] { ++clicks; });
    tap(centre(*next));
    EXPECT_EQ(clicks, 1);

    glm::ivec2 size;
    const auto pixels = engine.system<RenderSystem>().capture(size);
    ASSERT_EQ(size, glm::ivec2(1280, 720));
    // The ink outline of the kit is drawn.
    int ink = 0;
    for (uint32_t px : pixels) {
        // Reads the channels as bytes in memory order and leaves the fourth out. A pixel counts
        // only if all three are below their bounds, so a dark pixel of another hue is not taken
        // for ink.
        const auto* p = reinterpret_cast<const uint8_t*>(&px);
        if (p[0] < 0x30 && p[1] < 0x1c && p[2] < 0x3c) ++ink;
    }
    EXPECT_GT(ink, 2000);
    // Pictures are saved only when the variable names a folder; the result of the test does not
    // depend on it.
    if (const char* dir = std::getenv("ZX_SHOTS"))
        engine.system<RenderSystem>().screenshot(
            (std::filesystem::path(dir) / "ui-kit.png").string());
}

TEST_F(Kit, TabsSwitchAndCountersCountUp) {
    Object* garage = find("Screen/Tabs/Garage");
    Object* shop = find("Screen/Tabs/Shop");
    ASSERT_TRUE(garage && shop);
    // With the dialog open, its dim would take the tap meant for the tab.
    find("Overlay/Dialog")->setActive(false);
    engine.frame();
    EXPECT_TRUE(garage->get<Toggle>()->isOn());
    EXPECT_TRUE(garage->findChild("On")->activeSelf()) << "lit while on";
    tap(centre(*shop));
    EXPECT_TRUE(shop->get<Toggle>()->isOn());
    EXPECT_FALSE(garage->get<Toggle>()->isOn());
    // The toggles have already switched, but the lit part is looked at only after a further frame.
    engine.frame();
    EXPECT_FALSE(garage->findChild("On")->activeSelf());

    CountUp& rubies = *find("Screen/TopBar/Rubies")->get<CountUp>();
    EXPECT_EQ(rubies.shown(), 1250);
    // The shown number moves towards the new value over time: after 0.2 seconds it must lie
    // strictly between 1250 and 1750, and a second later the text reads exactly 1750.
    rubies.setValue(1750);
    engine.run(0.2);
    EXPECT_GT(rubies.shown(), 1250);
    EXPECT_LT(rubies.shown(), 1750);
    engine.run(1);
    EXPECT_EQ(find("Screen/TopBar/Rubies")->get<Text>()->text, "1750");
    if (const char* dir = std::getenv("ZX_SHOTS"))
        engine.system<RenderSystem>().screenshot(
            (std::filesystem::path(dir) / "ui-kit-screen.png").string());
}

}  // namespace
