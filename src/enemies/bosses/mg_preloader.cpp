/*
 * Runs two timed sequences around the duel: the opening starts with the component, and EndPlay
 * starts the closing, which finishes by switching off objs. Both hold busy_ for their whole
 * length. What the opening hides of the race is partly noted in RaceLogic, through activeRedButton
 * and CamMG, so that state outlives the sequence.
 */
#include "enemies/bosses/mg_preloader.h"

#include "core/audio/audio.h"
#include "core/game/game.h"
#include "enemies/bosses/duel_car.h"
#include "platform/render/follow_camera.h"
#include "platform/render/parallax.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"
#include "race/hud/gui_container.h"
#include "race/hud/ui_car_info_fields.h"
#include "race/hud/ui_control_messenger.h"
#include "race/hud/ui_position_bar.h"

namespace game {

void MGPreloader::fields(zx::Fields& f) {
    f("objs", objs)("StartObj", StartObj)("Amin", Amin)("EndObj", EndObj)("EndAnim", EndAnim)(
        "Car1", Car1)("Car2", Car2)("Car3", Car3)("Car4", Car4)("Car5", Car5);
}

void MGPreloader::onDestroy() {
    // An older curtain may be destroyed after a newer one has started; the check keeps it from
    // clearing the newer one's pointer.
    if (latest_ == this) latest_ = nullptr;
}

void MGPreloader::onStart() {
    latest_ = this;
    zx::Ref<zx::Object>* cars[] = {&Car1, &Car2, &Car3, &Car4, &Car5};
    for (auto* car : cars)
        if (*car) (*car)->setActive(false);
    // Car number 1 becomes index 0. Number 0 becomes -1 and a sixth car 5; both fail the range
    // test, and no picture is shown.
    const int shown = duelCarNumber() - 1;
    if (shown >= 0 && shown < 5 && *cars[shown]) (*cars[shown])->setActive(true);
    Audio::setMusicVolume(kDuelMusicVolume);
    start(opening());
}

void MGPreloader::clearHud() {
    if (!RaceLogic::HasInstance()) return;
    RaceLogic& race = RaceLogic::instance();
    if (GuiContainer* gui = race.gui.get()) {
        // The button's state is read before it is switched off; the other way round, it would be
        // recorded as off every time.
        race.activeRedButton = gui->redButton && gui->redButton->activeSelf();
        if (gui->redButton) gui->redButton->setActive(false);
        if (UICarInfoFields* bars = gui->interface_CarInfoBars.get()) {
            if (bars->eatPanel) bars->eatPanel->setActive(false);
            bars->Hide(true);
        }
        if (gui->uIControlMessenger) gui->uIControlMessenger->Hide(false);
        if (gui->interface_PositionBar) gui->interface_PositionBar->Hide(false);
    }
    // The race's backgrounds would show through the duel's camera.
    if (zx::FollowCamera* follow = race.follow.get(); follow && follow->parallaxRoot) {
        // The reference is kept in the race because an inactive background root has to be
        // reachable to be shown again.
        race.CamMG = zx::Ref<zx::Object>(&follow->parallaxRoot->object());
        race.CamMG->setActive(false);
    }
}

zx::Routine MGPreloader::opening() {
    busy_ = true;
    if (StartObj) StartObj->setActive(true);
    if (EndObj) EndObj->setActive(false);
    co_await zx::seconds(1.5);
    // The HUD goes 1.5 s after the opening picture appears. The level is loaded at 3 s, and the
    // picture is removed at 5.5 s, after the transition has had 2.5 s.
    clearHud();
    co_await zx::seconds(1.5);
    Game::LoadLevelAdditive("MiniGame");
    if (Amin) Amin->play("transition_to_the_game");
    co_await zx::seconds(2.5);
    if (StartObj) StartObj->setActive(false);
    busy_ = false;
}

void MGPreloader::EndPlay() {
    start(closing());
}

zx::Routine MGPreloader::closing() {
    busy_ = true;
    if (StartObj) StartObj->setActive(false);
    if (EndObj) EndObj->setActive(true);
    if (EndAnim) EndAnim->play("gateway_show");
    co_await zx::seconds(2.0);
    if (EndAnim) EndAnim->play("gateway_hide");
    co_await zx::seconds(0.5);
    // Full volume returns 2.5 s into the closing, half a second before Fin switches the objects
    // off.
    Audio::setMusicVolume(1);
    co_await zx::seconds(0.5);
    Fin();
    busy_ = false;
}

void MGPreloader::Fin() {
    for (const auto& o : objs)
        if (o) o->setActive(false);
}

ZX_COMPONENT(MGPreloader);

}  // namespace game
