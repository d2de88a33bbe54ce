/*
 * Animates boost, flip and turbo effects by moving and scaling scene objects frame by frame.
 * BoostEffect and FlipEffect build their copies on the first enabling, keep them for later ones,
 * and let one routine drive them until it switches the object off. FlipAnim splits its show over
 * parallel routines while update() holds it on the player's car. TurboEffect has no routine: the
 * car's turbo event lights the flame and the next update() puts it out.
 */
#include "objects/effects/boost_effects.h"

#include "car/car2d_controller.h"
#include "enemies/car2d_ai_controller.h"
#include "objects/effects/effect_steps.h"
#include "platform/render/draw.h"
#include "platform/scene/registry.h"

#include <algorithm>
#include <cmath>

namespace game {

ZX_COMPONENT(BoostAnimator);
ZX_COMPONENT(BoostEffect);
ZX_COMPONENT(FlipAnim);
ZX_COMPONENT(FlipEffect);
ZX_COMPONENT(TurboEffect);

using effects::draw;

namespace {

/// One frame of an approach: old + (target - old) x k, with k held to 0..1.
zx::Vec2 approach(zx::Vec2 old, zx::Vec2 target, float k) {
    return old + (target - old) * std::clamp(k, 0.0f, 1.0f);
}

float dt() {
    return zx::engine().time().deltaTime();
}

bool paused() {
    return zx::engine().time().timeScale() == 0;
}

}  // namespace

// ---- BoostAnimator ----

void BoostAnimator::fields(zx::Fields& f) {
    f("_Boosts", _Boosts);
}

// Entries are handled in order, off first and then on if the kind matches. An object named in two
// entries therefore ends up as the later one says.
void BoostAnimator::UpdateBoost(RaceLogic::enItem type) {
    for (Boost& boost : _Boosts) {
        if (!boost.BoostObject) continue;
        boost.BoostObject->setActive(false);
        if (std::find(boost.Types.begin(), boost.Types.end(), type) != boost.Types.end())
            boost.BoostObject->setActive(true);
    }
}

// ---- BoostEffect ----

void BoostEffect::fields(zx::Fields& f) {
    f("_Line", _Line)("_Particle", _Particle)("ParticlesNumber", ParticlesNumber)("_Time", _Time)(
        "Speed", Speed);
}

zx::Vec2 BoostEffect::spawnPoint(float height) const {
    const zx::Vec2 bar = _Line->position();
    return {bar.x + draw(-full_.x / 3, full_.x / 3), bar.y + height};
}

// Runs once, because it reads the bar's full size and then flattens the bar to zero width; a
// second reading would take that zero as full. The original particle joins its copies, so
// ParticlesNumber 5 gives six.
void BoostEffect::make() {
    made_ = true;
    full_ = _Line->localScale();
    _Line->setLocalScale({0, full_.y});
    if (!_Particle) return;
    for (int i = 0; i < ParticlesNumber; ++i) {
        zx::Object& copy = zx::engine().instantiate(*_Particle, &object());
        effects::scaleTo(copy, draw(1, 3));
        const zx::Vec2 at = spawnPoint(0);  // its x drawn before the height below
        copy.setPosition({at.x, at.y + draw(0, full_.y / 2)});
        particles_.emplace_back(&copy);
    }
    particles_.push_back(_Particle);
}

void BoostEffect::onEnable() {
    if (!made_) make();
    // run() switched the particles off at the end of the previous showing.
    for (zx::Ref<zx::Object>& p : particles_)
        if (p) p->setActive(true);
    start(run());
}

void BoostEffect::moveParticles() {
    // The step below is a random share a frame and does not depend on the frame time, so particles
    // would go on falling in a paused game without this test.
    if (paused()) return;
    const zx::Vec2 bar = _Line->position();
    for (zx::Ref<zx::Object>& p : particles_) {
        if (!p) continue;
        if (p->position().y <= bar.y) {
            p->setPosition(spawnPoint(full_.y / 2));
            effects::scaleTo(*p, draw(1, 3));
        }
        const zx::Vec2 at = p->position();
        const float k = std::clamp(draw(Speed / 100, Speed / 10), 0.0f, 1.0f);
        // The target lies 4 below the bar so that particles really cross the line where they are
        // sent back up. With the bar at 0, a particle at 2 and k 0.1, the new height is 2 + (-4 -
        // 2) x 0.1 = 1.4.
        p->setPosition({at.x, at.y + (bar.y - 4 - at.y) * k});
    }
}

zx::Routine BoostEffect::run() {
    // A phase ends when t reaches 1, after _Time / 3 seconds: _Time 1.5 gives rate 2 and half a
    // second. A _Time of zero or less ends a phase on its first frame with time in it.
    const float rate = _Time > 0 ? 3 / _Time : 1e9f;
    for (float t = 0; t < 1;) {
        t += dt() * rate;
        // t is the share of the remaining way, so the growth is not even. For a full width of 8
        // and t of 0.25, 0.5, 0.75 and 1, the width goes 2, 5, 7.25, 8; the clamped last step
        // lands on the target.
        _Line->setLocalScale(approach(_Line->localScale(), full_, t));
        moveParticles();
        co_await zx::nextFrame();
    }
    for (float t = 0; t < 1;) {
        t += dt() * rate;
        moveParticles();
        co_await zx::nextFrame();
    }
    for (zx::Ref<zx::Object>& p : particles_)
        if (p) p->setActive(false);
    for (float t = 0; t < 1;) {
        t += dt() * rate;
        _Line->setLocalScale(approach(_Line->localScale(), {0, full_.y}, t));
        co_await zx::nextFrame();
    }
    object().setActive(false);
}

// ---- FlipAnim ----

void FlipAnim::fields(zx::Fields& f) {
    f("main", main)("animations", animations)("animations2", animations2)("TimeZ", TimeZ)(
        "TimeCircle", TimeCircle)("speedParticl", speedParticl)("speedCircle", speedCircle)(
        "MinScalePref", MinScalePref)("MaxScalePref", MaxScalePref)("Radius", Radius);
}

void FlipAnim::onEnable() {
    effects::scaleTo(main ? *main : object(), draw(MinScalePref, MaxScalePref));
    start(particles());
    start(rings());
    start(life());
}

void FlipAnim::update() {
    if (!RaceLogic::HasInstance() || !RaceLogic::instance().car) return;
    (main ? *main : object()).setPosition(RaceLogic::instance().car->object().position());
}

zx::Routine FlipAnim::particles() {
    for (zx::Ref<zx::Animation>& a : animations) {
        if (!a) continue;
        zx::Object& o = a->object();
        o.setActive(true);
        // A point inside the unit circle, evenly over its area.
        const float r = std::sqrt(draw(0, 1)) * Radius;
        const float phi = draw(0, 2 * float(M_PI));
        o.setLocalPosition({r * std::cos(phi), r * std::sin(phi)});
        a->play();
        start(drift(zx::Ref<zx::Object>(&o)));
        a->setSpeed("flip_par_2", speedParticl);
        co_await zx::seconds(TimeZ);
    }
}

zx::Routine FlipAnim::drift(zx::Ref<zx::Object> particle) {
    const double begun = zx::engine().time().time();
    // The starting distance also serves as the longest travel time in seconds: from 2 away, f
    // reaches 1 after two seconds and the particle lands on its parent's origin. The lower bound
    // keeps a particle that starts at the centre from dividing by zero.
    const float d = std::max(glm::length(particle->localPosition()), 1e-5f);
    while (particle && glm::length(particle->localPosition()) > 0.00001f) {
        const float f = std::clamp(float(zx::engine().time().time() - begun) / d, 0.0f, 1.0f);
        particle->setLocalPosition(approach(particle->localPosition(), {0, 0}, f));
        co_await zx::nextFrame();
    }
}

zx::Routine FlipAnim::rings() {
    for (zx::Ref<zx::Animation>& a : animations2) {
        if (!a) continue;
        a->play();
        a->setSpeed("flip_par", speedCircle);
        co_await zx::seconds(TimeCircle);
    }
}

zx::Routine FlipAnim::life() {
    float left = 3;
    do {
        co_await zx::nextFrame();
        left -= dt();
    } while (left > 0);
    object().setActive(false);
}

// ---- FlipEffect ----

void FlipEffect::fields(zx::Fields& f) {
    f("_Circle", _Circle)("CirclesNumber", CirclesNumber)("_Particle", _Particle)(
        "ParticlesNumber", ParticlesNumber)("_Time", _Time)("CircleSpeed", CircleSpeed)(
        "ParticleSpeed", ParticleSpeed);
}

zx::Vec2 FlipEffect::randomPlace() const {
    const zx::Vec2 c = object().position();
    return {c.x + draw(-5 * full_.x, 5 * full_.x), c.y + draw(-5 * full_.y, 5 * full_.y)};
}

void FlipEffect::make() {
    made_ = true;
    full_ = _Circle->localScale();
    for (int i = 0; i < CirclesNumber; ++i) {
        zx::Object& copy = zx::engine().instantiate(*_Circle, &object());
        copy.setPosition(_Circle->position());
        // Staggers the rings so that they do not pulse together. From a full size of 1 the copies
        // get 0.7, 0.4 and 0.1, and run() sets the last back to full on its first step.
        const float less = 0.3f * float(i + 1);
        copy.setLocalScale({full_.x - less, full_.y - less});
        circles_.emplace_back(&copy);
    }
    circles_.push_back(_Circle);
    if (!_Particle) return;
    for (int i = 0; i < ParticlesNumber; ++i) {
        zx::Object& copy = zx::engine().instantiate(*_Particle, &object());
        effects::scaleTo(copy, draw(1, 3));
        copy.setPosition(randomPlace());
        particles_.emplace_back(&copy);
    }
    particles_.push_back(_Particle);
}

void FlipEffect::onEnable() {
    // The original ring shrinks along with its copies, so making them again would take a
    // half-shrunk ring for the full size.
    if (!made_) make();
    start(run());
}

zx::Routine FlipEffect::run() {
    const float rate = _Time > 0 ? 1 / _Time : 1e9f;
    for (float t = 0; t < 1;) {
        t += dt() * rate;
        if (!paused()) {
            for (zx::Ref<zx::Object>& c : circles_) {
                if (!c) continue;
                // Shrinking by a share of what is left may never reach zero, so a ring starts
                // again from full size at 0.3.
                if (c->localScale().x <= 0.3f) c->setLocalScale(full_);
                c->setLocalScale(approach(c->localScale(), {0, 0}, dt() * CircleSpeed));
            }
            const zx::Vec2 centre = object().position();
            for (zx::Ref<zx::Object>& p : particles_) {
                if (!p) continue;
                const zx::Vec2 off = p->position() - centre;
                if (std::abs(off.x) <= 1 && std::abs(off.y) <= 1) p->setPosition(randomPlace());
                // Aiming at the point opposite the centre doubles the pull: an offset of 4 with k
                // 0.1 becomes 4 - 8 x 0.1 = 3.2. Particles within 1 of the centre on both axes
                // have already been scattered anew above.
                const zx::Vec2 mirrored = centre + (centre - p->position());
                p->setPosition(approach(p->position(), mirrored, dt() * ParticleSpeed));
            }
        }
        co_await zx::nextFrame();
    }
    for (float t = 0; t < 1;) {
        // Half a second whatever _Time is, with rings and particles standing still.
        t += 2 * dt();
        co_await zx::nextFrame();
    }
    object().setActive(false);
}

// ---- TurboEffect ----

void TurboEffect::fields(zx::Fields&) {}

void TurboEffect::onStart() {
    fire_ = zx::Ref<zx::Renderer>(object().get<zx::Renderer>());
}

void TurboEffect::onEnable() {
    if (Car2DAIController* car = object().getInParent<Car2DAIController>())
        car->OnTurboChanged.add(this, &TurboEffect::Use);
}

// Lights the flame when turbo is being spent but not yet empty. From the initial 1, reports of
// 0.9, 0.9, 0.8 and 0 light it on the first and third; a refill does not light it.
void TurboEffect::Use(float value) {
    if (value > 0 && value < prevstate_ && fire_) fire_->setEnabled(true);
    prevstate_ = value;
}

void TurboEffect::update() {
    if (fire_) fire_->setEnabled(false);
}

}  // namespace game
