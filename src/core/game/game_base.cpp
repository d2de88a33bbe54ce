/*
 * Loads scenes by name, directly or by way of a loading scene. On the second path p_LoadLevel only
 * stores the target in nextScene; the listener added in awake then sees the loading scene become
 * active and starts the coroutine that loads the target. Pausing is just a time scale of 0.
 */
#include "core/game/game_base.h"

#include "platform/device/log.h"
#include "platform/scene/engine.h"

namespace game {

void GameBase::awake() {
    sceneLoaded_ = engine().scenes().sceneLoaded.add(
        [this](zx::Scene&, zx::LoadMode) {
            if (const zx::Scene* active = engine().scenes().active()) OnSceneLoaded(active->name());
        },
        this);
}

void GameBase::onDestroy() {
    engine().scenes().sceneLoaded.remove(sceneLoaded_);
}

void GameBase::p_LoadLevel(const std::string& _nextLevel, bool withPreloader) {
    zx::SceneManager& scenes = engine().scenes();
    if (!scenes.exists(_nextLevel)) zx::log::error("{} scene doesn't exists!", _nextLevel);
    nextScene = _nextLevel;
    if (preloaderSceneName && withPreloader && scenes.exists(*preloaderSceneName)) {
        scenes.load(*preloaderSceneName, zx::LoadMode::Single);
        return;
    }
    scenes.load(_nextLevel, zx::LoadMode::Single);
}

void GameBase::OnSceneLoaded(const std::string& activeScene) {
    if (preloaderSceneName && activeScene == *preloaderSceneName && nextScene)
        start(loadNextAfterPreloader(*nextScene));
}

// The name is taken by value because the coroutine runs on over several frames, while another load
// may overwrite nextScene.
zx::Routine GameBase::loadNextAfterPreloader(std::string scene) {
    // Two frame ends, so that the loading screen is drawn before the heavy load.
    co_await zx::endOfFrame();
    co_await zx::endOfFrame();
    zx::engine().scenes().load(scene, zx::LoadMode::Single);
}

bool GameBase::TogglePause(bool pause) {
    zx::engine().time().setTimeScale(pause ? 0.0f : 1.0f);
    return !pause;
}

bool GameBase::TogglePause() {
    zx::Time& time = zx::engine().time();
    // Any scale but 0 counts as running, so a game slowed to 0.5 pauses and then resumes at 1.
    const bool pausing = time.timeScale() != 0.0f;
    time.setTimeScale(pausing ? 0.0f : 1.0f);
    return pausing;
}

}  // namespace game
