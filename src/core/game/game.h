// The game manager: the global game state that every screen reports, the music and time scale of
// each state, the stack of open modal windows that the back key closes, and scene loads by name.
#pragma once

#include "core/game/game_base.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

namespace sdk {
struct PushNotificationRewardResponse;
}

class Game : public GameBase {
public:
    enum class gameState {
        None = 0,
        Preloader = 1,
        Menu = 2,
        Comics = 3,
        Levels = 4,
        Shop = 5,
        ToDoList = 6,
        PausedRace = 7,
        PreRace = 8,
        Race = 9,
        Finish = 10,
        PrevState = 11,
        Tutorial = 12,
        Fortune = 13,
        Arena = 14,
        Lab = 15,
        Monstropedia = 16,
    };

    /// One open modal window: its id and the action that closes it.
    struct InnerState {
        std::string inner_id;
        std::function<void()> onClose;
    };

    static constexpr const char* objectName = "_gameManager";
    /// The rubies-and-fuel window while it opens: the back key never takes it off the stack.
    static constexpr const char* kShopLoad = "shop_load";

    /// A race has been entered since launch.
    bool raceAtleastOne = false;
    std::vector<InnerState> innerStates;

    /// The manager, made on first use and kept across scene loads.
    static Game& instance();
    static bool exists() { return instance_ != nullptr; }

    static gameState currentState() { return currentState_; }
    static gameState previousState() { return previousState_; }
    /// The state machine step: the new state's music and time scale; every open window record is
    /// dropped without its close action.
    static void OnStateChange(gameState gs);
    /// Writes the state alone: no music change, and the window stack stays (the garage's way).
    static void setCurrentState(gameState gs) { currentState_ = gs; }

    static void PushInnerState(std::string inner_id, std::function<void()> onClose);
    /// Takes the top window off when `inner_id` names it, or, with an empty id, when it is not
    /// "shop_load"; runs its close action when asked. False only on an empty stack.
    static bool PopInnerState(std::string_view inner_id, bool executeClose);

    /// Loads a scene as the only one; only a few callers ask for the loading scene.
    static void LoadLevel(const std::string& nextScene, bool withPreloader);
    /// Loads a scene on top of the open ones (windows, the HUD, a level over "Race").
    static void LoadLevelAdditive(const std::string& levelName);
    /// Loads "Race"; the arguments are kept for the callers.
    void LoadLevel(int pack, int level);

    /// The stored game-services connection: 1, 0, or -1 when none was stored.
    static int GPWasConnected();
    /// Stores the answer of a game-services connection.
    static void OnGameServicesConnection(bool connected);
    static void InitGameCenter();
    /// Pauses (resumes) every sound and the music.
    static void PauseAudio();
    static void ResumeAudio();
    /// Waits for the level map, logs "CLOUD_SAVE_SHOW" and waits one more second.
    zx::Routine OnSavesLoaded();
    void MoreGames() {}
    /// 1 to 5.
    static int RandomMusic();

    static std::string_view nameOf(gameState state);
    /// A state by its name; None when there is no such name.
    static gameState stateNamed(std::string_view name);

    void awake() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void chooseMusicAndTime(gameState state, gameState previous);
    void interfaceMusic();
    void gameplayMusic();
    zx::Routine afterFinishMusic();
    void onReward(const sdk::PushNotificationRewardResponse& response);

    static inline Game* instance_ = nullptr;
    static inline gameState currentState_ = gameState::None;
    static inline gameState previousState_ = gameState::Menu;
    int rewardHandler_ = 0;
};

}  // namespace game
