/*
 * Turns a press of the back key into one action, chosen by the game state and by what else is
 * open. On a press, update has current() gather the open-window flags into a Situation, and
 * press() decides from that and Game::currentState(). Where a state uses the manager's window
 * stack, the top window goes first; only an empty stack lets the key reach the race or leave the
 * screen. OnQuitAction comes last, so its listeners run after the state's own action.
 */
#include "core/game/quit_game.h"

#include "garage/wallet/shop_window_view.h"
#include "menus/legacy/settings_mv.h"
#include "menus/settings/settings_window_view.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"
#include "race/difficulty/level_difficulty_view.h"
#include "rewards/slots/slot_machine_camera_controller.h"
#include "rewards/social/subscribe_controller.h"
#include "services/adverts/no_video_available.h"
#include "services/gameservices/cloud_game_save.h"
#include "services/gameservices/game_services_window.h"
#include "services/rating/rate_us_window.h"

ZX_COMPONENT_NAMED(game::QuitGame, "QuitGame", QuitGame);

namespace game {

namespace {

using State = Game::gameState;

/// The race controller's object; the race answers these messages by name.
constexpr const char* kRaceObject = "_raceLogic";

void tellRace(const char* message) {
    if (zx::Object* race = zx::engine().scenes().find(kRaceObject)) race->sendMessage(message);
}

}  // namespace

QuitGame& QuitGame::instance() {
    if (instance_) return *instance_;
    zx::Object& object = zx::engine().scenes().persistent().create(objectName);
    return object.add<QuitGame>();
}

void QuitGame::awake() {
    instance_ = this;
    // The pointer and the event are static and outlive the engine's objects, so both are reset at
    // shutdown.
    zx::engine().atShutdown([] {
        instance_ = nullptr;
        OnQuitAction.clear();
    });
}

void QuitGame::onDestroy() {
    // An older watcher destroyed after a newer one has registered must not clear the newer one's
    // pointer.
    if (instance_ == this) instance_ = nullptr;
}

QuitGame::Situation QuitGame::current() {
    Situation s;
    s.raceExists = zx::engine().scenes().find(kRaceObject) != nullptr;
    // With no race instance, raceFinished and miniGame keep their false defaults.
    if (RaceLogic::HasInstance()) {
        const RaceLogic& race = RaceLogic::instance();
        s.raceFinished = race.RaceIsFinished;
        s.miniGame = race.MGplay;
    }
    s.noVideo = NoVideoAvailable::IsActive;
    s.socialBonus = FBBonusPanel::IsActive;
    s.difficultyOpen = LevelDifficultyView::IsOpened;
    s.shopOpen = ShopWindowView::IsOpened;
    s.settingsOpen = SettingsWindowView::IsOpened || SettingsMV::IsOpened;
    s.slotMachineOpen = SlotMachineCameraController::IsOpened;
    s.serviceWindowOpen =
        RateUsWindow::IsOpened || GameServicesWindow::IsOpened || CloudGameSave::IsOpened;
    return s;
}

void QuitGame::update() {
    if (engine().system<zx::Input>().keyPressed(backKey)) press(current());
}

void QuitGame::press(const Situation& s) {
    if (s.raceExists && s.raceFinished) return;
    // The window closes itself on this press, and nothing else happens with it.
    if (s.serviceWindowOpen) return;
    // While the no-video panel shows, the state's action is skipped and the press only raises
    // OnQuitAction.
    if (!s.noVideo) {
        switch (Game::currentState()) {
            case State::Menu:
                if (!popTop()) escape();
                break;
            case State::Tutorial:
                escape();
                break;
            case State::Levels:
                // An open window here blocks the quit prompt, but the press still goes on to
                // OnQuitAction.
                if (!s.socialBonus && !s.settingsOpen && !s.shopOpen && !s.slotMachineOpen)
                    escape();
                break;
            case State::PausedRace:
                if (!popTop()) tellRace("ResumeRace");
                break;
            case State::PreRace:
            case State::Race:
                // This returns instead of breaking, so the stack stays as it is and OnQuitAction
                // is not raised.
                if (s.difficultyOpen) return;
                if (!popTop() && !s.miniGame) tellRace("PauseRace");
                break;
            case State::Finish:
                if (!popTop()) Game::LoadLevel("Levels", false);
                break;
            case State::Fortune:
                popTop();
                break;
            default:
                break;
        }
    }
    OnQuitAction();
}

void QuitGame::escape() {
    // After a first press at 0 s, a second at 1.0 s quits; at 1.3 s the flag has been cleared and
    // the press counts as a first one again.
    if (isEscape) {
        engine().requestQuit();
        return;
    }
    isEscape = true;
    start(closeQuitWindow());
}

zx::Routine QuitGame::closeQuitWindow() {
    co_await zx::seconds(quitWindow);
    isEscape = false;
}

}  // namespace game
