// Singletons, timed helpers, the object stack and the difficulty choice.
#include "core/config/level_difficulty_manager.h"
#include "core/save/progress.h"
#include "core/util/singleton.h"
#include "core/util/stack_serializable.h"
#include "core/util/utilities.h"
#include "core_fixture.h"
#include "platform/anim/animation.h"
#include "platform/storage/resources.h"
#include "platform/storage/temp_folder.h"
#include "platform/ui/selectable.h"

#include <fstream>

using namespace game;
using namespace game::testing;

namespace {

struct CoreUtil : CoreTest {};

// The base takes the struct itself as its template argument, so the instance belongs to this type
// alone. The pause test also adds it to an object as an ordinary component, just to have something
// that can start coroutines.
struct PerScene : QuorvelSingletone<PerScene> {};
ZX_COMPONENT_NAMED(PerScene, "PerScene", PerScene);

// The flag is written only after the coroutine resumes, so it shows from outside whether the wait
// has ended. `done` must outlive the routine, because it is a plain pointer kept across the
// suspension.
zx::Routine waitThenMark(float seconds, bool* done) {
    co_await Utilities::WaitForRealSeconds(seconds);
    *done = true;
}

}  // namespace

// The results fit nine levels to a pack: the first argument plus nine for each pack before the
// second. For (9, 4) that is 9 + 3 * 9 = 36, and for (2, 5) it is 2 + 4 * 9 = 38.
TEST_F(CoreUtil, GlobalLevelNumbers) {
    EXPECT_EQ(Utilities::LevelNumberGlobal(1, 1), 1);
    EXPECT_EQ(Utilities::LevelNumberGlobal(9, 4), 36);
    EXPECT_EQ(Utilities::LevelNumberGlobal(2, 5), 38);
}

TEST_F(CoreUtil, RealTimeWaitsRunDuringAPauseAndGameTimeWaitsDoNot) {
    // Game time is stopped before any wait starts, so a wait that ends during the next runs must
    // be counting real time.
    engine.time().setTimeScale(0);
    bool half = false, zero = false, delayed = false;
    zx::Object& owner = engine.scenes().active()->create("Owner");
    auto& c = owner.add<PerScene>();
    c.start(waitThenMark(0.5f, &half));
    c.start(waitThenMark(0, &zero));
    Utilities::instance().RunAfterTime(1, [&] { delayed = true; });
    EXPECT_TRUE(zero) << "a zero wait ends at its first check";
    // The two runs bracket the half-second wait: 0.45 s is just short of it, and 0.55 s in all is
    // just past it.
    engine.run(0.45);
    EXPECT_FALSE(half);
    engine.run(0.1);
    EXPECT_TRUE(half);
    engine.run(2);
    EXPECT_FALSE(delayed) << "game time stands still at time scale 0";
    engine.time().setTimeScale(1);
    engine.run(1.05);
    EXPECT_TRUE(delayed);
}

TEST_F(CoreUtil, PerSceneSingletonsAreMadeAgainAfterTheirScene) {
    PerScene& first = PerScene::Instance();
    EXPECT_EQ(&PerScene::Instance(), &first);
    EXPECT_EQ(first.object().name(), "PerScene");
    // The load is carried out in the next frame, so the checks follow that frame. `first` belongs
    // to the old scene and must not be used after this point.
    engine.scenes().load("Empty");
    engine.frame();
    // Both queries come before the next Instance() call, which makes a new object and would hide
    // the state being checked.
    EXPECT_TRUE(PerScene::IsDestroyed());
    EXPECT_FALSE(PerScene::exists());
    PerScene& second = PerScene::Instance();
    EXPECT_EQ(second.object().scene(), engine.scenes().active());
}

TEST_F(CoreUtil, PopRemovesTheLowestOccurrenceOfTheTop) {
    zx::Scene& s = *engine.scenes().active();
    zx::Object& a = s.create("a");
    zx::Object& b = s.create("b");
    StackSerializable stack;
    stack.Push(a);
    stack.Push(b);
    stack.Push(a);
    // From the bottom the stack is a, b, a. Pop returns the top a but takes out the bottom one,
    // leaving b, a, so Peek still gives a where an ordinary stack would give b.
    EXPECT_EQ(stack.Pop().get(), &a);
    EXPECT_EQ(stack.Count(), 2);
    EXPECT_EQ(stack.Peek().get(), &a) << "the upper a is still on top";
}

TEST_F(CoreUtil, DifficultyFollowsTheSaveAndTheFirstChoice) {
    Progress::settings().difficultyLevel = LevelDifficult::Hard;
    LevelDifficultyManager& m = LevelDifficultyManager::instance();
    EXPECT_EQ(m.currentLevelDifficult(), LevelDifficult::Hard);
    m.setCurrentLevelDifficult(LevelDifficult::Easy);
    EXPECT_EQ(Progress::settings().difficultyLevel, LevelDifficult::Easy);

    zx::Object& o = engine.scenes().active()->create("Chooser");
    // The object stays inactive while the button slots are filled. The chooser binds its buttons
    // on becoming active, so the slots must be set by then.
    o.setActive(false);
    auto& chooser = o.add<LevelDifficultyContainer>();
    for (auto* slot : {&chooser.BtnEasy, &chooser.BtnHard, &chooser.BtnHightmare})
        *slot = o.addChild("Button").add<zx::Button>().refAs<zx::Button>();
    o.setActive(true);
    int actions = 0;
    chooser.SetButton([&] { ++actions; });
    // The first click runs the action and stores Hightmare. The second finds the choice already
    // made, so it neither runs the action again nor changes the manager or the save.
    chooser.BtnHightmare->click();
    chooser.BtnEasy->click();
    EXPECT_EQ(actions, 1) << "the buttons are bound once it is active, and the first choice sticks";
    EXPECT_EQ(m.currentLevelDifficult(), LevelDifficult::Hightmare);
    EXPECT_EQ(Progress::settings().difficultyLevel, LevelDifficult::Hightmare);

    zx::Object& parent = engine.scenes().active()->create("Anchor");
    parent.setPosition({4, 1});
    chooser.Hide();
    // Show moves the chooser under the given object and switches it on again after Hide. The
    // anchor is at y 1 and the chooser ends at y 4, which is 3 units above it.
    chooser.Show(parent);
    EXPECT_TRUE(o.activeInHierarchy());
    EXPECT_EQ(o.parent(), &parent);
    EXPECT_FLOAT_EQ(o.position().y, 4);
}

TEST_F(CoreUtil, CatalogueItemsSortByOrdinalName) {
    std::vector<ShopManager::Item> items = {{"b"}, {"B"}, {"a"}};
    // Ordinal order compares character codes: B is 66, a is 97 and b is 98, so the capital comes
    // first, unlike in a dictionary.
    ShopManager::SortByName(items);
    EXPECT_EQ(items[0].name + items[1].name + items[2].name, "Bab");
}

TEST_F(CoreUtil, ActorsPlayInRealTimeAndCallBackOnce) {
    zx::test::TempFolder assets;
    std::filesystem::create_directories(assets.path() / "clips");
    std::filesystem::create_directories(assets.path() / "scenes");
    // The clip moves Panel from y 0 to y 10 in half a second, so each run of 0.7 s below is long
    // enough to finish it.
    std::ofstream(assets.path() / "clips" / "slide.yaml")
        << "curves:\n  - path: Panel\n    property: position\n"
           "    keys: [[0, [0, 0]], [0.5, [0, 10]]]\n";
    engine.system<zx::Resources>().setRoot(assets.path());
    zx::Object& window = engine.scenes().active()->create("Window");
    zx::Object& panel = window.addChild("Panel");
    auto& anim = window.add<zx::Animation>();
    // Automatic play is off, so the panel moves only when RunActor starts the clip.
    anim.playAutomatically = false;
    anim.clip = "slide";
    anim.clips = {"slide"};

    engine.time().setTimeScale(0);
    int shown = 0, hidden = 0;
    Utilities::RunActor(&anim, true, [&] { ++shown; });
    engine.run(0.7);
    EXPECT_EQ(shown, 1) << "the pause does not hold it";
    EXPECT_FLOAT_EQ(panel.localPosition().y, 10);
    // With false the clip runs backwards, taking the panel from 10 to 0. The null entry in the
    // list is passed over, and the callback runs once for the whole list, not once per animation.
    Utilities::RunActor(std::vector<zx::Animation*>{&anim, nullptr}, false, [&] { ++hidden; });
    engine.run(0.7);
    EXPECT_EQ(shown, 1) << "each callback runs once";
    EXPECT_EQ(hidden, 1);
    EXPECT_FLOAT_EQ(panel.localPosition().y, 0);
}
