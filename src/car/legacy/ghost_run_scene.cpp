/*
 * Records the player's car for a few seconds, then lets a ghost car replay the track. onStart arms
 * the recorder, update counts the time, and Replay gives the same record name to a second module
 * that drives the ghost. recorded_ holds the replay back until the time is up, and replaying_
 * stops the clock and the status line once it starts.
 */
#include "car/legacy/ghost_run_scene.h"

#include "car/legacy/car_component_damage.h"
#include "car/legacy/ghost_module.h"
#include "platform/render/follow_camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"

namespace game {

ZX_COMPONENT(GhostRunScene);

void GhostRunScene::fields(zx::Fields& f) {
    f("car", car)("ghost", ghost)("ghostWheels", ghostWheels)("recorder", recorder)(
        "player", player)("relay", relay)("status", status)("knocks", knocks)("camera", camera);
}

void GhostRunScene::handlers(zx::Handlers& h) {
    h("Replay", [this] { Replay(); });
}

void GhostRunScene::onStart() {
    if (ghost) ghost->setActive(false);
    if (relay) {
        relay->Init(0);
        relay->ElementDamageEvent.add(this, &GhostRunScene::onKnock);
    }
    if (recorder && car) {
        recorder->Init({}, *car, kRecordName, 0, 0, 0, 0, 0, {0, 0, 0}, 0, 0);
        recorder->StartRecording();
        recorder->SaveRecord(kRecordSeconds);
    }
}

void GhostRunScene::update() {
    if (replaying_) return;
    recorded_ += engine().time().deltaTime();
    const bool kept = recorded_ >= kRecordSeconds;
    // The cast drops the fraction, so 1 is added: at 0.5 s it shows int(5.5) + 1 = 6, at 5.9 s
    // int(0.1) + 1 = 1, never 0.
    if (status)
        status->text = kept ? "Track kept: replay the ghost"
                            : "Recording " + std::to_string(int(kRecordSeconds - recorded_) + 1);
}

void GhostRunScene::Replay() {
    if (!player || !ghost || recorded_ < kRecordSeconds) return;
    replaying_ = true;
    ghost->setActive(true);
    player->Init(ghostWheels, *ghost, kRecordName, 0, 0, 0, 0, 0, {0, 0, 0}, 0, 0);
    player->StartPlay();
    if (camera && !camera->targets.empty()) camera->targets.front().transform = ghost;
    if (status) status->text = "The ghost drives your track";
}

void GhostRunScene::onKnock(uint8_t, float amount) {
    // Only a negative amount counts as a knock; zero and positive amounts are ignored.
    if (amount >= 0) return;
    ++knocks_;
    if (knocks) knocks->text = std::to_string(knocks_);
}

}  // namespace game
