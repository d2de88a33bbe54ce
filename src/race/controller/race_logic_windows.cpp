// The race controller's windows: the pause and result windows loaded once per race, and the
// result backdrop behind the result window.
#include "core/game/game.h"
#include "core/pool/pool.h"
#include "core/save/progress.h"
#include "core/util/utilities.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/storage/resources.h"
#include "race/arena/arena_briefing_window.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"
#include "race/missions/missions_view_new.h"
#include "race/windows/gate_way.h"
#include "race/windows/pause_view.h"
#include "race/windows/result_shop_controller.h"
#include "race/windows/result_view.h"
#include "services/analytics/analytics_manager.h"
#include "world/streaming/new_level_generator.h"

namespace game {
namespace {

/// The first component T under the active or inactive object of that name.
template <class T>
T* underRoot(std::string_view rootName) {
    zx::Object* root = zx::engine().scenes().find(rootName, true);
    return root ? root->getInChildren<T>(true) : nullptr;
}

}  // namespace

// Coroutine that fetches both windows, each in the same steps: add the scene, wait, look the
// component up, switch its root off. A view that is already set skips its whole block, so a
// repeated run only reaches Init again, which hands the result window the current pack and level.
zx::Routine RaceLogic::LoadPause() {
    zx::SceneManager& scenes = zx::engine().scenes();
    if (!pauseView) {
        // Testing isLoaded keeps a second copy of the scene from being added when it is already
        // open but the reference to its view is empty.
        if (!scenes.isLoaded("pause")) Game::LoadLevelAdditive("pause");
        // The lookup waits one frame after the load request, so that the added scene's objects are
        // there to be found.
        co_await zx::nextFrame();
        pauseView = zx::Ref<PauseView>(underRoot<PauseView>("PauseRoot"));
        // The root is switched off only after the lookup, and showPause() switches it on again. If
        // no PauseView was found, pauseView stays empty and showPause() does nothing.
        if (zx::Object* root = scenes.find("PauseRoot", true)) root->setActive(false);
    }
    if (!resultView) {
        if (!scenes.isLoaded("results")) Game::LoadLevelAdditive("results");
        co_await zx::nextFrame();
        resultView = zx::Ref<ResultView>(underRoot<ResultView>("ResultRoot"));
        if (zx::Object* root = scenes.find("ResultRoot", true)) root->setActive(false);
    }
    // The button callbacks capture nothing and ask for the controller at the moment of the press,
    // so a press that comes after the controller has gone is ignored.
    if (resultView)
        resultView->Init(
            pack, level,
            [] {
                if (HasInstance()) instance().NextFromResult();
            },
            [] {
                if (HasInstance()) instance().RestartFromResult();
            },
            [] {
                if (HasInstance()) instance().LevelsFromResult();
            },
            [] {});
}

// Opens the pause window with the saved stars and the global level number. A call made before
// LoadPause() has found the view returns without effect.
void RaceLogic::showPause() {
    if (!pauseView) return;
    // The root was left inactive by LoadPause(), so it is raised before Show() fills the window.
    if (zx::Object* root = zx::engine().scenes().find("PauseRoot", true)) root->setActive(true);
    const save::Settings& settings = Progress::settings();
    pauseView->Show(
        Progress::levels().Pack(pack).Level(level).stars,
        std::to_string(Utilities::LevelNumberGlobal(level, pack)),
        [] {
            if (HasInstance()) instance().ResumeRace();
        },
        [] {
            // When fuelForRace() refuses, neither the state nor the race changes. Otherwise the
            // game state becomes PreRace first and Restart() runs under that state.
            if (!HasInstance() || !fuelForRace()) return;
            Game::OnStateChange(Game::gameState::PreRace);
            instance().Restart();
        },
        [] {
            if (HasInstance()) instance().LeaveForMap();
        },
        [] {
            if (HasInstance()) instance().SoundSwitched();
        },
        [] {
            if (HasInstance()) instance().MusicSwitched();
        },
        settings.isSound, settings.isMusic);
}

void RaceLogic::hidePause() {
    if (pauseView) pauseView->Hide();
}

// Chooses between two results in the same scene: a mission race gets ShowForMission() and the
// missions window, while other races get Show() with stars, rubies and the outcome.
void RaceLogic::showResult(bool won, bool noBoxes) {
    if (!resultView) return;
    if (zx::Object* root = zx::engine().scenes().find("ResultRoot", true)) root->setActive(true);
    const int stars = Progress::levels().Pack(pack).Level(level).stars;
    const int global = Utilities::LevelNumberGlobal(level, pack);
    // Without a race manager both ruby counts are passed as 0.
    const int collected = race ? race->rubins : 0, kills = race ? race->rubinsAI : 0;
    if (missionRace()) {
        resultView->ShowForMission();
        start(showMissionsWindow());
        return;
    }
    // The total is passed only for a win: a lost race with a total of 120 passes 0. The last flag
    // is true only when level 9 has been won.
    resultView->Show(stars, global, collected, kills, won ? total : 0, won, noBoxes,
                     won && level == 9);
}

zx::Routine RaceLogic::showMissionsWindow() {
    // The missions view is searched for one frame after ShowForMission(), under the same
    // ResultRoot and including inactive children. If there is none, nothing more is shown.
    co_await zx::nextFrame();
    if (MissionsViewNew* missions = underRoot<MissionsViewNew>("ResultRoot")) missions->Show(false);
}

// The briefing window is created on every call; the two arguments only decide whether an analytics
// event goes with it, and with which label.
void RaceLogic::openArenaBriefing(bool logOutcome, const std::string& outcome) {
    zx::engine().system<zx::Resources>().instantiate(ArenaBriefingWindow::templateName);
    const int arena = Progress::shop().ArenaNumber;
    // Keeps the index below inside the three-entry array: arena 2 logs actions[1], which is
    // arena2, while 0 or 4 returns before the array is read.
    if (!logOutcome || arena < 1 || arena > 3) return;
    const EventAction actions[] = {EventAction::arena1, EventAction::arena2, EventAction::arena3};
    AnalyticsManager::LogEvent(EventCategory::arena, actions[arena - 1], outcome);
}

// Creates the result backdrop's controller, passes it the result window and starts the gate way
// loading. No picture is taken here. While resultShopController is set, further calls return at
// once, so there is one controller and one loading routine.
void RaceLogic::MakeScreenshot() {
    if (resultShopController) return;
    zx::Object& holder = zx::engine().scenes().active()->create(ResultShopController::objectName);
    resultShopController = zx::Ref<ResultShopController>(&holder.add<ResultShopController>());
    resultShopController->resultView = resultView;
    start(GateWayCycle());
}

// Loads the gate way scene if needed, waits a frame, then shows the GateWay and passes it to the
// backdrop's controller. A missing root or component ends the routine before that.
zx::Routine RaceLogic::GateWayCycle() {
    if (!zx::engine().scenes().isLoaded("gateWay")) Game::LoadLevelAdditive("gateWay");
    co_await zx::nextFrame();
    zx::Object* root = zx::engine().scenes().find(GateWay::rootName, true);
    gateWay = zx::Ref<GateWay>(root ? root->getInChildren<GateWay>(true) : nullptr);
    if (!gateWay) co_return;
    gateWay->Show([] {});
    // Tested again because a frame has passed since MakeScreenshot() and the controller may have
    // gone in the meantime.
    if (resultShopController) resultShopController->gateWay = gateWay;
}

// Clears the race world away behind the result window by unloading the level and switching off the
// pool and the parallax. Each part is optional, and the pool's instance() is reached only once
// exists() has confirmed it.
void RaceLogic::SetScreenShot() {
    if (newLevelGenerator) newLevelGenerator->UnloadGame();
    if (Pool::exists()) Pool::instance().object().setActive(false);
    if (parallaxObject) parallaxObject->setActive(false);
    // The result window is then the only thing on screen; the camera keeps drawing its colour.
}

}  // namespace game
