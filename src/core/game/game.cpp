/*
 * Tracks which screen the game is on and turns each change into music, time scale and drawing
 * rate. `OnStateChange` is the way in: it updates the static current and previous states, then has
 * the single `Game` object react to the pair. That object is made on first use in the persistent
 * scene, so it outlasts scene loads. Within a screen, a stack of inner states holds close
 * callbacks, and a screen change empties it. Scene loading, the stored game services connection
 * and the crediting of push rewards also pass through here.
 */
#include "core/game/game.h"

#include "core/audio/audio.h"
#include "core/game/quit_game.h"
#include "menus/map/map_view.h"
#include "platform/device/log.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/settings_store.h"
#include "race/achievements/achievements_manager.h"
#include "services/gameservices/game_center_wrapper.h"
#include "services/publisher/gevo.h"
#include "services/publisher/gevo_implementation_base.h"
#include "services/social/fb_leaderboard.h"

#include <array>
#include <utility>

ZX_COMPONENT_NAMED(game::Game, "Game", Game);

namespace game {

namespace {

constexpr const char* kConnectionKey = "gp_connect";
constexpr double kAfterSavesWait = 1.0;

// Read in both directions, by `nameOf` and `stateNamed`. A state without an entry here is reported
// as "None", so a new state needs a line and a larger array size.
constexpr std::array<std::pair<Game::gameState, std::string_view>, 17> kStateNames{{
    {Game::gameState::None, "None"},
    {Game::gameState::Preloader, "Preloader"},
    {Game::gameState::Menu, "Menu"},
    {Game::gameState::Comics, "Comics"},
    {Game::gameState::Levels, "Levels"},
    {Game::gameState::Shop, "Shop"},
    {Game::gameState::ToDoList, "ToDoList"},
    {Game::gameState::PausedRace, "PausedRace"},
    {Game::gameState::PreRace, "PreRace"},
    {Game::gameState::Race, "Race"},
    {Game::gameState::Finish, "Finish"},
    {Game::gameState::PrevState, "PrevState"},
    {Game::gameState::Tutorial, "Tutorial"},
    {Game::gameState::Fortune, "Fortune"},
    {Game::gameState::Arena, "Arena"},
    {Game::gameState::Lab, "Lab"},
    {Game::gameState::Monstropedia, "Monstropedia"},
}};

void setTimeScale(float scale) {
    zx::engine().time().setTimeScale(scale);
}

/// The screens that a player may leave alone for a while: the window then draws their gentle
/// animation at a calm rate. Races, comics and reward games keep the full rate.
bool calmWhenIdle(Game::gameState state) {
    using S = Game::gameState;
    // States not listed fall to the full rate, so a new screen must be added here to be drawn
    // calmly.
    switch (state) {
        case S::Menu:
        case S::Levels:
        case S::Shop:
        case S::ToDoList:
        case S::PausedRace:
        case S::Finish:
        case S::Lab:
        case S::Monstropedia:
            return true;
        default:
            return false;
    }
}

}  // namespace

Game& Game::instance() {
    if (instance_) return *instance_;
    zx::Object& object = zx::engine().scenes().persistent().create(objectName);
    Game& game = object.add<Game>();
    FBLeaderboard::Init();
    return game;
}

void Game::awake() {
    // Set before the base class wakes, so that a call to `instance()` from there finds this object
    // and does not create a second one.
    instance_ = this;
    GameBase::awake();
    ScoreManager::OnConnection.add([](bool connected) { OnGameServicesConnection(connected); },
                                   this);
    // The states are static and outlive the object, so they are put back to their starting values
    // for an engine started later in the same process.
    zx::engine().atShutdown([] {
        instance_ = nullptr;
        currentState_ = gameState::None;
        previousState_ = gameState::Menu;
    });
}

// Subscribes on each enable and keeps the handle, which `onDisable` needs to remove exactly this
// handler. Without that pairing, switching the object off and on would credit a reward twice.
void Game::onEnable() {
    rewardHandler_ = sdk::Gevo::Instance().OnReward.add(
        [this](const sdk::PushNotificationRewardResponse& r) { onReward(r); }, this);
}

void Game::onDisable() {
    sdk::Gevo::Instance().OnReward.remove(rewardHandler_);
}

void Game::onStart() {
    preloaderSceneName = "Preloader";
    QuitGame::instance();
}

void Game::onDestroy() {
    GameBase::onDestroy();
    // Clears the pointer only if it is still this object's, so a late destruction cannot wipe out
    // a newer instance.
    if (instance_ == this) instance_ = nullptr;
}

void Game::onReward(const sdk::PushNotificationRewardResponse& response) {
    zx::log::info("PushNotification Gevo Reward");
    sdk::PlayerDataHelper* player = sdk::Gevo::PlayerData();
    // With no player data or wallet the reward is only logged, not kept for later.
    if (!player || !player->Wallet) return;
    const sdk::NotificationRewardData& reward = response.data.eventData;
    player->Wallet->Add(reward.currencyId, reward.reward, sdk::PlayerDataUpdateReasons::EventReward,
                        "");
}

// `PrevState` is resolved here to a real state. From Race to PausedRace and then `PrevState`,
// current becomes Race and previous PausedRace, which is the pair that resumes the audio. A second
// `PrevState` would go back to PausedRace, since only one step of history is kept.
void Game::OnStateChange(gameState gs) {
    const gameState old = currentState_;
    currentState_ = gs == gameState::PrevState ? previousState_ : gs;
    previousState_ = old;
    Game& game = instance();
    game.chooseMusicAndTime(currentState_, previousState_);
    if (zx::Engine::exists())
        if (auto* render = zx::engine().findSystem<zx::RenderSystem>())
            render->calmWhenIdle = calmWhenIdle(currentState_);
    // The inner states are dropped without running their `onClose` callbacks.
    game.innerStates.clear();
}

// Works on the pair of states, as the same screen can need different music depending on where the
// player came from. Cases that do not set the time scale inherit it: after PausedRace it stays 0
// until Preloader, Levels, PreRace or Race sets it to 1.
void Game::chooseMusicAndTime(gameState state, gameState previous) {
    switch (state) {
        case gameState::Preloader:
            setTimeScale(1);
            break;
        case gameState::Comics:
            interfaceMusic();
            break;
        case gameState::Levels:
            // Coming back from the shop leaves the music as it is.
            if (previous != gameState::Shop) interfaceMusic();
            setTimeScale(1);
            break;
        case gameState::Shop:
            if (previous == gameState::Finish) Audio::PlayBackgroundMusic("music_interface2");
            break;
        case gameState::ToDoList:
            Audio::StopBackgroundMusic();
            break;
        case gameState::PausedRace:
            PauseAudio();
            setTimeScale(0);
            break;
        case gameState::PreRace:
            raceAtleastOne = true;
            if (previous == gameState::Preloader) gameplayMusic();
            setTimeScale(1);
            break;
        case gameState::Race:
            if (previous == gameState::PausedRace || previous == gameState::Race) ResumeAudio();
            setTimeScale(1);
            break;
        case gameState::Finish:
            // Tested so that returning to Finish from another screen, such as the shop, does not
            // play the end track again.
            if (previous == gameState::Race) {
                Audio::PlayBackgroundMusic("music_level_end", 1.0f, false);
                start(afterFinishMusic());
            }
            break;
        case gameState::Tutorial:
            if (!Audio::isBackgroundMusicPlaying()) gameplayMusic();
            break;
        default:
            break;
    }
}

// Does nothing while a track is playing, so moving between menu screens does not restart the
// music. The choice of track changes once a PreRace has been entered.
void Game::interfaceMusic() {
    if (Audio::isBackgroundMusicPlaying()) return;
    Audio::PlayBackgroundMusic(raceAtleastOne ? "music_interface2" : "music_interface");
}

void Game::gameplayMusic() {
    // The upper bound is excluded, so the draw is 0 or 1 and each track has an even chance.
    Audio::PlayBackgroundMusic(engine().cosmeticRandom().range(0, 2) == 0 ? "music_gameplay1"
                                                                          : "music_gameplay2");
}

// Waits, a frame at a time, for the end track to stop and then starts the interface music. It
// therefore relies on that track not looping.
zx::Routine Game::afterFinishMusic() {
    while (true) {
        // Tested before the music, so a player who has moved on to PreRace or Levels gets no track
        // from here, even if the end track stops in that same frame.
        if (currentState_ == gameState::PreRace || currentState_ == gameState::Levels) co_return;
        if (!Audio::isBackgroundMusicPlaying()) break;
        co_await zx::nextFrame();
    }
    Audio::PlayBackgroundMusic("music_interface2");
}

void Game::PauseAudio() {
    Audio::PauseBackgroundMusic();
    Audio::Pause();
}

void Game::ResumeAudio() {
    Audio::ResumeBackgroundMusic();
    Audio::Resume();
}

void Game::InitGameCenter() {
    GameCenterWrapper::Init();
}

void Game::PushInnerState(std::string inner_id, std::function<void()> onClose) {
    instance().innerStates.push_back({std::move(inner_id), std::move(onClose)});
}

// Returns false only when the stack is empty. With "a" on top, asking for "b" leaves "a" in place
// and still returns true, so the result does not tell whether anything was closed.
bool Game::PopInnerState(std::string_view inner_id, bool executeClose) {
    std::vector<InnerState>& stack = instance().innerStates;
    if (stack.empty()) return false;
    // An empty id means "whatever is on top", except `kShopLoad`, which comes off only when named.
    const bool takeOff =
        inner_id.empty() ? stack.back().inner_id != kShopLoad : stack.back().inner_id == inner_id;
    if (!takeOff) return true;
    // The entry is taken off before its callback runs, so an `onClose` that pushes or pops inner
    // states works on a stack that no longer holds it.
    InnerState top = std::move(stack.back());
    stack.pop_back();
    if (executeClose && top.onClose) top.onClose();
    return true;
}

void Game::LoadLevel(const std::string& nextScene, bool withPreloader) {
    instance().p_LoadLevel(nextScene, withPreloader);
}

void Game::LoadLevelAdditive(const std::string& levelName) {
    zx::SceneManager& scenes = zx::engine().scenes();
    if (!scenes.exists(levelName)) zx::log::error("{} scene doesn't exists!", levelName);
    scenes.load(levelName, zx::LoadMode::Additive);
}

// Both numbers are ignored: every call loads the "Race" scene without the preloader.
void Game::LoadLevel(int, int) {
    LoadLevel("Race", false);
}

// Gives 1 or 0 for the last reported connection, and -1 when none has been stored yet.
int Game::GPWasConnected() {
    return zx::engine().system<zx::SettingsStore>().getInt(kConnectionKey, -1);
}

void Game::OnGameServicesConnection(bool connected) {
    zx::engine().system<zx::SettingsStore>().setInt(kConnectionKey, connected ? 1 : 0);
}

// Holds until the level screen is current or the map is set, then for one more second, so whoever
// awaits it resumes with that screen already up.
zx::Routine Game::OnSavesLoaded() {
    co_await zx::until([] { return currentState_ == gameState::Levels || MapView::IsSet; });
    zx::log::info("CLOUD_SAVE_SHOW");
    co_await zx::seconds(kAfterSavesWait);
}

int Game::RandomMusic() {
    return zx::engine().cosmeticRandom().range(1, 6);
}

std::string_view Game::nameOf(gameState state) {
    for (auto& [s, name] : kStateNames)
        if (s == state) return name;
    return "None";
}

// An unknown name gives `None`, the same as the name "None" itself, so callers cannot tell the two
// apart.
Game::gameState Game::stateNamed(std::string_view name) {
    for (auto& [s, n] : kStateNames)
        if (n == name) return s;
    return gameState::None;
}

}  // namespace game
