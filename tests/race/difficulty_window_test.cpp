// The pre-race window from its scene file: the level's stars and number, the difficulty choice,
// the boosters, play paying the fuel once and back to the map spending nothing.
#include "core/config/level_difficulty_manager.h"
#include "core/config/price_config.h"
#include "core/fuel/game_energy_logic.h"
#include "core/save/progress.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "race/controller/race_logic.h"
#include "race/difficulty/booster_button.h"
#include "race/difficulty/level_difficulty_model.h"
#include "race/difficulty/level_difficulty_view.h"
#include "race_ui_fixture.h"

using namespace game;
using namespace game::testing;

namespace {

// Drives the pre-race window by its buttons and checks three things it shares with the rest of the
// game: the fuel, the booster counts and the callbacks given to Init(). openWindow() loads the
// scene, sets the active level and opens the view, so saved stars, boosters and the last
// difficulty are set before it and the fuel is read after it. The two callbacks count into the
// fixture, which shows whether a way out of the window started a race, closed it or did neither.
struct DifficultyWindow : RaceUiTest {
    /// The window as the race's entrance opens it, for level 2_5.
    LevelDifficultyView& openWindow(int pack = 2, int level = 5) {
        // An empty scene under the name Levels gives the back key somewhere to go without loading
        // the real map.
        engine.scenes().addBuiltIn("Levels", [](zx::Scene&) { return true; });
        // One start costs 5 in all these tests; the fuel sums below rest on it.
        PriceConfig::instance().energy.eachStart = 5;
        GameEnergyLogic::Init();
        open("levelSelect");
        Progress::levels().active_pack = pack;
        Progress::levels().active_level = level;
        zx::Object& root = at("LevelDifficultRoot");
        root.setActive(true);
        auto& view = *root.get<LevelDifficultyView>();
        view.Init(
            pack, level, [this] { ++played; }, [this] { ++closed; });
        // Lets the window settle before a test taps or reads it.
        frames(40);
        return view;
    }
    // An empty name gives the window's root itself, which the tests use to see whether the window
    // is still open.
    zx::Object& button(const std::string& name) { return at("LevelDifficultRoot/" + name); }
    std::string text(const std::string& path) {
        return get<zx::Text>("LevelDifficultRoot/" + path).text;
    }
    // Reads the toggle on the button's Mark child, that is what the player sees, not the stored
    // difficulty.
    bool ticked(const std::string& difficulty) {
        return get<zx::Toggle>("LevelDifficultRoot/Window/Difficulty/" + difficulty + "/Mark")
            .isOn();
    }
    // Both count calls, so a callback that runs twice shows up as 2.
    int played = 0, closed = 0;
};

}  // namespace

TEST_F(DifficultyWindow, ShowsTheLevelNumberAndItsEarnedStars) {
    Progress::levels().Pack(2).Level(5).stars = 2;
    openWindow(2, 5);
    // The caption counts on across packs: level 5 of pack 2 reads 14, which puts nine levels
    // before that pack.
    EXPECT_EQ(text("Window/Caption/Number"), "14");
    // With two stars earned, Star0 and Star1 are lit and Star2 is not.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(
            at("LevelDifficultRoot/Window/Stars/Star" + std::to_string(i) + "/Earned").activeSelf(),
            i < 2)
            << i;
    EXPECT_TRUE(LevelDifficultyView::IsOpened);
}

TEST_F(DifficultyWindow, OpensWithTheLastChosenDifficultyTicked) {
    // Set before opening, because the window takes its first tick from the manager. The enum value
    // Hightmare belongs to the button named Nightmare.
    LevelDifficultyManager::instance().setCurrentLevelDifficult(LevelDifficult::Hightmare);
    openWindow();
    EXPECT_TRUE(ticked("Nightmare"));
    EXPECT_FALSE(ticked("Easy"));
    EXPECT_EQ(text("Window/Reward/Bonus"), " + 50%");
}

TEST_F(DifficultyWindow, EachDifficultyTicksItsButtonAndShowsItsBonus) {
    openWindow();
    struct Case {
        const char* name;
        LevelDifficult difficulty;
        const char* bonus;
    };
    // Hard and Nightmare show the same bonus, so the text alone cannot tell them apart; the stored
    // difficulty and the ticks do. Easy comes last to show the bonus falling back from 50% to 10%.
    for (const Case& c : {Case{"Hard", LevelDifficult::Hard, " + 50%"},
                          Case{"Nightmare", LevelDifficult::Hightmare, " + 50%"},
                          Case{"Easy", LevelDifficult::Easy, " + 10%"}}) {
        tap(button(std::string("Window/Difficulty/") + c.name));
        EXPECT_EQ(LevelDifficultyManager::instance().currentLevelDifficult(), c.difficulty)
            << c.name;
        EXPECT_EQ(text("Window/Reward/Bonus"), c.bonus) << c.name;
        // Checks all three marks after each tap: the new one is on and the other two are off.
        for (const char* other : {"Easy", "Hard", "Nightmare"})
            EXPECT_EQ(ticked(other), std::string(other) == c.name) << c.name << " " << other;
    }
}

TEST_F(DifficultyWindow, PlayPaysOnceAfterTheFuelAnimationAndSpendsTheChosenBoosters) {
    Progress::shop().bombs = 0;
    Progress::shop().hamsters = 2;
    LevelDifficultyView& view = openWindow();
    // Read after openWindow(), which runs GameEnergyLogic::Init(), so that the later differences
    // come from the play button alone.
    const int fuel = GameEnergyLogic::GetEnergy();
    // With no bomb the bomb toggle offers a video instead (booster_offer_test); it stays off.
    tap(button("Window/Boosters/Hamster"));
    // Index 1 is the bomb and index 0 the hamster.
    EXPECT_FALSE(view.boosterOn(1));
    EXPECT_TRUE(view.boosterOn(0));
    tap(button("Buttons/Play"));
    EXPECT_EQ(text("Fuel/Count"), std::to_string(fuel - 5)) << "the read-out drops at once";
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), fuel) << "the fuel is taken after the animation";
    // A second tap during the animation must not start a second payment: the fuel ends at fuel -
    // 5, not fuel - 10, and played stays 1.
    tap(button("Buttons/Play"));
    // The root switching off marks the end of the animation, so the payment is checked from here
    // on.
    runUntil([&] { return !button("").activeSelf(); });
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), fuel - 5);
    EXPECT_EQ(played, 1);
    // Playing runs the close callback as well as the play callback.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Progress::shop().hamsters, 1);
    EXPECT_EQ(Progress::shop().bombs, 0);
    EXPECT_EQ(Progress::achievements().Prudent.currentCount, 1);
    // The chosen boosters reach the race through these static flags, while the saved count drops
    // from 2 to 1.
    EXPECT_TRUE(RaceLogic::HamsterIsActive);
    EXPECT_FALSE(RaceLogic::BombIsActive);
    EXPECT_FALSE(LevelDifficultyView::IsOpened);
}

TEST_F(DifficultyWindow, TooLittleFuelKeepsTheWindowOpenAndSpendsNothing) {
    openWindow();
    // A negative amount takes fuel away: from 20, say, -(20 - 3) = -17 leaves 3, below the price
    // of 5.
    GameEnergyLogic::AddFuel(-(GameEnergyLogic::GetEnergy() - 3), "test");
    tap(button("Buttons/Play"));
    frames(90);
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 3);
    EXPECT_EQ(played, 0);
    EXPECT_TRUE(button("").activeSelf());
    ASSERT_TRUE(engine.scenes().isLoaded("Shop")) << "the rubies-and-fuel window offers fuel";
    // The fuel offer lies over the window and has to be closed before Play can be tapped again.
    tap(at("ShopCanvasWindows/Window/Close"));
    frames(60);
    GameEnergyLogic::AddFuel(10, "test");
    tap(button("Buttons/Play"));
    runUntil([&] { return played == 1; });
    // The refused attempt left the window usable and took nothing: 3 + 10 - 5 = 8.
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), 8);
}

TEST_F(DifficultyWindow, TheBackKeyLeavesForTheMapSpendingNothing) {
    Progress::shop().hamsters = 1;
    openWindow();
    const int fuel = GameEnergyLogic::GetEnergy();
    // The booster is switched on but not yet spent; spending belongs to Play, so leaving keeps the
    // count at 1.
    tap(button("Window/Boosters/Hamster"));
    key("Escape");
    frames(2);
    EXPECT_EQ(engine.scenes().loaded().front()->name(), "Levels");
    EXPECT_EQ(GameEnergyLogic::GetEnergy(), fuel);
    EXPECT_EQ(Progress::shop().hamsters, 1);
    // Neither counter ever goes down, so a sum of 0 means that neither callback ran.
    EXPECT_EQ(played + closed, 0);
}
