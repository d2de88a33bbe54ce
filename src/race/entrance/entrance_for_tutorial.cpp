/*
 * Runs the entrance of the tutorial race, from the covering overlay to the moment the track is
 * shown. Enabling the component starts a routine that sets up the preloader and shows the tutorial
 * object; handOver later fixes the difficulty, initialises the race logic, moves the game to
 * PreRace and hides the same preloader. The two routines share the preloader, which may be null in
 * both.
 */
#include "race/entrance/entrance_for_tutorial.h"

#include "car/car2d_controller.h"
#include "car/modules/barrel.h"
#include "car/modules/power_module.h"
#include "core/audio/audio.h"
#include "core/config/level_difficulty_manager.h"
#include "core/game/game.h"
#include "core/loading/preloader_canvas.h"
#include "core/save/progress.h"
#include "platform/render/follow_camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"
#include "race/hud/gui_container.h"
#include "race/hud/ui_control_messenger.h"
#include "world/scene/animator_controller.h"

namespace game {

ZX_COMPONENT_NAMED(game::entranceForTutorial, "entranceForTutorial", entranceForTutorial);

namespace {
/// The booster achievement counts towards this many races begun with a booster.
constexpr float kPrudentTarget = 30;
}  // namespace

void entranceForTutorial::fields(zx::Fields& f) {
    EntranceScript::fields(f);
    f("preloader", preloader)("tutorial", tutorial);
}

void entranceForTutorial::onEnable() {
    start(overlay());
    EntranceScript::onEnable();
}

// Pack 1 uses a fixed offset and ignores carY: a startGround of 2 gives 6.73 whatever the car's
// height. Other packs use the ordinary parallaxHeight.
float entranceForTutorial::tutorialParallaxHeight(int pack, float startGround, float carY) {
    return pack == 1 ? startGround + 4.73f : parallaxHeight(pack, startGround, carY);
}

zx::Routine entranceForTutorial::overlay() {
    save::Shop& shop = Progress::shop();
    shop.indexImage = 1;
    // The flag is down while the preloader is switched over and goes up again even when there is
    // no preloader, so it never stays false after this routine.
    shop.chekPreloader = false;
    if (preloader) {
        preloader->MakeNotLevelPreload();
        if (preloader->Level) preloader->Level->object().setActive(false);
    }
    shop.chekPreloader = true;
    if (tutorial) tutorial->object().setActive(true);
    co_await zx::nextFrame();
}

// The race and car must be set by now, as both are dereferenced unchecked; the gui may be null,
// and the HUD steps are then skipped.
zx::Routine entranceForTutorial::handOver(int pack, int level) {
    LevelDifficultyManager::instance().setDirectly(LevelDifficult::Easy);
    RaceLogic& logic = RaceLogic::instance();
    logic.DifficultChoosen = true;
    // The race stands at its start portal until the start panel's play button releases it.
    logic.startByPlayButton = true;
    for (bool booster : {RaceLogic::BombIsActive, RaceLogic::HamsterIsActive})
        if (booster) Progress::achievements().Prudent.IncreaseCounter(1, kPrudentTarget);
    logic.Init(*race, *car, gui.get(), camera_.get(), level, pack);
    if (gui) {
        for (const GuiContainer::BoosterButtonHUD& slot : gui->boosters)
            if (slot.obj) slot.obj->setActive(false);
        if (gui->uIControlMessenger) gui->uIControlMessenger->SetPauseAllowed(false);
    }
    car->TurboModule().gauge().Enable = true;
    UseEnemies = UseObjects = UseDecors = UseBonuses = UseParallax = UseHud = true;
    co_await zx::seconds(1);

    Game::OnStateChange(Game::gameState::PreRace);
    AnimatorController::CullAll();
    if (gui && gui->StartTutorial) gui->StartTutorial->setActive(true);
    Audio::StopBackgroundMusic();
    Audio::PlayBackgroundMusic("music_gameplay1");
    co_await zx::seconds(1);
    // The preloader goes only after both one-second waits, so the PreRace change, the start panel
    // and the music switch come before it is hidden.
    if (preloader) preloader->Hide();
    markLevelPlayed();
}

}  // namespace game
