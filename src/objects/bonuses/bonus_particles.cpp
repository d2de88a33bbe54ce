/*
 * Plays the particle effects of the bonuses from small pools of animations. In storm, slow_bonus
 * and Armagedon the shared cycle calls launch, which takes a particle with next and starts a
 * routine that moves it by game time; giveBack then returns it to the pool. A particle in flight
 * is listed in actives, so that disabling the effect can recover it. FreezeBonusParticles has its
 * own cycle, which shows its animations in turn, in place, without taking them out of the list.
 */
#include "objects/bonuses/bonus_particles.h"

#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

ZX_COMPONENT(storm);
ZX_COMPONENT(slow_bonus);
ZX_COMPONENT(Armagedon);
ZX_COMPONENT(FreezeBonusParticles);

namespace {

zx::Random& random() {
    return zx::engine().cosmeticRandom();
}

/// An angle of whole degrees.
float wholeDegrees() {
    return float(random().range(0, 360));
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

/// One particle out: on, turned and scaled, playing its clip.
void show(zx::Animation& particle, float angle, float scale) {
    zx::Object& o = particle.object();
    o.setActive(true);
    o.setLocalRotation(angle);
    o.setLocalScale({scale, scale});
    particle.play();
}

/// Waits `seconds` of game time, at least one frame.
zx::Routine pause(float seconds) {
    // A pause of zero or less still gives up one frame; without that the endless cycles would
    // never hand control back.
    if (seconds > 0)
        co_await zx::seconds(seconds);
    else
        co_await zx::nextFrame();
}

}  // namespace

// ---- the shared cycle ----

void BonusParticleCycle::listFields(zx::Fields& f) {
    f("animations", animations)("TimeZ", TimeZ);
}

float BonusParticleCycle::dt() {
    return zx::engine().time().deltaTime();
}

void BonusParticleCycle::onEnable() {
    index_ = 0;
    start(cycle());
}

// The list is moved out of actives before the loop because giveBack erases from actives, which
// would upset a loop running over it.
void BonusParticleCycle::onDisable() {
    // The routines that would have put these back have stopped with the object.
    for (const zx::Ref<zx::Animation>& particle : std::exchange(actives, {})) giveBack(particle);
}

zx::Ref<zx::Animation> BonusParticleCycle::next() {
    // The pool must not be empty, or the modulo divides by zero; cycle checks this before launch.
    // As the taken particle leaves the list, the index skips ahead: from particles 0, 1, 2, 3 and
    // index 0 it takes 1, then 3, then 2.
    index_ = (index_ + 1) % int(animations.size());
    zx::Ref<zx::Animation> particle = animations[size_t(index_)];
    animations.erase(animations.begin() + index_);
    actives.push_back(particle);
    return particle;
}

// Puts the particle at the end of the pool, back at the origin. A reference whose object has gone
// is dropped from actives and not pooled, so the pool shrinks by one.
void BonusParticleCycle::giveBack(const zx::Ref<zx::Animation>& particle) {
    std::erase(actives, particle);
    if (!particle) return;
    particle->object().setLocalPosition({0.0f, 0.0f});
    animations.push_back(particle);
}

zx::Routine BonusParticleCycle::cycle() {
    while (true) {
        // References to destroyed animations are removed every round, since next and launch use
        // what they take without a test.
        std::erase_if(animations, [](const zx::Ref<zx::Animation>& a) { return !a; });
        if (animations.empty()) {
            // With all particles in flight the pool is looked at again each frame, so a launch
            // follows soon after one comes back.
            co_await zx::nextFrame();
            continue;
        }
        launch();
        co_await pause(TimeZ);
    }
}

// ---- storm ----

void storm::fields(zx::Fields& f) {
    listFields(f);
    f("CounterForTime", CounterForTime)("Max", Max)("Min", Min)("MaxS", MaxS)("MinS", MinS)(
        "MaxSp", MaxSp)("MinSp", MinSp)("MaxC", MaxC)("MinC", MinC)("Napryam", Napryam)("Speeds",
                                                                                        Speeds);
}

float storm::turnSpeed(float r) {
    switch (Speeds) {
        case speed::Rand:
            return random().range(MinSp, MaxSp);
        case speed::Centre:
            // The speed falls evenly from MaxC at radius Min to MinC at radius Max, so inner
            // particles turn faster when MaxC is the larger. With radii 1 to 3 and speeds 50 to
            // 10, radius 2 gives 50 + 0.5 * (10 - 50) = 30. An empty radius range takes MaxC and
            // avoids dividing by zero.
            return Max > Min ? MaxC + (r - Min) / (Max - Min) * (MinC - MaxC) : MaxC;
    }
    return 0;
}

void storm::launch() {
    // The look is drawn before the particle is taken: scale, then angle.
    const float scale = random().range(MinS, MaxS);
    const float angle = wholeDegrees();
    zx::Ref<zx::Animation> particle = next();
    show(*particle, angle, scale);
    start(circle(particle));
}

zx::Routine storm::circle(zx::Ref<zx::Animation> particle) {
    const bool left =
        Napryam == napryam::Left || (Napryam == napryam::Chaos && random().range(0, 2) == 0);
    float angle = wholeDegrees();
    const float r = random().range(Min, Max);
    // The radius and speed stay fixed for the whole flight; Left makes the angle grow, the other
    // direction makes it shrink. The angle is in degrees and is converted only for the sine and
    // cosine.
    const float turn = turnSpeed(r) * (left ? 1.0f : -1.0f);
    // The reference is tested every frame, because the animation may be destroyed while the
    // routine waits.
    for (float elapsed = 0; elapsed < CounterForTime && particle;) {
        elapsed += dt();
        angle += turn * dt();
        particle->object().setLocalPosition(
            {r * std::cos(radians(angle)), r * std::sin(radians(angle))});
        co_await zx::nextFrame();
    }
    giveBack(particle);
}

// ---- slow_bonus ----

void slow_bonus::fields(zx::Fields& f) {
    listFields(f);
    f("CounterForTime", CounterForTime)("a1", a1)("r1", r1)("a2", a2)("r2Max", r2Max)(
        "r2Min", r2Min)("MaxS", MaxS)("MinS", MinS)("coof", coof)("SMin", SMin)("SMax", SMax)(
        "SpeedMax", SpeedMax)("SpeedMin", SpeedMin);
}

void slow_bonus::launch() {
    const float scale = random().range(MinS, MaxS);
    const float angle = wholeDegrees();
    zx::Ref<zx::Animation> particle = next();
    show(*particle, angle, scale);
    start(drift(particle));
    start(swing());
}

zx::Routine slow_bonus::drift(zx::Ref<zx::Animation> particle) {
    const float r2 = random().range(r2Min, r2Max);
    float outer = float(random().range(0, 360));  // used as radians, as drawn
    float inner = 0;
    for (float elapsed = 0; elapsed < CounterForTime && particle;) {
        elapsed += dt();
        outer += a1 * dt();
        // The angle is summed frame by frame because coof changes during the flight; working it
        // out from the elapsed time would make the particle jump. All particles read the same
        // coof, so their small circles speed up and slow down together.
        inner += a2 * coof * dt();
        // The path is the sum of two circles: one of radius r1 around the origin, and one of
        // radius r2 around the moving point on the first.
        particle->object().setLocalPosition({r1 * std::cos(outer) + r2 * std::cos(inner),
                                             r1 * std::sin(outer) + r2 * std::sin(inner)});
        co_await zx::nextFrame();
    }
    giveBack(particle);
}

zx::Routine slow_bonus::swing() {
    bool first = true;
    while (true) {
        coof += (first ? SpeedMax : SpeedMin) * dt();
        if (coof <= SMin || coof >= SMax) first = !first;
        co_await zx::nextFrame();
    }
}

// ---- Armagedon ----

void Armagedon::fields(zx::Fields& f) {
    listFields(f);
    f("Max", Max)("Min", Min)("MaxX", MaxX)("MinX", MinX)("totalTime", totalTime)(
        "flyTimeUp", flyTimeUp)("flyTimeDown", flyTimeDown)("coofXUp", coofXUp)(
        "coofXDown", coofXDown)("coofY", coofY);
}

void Armagedon::launch() {
    zx::Ref<zx::Animation> particle = next();
    zx::Object& o = particle->object();
    o.setActive(true);
    particle->play();
    o.setLocalPosition({0.0f, 0.0f});
    // An even chance: half the particles rise first and then fall, the others fall straight from
    // the origin, where y is 0.
    if (random().range(0.0f, 360.0f) < 180.0f)
        start(rise(particle));
    else
        start(fall(particle, o.localPosition().y, false));
}

// A particle off the centre keeps moving outwards, left from a negative x and right from a
// positive one; at exactly 0 the side is drawn. The size stays between 0.5 and 1, so no particle
// drops straight down.
float Armagedon::fallDirection(float x0) {
    if (x0 < 0) return random().range(-1.0f, -0.5f);
    if (x0 > 0) return random().range(0.5f, 1.0f);
    const float d = random().range(0.5f, 1.0f);
    return random().range(0, 2) == 0 ? d : -d;
}

zx::Routine Armagedon::rise(zx::Ref<zx::Animation> particle) {
    const zx::Vec2 top{random().range(MinX, MaxX), random().range(Min, Max)};
    for (float elapsed = 0; elapsed < totalTime && particle;) {
        elapsed += dt();
        // The clamp ends the rise exactly at the top: with a totalTime of 1 and 1.02 elapsed, the
        // factor is 1. A totalTime of 0 skips the loop, so nothing is divided by it.
        particle->object().setLocalPosition(top * std::clamp(elapsed / totalTime, 0.0f, 1.0f));
        co_await zx::nextFrame();
    }
    // The fall is awaited as part of the same flight and hands the particle back at its end, so
    // the rise must not do so itself.
    if (particle) co_await fall(particle, top.y, true);
}

zx::Routine Armagedon::fall(zx::Ref<zx::Animation> particle, float h, bool afterRise) {
    // The Up values belong to the fall that follows a rise, the Down values to a fall straight
    // from the origin.
    const float factor = afterRise ? coofXUp : coofXDown;
    const float duration = afterRise ? flyTimeUp : flyTimeDown;
    const float x0 = particle ? particle->object().localPosition().x : 0.0f;
    const float d = fallDirection(x0);
    float u = 0;
    for (float elapsed = 0; elapsed < duration && particle;) {
        elapsed += dt();
        u += d * dt() * factor;
        // The drop grows with the square of the sideways travel u, which gives a parabola falling
        // alike on both sides. With coofY 2, a u of 0.5 or -0.5 puts the particle 0.5 below h.
        particle->object().setLocalPosition({x0 + u, h - u * u * coofY});
        co_await zx::nextFrame();
    }
    giveBack(particle);
}

// ---- FreezeBonusParticles ----

void FreezeBonusParticles::fields(zx::Fields& f) {
    f("animations", animations)("Time", Time)("Max", Max)("Min", Min);
}

void FreezeBonusParticles::onEnable() {
    start(cycle());
}

zx::Routine FreezeBonusParticles::cycle() {
    int index = 0;
    while (true) {
        std::erase_if(animations, [](const zx::Ref<zx::Animation>& a) { return !a; });
        if (animations.empty()) {
            co_await zx::nextFrame();
            continue;
        }
        const float scale = random().range(Min, Max);
        const float angle = wholeDegrees();
        // The modulo uses the current size, so the index stays valid after entries were removed.
        // Three animations play in the order 1, 2, 0, and each enabling starts that order anew.
        index = (index + 1) % int(animations.size());
        show(*animations[size_t(index)], angle, scale);
        co_await pause(Time);
    }
}

}  // namespace game
