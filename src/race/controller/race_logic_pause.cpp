// The race controller's pause and resume, the restart, and the result screen's way on.
#include "core/audio/audio.h"
#include "core/fuel/game_energy_logic.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "garage/wallet/shop_window_openers.h"
#include "menus/tutorial/tutorial_race.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "race/arena/arena_briefing_window.h"
#include "race/controller/race_logic.h"
#include "race/hud/gui_container.h"
#include "race/hud/ui_control_messenger.h"
#include "services/adverts/advert_wrapper.h"

#include <fmt/format.h>

namespace game {

bool RaceLogic::fuelForRace() {
    if (GameEnergyLogic::isEnoughForRace()) return true;
    GUI_shop::instance().ShowBuyCanvasWindow(false);
    return false;
}

void RaceLogic::PauseRace() {
    Audio::PlayAsync("gui_button_02_sn");
    if (Game::currentState() == Game::gameState::Finish) return;
    if (Game::currentState() == Game::gameState::PausedRace) return;
    Game::OnStateChange(Game::gameState::PausedRace);
    if (gui && gui->uIControlMessenger) gui->uIControlMessenger->Hide(false);
    showPause();
}

void RaceLogic::ResumeRace() {
    if (Game::currentState() != Game::gameState::PausedRace) return;
    hidePause();
    if (gui && gui->uIControlMessenger) gui->uIControlMessenger->Show(false);
    Game::OnStateChange(Game::gameState::PrevState);
}

void RaceLogic::SoundSwitched() {
    Audio::setSoundEnabled(Progress::settings().isSound);
    Progress::settings().isSound = Audio::soundEnabled();
    Progress::Save(Progress::SaveType::Settings);
}

void RaceLogic::MusicSwitched() {
    Audio::setMusicEnabled(Progress::settings().isMusic);
    // The race stands paused: switching the music on must not start it before the resume.
    if (Audio::musicEnabled()) Audio::PauseBackgroundMusic();
    Progress::settings().isMusic = Audio::musicEnabled();
    Progress::Save(Progress::SaveType::Settings);
}

void RaceLogic::onAppPause(bool paused) {
    zx::log::info("OnApplicationPause {} {}", paused, Game::nameOf(Game::currentState()));
    if (AdvertWrapper::AdvertRevive) return;
    if (!paused && Game::currentState() == Game::gameState::Race) PauseRace();
}

void RaceLogic::Restart() {
    GoMarkerDeath = false;
    TutorialRace::ReInit();
    if (levelSceneName() == tutorialScene) {
        loadRace(pack, level);
        return;
    }
    save::Shop& shop = Progress::shop();
    // An arena fight starts over on its own track: the passes are counted again from the first
    // and the car sets off forwards. The stored level is the last ordinary one, not the arena.
    if (shop.arena && shop.ArenaNumber >= 1 && shop.ArenaNumber <= 3) {
        shop.collBoxes = 0;
        shop.forward = true;
        loadRace(ArenaBriefingWindow::arenaPack, shop.ArenaNumber);
        return;
    }
    LoadLevel(level, false);
}

void RaceLogic::LoadLevel(int nextLevel, bool) {
    if (nextLevel > 9) {
        Game::LoadLevel("Levels", false);
        return;
    }
    level = nextLevel;
    Progress::SetActiveLevel(nextLevel);
    save::Levels& levels = Progress::levels();
    // A win of a ninth level has moved the active level into the next pack: the restart plays
    // this race's pack again.
    if (pack < levels.active_pack) levels.active_pack = pack;
    loadRace(levels.active_pack, nextLevel);
}

void RaceLogic::loadRace(int racePack, int raceLevel) {
    zx::engine().time().setTimeScale(1);
    const std::string levelScene = fmt::format("{}_{}", racePack, raceLevel);
    // The tutorial level brings its own entrance: it is loaded alone, never over "Race".
    if (levelScene == tutorialScene) {
        Game::LoadLevel(levelScene, false);
        return;
    }
    Game::LoadLevel("Race", false);
    Game::LoadLevelAdditive(levelScene);
}

void RaceLogic::NextFromResult() {
    if (!fuelForRace()) return;
    loadRace(Progress::levels().active_pack, Progress::levels().active_level);
}

void RaceLogic::RestartFromResult() {
    if (!fuelForRace()) return;
    Game::OnStateChange(Game::gameState::PreRace);
    Restart();
}

void RaceLogic::LevelsFromResult() {
    LeaveForMap();
}

void RaceLogic::LeaveForMap() {
    // A tutorial left for the map is over: the races after it pay and open levels again.
    Progress::shop().tutorial = false;
    Game::LoadLevel("Levels", false);
}

}  // namespace game
