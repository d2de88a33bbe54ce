// The back key (Escape): closes the top modal window, pauses or resumes the race, leaves the
// result screen, or asks to quit, where a second press within 1.2 seconds quits.
#pragma once

#include "core/game/game.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace game {

class QuitGame : public zx::Component {
public:
    static constexpr const char* objectName = "_quitChecker";
    static constexpr const char* backKey = "Escape";
    /// Seconds of game time in which a second press quits.
    static constexpr double quitWindow = 1.2;

    /// What else is on screen when the key goes down.
    struct Situation {
        bool raceExists = false;
        bool raceFinished = false;  ///< From the win until the race scene is left.
        bool miniGame = false;      ///< The boss duel runs.
        bool noVideo = false;       ///< The no-video panel shows.
        bool socialBonus = false;   ///< The social-login bonus panel shows.
        bool settingsOpen = false;  ///< The map's settings window.
        bool shopOpen = false;      ///< The rubies-and-fuel window.
        bool slotMachineOpen = false;
        bool difficultyOpen = false;  ///< The pre-race difficulty window.
        /// The rate-us, game-services or cloud-save window, which takes the back key itself.
        bool serviceWindowOpen = false;
    };

    /// A first press was made and the quit window is open.
    bool isEscape = false;

    /// Raised after every press that was acted on; open windows close themselves on it.
    static inline zx::Event<> OnQuitAction;

    /// The watcher, made on first use and kept across scene loads.
    static QuitGame& instance();
    static void Init() {}

    /// Routes one press of the back key by the game state.
    void press(const Situation& situation);
    /// The situation as the open screens report it now.
    static Situation current();

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void escape();
    zx::Routine closeQuitWindow();
    /// Pops the top window; false when the stack was empty.
    static bool popTop() { return Game::PopInnerState({}, true); }

    static inline QuitGame* instance_ = nullptr;
};

}  // namespace game
