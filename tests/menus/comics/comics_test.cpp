// The story comics: the intro turns a frame a tap and leaves for the tutorial level, the final
// comic leads to the map, and a tap during a frame change is lost.
#include "../../core/core_fixture.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "menus/comics/comix_logic.h"
#include "platform/ui/selectable.h"

using namespace game;
using namespace game::testing;

namespace {

// Plays the story comic by clicking its buttons and stepping frames, then checks which frame is
// visible, which scene is active and what the save remembers. The fixture registers empty scenes
// for the two exits, and build() wires a comic whose start depends on the showComics setting. That
// setting must therefore be chosen before build() is called.
struct Comics : CoreTest {
    Comics() {
        for (const char* name : {"1_0", "Levels"})
            engine.scenes().addBuiltIn(name, [](zx::Scene&) { return true; });
    }
    /// The comic as the scene lays it out, without clips: frame changes take no time.
    comixLogic& build() {
        zx::Object& root = engine.scenes().active()->create("Comix");
        // Kept inactive until the references are set, so the comic wakes with its frames and
        // buttons in place.
        root.setActive(false);
        zx::Object& intro = root.addChild("Intro");
        for (const char* name : {"Frame1", "Frame2", "Frame3"}) intro.addChild(name);
        zx::Object& nextObject = intro.addChild("Next");
        zx::Object& fin = root.addChild("Final");
        comixLogic& c = root.add<comixLogic>();
        c.StartComixObj = zx::Ref<zx::Object>(&intro);
        c.Frame1 = zx::Ref<zx::Object>(intro.findChild("Frame1"));
        c.Frame2 = zx::Ref<zx::Object>(intro.findChild("Frame2"));
        c.Frame3 = zx::Ref<zx::Object>(intro.findChild("Frame3"));
        c.next = zx::Ref<zx::Button>(&nextObject.add<zx::Button>());
        // The button's own object also fills these two references, so the layout needs no further
        // objects.
        c.objBTN = zx::Ref<zx::Object>(&nextObject);
        c.events = zx::Ref<zx::Object>(&nextObject);
        c.FinComixObj = zx::Ref<zx::Object>(&fin);
        c.FinComixBut = zx::Ref<zx::Button>(&fin.add<zx::Button>());
        root.setActive(true);
        return c;
    }
    // An empty reference counts as not shown, so a missing object fails an EXPECT_TRUE instead of
    // crashing the test.
    static bool shown(const zx::Ref<zx::Object>& o) { return o && o->activeSelf(); }
    std::string activeScene() { return engine.scenes().active()->name(); }
};

}  // namespace

TEST_F(Comics, IntroTurnsAFrameATapThenOpensTheTutorialLevel) {
    comixLogic& c = build();
    engine.frame();
    EXPECT_EQ(Game::currentState(), Game::gameState::Comics);
    EXPECT_TRUE(shown(c.Frame1));
    EXPECT_FALSE(shown(c.FinComixObj));

    c.next->click();
    engine.frame();
    EXPECT_TRUE(shown(c.Frame2));
    EXPECT_FALSE(shown(c.Frame1));
    c.next->click();
    engine.frame();
    EXPECT_TRUE(shown(c.Frame3));

    // No frame follows the third, so this click leaves the comic. It also clears showComics, the
    // state from which the final-comic test starts.
    c.next->click();
    engine.frame();
    EXPECT_EQ(activeScene(), "1_0");
    EXPECT_FALSE(Progress::settings().showComics);
    EXPECT_TRUE(Progress::shop().chekPreloader);
}

TEST_F(Comics, TapWhileTheButtonIsLockedIsLost) {
    comixLogic& c = build();
    engine.frame();
    c.next->interactable = false;  // as while a frame comes in
    // Calls the handler directly, so the comic's own check of the lock is tested and not the
    // button's.
    c.OnClick();
    engine.frame();
    EXPECT_TRUE(shown(c.Frame1));
    EXPECT_FALSE(shown(c.Frame2));
}

TEST_F(Comics, SeenIntroLeavesOnlyTheFinalComicWhichLeadsToTheMap) {
    Progress::settings().showComics = false;
    comixLogic& c = build();
    engine.frame();
    EXPECT_FALSE(shown(c.StartComixObj));
    EXPECT_TRUE(shown(c.FinComixObj));
    c.FinComixBut->click();
    engine.frame();
    EXPECT_EQ(activeScene(), "Levels");
}
