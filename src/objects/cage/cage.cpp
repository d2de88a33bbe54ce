/*
 * Reacts to the player's car at a cage's triggers. One trigger raises the static OnTrigger event,
 * on which the enabled bars start their turning routines; another waits out a delay and destroys
 * the cage. Trapped creatures and sound markers keep the id of the cry they started, so that they
 * stop that one and no other.
 */
#include "objects/cage/cage.h"

#include "core/audio/audio.h"
#include "objects/markers/car_tags.h"
#include "objects/props/object_actor.h"
#include "platform/physics/contact.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <algorithm>
#include <cmath>

namespace game {

ZX_COMPONENT(markerDeathCage);
ZX_COMPONENT(OpenСage);
ZX_COMPONENT(OpenСageItem);
ZX_COMPONENT(DestroyIfCar);
ZX_COMPONENT(MarkerSound);

namespace {

const std::vector<std::string> kCageCries{"gfx_cage_01_sn", "gfx_cage_02_sn"};

bool carEntered(const zx::Contact& contact) {
    return contact.other && isPlayerCar(*contact.other);
}

/// Stops the sound of that id only: an id that was never given stops nothing.
void stopOwn(std::string& id) {
    if (id.empty()) return;
    Audio::Stop(SoundId(id));
    id.clear();
}

/// Turns the shortest way between two angles, as a spherical interpolation about z does.
float slerpAngle(float from, float to, float t) {
    // A Rotate of 270 gives d = 270, then -90, so the bar turns back a quarter instead of going
    // the long way round.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return from + d * t;
}

}  // namespace

void markerDeathCage::onTriggerEnter(const zx::Contact& contact) {
    if (!chek || !carEntered(contact)) return;
    // Cleared at the first touch, so that further car contacts don't start more countdowns.
    chek = false;
    start(Corr());
}

zx::Routine markerDeathCage::Corr() {
    float elapsed = 0;
    while (elapsed < timeForDeathCage) {
        elapsed += zx::engine().time().deltaTime();
        co_await zx::nextFrame();
    }
    // The cage may have been destroyed or switched off during the wait.
    if (cage && cage->activeInHierarchy())
        if (auto* actor = cage->get<ObjectActor>()) actor->ObjectDestroy();
}

void OpenСage::onTriggerEnter(const zx::Contact& contact) {
    if (first || !carEntered(contact)) return;
    first = true;
    OnTrigger();
}

void OpenСageItem::StartRotate() {
    start(rotate());
}

zx::Routine OpenСageItem::rotate() {
    const float from = object().localRotation();
    const float to = from + Rotate;
    float progress = 0;
    while (progress < 1) {
        // A time of zero or less gives a progress of 2, which the min below caps at 1: the bar
        // reaches its end angle in the first step.
        progress += time > 0 ? zx::engine().time().deltaTime() / time : 2.0f;
        object().setLocalRotation(slerpAngle(from, to, std::min(progress, 1.0f)));
        co_await zx::nextFrame();
    }
}

void DestroyIfCar::onEnable() {
    const zx::Object* parent = object().parent();
    if (!parent || parent->name().find("Cage") == std::string::npos) return;
    const std::string& cry = kCageCries[zx::engine().cosmeticRandom().value() < 0.5f ? 0 : 1];
    if (SoundId id = Audio::Play(cry, Audio::soundVolume(), true, false)) cageSoundID = *id;
}

void DestroyIfCar::onDisable() {
    stopOwn(cageSoundID);
}

void DestroyIfCar::onTriggerEnter(const zx::Contact& contact) {
    // Switching the object off also leads to onDisable, which silences the cry.
    if (carEntered(contact)) object().setActive(false);
}

void MarkerSound::onTriggerEnter(const zx::Contact& contact) {
    if (!carEntered(contact)) return;
    if (type == Type::Off) {
        stopOwn(NameSound);
    } else {
        SoundId id = Audio::PlayAsyncRandom(kCageCries);
        NameSound = id ? *id : std::string();
    }
    // One touch uses the marker up until something switches it on again.
    object().setActive(false);
}

}  // namespace game
