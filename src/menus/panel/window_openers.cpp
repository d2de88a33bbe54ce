/*
 * Loads a window's scene on top of the running one, under the name the concrete opener returns,
 * and lets one frame pass before the routine ends.
 */
#include "menus/panel/window_openers.h"

#include "core/game/game.h"
#include "platform/scene/registry.h"

#include <string>

namespace game {

zx::Routine WindowSceneOpener::LoadMashineCanvasWindow(bool /*isCoins*/) {
    if (!_shopWindowModel) co_await loadScene();
}

zx::Routine WindowSceneOpener::loadScene() {
    Game::LoadLevelAdditive(std::string(sceneName()));
    co_await zx::nextFrame();
}

void ActiveSettings::handlers(zx::Handlers& h) {
    h("LoadMashineCanvasWindow", [this] { start(LoadMashineCanvasWindow(false)); });
}

ZX_COMPONENT(ActiveSlotMashine);
ZX_COMPONENT(ActiveSettings);

}  // namespace game
