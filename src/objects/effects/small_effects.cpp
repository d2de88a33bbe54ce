/*
 * Some of these components start a clip or a routine when they are enabled, while the others check
 * their state on each frame. Two of them finish by switching an object off. The two that run on
 * real time differ in method: one feeds the time held back to its particle system, the other hands
 * its clip to the animation driver.
 */
#include "objects/effects/small_effects.h"

#include "car/car2d_controller.h"
#include "car/modules/engine_module.h"
#include "car/modules/power_module.h"
#include "objects/effects/effect_steps.h"
#include "platform/render/particle_system.h"
#include "platform/scene/registry.h"
#include "platform/ui/widgets.h"
#include "race/controller/race_logic.h"

namespace game {

ZX_COMPONENT(ActivFalse);
ZX_COMPONENT(deleayanim);
ZX_COMPONENT(AnimatorControlerForBug);
ZX_COMPONENT(DeactivateParticle);
ZX_COMPONENT(ParticleIgnoreTimeScale);
ZX_COMPONENT(UnTimedAnimation);

// ---- ActivFalse ----

void ActivFalse::fields(zx::Fields& f) {
    f("target", target)("anim", anim);
}

void ActivFalse::onEnable() {
    // `anim` must be set, as it is used without a test; only `target` has a fallback, the
    // component's own object.
    anim->play("souse_par");
    start(watch());
}

zx::Routine ActivFalse::watch() {
    co_await effects::untilStopped(anim);
    effects::rewind(*anim, "souse_par");
    (target ? *target : object()).setActive(false);
}

// ---- deleayanim ----

void deleayanim::fields(zx::Fields& f) {
    f("anim", anim)("delay", delay);
}

void deleayanim::onEnable() {
    start(run());
}

zx::Routine deleayanim::run() {
    for (zx::Ref<zx::Animation>& a : anim) {
        // The wait comes before the clip, so with a delay of 0.2 three clips start at 0.2, 0.4 and
        // 0.6 seconds. An empty entry keeps its slot.
        co_await zx::seconds(delay);
        if (a) a->play();
    }
}

// ---- AnimatorControlerForBug ----

void AnimatorControlerForBug::fields(zx::Fields& f) {
    f("Anim", Anim);
}

void AnimatorControlerForBug::update() {
    if (!Anim || !RaceLogic::HasInstance() || !RaceLogic::instance().car) return;
    Car2DController& car = *RaceLogic::instance().car;
    // Turbo is tested first and so wins over speed. A speed of exactly 10 still gives "stady".
    const char* on = car.TurboModule().isUsed           ? "fly"
                     : car.EngineModule().Speed > 10.0f ? "walk"
                                                        : "stady";
    Anim->setBool(on, true);
    // Clearing the other two keeps a single state set. The view compares text, since equal
    // literals need not share an address.
    for (const char* off : {"fly", "walk", "stady"})
        if (std::string_view(off) != on) Anim->setBool(off, false);
}

// ---- DeactivateParticle ----

void DeactivateParticle::awake() {
    for (zx::ParticleSystem* s : object().getAllInChildren<zx::ParticleSystem>(true))
        systems_.emplace_back(s);
}

void DeactivateParticle::update() {
    // A system still plays while particles it made are alive.
    bool anyPlaying = false, visible = false;
    for (zx::Ref<zx::ParticleSystem>& s : systems_) {
        if (!s) continue;
        anyPlaying = anyPlaying || s->isAlive();
        visible = visible || s->isVisible();
    }
    // Out of every camera's view after it was seen: it is put away at once.
    const bool leftView = seen_ && !visible;
    // Remembering the last frame makes leaving the view a single event: an effect that starts out
    // of view plays on, and one put away begins its next use as unseen.
    seen_ = visible;
    if (leftView)
        for (zx::Ref<zx::ParticleSystem>& s : systems_)
            if (s) s->stop(true);
    // With no particle systems at all, nothing counts as playing and the object goes off on its
    // first update.
    if (!anyPlaying || leftView) object().setActive(false);
}

// ---- ParticleIgnoreTimeScale ----

void ParticleIgnoreTimeScale::awake() {
    system_ = zx::Ref<zx::ParticleSystem>(object().get<zx::ParticleSystem>());
}

void ParticleIgnoreTimeScale::onEnable() {
    // Taken afresh on enabling, or the time spent switched off would be simulated in one jump.
    last_ = zx::engine().time().unscaledTime();
}

void ParticleIgnoreTimeScale::update() {
    // At time scale 0, a frame of 0.016 seconds has a deltaTime of 0 and the full 0.016 is added;
    // at scale 1 the two nearly cancel.
    const double now = zx::engine().time().unscaledTime();
    // The system advances itself by the game's time; what the time scale held back is added.
    if (system_) system_->simulate(float(now - last_) - zx::engine().time().deltaTime());
    last_ = now;
}

// ---- UnTimedAnimation ----

void UnTimedAnimation::onEnable() {
    if (zx::Animation* a = object().get<zx::Animation>())
        zx::AnimationDriver::play(*a, a->clip, zx::PlayDirection::Forward);
}

}  // namespace game
