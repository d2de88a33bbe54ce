// Scene loading for the game manager: loads by name, with an optional loading scene shown first.
#pragma once

#include "platform/scene/component.h"

#include <optional>
#include <string>

namespace game {

class GameBase : public zx::Component {
public:
    /// The scene that follows the loading scene.
    std::optional<std::string> nextScene;
    /// The loading scene; with none, scenes load directly.
    std::optional<std::string> preloaderSceneName;

    /// Loads a scene as the only one: through the loading scene when one is set and asked for.
    /// A scene that does not exist is logged and still attempted.
    virtual void p_LoadLevel(const std::string& _nextLevel, bool withPreloader);
    virtual void InitAll() {}
    virtual void OnStateChange(const std::string&) {}

    /// Time scale 0 when pausing, else 1; returns !pause.
    static bool TogglePause(bool pause);
    /// Switches the time scale between 0 and 1; returns true when it paused.
    static bool TogglePause();

    void awake() override;
    void onDestroy() override;

protected:
    /// After every scene load; moves on from the loading scene to `nextScene`.
    virtual void OnSceneLoaded(const std::string& activeScene);

private:
    zx::Routine loadNextAfterPreloader(std::string scene);
    int sceneLoaded_ = 0;
};

}  // namespace game
