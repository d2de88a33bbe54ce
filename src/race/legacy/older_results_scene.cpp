/*
 * Switches between two result windows that get matching sets of callbacks from onStart. The first
 * callback of each opens the other window, and the remaining ones leave for another scene or open
 * the achievements.
 */
#include "race/legacy/older_results_scene.h"

#include "core/game/game.h"
#include "core/game/game_base.h"
#include "core/save/progress.h"
#include "platform/scene/registry.h"
#include "race/legacy/gui_finish_window.h"
#include "race/legacy/gui_game_over_window.h"
#include "services/gameservices/game_center.h"

namespace game {

ZX_COMPONENT(OlderResultsScene);

void OlderResultsScene::fields(zx::Fields& f) {
    f("finish", finish)("gameOver", gameOver)("collect", collect)("kill", kill)("bonus", bonus);
}

void OlderResultsScene::onStart() {
    // Builds a callback that clears the pause before loading the scene. It keeps just the pointer
    // to the name, so callers must pass text that outlives onStart, as the string literals here
    // do.
    auto leaveFor = [](const char* scene) {
        return [scene] {
            GameBase::TogglePause(false);
            Game::LoadLevel(scene, false);
        };
    };
    auto achievements = [] { GameCenter::ShowAchievements(); };
    if (finish)
        finish->Init([this] { showGameOver(); }, leaveFor("Levels"), achievements, leaveFor("LAB"));
    if (gameOver)
        gameOver->Init([this] { showFinish(); }, leaveFor("Levels"), achievements, leaveFor("LAB"));
    if (gameOver) gameOver->Hide();
    showFinish();
}

int OlderResultsScene::levelNumber() const {
    const Progress::Levels& levels = Progress::levels();
    // Pack 1, level 1 gives 1; pack 2, level 9 gives 18.
    return levels.active_pack * 9 + levels.active_level - 9;
}

// Hides the other window first so the two are not shown together.
void OlderResultsScene::showFinish() {
    if (gameOver) gameOver->Hide();
    if (finish) finish->Show(levelNumber(), collect, kill, bonus, false);
}

void OlderResultsScene::showGameOver() {
    if (finish) finish->Hide();
    if (gameOver) gameOver->Show(levelNumber(), collect, kill);
}

}  // namespace game
