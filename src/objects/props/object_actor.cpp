/*
 * Funnels damage to a prop into ObjectDestroy, which retires it once. A contact passes its impact
 * speed to OnHit, which lowers Health and lets HealthCheck decide, while a direct call to
 * ObjectDestroy skips the wear. The broken_ flag ties the paths together: it silences later
 * contacts and repeated breaks until the next enable.
 */
#include "objects/props/object_actor.h"

#include "core/audio/audio.h"
#include "core/pool/pool.h"
#include "core/save/progress.h"
#include "objects/markers/car_tags.h"
#include "platform/physics/contact.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"

#include <glm/geometric.hpp>

namespace game {

ZX_COMPONENT(ObjectActor);
ZX_COMPONENT(ObjectType);

namespace {

/// Breaks counted toward the three destruction achievements.
constexpr int kCrusher = 10, kDestroyer = 100, kTornado = 1000;

}  // namespace

void ObjectActor::fields(zx::Fields& f) {
    f("Health", Health)("Damage", Damage)("_immortal", _immortal)("CollisionSound", CollisionSound)(
        "CrashSound", CrashSound);
    scraps.fields(f);
}

void ObjectActor::awake() {
    // Decided once from the loaded Health, overwriting any loaded flag. A prop worn down to 0
    // later therefore does not turn immortal.
    _immortal = Health == 0;
}

void ObjectActor::onCollisionEnter(const zx::Contact& contact) {
    // The car's other colliders may report the same step's touch after the prop has gone.
    if (broken_) return;
    // Wear comes first, yet a contact that breaks the prop still goes on to damage the car and
    // play the contact sound.
    OnHit(glm::length(contact.relativeVelocity));
    if (contact.other && isPlayerCar(*contact.other)) {
        if (RaceLogic::HasInstance()) {
            RaceLogic& race = RaceLogic::instance();
            race.HitMainCar(float(Damage));
            const save::Shop& shop = Progress::shop();
            if (shop.MissionPlayedNow &&
                shop.MissionTupe == MissionConfigNew::MissionType::DestroyObj)
                ++race.MissionCurrentLevCount;
        }
    }
    SetSoudnColl(CollisionSound);
}

void ObjectActor::OnHit(float magnitude) {
    if (_immortal) return;
    Health -= zx::truncSaturate(magnitude);
    HealthCheck();
}

// Does not look at _immortal, so the guard in OnHit is what keeps an immortal prop's zero Health
// from counting as worn out.
void ObjectActor::HealthCheck() {
    if (Health > 0) return;
    Health = 0;
    ObjectDestroy();
}

void ObjectActor::ObjectDestroy() {
    if (broken_) return;
    broken_ = true;
    // One break advances all three counters. Outside a started race the prop still disappears, but
    // without debris or progress.
    if (RaceManager::exists() && RaceManager::instance().isStarted()) {
        save::Achievements& a = Progress::achievements();
        a.Crusher.IncreaseCounter(1, kCrusher);
        a.Destroyer.IncreaseCounter(1, kDestroyer);
        a.Tornado.IncreaseCounter(1, kTornado);
        scraps.spawn(object().position());
    }
    object().setActive(false);
    SetSoudnExp(CrashSound);
}

void ObjectActor::SetSoudnColl(enCollSound sound) {
    if (sound != enCollSound::none) Audio::PlayAsync(zx::enumName(sound));
}

void ObjectActor::SetSoudnExp(enCrashSound sound) {
    if (sound != enCrashSound::none) Audio::PlayAsync(zx::enumName(sound));
}

}  // namespace game
