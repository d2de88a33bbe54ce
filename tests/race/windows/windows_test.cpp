// The race's pause window, results window and gate as their scenes build them: what they show,
// which button runs what, once, and their clips on a stopped race.
#include "../race_ui_fixture.h"
#include "core/audio/audio.h"
#include "core/config/level_difficulty_manager.h"
#include "core/config/price_config.h"
#include "core/fuel/game_energy_logic.h"
#include "core/save/progress.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "race/windows/gate_way.h"
#include "race/windows/pause_view.h"
#include "race/windows/result_view.h"
#include "services/promotion/cross_promo_widgets.h"

#include <string>
#include <tuple>
#include <utility>

using namespace game;
using namespace game::testing;

namespace {

/// The word of a window's caption ribbon and its level number read as two words, not one.
void expectWordAndNumberApart(const std::string& caption) {
    // SceneLookup's get is static, so this helper works outside the fixtures, but the scene must
    // be loaded and laid out by then.
    const zx::Rect word =
        zx::testing::SceneLookup::get<zx::RectTransform>(caption + "/Label").canvasRect();
    const zx::Rect number =
        zx::testing::SceneLookup::get<zx::RectTransform>(caption + "/Number").canvasRect();
    // The gap runs from the word's right edge to the number's left edge in canvas units.
    // Overlapping texts give a negative gap and fail as well.
    EXPECT_GT(number.min.x - word.max.x, 8) << caption;
}

// Shows the pause window with counters in place of the race's actions, so a test can tell which
// button ran what and how often. The callbacks only count: the window stays open until a test
// calls Hide().
struct Pause : RaceUiTest {
    void SetUp() override {
        // The save is shared between tests, so it is emptied before the scene loads and the window
        // reads it.
        Progress::setLevels({});
        Progress::setShop({});
        // With both settings on, the window shows MusicOn and SoundOn, the switches the tests tap
        // first.
        Progress::settings().isMusic = true;
        Progress::settings().isSound = true;
        open("pause");
        view = &get<PauseView>("PauseRoot");
        at("PauseRoot").setActive(false);  // as the race keeps it until a pause
    }
    void show(int stars) {
        // The callbacks go in the order resume, restart, levels, sound, music. They share one
        // signature, so a swapped pair would still compile and only the counters would tell.
        view->Show(
            stars, "", [this] { ++resumes; }, [this] { ++restarts; }, [this] { ++levels; },
            [this] { ++soundActions; }, [this] { ++musicActions; }, Progress::settings().isSound,
            Progress::settings().isMusic);
    }
    PauseView* view = nullptr;
    int resumes = 0, restarts = 0, levels = 0, soundActions = 0, musicActions = 0;
};

TEST_F(Pause, OpensOverTheStoppedRaceWithTheLevelAndItsStars) {
    Progress::levels().active_pack = 2;
    Progress::levels().active_level = 5;
    // Stops scaled time as a paused race does; the opening clip can then finish only if it runs on
    // unscaled time.
    engine.time().setTimeScale(0.0f);
    show(2);
    engine.run(1.5);
    EXPECT_TRUE(at("PauseRoot").activeSelf());
    // Levels are numbered on through packs of nine: (2 - 1) * 9 + 5 = 14.
    EXPECT_EQ(get<zx::Text>("PauseRoot/Window/Header/Caption/Number").text, "14");
    expectWordAndNumberApart("PauseRoot/Window/Header/Caption");
    // Star indices start at 0, so two stars light Star0 and Star1 and leave Star2 dark.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(at("PauseRoot/Window/Stars/Star" + std::to_string(i) + "/Lit").activeSelf(),
                  i < 2);
    EXPECT_NEAR(at("PauseRoot/Window").localScale().x, 1.0f, 1e-3f) << "opened on real time";
    // Opening the window silences both although the saved settings are on.
    EXPECT_FALSE(Audio::musicEnabled());
    EXPECT_FALSE(Audio::soundEnabled());
    EXPECT_TRUE(ui->tappable(at("PauseRoot/Window/Buttons/Resume")));
}

TEST_F(Pause, ResumeIsTakenOncePerOpeningAndTheWindowClosesOnRealTime) {
    engine.time().setTimeScale(0.0f);
    show(0);
    engine.run(1.5);
    tap(at("PauseRoot/Window/Buttons/Resume"));
    // The window is still open, since the callback closed nothing, so it is the window itself that
    // drops the second tap.
    tap(at("PauseRoot/Window/Buttons/Resume"));
    EXPECT_EQ(resumes, 1);
    view->Hide();
    // The sound and music callbacks ran within Hide(), before any frame of the closing clip.
    EXPECT_EQ(soundActions, 1);
    EXPECT_EQ(musicActions, 1) << "the switches take effect as the window starts to close";
    engine.run(1.5);
    EXPECT_FALSE(at("PauseRoot").activeSelf());

    show(0);
    // The window has to finish opening again before a tap can count.
    engine.run(1.5);
    tap(at("PauseRoot/Window/Buttons/Resume"));
    EXPECT_EQ(resumes, 2) << "a new opening takes resume again";
}

TEST_F(Pause, SwitchesChangeOnlyTheSavedSettingUntilTheWindowCloses) {
    show(0);
    engine.run(1.5);
    tap(at("PauseRoot/Switches/MusicOn"));
    EXPECT_FALSE(Progress::settings().isMusic);
    // Each switch is a pair of objects of which one is shown, so turning the music back on means
    // tapping MusicOff, not MusicOn again.
    EXPECT_FALSE(at("PauseRoot/Switches/MusicOn").activeSelf());
    EXPECT_TRUE(at("PauseRoot/Switches/MusicOff").activeSelf());
    tap(at("PauseRoot/Switches/MusicOff"));
    tap(at("PauseRoot/Switches/SoundOn"));
    EXPECT_TRUE(Progress::settings().isMusic);
    EXPECT_FALSE(Progress::settings().isSound);
    // Neither counter can go below zero, so a sum of zero proves that neither callback ran.
    EXPECT_EQ(soundActions + musicActions, 0);
}

TEST_F(Pause, LevelsLeavesArenaModeAndMissionRacesHideTheCaption) {
    // Set before show(), which decides whether the caption appears.
    Progress::shop().arena = true;
    show(0);
    engine.run(1.5);
    EXPECT_FALSE(at("PauseRoot/Window/Header/Caption").activeSelf()) << "hidden in the arena";
    tap(at("PauseRoot/Window/Buttons/Levels"));
    EXPECT_EQ(levels, 1);
    // Leaving through Levels applies the sound setting too, without a call to Hide().
    EXPECT_EQ(soundActions, 1);
    EXPECT_FALSE(Progress::shop().arena);
    tap(at("PauseRoot/Window/Buttons/Restart"));
    tap(at("PauseRoot/Window/Buttons/Restart"));
    // Restart runs on every tap here, unlike Resume, which is taken once per opening.
    EXPECT_EQ(restarts, 2);
}

// Shows the results window with counting actions. Init() hands over the actions once, and the
// Show() calls that follow use them, so a test can show several results in a row.
struct Results : RaceUiTest {
    void SetUp() override {
        Progress::setLevels({});
        Progress::setShop({});
        // Registers both names as scenes that build nothing: a button that leaves the results then
        // has something to load, and TearDown finds no logged error.
        for (const char* s : {"Levels", "Comix"})
            engine.scenes().addBuiltIn(s, [](zx::Scene&) { return true; });
        open("results");
        view = &get<ResultView>("ResultRoot");
        view->Init(
            2, 5, [this] { ++nexts; }, [this] { ++restarts; }, [this] { ++levels; }, {});
    }
    // Paths start below Results, at the Win or Lose panel, since the two have buttons of the same
    // names.
    zx::Button& button(const std::string& path) {
        return get<zx::Button>("ResultRoot/Results/" + path);
    }
    ResultView* view = nullptr;
    int nexts = 0, restarts = 0, levels = 0;
};

TEST_F(Results, AWinShowsItsNumbersStarsAndDifficultyAndOpensBeforeItsButtonsWork) {
    LevelDifficultyManager::instance().setDirectly(LevelDifficult::Hard);
    // No argument carries the bonus: the 4 in its row is what the total of 49 leaves over 30 + 15.
    view->Show(2, 14, 30, 15, 49, true, true, false);
    EXPECT_EQ(get<zx::Text>("ResultRoot/Results/Win/Rows/Bonus/Value").text, "4");
    EXPECT_EQ(get<zx::Text>("ResultRoot/Results/Win/Rows/Total/Value").text, "49");
    EXPECT_EQ(get<zx::Text>("ResultRoot/Results/Win/Header/Caption/Number").text, "14");
    EXPECT_TRUE(at("ResultRoot/Results/Win/Header/Caption/Hard").activeSelf());
    EXPECT_FALSE(at("ResultRoot/Results/Win/Header/Caption/Easy").activeSelf());
    // Counted from 0, so Star1 is the second star and the last one lit for two stars.
    EXPECT_TRUE(at("ResultRoot/Results/Win/Stars/Star1/Lit").activeSelf());
    EXPECT_FALSE(at("ResultRoot/Results/Win/Stars/Star2/Lit").activeSelf());
    EXPECT_FALSE(at("ResultRoot/Results/Lose").activeSelf());
    EXPECT_FALSE(button("Win/Buttons/Next").interactable) << "still opening";
    // Long enough for the opening to end, after which the buttons accept taps.
    engine.run(2.0);
    EXPECT_TRUE(button("Win/Buttons/Next").interactable);
    expectWordAndNumberApart("ResultRoot/Results/Win/Header/Caption");
}

TEST_F(Results, StarsCountTowardsTheirAchievementOnce) {
    // The achievement counts the stars in the save, so they are put there as well as passed to
    // Show().
    Progress::levels().Pack(1).Level(1).stars = 3;
    view->Show(3, 1, 0, 0, 0, true, true, false);
    EXPECT_EQ(Progress::levels().countOfStars, 3);
    // Taken after the first showing. The second one finds the same three saved stars and must add
    // nothing, or reopening the results would earn the achievement.
    const float counted = Progress::achievements().SuperStar.currentCount;
    view->Show(3, 1, 0, 0, 0, true, true, false);
    EXPECT_EQ(Progress::achievements().SuperStar.currentCount, counted);
}

TEST_F(Results, ButtonsRunTheirActionsAndTheLastLevelShowsTheFinalComicOnce) {
    // Restart needs the fuel for one race, so the tank is filled before the buttons are tried.
    GameEnergyLogic::instance().setEnergy(50);
    // 36 is the last level of all: four packs of nine.
    view->Show(1, 36, 0, 0, 0, true, true, false);
    engine.run(2.0);
    ASSERT_FALSE(Progress::levels().Pack(1).Level(1).isOpen) << "no adverts yet";
    tap(button("Win/Buttons/Restart").object());
    EXPECT_EQ(restarts, 1);
    tap(button("Win/Buttons/Levels").object());
    // The scene asked for by the tap needs frames to load.
    frames(2);
    // The saved flag outlives the window, which is how the comic comes only once.
    EXPECT_TRUE(Progress::levels().ShowedFinComix);
    EXPECT_TRUE(engine.scenes().isLoaded("Comix"));
}

TEST_F(Results, NextAndRestartWaitForOneRacesFuel) {
    PriceConfig::instance().energy.maxValue = 50;
    PriceConfig::instance().energy.eachStart = 80;  // more than the tank holds
    // The reset follows the price change here and again below, so that the energy logic starts
    // from the new numbers.
    GameEnergyLogic::Reset();
    view->Show(1, 14, 0, 0, 0, true, true, false);
    engine.run(2.0);
    tap(button("Win/Buttons/Next").object());
    tap(button("Win/Buttons/Restart").object());
    // Both taps were held back: with either counter above zero the sum would be too.
    EXPECT_EQ(nexts + restarts, 0);
    ASSERT_TRUE(engine.scenes().isLoaded("Shop")) << "the rubies-and-fuel window offers fuel";
    // The shop window lies over the results, so it is closed and given frames to go before Next is
    // tapped again.
    tap(at("ShopCanvasWindows/Window/Close"));
    frames(60);
    // One start now costs 5 of a tank of 50, so the same button goes through.
    PriceConfig::instance().energy.eachStart = 5;
    GameEnergyLogic::Reset();
    tap(button("Win/Buttons/Next").object());
    EXPECT_EQ(nexts, 1);
}

TEST_F(Results, ALossShowsTheLosePanelAndAMissionRaceKeepsOnlyLevels) {
    // Set before Show(), which picks the buttons a mission race keeps.
    Progress::shop().MissionPlayedNow = true;
    // Without the opening animation the buttons work as soon as Show() returns, so no time has to
    // pass before they are checked.
    view->WithAnimations = false;
    view->Show(0, 14, 12, 7, 0, false, true, false);
    EXPECT_TRUE(at("ResultRoot/Results/Lose").activeSelf());
    EXPECT_FALSE(at("ResultRoot/Results/Win").activeSelf());
    // The fourth argument is the kills; the 12 before it is the rubies.
    EXPECT_EQ(get<zx::Text>("ResultRoot/Results/Lose/Rows/Kills/Value").text, "7");
    expectWordAndNumberApart("ResultRoot/Results/Lose/Header/Caption");
    EXPECT_TRUE(button("Lose/Buttons/Levels").interactable) << "no animation: at once";
    EXPECT_FALSE(at("ResultRoot/Results/Lose/Buttons/Restart").activeSelf());
    EXPECT_FALSE(at("ResultRoot/Results/Lose/Buttons/Lab").activeSelf());
    frames(1);  // the button row closes up
    tap(button("Lose/Buttons/Levels").object());
    EXPECT_EQ(levels, 1);
}

TEST_F(Results, TheStudiosOtherGamesComeAMomentLaterFromTheFourthLevelOn) {
    // The limit is the fourth level of the whole game, not of a pack: 2_1 shows the promo although
    // its level number is below 4.
    for (const auto& [pack, level, shown] : {std::tuple{1, 3, false}, {1, 4, true}, {2, 1, true}}) {
        Progress::levels().active_pack = pack;
        Progress::levels().active_level = level;
        // Put away by hand, or the promo shown in one round would still be there at the start of
        // the next.
        at("ResultRoot/CrossPromo").setActive(false);
        view->Show(1, 14, 0, 0, 0, true, true, false);
        engine.run(1.4);
        EXPECT_FALSE(at("ResultRoot/CrossPromo").activeSelf()) << pack << "_" << level;
        // Together with the 1.4 seconds before, this makes 1.6, so the delay is pinned between the
        // two.
        engine.run(0.2);
        EXPECT_EQ(at("ResultRoot/CrossPromo").activeSelf(), shown) << pack << "_" << level;
    }
}

// The promo header left of the results keeps its share of the screen's width at 4:3 (where the
// canvas is taller, not narrower) as at 16:9, stays clear of the window on both, and reads at
// 800x600.
TEST_F(Results, ThePromoHeaderIsAsLargeAt4To3AsAt16To9AndClearOfTheWindow) {
    view->Show(1, 14, 0, 0, 0, true, true, false);
    engine.run(2.0);
    // Resizes the screen, checks that the header lies between the screen's left edge and the
    // window, and returns the part of the screen's width it takes. A share can be compared between
    // screens where a width in pixels cannot.
    auto share = [&](int width, int height) {
        input->setScreenSize(width, height);
        // One frame lets the canvas take the new size before the scaler measures it; the frame
        // after the scaler lays the header out at its new scale.
        frames(1);
        // The scaler measures the screen as the scene starts, which this one did at 16:9.
        get<CrossPromoScaler>("ResultRoot/PromoHeader").CalculateScale();
        frames(1);
        const auto header = ui->screenRect(at("ResultRoot/PromoHeader"));
        const auto window = ui->screenRect(at("ResultRoot/Results/Win"));
        EXPECT_TRUE(header && window);
        // A failed EXPECT does not leave the function, so this return keeps the empty rectangles
        // from being read. The 0 then fails the comparison of shares too.
        if (!header || !window) return 0.0f;
        EXPECT_LT(header->max.x, window->min.x) << width << "x" << height;
        EXPECT_GT(header->min.x, 0) << width << "x" << height;
        return header->size().x / float(width);
    };
    // Measured first, as the yardstick for the 4:3 screens, which may fall up to a tenth below it.
    const float wide = share(1280, 720);
    for (const auto& [width, height] : {std::pair{1024, 768}, {800, 600}})
        EXPECT_GT(share(width, height), 0.9f * wide) << width << "x" << height;

    // On the smallest screen the game's name and the button's word still stand tall enough to
    // read (in pixels).
    share(800, 600);
    zx::Object& posters = at("ResultRoot/PromoHeader/Posters");
    zx::Object* poster = nullptr;
    // Several posters may hang here; the text is measured on the active one, since a hidden poster
    // is not what the player reads.
    for (int i = 0; i < posters.childCount(); ++i)
        if (posters.child(i).activeSelf()) poster = &posters.child(i);
    ASSERT_NE(poster, nullptr);
    for (const auto& [label, least] : {std::pair{"Title", 20.0f}, {"Play/Label", 18.0f}}) {
        zx::Object& o = *poster->findChild(label);
        const auto shown = ui->screenRect(o);
        ASSERT_TRUE(shown);
        // Pixels per canvas unit. A label 40 units high drawn 30 pixels high gives 0.75, so a
        // fitted font size of 28 stands 21 pixels tall and passes the title's 20.
        const float perUnit = shown->size().y / o.get<zx::RectTransform>()->size().y;
        EXPECT_GE(o.get<zx::Text>()->fittedFontSize() * perUnit, least) << label;
    }
}

struct Gate : RaceUiTest {};

TEST_F(Gate, ShutsOverTheRaceAndThenRunsItsCallback) {
    open("gateWay");
    bool shut = false;
    // The lambda holds shut by reference and runs during a later frame, so the variable has to
    // outlive the run below.
    get<GateWay>("GateWayRoot").Show([&] { shut = true; });
    // Show() only starts the movement; a callback run at once would cover nothing.
    EXPECT_FALSE(shut);
    engine.run(1.0);
    EXPECT_TRUE(shut);
    // Both halves rest at an anchored x of 0 when shut; half a unit is left for the end of the
    // movement.
    EXPECT_NEAR(get<zx::RectTransform>("GateWayRoot/Left").anchoredPosition.x, 0.0f, 0.5f);
    EXPECT_NEAR(get<zx::RectTransform>("GateWayRoot/Right").anchoredPosition.x, 0.0f, 0.5f);
}

}  // namespace
