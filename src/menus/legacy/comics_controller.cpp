/*
 * Plays the panels from a single routine and gates the Escape key with isShownToEnd. onStart sets
 * the Comics state and starts showPanels, which raises the flag after the last panel; until then
 * update ignores the key. The key and the button meet in OnBtnClick, which saves the settings
 * before it loads the map.
 */
#include "menus/legacy/comics_controller.h"

#include "core/game/game.h"
#include "core/save/progress.h"
#include "core/util/utilities.h"
#include "platform/anim/animation.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"

namespace game {

void ComicsController::fields(zx::Fields& f) {
    f("contentList", contentList)("isShownToEnd", isShownToEnd);
}

void ComicsController::handlers(zx::Handlers& h) {
    h("OnBtnClick", [this] { OnBtnClick(); });
}

void ComicsController::onStart() {
    Game::OnStateChange(Game::gameState::Comics);
    start(showPanels());
}

void ComicsController::runPanel(size_t index) {
    // A missing panel is skipped, but showPanels still waits out its delay, so the later ones keep
    // their times.
    if (index >= contentList.size() || !contentList[index]) return;
    Utilities::RunActor(contentList[index]->get<zx::Animation>(), true);
}

zx::Routine ComicsController::showPanels() {
    co_await Utilities::WaitForRealSeconds(kStartDelay);
    // Counted from onStart, panels 0 to 3 start at about 1, 3, 5 and 7 seconds. Panel 4 follows at
    // 8 and has no delay of its own, so it is run after the loop.
    for (size_t i = 0; i < std::size(kPanelDelays); ++i) {
        runPanel(i);
        co_await Utilities::WaitForRealSeconds(kPanelDelays[i]);
    }
    const size_t last = std::size(kPanelDelays);
    runPanel(last);
    // The last panel takes taps only now that the whole story has been told.
    if (last < contentList.size() && contentList[last])
        if (auto* button = contentList[last]->getInChildren<zx::Button>(true))
            button->setEnabled(true);
    isShownToEnd = true;
}

void ComicsController::update() {
    if (isShownToEnd && zx::engine().system<zx::Input>().keyPressed("Escape")) OnBtnClick();
}

void ComicsController::OnBtnClick() {
    Progress::settings().showComics = false;
    Progress::Save(Progress::SaveType::Settings);
    Game::LoadLevel("Levels", false);
}

ZX_COMPONENT(ComicsController);

}  // namespace game
