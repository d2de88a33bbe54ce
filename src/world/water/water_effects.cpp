/*
 * Shows and sounds a splash where something falls into water near the player's car.
 * TidewellEffects makes a ring of splash objects in awake and, on a hard enough entry, moves the
 * next one to the contact and calls its Play. The count of car parts in water lives on the car
 * itself, so enter and exit must change it in pairs. A short pause after each sounded splash keeps
 * the following ones silent.
 */
#include "world/water/water_effects.h"

#include "car/car2d_controller.h"
#include "core/audio/audio.h"
#include "objects/markers/car_tags.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/render/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"
#include "race/controller/race_logic.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace game {

ZX_COMPONENT(TidewellSplashFX);
ZX_COMPONENT(TidewellEffects);

namespace {

/// The player's car of the race, when one races.
Car2DController* raceCar() {
    return RaceLogic::HasInstance() && RaceLogic::instance().car ? RaceLogic::instance().car.get()
                                                                 : nullptr;
}

}  // namespace

// ---- TidewellSplashFX ----

void TidewellSplashFX::fields(zx::Fields& f) {
    f("DropParticles", DropParticles)("BubbleParticles", BubbleParticles)("DropCount", DropCount)(
        "RandDropLifetime", RandDropLifetime)("RandDropSpeed", RandDropSpeed)(
        "BubbleCount", BubbleCount)("RandBubbleLifetime", RandBubbleLifetime)("SPLASH_POWER",
                                                                              SPLASH_POWER);
}

void TidewellSplashFX::awake() {
    // The authored gravity is kept because Play overwrites the modifier. Scaling the current value
    // instead would compound: three plays at power 2 would end at eight times the gravity.
    if (DropParticles) baseGravity_ = DropParticles->gravityModifier;
}

void TidewellSplashFX::Play(float, const std::string& sound, float, float, bool withSound) {
    // SPLASH_POWER alone scales the number of drops, their speed and their gravity.
    const float s = SPLASH_POWER;
    zx::Random& random = engine().cosmeticRandom();
    if (DropParticles) {
        zx::ParticleSystem& drops = *DropParticles;
        drops.gravityModifier = baseGravity_ * s;
        drops.emit(int(std::nearbyint(float(DropCount) * s)));
        for (zx::Particle& p : drops.particles()) {
            // With RandDropLifetime 0.5, a random value of 0.4 leaves 80 percent of the lifetime;
            // speed is shortened in the same way before the power is applied.
            p.lifetime *= 1 - random.value() * RandDropLifetime;
            p.velocity *= (1 - random.value() * RandDropSpeed) * s;
            // The y of the unit direction is the cosine of the angle from straight up, so a
            // velocity of (1, 1) turns the drop by 45 degrees and (-1, 1) by -45. The clamp is
            // needed because rounding can take y just past 1, where acos gives no number.
            const float angle =
                glm::degrees(std::acos(std::clamp(glm::normalize(p.velocity).y, -1.0f, 1.0f)));
            p.rotation = p.velocity.x >= 0 ? angle : -angle;
        }
    }
    if (BubbleParticles) {
        BubbleParticles->emit(int(std::nearbyint(float(BubbleCount) * s)));
        for (zx::Particle& p : BubbleParticles->particles())
            p.lifetime *= 1 - random.value() * RandBubbleLifetime;
    }
    if (withSound && !sound.empty()) Audio::PlayAsync(sound);
}

// ---- TidewellEffects ----

void TidewellEffects::fields(zx::Fields& f) {
    f("SplashFXTemplate", SplashFXTemplate)("SplashFXPrecache", SplashFXPrecache)(
        "SplashFXPowerScale", SplashFXPowerScale)("SplashFXPowerThreshold", SplashFXPowerThreshold)(
        "SplashFXOffset", SplashFXOffset)("SplashFXSounds", SplashFXSounds)(
        "distanceToActivateSplash", distanceToActivateSplash)("canPlay", canPlay);
}

void TidewellEffects::awake() {
    // With no template the ring stays empty, and onTriggerEnter stops before it picks a splash.
    if (SplashFXTemplate.empty()) return;
    zx::Object& container = object().addChild("Splash Container");
    zx::Resources& resources = engine().system<zx::Resources>();
    for (int i = 0; i < SplashFXPrecache; ++i) {
        zx::Object* fx = resources.instantiate(SplashFXTemplate, &container);
        // The template is the same on each turn, so one failure ends the loop. The ring may
        // therefore be shorter than SplashFXPrecache, and its real size is what counts later.
        if (!fx) break;
        if (auto* splash = fx->get<TidewellSplashFX>()) splashes_.emplace_back(splash);
    }
}

void TidewellEffects::onTriggerEnter(const zx::Contact& contact) {
    if (!contact.other) return;
    Car2DController* car = raceCar();
    const bool carPart = isPlayerCar(*contact.other);
    // Counted before any test can return, so that the part's exit has an entry to cancel.
    if (car && carPart) ++car->WaterOnCounter;
    // At least two entries of the car must be counted and the car must be near. Other things that
    // fall in can splash as well, but under the same condition.
    if (!car || car->WaterOnCounter < 2 ||
        glm::distance(car->object().position(), object().position()) > distanceToActivateSplash)
        return;
    if (carPart) car->InWater = true;
    zx::Body* body = contact.otherBody.get();
    if (!body) return;
    // Falling gives a positive impact: 5 down with mass 10 and a scale of 0.1 makes 5. A rising
    // body comes out negative and fails any threshold above zero.
    const float impact = -body->velocity().y * SplashFXPowerScale * body->mass();
    if (impact < SplashFXPowerThreshold || splashes_.empty()) return;
    zx::Ref<TidewellSplashFX>& splash = splashes_[next_];
    // Three splashes are used as 0, 1, 2, 0, so the one played longest ago is taken again. The
    // step comes before the null test, so a destroyed splash costs one entry and does not block
    // the ring.
    next_ = (next_ + 1) % splashes_.size();
    if (!splash) return;
    zx::Vec2 at = contact.other->position();
    if (contact.otherCollider)
        if (auto b = contact.otherCollider->bounds())
            at = {(b->first.x + b->second.x) / 2, b->first.y};
    splash->object().setPosition({at.x, at.y - SplashFXOffset});
    const std::string& sound = SplashFXSounds.empty()
                                   ? std::string()
                                   : SplashFXSounds[size_t(engine().cosmeticRandom().range(
                                         0, int(SplashFXSounds.size())))];
    const bool withSound = canPlay;
    splash->Play(impact, sound, 1, 1, withSound);
    if (withSound) start(soundPause());
}

// Splashes within this second still show, only without sound. If canPlay is false in the scene,
// nothing here turns it on, since this routine starts only after a splash with sound.
zx::Routine TidewellEffects::soundPause() {
    canPlay = false;
    co_await zx::seconds(1);
    canPlay = true;
}

void TidewellEffects::onTriggerExit(const zx::Contact& contact) {
    // The same part test as on entry but no distance test, so a part that was counted far from
    // this water is also counted out.
    if (!contact.other || !isPlayerCar(*contact.other)) return;
    if (Car2DController* car = raceCar()) {
        --car->WaterOnCounter;
        car->InWater = false;
    }
}

}  // namespace game
