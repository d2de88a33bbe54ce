/*
 * Runs two independent tools. The spawner compares real time with its last copy whenever
 * EditorUpdate is called, and clones itself or a child. The winch records its distance to "pick"
 * at the start, waits in update for the key, and then hands over to a routine that shortens the
 * joint frame by frame.
 */
#include "objects/setup/authoring_aids.h"

#include "platform/device/log.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <algorithm>

namespace game {

ZX_COMPONENT(ObjectsSpawner);
ZX_COMPONENT(pulling);

namespace {

float realNow() {
    return float(zx::engine().time().unscaledTime());
}

}  // namespace

void ObjectsSpawner::onEnable() {
    Holding = false;
    Refresh();
}

void ObjectsSpawner::Refresh() {
    // Restarting the clock on enable makes the first copy wait a full Delay too.
    lastTime = realNow();
}

void ObjectsSpawner::EditorUpdate() {
    if (!Holding || realNow() - lastTime <= Delay) return;
    // Takes the present time rather than adding Delay, so a late call makes one copy and does not
    // catch up: with Delay 0.1, a gap of 0.35 seconds still yields one.
    lastTime = realNow();
    SpawnObject();
}

zx::Object* ObjectsSpawner::SpawnObject() {
    const zx::Object* source = &object();
    if (randomChild) {
        if (object().childCount() == 0) return nullptr;
        source = &object().child(zx::engine().random().range(0, object().childCount()));
    }
    zx::Object& copy = zx::engine().instantiate(*source, object().parent());
    copy.setPosition(object().position());
    copy.setRotation(object().rotation());
    return &copy;
}

void pulling::onStart() {
    dist = zx::Ref<zx::DistanceJoint>(object().get<zx::DistanceJoint>());
    zx::Object* pick = zx::engine().scenes().find("pick");
    if (!dist || !pick) return;
    if (auto* body = pick->get<zx::Body>()) dist->setConnectedBody(zx::Ref<zx::Body>(body));
    distanse = pick->position().x - object().position().x;
    dist->setAutoConfigureDistance(false);
    dist->setDistance(distanse);
}

void pulling::update() {
    if (!flag || !dist) return;
    if (!zx::engine().system<zx::Input>().key("M")) return;
    flag = false;
    start(winch());
}

zx::Routine pulling::winch() {
    float progress = 0;
    while (progress < 1) {
        progress += zx::engine().time().deltaTime() / kWinchSeconds;
        // Checked each frame, because the joint may disappear while the routine is suspended.
        if (!dist) co_return;
        zx::log::info("{}: the winch's rope is {:.2f}", object().path(), dist->currentDistance());
        dist->setEnabled(false);
        // A frame of 0.055 seconds adds 0.01 to progress, leaving 99% of the distance. The clamp
        // stops the last step from going past zero.
        dist->setDistance(distanse * (1 - std::clamp(progress, 0.0f, 1.0f)));
        dist->setEnabled(true);
        co_await zx::nextFrame();
    }
}

}  // namespace game
