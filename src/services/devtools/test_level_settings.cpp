/*
 * Maps the handler names "Drive" and "Close" to loading the XML level and to unloading this
 * window's own scene, which is found by its name.
 */
#include "services/devtools/test_level_settings.h"

#include "core/game/game.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"

namespace game {

void TestLevelSettings::handlers(zx::Handlers& h) {
    h("Drive", [this] { Drive(); });
    h("Close", [this] { Close(); });
}

void TestLevelSettings::Drive() {
    Game::LoadLevel(levelScene, false);
}

void TestLevelSettings::Close() {
    engine().scenes().unload(sceneName);
}

ZX_COMPONENT(TestLevelSettings);

}  // namespace game
