/*
 * Plays the end of the tutorial as a chain of routines: finish() leads to boxes(), and that to
 * toMap(). Trigger contact and the position check in update() both enter through fire(), and chek
 * lets the chain start once. Between boxes() and toMap() the chain rests until the boxes window
 * calls the action stored in it.
 */
#include "race/tutorial/for_fin_tutorial.h"

#include "car/car2d_controller.h"
#include "core/audio/audio.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "garage/lab/lab_view.h"
#include "objects/markers/car_tags.h"
#include "platform/physics/contact.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"
#include "race/hud/gui_container.h"
#include "race/hud/ui_car_info_fields.h"
#include "race/hud/ui_control_messenger.h"
#include "race/hud/ui_position_bar.h"
#include "rewards/boxes/ticket_interface.h"

namespace game {

ZX_COMPONENT(ForFinTutorial);

namespace {
// In seconds. Counted from the finish, the doors sound at 3 and the boxes scene is asked for at 3
// + 1 + 0.75 = 4.75.
constexpr double kBeforeDoors = 3, kBeforeBoxes = 1, kBoxesDelay = 0.75, kToMapDelay = 0.3;
}  // namespace

void ForFinTutorial::onTriggerEnter(const zx::Contact& contact) {
    if (!chek || !contact.other || !isPlayerCar(*contact.other)) return;
    fire();
}

void ForFinTutorial::update() {
    // A car that is past the gate has finished, even when the physics reported no touch.
    if (!chek || !RaceLogic::HasInstance()) return;
    const RaceLogic& logic = RaceLogic::instance();
    // Only x is compared, so the race has to run towards larger x: with the gate at 120, a car at
    // 120.5 has finished.
    if (logic.car && logic.car->object().position().x > object().position().x) fire();
}

void ForFinTutorial::fire() {
    // Cleared before the routine starts, so a contact and an update close together cannot start
    // two chains.
    chek = false;
    start(finish());
}

zx::Routine ForFinTutorial::finish() {
    Game::OnStateChange(Game::gameState::Finish);
    Audio::Stop(std::nullopt);
    Audio::PlayAsync("portal-finish");
    Audio::PlayBackgroundMusic("music_level_end", 1, false);
    if (RaceLogic::HasInstance()) {
        RaceLogic& logic = RaceLogic::instance();
        logic.MarkTutorialWon();
        if (GuiContainer* gui = logic.gui.get()) {
            if (gui->uIControlMessenger) gui->uIControlMessenger->Hide(false);
            if (gui->interface_CarInfoBars) gui->interface_CarInfoBars->Hide(false);
            if (gui->interface_PositionBar) gui->interface_PositionBar->Hide(false);
        }
    }
    co_await zx::seconds(kBeforeDoors);
    Audio::Play("doors_finish");
    // The instance is asked for again because the race logic may have gone during the wait.
    if (RaceLogic::HasInstance()) RaceLogic::instance().MakeScreenshot();
    co_await zx::seconds(kBeforeBoxes);
    start(boxes());
}

zx::Routine ForFinTutorial::boxes() {
    co_await zx::seconds(kBoxesDelay);
    Game::LoadLevelAdditive(TicketInterface::sceneName);
    // The added scene is searched a frame after the request, to give its objects time to exist.
    co_await zx::nextFrame();
    zx::Object* root = zx::engine().scenes().find(TicketInterface::objectName, true);
    boxView = zx::Ref<TicketInterface>(root ? root->getInChildren<TicketInterface>(true) : nullptr);
    if (!boxView) {
        // Without the boxes window the tutorial still ends on the map.
        start(toMap());
        co_return;
    }
    zx::Ref<ForFinTutorial> self = refAs<ForFinTutorial>();
    // Runs when the boxes window reports back, perhaps much later, so both references are tested
    // before use.
    boxView->MyAction = [self] {
        if (!self || !self->boxView) return;
        if (zx::Object* window = self->boxView->object().parent()) window->setActive(false);
        self->start(self->toMap());
    };
}

// Both ways out of boxes() end here, and only here does this class clear the saved tutorial flag.
zx::Routine ForFinTutorial::toMap() {
    co_await zx::seconds(kToMapDelay);
    LabView::FromGame = false;
    Game::LoadLevel(mapScene, false);
    Progress::shop().tutorial = false;
    Game::setCurrentState(Game::gameState::Levels);
}

}  // namespace game
