// The game manager's state machine, its window stack and its scene loads through the loading
// scene; the back key's routing by state.
#include "core/game/game.h"
#include "../core_fixture.h"
#include "core/audio/audio.h"
#include "core/game/quit_game.h"
#include "platform/input/input.h"
#include "platform/scene/registry.h"
#include "race/achievements/achievements_manager.h"
#include "race/controller/race_logic.h"
#include "rewards/social/subscribe_controller.h"

#include <string>
#include <vector>

using namespace game;
using namespace game::testing;
using State = Game::gameState;

namespace {

/// Stands for the race controller: counts the pause and resume messages the back key sends.
struct RaceStandIn : zx::Component {
    int pauses = 0, resumes = 0;
    void handlers(zx::Handlers& h) override {
        // Messages are matched by their text, so these names have to equal the ones that are sent.
        h("PauseRace", [this] { ++pauses; });
        h("ResumeRace", [this] { ++resumes; });
    }
};

struct GameFlow : CoreTest {
    GameFlow() {
        // The loads in these tests go by name, so each target needs an entry, here an empty scene.
        // "Nowhere" is left out on purpose for the test of unknown scenes.
        for (const char* name : {"Preloader", "Levels", "Comix"})
            engine.scenes().addBuiltIn(name, [](zx::Scene&) { return true; });
        Game::instance();
        engine.frame();
    }
    std::string activeScene() { return engine.scenes().active()->name(); }
    /// The window stack's ids, bottom first.
    static std::vector<std::string> windows() {
        std::vector<std::string> ids;
        for (auto& w : Game::instance().innerStates) ids.push_back(w.inner_id);
        return ids;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame();
    }
};

}  // namespace

TEST_F(GameFlow, PreviousStateReturnsFromThePauseAndRestoresTime) {
    Game::OnStateChange(State::Race);
    Game::OnStateChange(State::PausedRace);
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    // PrevState is a request and not a state to stay in: it resolves to the state before the
    // current one. The return counts as a change of its own, so the pause becomes the previous
    // state.
    Game::OnStateChange(State::PrevState);
    EXPECT_EQ(Game::currentState(), State::Race);
    EXPECT_EQ(Game::previousState(), State::PausedRace);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

namespace {
const std::string& music() {
    return QVLK::AudioManager::instance().backgroundMusic();
}
}  // namespace

TEST_F(GameFlow, InterfaceMusicChangesAfterTheFirstRaceAndNotFromTheShop) {
    Game::OnStateChange(State::Levels);
    EXPECT_EQ(music(), "music_interface");
    Game::OnStateChange(State::Shop);
    // The music is stopped by hand so that a restart would show. Coming back from the shop must
    // leave it silent.
    Audio::StopBackgroundMusic();
    Game::OnStateChange(State::Levels);
    EXPECT_EQ(music(), "");

    Game::OnStateChange(State::Preloader);
    Game::OnStateChange(State::PreRace);
    // Either of the two tunes may be chosen, so the test accepts both.
    EXPECT_TRUE(music() == "music_gameplay1" || music() == "music_gameplay2");
    Audio::StopBackgroundMusic();
    Game::OnStateChange(State::Levels);
    EXPECT_EQ(music(), "music_interface2");
}

TEST_F(GameFlow, LevelEndTuneIsFollowedByTheInterfaceTuneUnlessThePlayerLeaves) {
    Game::OnStateChange(State::Race);
    Game::OnStateChange(State::Finish);
    EXPECT_EQ(music(), "music_level_end");
    // The limit is 3600 frames, one minute at 60 frames a second. If the tune never ended, the
    // test would fail at the next check and not hang.
    for (int i = 0; i < 60 * 60 && music() == "music_level_end"; ++i) engine.frame();
    EXPECT_EQ(music(), "music_interface2");

    Game::OnStateChange(State::Race);
    Game::OnStateChange(State::Finish);
    Game::OnStateChange(State::PreRace);  // from Finish: the gameplay music is not chosen here
    Audio::StopBackgroundMusic();
    // The follow-up tune is started in a later frame, so a few frames must pass before the silence
    // proves that it was dropped.
    frames(5);
    EXPECT_EQ(music(), "");
}

TEST_F(GameFlow, EveryStateChangeDropsOpenWindowsWithoutClosingThem) {
    int closed = 0;
    Game::PushInnerState("settings", [&] { ++closed; });
    Game::PushInnerState("shop", [&] { ++closed; });
    Game::OnStateChange(State::Levels);
    EXPECT_TRUE(windows().empty());
    // The windows are only forgotten: their close actions do not run on a state change, so
    // cleaning up cannot rely on them there.
    EXPECT_EQ(closed, 0);
}

TEST_F(GameFlow, PoppingLeavesTheOpeningShopInPlace) {
    int closed = 0;
    // With nothing on the stack the call returns false. This is how a caller learns that no window
    // took the request.
    EXPECT_FALSE(Game::PopInnerState({}, true));

    Game::PushInnerState("settings", [&] { ++closed; });
    Game::PushInnerState(Game::kShopLoad, [&] { ++closed; });
    // An empty id means the top window. Here that is the opening shop, so the call returns true,
    // as if handled, but removes nothing and runs no close action.
    EXPECT_TRUE(Game::PopInnerState({}, true));
    EXPECT_EQ(windows(), (std::vector<std::string>{"settings", "shop_load"}));
    EXPECT_TRUE(Game::PopInnerState("settings", true));  // not on top: stays
    EXPECT_EQ(windows().size(), 2u);
    // Only a call that names the opening shop takes it off. The false flag removes it without its
    // close action, so `closed` stays 0.
    EXPECT_TRUE(Game::PopInnerState(Game::kShopLoad, false));
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(Game::PopInnerState({}, true));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(windows().empty());

    Game::PushInnerState("ticket_window", nullptr);  // a missing close action is no call
    EXPECT_TRUE(Game::PopInnerState({}, true));
}

TEST_F(GameFlow, LoadingSceneComesFirstWhenAskedFor) {
    engine.frame();  // the manager's first frame names the loading scene
    Game::LoadLevel("Levels", true);
    engine.frame();
    EXPECT_EQ(activeScene(), "Preloader");
    // The loading scene goes on to the wanted scene by itself, within these three frames. No
    // second call is needed.
    frames(3);
    EXPECT_EQ(activeScene(), "Levels");

    Game::LoadLevel("Comix", false);
    engine.frame();
    EXPECT_EQ(activeScene(), "Comix");
}

TEST_F(GameFlow, UnknownSceneIsReported) {
    // The load is only requested here, and the error is looked for after the next frame. The count
    // is then cleared, since this error is expected.
    Game::LoadLevel("Nowhere", false);
    engine.frame();
    EXPECT_GE(zx::log::errorCount(), 1);
    zx::log::resetErrorCount();
}

TEST_F(GameFlow, ConnectionFlagIsMissingUntilStored) {
    // Three answers are possible: -1 as long as nothing is stored, then 1 or 0. Code that treats
    // the result as a yes or no would take -1 for yes.
    EXPECT_EQ(Game::GPWasConnected(), -1);
    ScoreManager::OnConnection(true);
    EXPECT_EQ(Game::GPWasConnected(), 1);
    ScoreManager::OnConnection(false);
    EXPECT_EQ(Game::GPWasConnected(), 0);
}

TEST_F(GameFlow, StatesHaveTheirNames) {
    EXPECT_EQ(Game::nameOf(State::Monstropedia), "Monstropedia");
    // Names are turned back into states by exact text, and an unknown one gives None.
    EXPECT_EQ(Game::stateNamed("PausedRace"), State::PausedRace);
    EXPECT_EQ(Game::stateNamed("Nope"), State::None);
}

namespace {

struct BackKey : GameFlow {
    BackKey() {
        QuitGame::OnQuitAction.add([this] { ++quitActions; });
        engine.frame();  // the manager makes the watcher on its first frame
    }
    void press() {
        // Down and up go into separate frames, so that the watcher sees one full press and the
        // next call counts as a new one.
        engine.system<zx::Input>().keyDown(QuitGame::backKey);
        engine.frame();
        engine.system<zx::Input>().keyUp(QuitGame::backKey);
        engine.frame();
    }
    // Seconds become whole frames at 60 a second, and a fraction of a frame is cut off: 1.5 s is
    // 90 frames.
    void wait(double seconds) { frames(int(seconds * 60)); }
    RaceStandIn& race() {
        zx::Object& o = engine.scenes().active()->create("_raceLogic");
        return o.add<RaceStandIn>();
    }
    int quitActions = 0;
};

}  // namespace

TEST_F(BackKey, TwoPressesWithinTheWindowQuitTheMap) {
    Game::OnStateChange(State::Levels);
    press();
    // The second press after one second still falls within the window that the first one opened,
    // so it quits. The action is heard on both presses.
    wait(1.0);
    EXPECT_FALSE(engine.quitRequested());
    press();
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(quitActions, 2);
}

TEST_F(BackKey, PressesFurtherApartOpenANewWindow) {
    Game::OnStateChange(State::Levels);
    press();
    wait(1.5);
    press();
    EXPECT_FALSE(engine.quitRequested());
    // After 1.5 s the first window has run out. The second press therefore counts as a first one:
    // the flag is set again, but the game does not quit.
    EXPECT_TRUE(QuitGame::instance().isEscape);
}

TEST_F(BackKey, OpenWindowsOnTheMapOnlyHearTheAction) {
    Game::OnStateChange(State::Levels);
    QuitGame::Situation settings;
    settings.settingsOpen = true;
    // The situation is handed in directly, without the key or the real windows. Two presses would
    // quit the bare map, so they show that open settings keep the quit window from opening.
    QuitGame::instance().press(settings);
    QuitGame::instance().press(settings);
    EXPECT_FALSE(QuitGame::instance().isEscape);
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_EQ(quitActions, 2);
}

TEST_F(BackKey, RacePausesResumesAndClosesWindowsFirst) {
    RaceStandIn& r = race();
    Game::OnStateChange(State::Race);
    press();
    EXPECT_EQ(r.pauses, 1);

    Game::OnStateChange(State::PausedRace);
    int closed = 0;
    // The window is pushed after the state change, because each change empties the stack.
    Game::PushInnerState("never_giveup", [&] { ++closed; });
    // One press does one thing: it closes the top window and stops there. Only the next press,
    // with the stack empty, resumes the race.
    press();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(r.resumes, 0);
    press();
    EXPECT_EQ(r.resumes, 1);
}

TEST_F(BackKey, NothingHappensWhileTheDifficultyWindowOrADuelIsUp) {
    RaceStandIn& r = race();
    Game::OnStateChange(State::PreRace);
    QuitGame::Situation s;
    s.raceExists = true;
    // The difficulty window blocks the press completely, so not even the action is heard.
    s.difficultyOpen = true;
    QuitGame::instance().press(s);
    EXPECT_EQ(quitActions, 0);

    s.difficultyOpen = false;
    // During the duel the action is heard, but the race is not paused.
    s.miniGame = true;
    QuitGame::instance().press(s);
    EXPECT_EQ(r.pauses, 0);
    EXPECT_EQ(quitActions, 1);

    s.miniGame = false;
    // Once the race is finished the press is dropped before the action, so the count stays at 1.
    s.raceFinished = true;
    QuitGame::instance().press(s);
    EXPECT_EQ(quitActions, 1);
}

TEST_F(BackKey, TheKeyHearsTheRaceAndTheSocialPanelAsTheyAre) {
    RaceLogic& logic = RaceLogic::instance();
    Game::OnStateChange(State::Finish);
    // Here the flags are set on the real objects and the key is pressed, so the test also covers
    // how the situation is gathered from them.
    logic.RaceIsFinished = true;
    press();
    EXPECT_EQ(activeScene(), "Empty") << "ignored from the win until the race scene is left";
    EXPECT_EQ(quitActions, 0);

    logic.RaceIsFinished = false;
    logic.MGplay = true;
    Game::OnStateChange(State::Race);
    press();
    EXPECT_EQ(Game::currentState(), State::Race) << "no pause while the duel runs";
    logic.MGplay = false;

    Game::OnStateChange(State::Levels);
    FBBonusPanel::IsActive = true;
    press();
    press();
    // The flag is static and would stay set for later tests, so it is cleared by hand.
    FBBonusPanel::IsActive = false;
    EXPECT_FALSE(QuitGame::instance().isEscape) << "the bonus panel takes the key";
    EXPECT_FALSE(engine.quitRequested());
}

TEST_F(BackKey, ResultScreenGoesToTheMapUnlessTheShopIsOpening) {
    Game::OnStateChange(State::Finish);
    // The entry is pushed after the change to Finish, which would otherwise have dropped it. While
    // it is on the stack the press neither removes it nor loads the map.
    Game::PushInnerState(Game::kShopLoad, nullptr);
    press();
    EXPECT_EQ(activeScene(), "Empty");
    EXPECT_EQ(windows().size(), 1u);

    // The opening shop leaves the stack only when named. With it gone, the same press loads the
    // map.
    Game::PopInnerState(Game::kShopLoad, false);
    press();
    EXPECT_EQ(activeScene(), "Levels");
}

TEST_F(BackKey, NoVideoPanelTakesThePress) {
    Game::OnStateChange(State::Levels);
    QuitGame::Situation s;
    s.noVideo = true;
    QuitGame::instance().press(s);
    QuitGame::instance().press(s);
    EXPECT_FALSE(engine.quitRequested());
    // Both presses are heard as actions, but neither counts towards quitting, although two quick
    // presses on the bare map would quit.
    EXPECT_EQ(quitActions, 2);
}
