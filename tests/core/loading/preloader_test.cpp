// The loading screen: which picture a level load shows, the captions of other loads and arena
// fights, and the percentage.
#include "../core_fixture.h"
#include "core/loading/loading.h"
#include "core/loading/preloader_canvas.h"
#include "core/save/progress.h"
#include "platform/ui/text.h"

#include <chrono>
#include <set>
#include <thread>

using namespace game;
using namespace game::testing;

namespace {

// Builds a loading screen by hand in the engine's scene and checks which picture, caption and
// percentage come up. What the canvas shows follows from Progress, so a test sets the open levels,
// the active level and the arena flags before it calls build. The flags in PreloaderCanvas::lev
// belong to the class and outlive a single canvas, which is why MarkLevelPictures runs after
// openLevels and before the first build. shown then reads back the names of the pictures left
// switched on, and runUntil drives frames for loads that finish on their own time.
struct LoadingScreen : CoreTest {
    LoadingScreen() { smallCatalogue(); }

    /// A screen with general pictures G0..G4 and level pictures for `levels` (one each, "L<n>").
    PreloaderCanvas& build(std::vector<int> levels, bool levelLoad = true) {
        // With false the percentage reads "..." and the test itself calls MakeNotMapPreload or
        // MakeNotLevelPreload to get a general picture.
        Progress::shop().chekPreloader = levelLoad;
        zx::Object& root = engine.scenes().active()->create("Preloader");
        // The root stays off until the pictures, labels and arena are wired, so the canvas is
        // first active with its lists complete.
        root.setActive(false);
        PreloaderCanvas& c = root.add<PreloaderCanvas>();
        for (int i = 0; i < 5; ++i) {
            zx::Object& p = root.addChild("G" + std::to_string(i));
            p.setActive(false);
            c.premium.emplace_back(&p);
        }
        for (int level : levels) {
            zx::Object& p = root.addChild("L" + std::to_string(level));
            // Pictures start hidden, so a name that shown returns was switched on by the canvas.
            p.setActive(false);
            c.car.push_back({level, "", zx::Ref<zx::Object>(&p)});
        }
        // The order matters: "Label" becomes levelText[0], the word, and "Number" becomes
        // levelText[1], which the tests read as the level's number.
        for (const char* name : {"Label", "Number", "Percent"}) {
            zx::Text& t = root.addChild(name).add<zx::Text>();
            if (std::string(name) == "Percent")
                c.Percent = zx::Ref<zx::Text>(&t);
            else
                c.levelText.emplace_back(&t);
        }
        c.levelText[0]->text = "LEVEL";
        c.Percent->text = "99%";
        zx::Object& arena = root.addChild("Arena");
        arena.setActive(false);
        c.arena = zx::Ref<zx::Object>(&arena);
        root.setActive(true);
        engine.frame();
        return c;
    }
    static void openLevels(int count) {
        // Turns a global number into pack and level, nine levels to a pack: 12 gives pack 1 + 11 /
        // 9 = 2 and level 1 + 11 % 9 = 3.
        for (int i = 1; i <= count; ++i)
            Progress::levels().Pack(1 + (i - 1) / 9).Level(1 + (i - 1) % 9).isOpen = true;
    }
    // Joins the names in the order of creation, so two pictures on at once would read like "G1L5"
    // and fail an equality check. The Arena object is not filtered out and adds its name when it
    // is on.
    static std::string shown(const PreloaderCanvas& c) {
        std::string names;
        const zx::Object& root = c.object();
        for (int i = 0; i < root.childCount(); ++i)
            if (root.child(i).activeSelf() && root.child(i).name()[0] != 'N' &&
                root.child(i).name() != "Label" && root.child(i).name() != "Percent")
                names += root.child(i).name();
        return names;
    }
    /// Frames until `done`, for at most two seconds of the machine's time: the load runs beside
    /// the main loop.
    template <class Done>
    void runUntil(Done done) {
        // A time-out ends the loop without a failure, so the caller has to check its condition
        // again afterwards.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done() && std::chrono::steady_clock::now() < end) {
            engine.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    static void activeLevel(int pack, int level) {
        Progress::levels().active_pack = pack;
        Progress::levels().active_level = level;
    }
};

}  // namespace

TEST_F(LoadingScreen, NewestOpenLevelShowsItsOwnPictureOnceARun) {
    openLevels(5);
    PreloaderCanvas::MarkLevelPictures();
    activeLevel(1, 5);
    PreloaderCanvas& first = build({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(shown(first), "L5");
    EXPECT_EQ(first.levelText[1]->text, "5");
    first.object().destroy();

    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        PreloaderCanvas& again = build({1, 2, 3, 4, 5, 6});
        seen.insert(shown(again));
        again.object().destroy();
    }
    // Level 5's own picture was used up by the first build, so the later ones vary among the open
    // levels. L6 has a picture too but must stay out, because only five levels are open.
    EXPECT_EQ(seen, (std::set<std::string>{"L1", "L2", "L3", "L4", "L5"}));
}

TEST_F(LoadingScreen, LevelWithoutItsOwnPictureShowsTheNearestLowerOne) {
    openLevels(12);
    PreloaderCanvas::MarkLevelPictures();
    activeLevel(2, 3);  // global 12
    PreloaderCanvas& c = build({1, 10});
    // Global 12 has no picture here; of 1 and 10, the nearest one not above it is 10.
    EXPECT_EQ(shown(c), "L10");
    EXPECT_EQ(c.Levels, 10);
    EXPECT_EQ(c.IndexForLoading, 10);
    // The flag that goes down is the one under the number of the picture shown, 10.
    EXPECT_FALSE(PreloaderCanvas::lev[10]);
    engine.frame();
    EXPECT_EQ(c.levelText[1]->text, "12") << "the caption names the level that loads";
}

TEST_F(LoadingScreen, ArenaFightsShowTheirNumberAndAPictureInRange) {
    openLevels(36);
    PreloaderCanvas::MarkLevelPictures();
    Progress::shop().arena = true;
    Progress::shop().ArenaNumber = 3;
    // (5 - 1) * 9 + 3 = 39, while the four packs end at 36, so the picture has to be taken from
    // within the range.
    activeLevel(5, 3);  // global 39, past the levels
    PreloaderCanvas& c = build({1, 10, 19, 28});
    engine.frame();
    EXPECT_EQ(c.levelText[1]->text, "3");
    EXPECT_FALSE(c.levelText[0]->object().activeSelf());
    EXPECT_TRUE(c.arena->activeSelf());
    // Only the first letter is compared, because the active Arena object follows the picture's
    // name in the result.
    EXPECT_EQ(shown(c).substr(0, 1), "L");
    EXPECT_LE(c.Levels, 36);
}

TEST_F(LoadingScreen, GarageLoadShowsThePictureTheMapLoadChose) {
    PreloaderCanvas& map = build({1}, false);
    EXPECT_EQ(map.Percent->text, "...");
    map.MakeNotMapPreload();
    // The map screen leaves its choice in the shop's indexImage, and a later garage screen reads
    // it from there. The names G0 to G4 match the positions in premium, so the index can be
    // compared as a name.
    const int chosen = Progress::shop().indexImage;
    EXPECT_EQ(shown(map), "G" + std::to_string(chosen));
    map.object().destroy();

    PreloaderCanvas& garage = build({1}, false);
    garage.MakeNotLevelPreload();
    EXPECT_EQ(shown(garage), "G" + std::to_string(chosen));
}

TEST_F(LoadingScreen, PercentageJumpsOrCountsUp) {
    PreloaderCanvas& c = build({1});
    // Without counting, the value is there as soon as start returns; no frame has run yet.
    c.start(c.MoveToBy(0.5f, 0.1f, false));
    EXPECT_EQ(c.Percent->text, "50%");
    // Counts from 0.5 to 1.0 over two seconds. Sixty frames make one second, half the way: 0.5 +
    // 0.5 / 2 = 0.75.
    c.start(c.MoveToBy(1.0f, 2.0f, true));
    for (int i = 0; i < 60; ++i) engine.frame();
    EXPECT_EQ(c.Percent->text, "75%");
    // One frame beyond the remaining sixty lets the count pass its end and settle on exactly 1.0.
    for (int i = 0; i < 61; ++i) engine.frame();
    EXPECT_EQ(c.Percent->text, "100%");
    EXPECT_EQ(c.percentCurrent, 1.0f);
}

TEST_F(LoadingScreen, BackgroundLoadHandsOverTheTemplateAndRemovesItsOverlay) {
    const zx::Object* got = nullptr;
    int calls = 0;
    Loading::LoadResource("ui/panel", [&](const zx::Object* t) {
        got = t;
        ++calls;
    });
    EXPECT_NE(engine.scenes().find("Loading(Clone)"), nullptr);
    runUntil([&] { return calls == 1; });
    // One more frame lets the overlay's removal take effect, and would also reveal a second call
    // of the callback.
    engine.frame();
    EXPECT_EQ(calls, 1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->name(), "Panel");
    EXPECT_EQ(engine.scenes().find("Loading(Clone)"), nullptr);

    // A template that can't be found still gets its callback, with null. got holds the panel until
    // then, so the null check proves that it was overwritten.
    Loading::LoadResource("no/such/template", [&](const zx::Object* t) {
        got = t;
        ++calls;
    });
    runUntil([&] { return calls == 2; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(got, nullptr);
    // The failed load has logged an error, which is expected here, so the count goes back to zero.
    zx::log::resetErrorCount();
}
