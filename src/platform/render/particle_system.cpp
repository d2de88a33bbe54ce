/*
 * Emits, moves and draws short-lived square particles. update() passes the frame time to
 * simulate(), which cuts it at cycle ends, emits bursts and the steady rate, then lets advance()
 * age and move what is alive. emitOne() fixes a particle's random values at birth, and draw()
 * applies the curves over its age. Positions are kept in the object's space or the world's
 * according to simulationSpace, which emitOne(), bounds() and draw() must all read the same way.
 */
#include "platform/render/particle_system.h"

#include "platform/scene/object.h"
#include "platform/scene/registry.h"

#include <algorithm>
#include <cmath>

ZX_ENUM_NAMES(zx::ParticleShape, {"Point", 0}, {"Circle", 1}, {"Cone", 2}, {"Box", 3});
ZX_ENUM_NAMES(zx::SimulationSpace, {"Local", 0}, {"World", 1});

namespace zx {

ZX_COMPONENT(ParticleSystem);

namespace {

constexpr float kGravity = 9.81f;  ///< Units a second squared at a modifier of 1.

// The range may be given in either order; equal ends return that value without using up a random
// number.
float between(Random& random, Vec2 range) {
    const float lo = std::min(range.x, range.y), hi = std::max(range.x, range.y);
    return lo < hi ? random.range(lo, hi) : lo;
}

/// Value of evenly spaced keys at t in 0..1.
template <class T, class Mix>
T keyed(const std::vector<T>& keys, float t, Mix mix) {
    // Callers must pass at least one key. A single key returns here because keys.size() - 2 below
    // would wrap around.
    if (keys.size() == 1) return keys.front();
    // With three keys, t = 0.75 gives at = 1.5, halfway between keys 1 and 2. At t = 1 the index
    // is capped at 1 and the weight becomes 1, which yields the last key without reading past it.
    const float at = std::clamp(t, 0.0f, 1.0f) * float(keys.size() - 1);
    const size_t i = std::min(size_t(at), keys.size() - 2);
    return mix(keys[i], keys[i + 1], at - float(i));
}

}  // namespace

void ParticleSystem::fields(Fields& f) {
    Renderer::fields(f);
    f("duration", duration)("looping", looping)("playOnAwake", playOnAwake)(
        "emissionRate", emissionRate)("bursts", bursts)("lifetime", lifetime)("speed", speed)(
        "size", size)("rotation", rotation)("colorA", colorA)("colorB", colorB)(
        "gravityModifier", gravityModifier)("shape", shape)("radius", radius)(
        "coneAngle", coneAngle)("boxSize", boxSize)("colorOverLifetime", colorOverLifetime)(
        "sizeOverLifetime", sizeOverLifetime)("simulationSpace", simulationSpace)(
        "maxParticles", maxParticles)("blend", blend)("sprite", picture.sprite)("texture",
                                                                                picture.texture);
}

void ParticleSystem::onEnable() {
    if (!playOnAwake) return;
    clear();
    // play() does nothing while playing_ is set, so it is cleared first to make enabling the
    // object start a fresh cycle.
    playing_ = false;
    play();
}

void ParticleSystem::update() {
    simulate(engine().time().deltaTime());
}

void ParticleSystem::play() {
    if (playing_) return;
    playing_ = true;
    cycleTime_ = 0.0f;
    emitDebt_ = 0.0f;
}

// Without clearing, only emission ends: simulate() goes on ageing and moving the particles already
// alive.
void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) clear();
}

void ParticleSystem::clear() {
    particles_.clear();
}

void ParticleSystem::emit(int count) {
    // Requests beyond the cap are dropped: with 80 alive and a maximum of 100, a burst of 50 adds
    // 20.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) emitOne();
}

void ParticleSystem::simulate(float seconds) {
    while (seconds > 0) {
        float step = seconds;
        // Steps end at the cycle's end so that a long frame cannot skip the next cycle's bursts.
        // With duration 1, cycleTime_ 0.75 and 0.5 seconds to go, it takes 0.25 to finish the
        // cycle and then 0.25 more, which emits only if looping.
        if (playing_ && duration > 0) step = std::max(0.0f, std::min(step, duration - cycleTime_));
        // What is emitted in a step is born at its start and moves through it.
        if (playing_) {
            const float from = cycleTime_, to = cycleTime_ + step;
            // The interval includes its start but not its end, so a burst at 0 fires in the first
            // step and one on a step boundary fires once. Keep burst times below the duration.
            for (const auto& burst : bursts)
                if (burst.time >= from && burst.time < to) emit(burst.count);
            // The fraction of a particle is carried over, or low rates would never emit at high
            // frame rates. At 10 a second and steps of 0.016 the debt grows by 0.16; the seventh
            // step reaches 1.12, emits one and keeps 0.12.
            emitDebt_ += std::max(0.0f, emissionRate) * step;
            const int due = int(emitDebt_);
            emitDebt_ -= float(due);
            emit(due);
            cycleTime_ = to;
            if (duration > 0 && cycleTime_ >= duration) {
                cycleTime_ = 0.0f;
                if (!looping) playing_ = false;
            }
        }
        advance(step);
        seconds -= step;
        // A zero step can occur when duration has been set below cycleTime_; the wrap above resets
        // the cycle, so a system that is still playing goes on with the remaining time.
        if (step <= 0 && !(playing_ && duration > 0)) break;
    }
}

void ParticleSystem::advance(float seconds) {
    if (seconds <= 0) return;
    std::erase_if(particles_, [&](Particle& p) {
        // Particles that reach their lifetime are removed here, which keeps age / lifetime below 1
        // in draw(). Velocity changes before position, and in local space gravity pulls along the
        // object's own y axis.
        p.age += seconds;
        if (p.age >= p.lifetime) return true;
        p.velocity.y -= kGravity * gravityModifier * seconds;
        p.position += p.velocity * seconds;
        return false;
    });
}

void ParticleSystem::emitOne() {
    Random& random = engine().cosmeticRandom();
    Vec2 position{0.0f}, direction{0.0f, 1.0f};
    switch (shape) {
        case ParticleShape::Point: {
            const float a = random.range(0.0f, 360.0f) * kDegToRad;
            direction = {std::cos(a), std::sin(a)};
            break;
        }
        case ParticleShape::Circle: {
            const float a = random.range(0.0f, 360.0f) * kDegToRad;
            direction = {std::cos(a), std::sin(a)};
            // The square root spreads particles evenly over the disc's area; a plain random radius
            // would crowd them at the centre. A value of 0.25 lands at half the radius.
            position = direction * (radius * std::sqrt(random.value()));
            break;
        }
        case ParticleShape::Cone: {
            const float a = (90.0f + random.range(-coneAngle, coneAngle)) * kDegToRad;
            direction = {std::cos(a), std::sin(a)};
            position = {random.range(-radius, radius), 0.0f};
            break;
        }
        case ParticleShape::Box:
            // Box leaves the direction at its default, straight up.
            position = {between(random, {-boxSize.x / 2, boxSize.x / 2}),
                        between(random, {-boxSize.y / 2, boxSize.y / 2})};
            break;
    }
    Particle p;
    const float speedNow = between(random, speed);
    // World particles are converted once at birth, so later movement of the object leaves them
    // behind. Normalising the turned direction keeps the object's scale out of the speed, and a
    // scale of zero falls back to the unturned direction.
    if (simulationSpace == SimulationSpace::World) {
        const Affine& world = object().world();
        position = world.apply(position);
        const Vec2 turned = world.applyVector(direction);
        const float len = glm::length(turned);
        direction = len > 0 ? turned / len : direction;
    }
    p.position = position;
    p.velocity = direction * speedNow;
    p.rotation = between(random, rotation);
    p.size = between(random, size);
    p.color = lerp(colorA, colorB, random.value());
    // The floor keeps the division by lifetime in draw() away from zero.
    p.lifetime = std::max(1e-3f, between(random, lifetime));
    particles_.push_back(p);
}

Rect ParticleSystem::bounds() const {
    const Vec2 here = object().position();
    if (particles_.empty()) return {here, here};
    // Starting at 1 means a curve that only shrinks particles still pads for their full size.
    float grow = 1.0f;
    for (float k : sizeOverLifetime) grow = std::max(grow, k);
    const bool local = simulationSpace == SimulationSpace::Local;
    Rect r{here, here};
    bool first = true;
    float biggest = 0.0f;
    for (const auto& p : particles_) {
        const Vec2 at = local ? object().toWorld(p.position) : p.position;
        // The first particle replaces the object's position, so a trail left far behind does not
        // stretch the box back to the object.
        if (first) r = {at, at};
        first = false;
        r.min = glm::min(r.min, at);
        r.max = glm::max(r.max, at);
        biggest = std::max(biggest, p.size);
    }
    // A rotated square reaches 1/sqrt(2) of its side from the centre.
    const float pad = biggest * grow * 0.7072f;
    return {r.min - Vec2(pad), r.max + Vec2(pad)};
}

void ParticleSystem::draw(DrawList& list) const {
    if (particles_.empty()) return;
    const TextureRegion region = picture.resolve(object());
    const bool local = simulationSpace == SimulationSpace::Local;
    // Local particles take on the object's rotation and scale at draw time, while world ones
    // ignore both. The absolute scale keeps a mirrored object from flipping the squares.
    const float turn = local ? object().rotation() : 0.0f;
    const Vec2 scale = local ? glm::abs(object().lossyScale()) : Vec2(1.0f);
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    vertices.reserve(particles_.size() * 4);
    indices.reserve(particles_.size() * 6);
    for (const auto& p : particles_) {
        const float t = p.age / p.lifetime;
        float s = p.size;
        if (!sizeOverLifetime.empty())
            s *= keyed(sizeOverLifetime, t,
                       [](float a, float b, float k) { return a + (b - a) * k; });
        Color c = p.color;
        if (!colorOverLifetime.empty())
            c = c * keyed(colorOverLifetime, t,
                          [](const Color& a, const Color& b, float k) { return lerp(a, b, k); });
        const Vec2 centre = local ? object().toWorld(p.position) : p.position;
        const float a = (p.rotation + turn) * kDegToRad;
        // These are half edges, hence the 0.5; adding and subtracting them gives the four corners.
        const Vec2 right = Vec2(std::cos(a), std::sin(a)) * (s * 0.5f * scale.x);
        const Vec2 up = Vec2(-std::sin(a), std::cos(a)) * (s * 0.5f * scale.y);
        // Indices count from this particle's first vertex; its two triangles share the diagonal
        // from lower left to upper right.
        const auto base = uint32_t(vertices.size());
        vertices.push_back({centre - right - up, c, {0, 0}});
        vertices.push_back({centre + right - up, c, {1, 0}});
        vertices.push_back({centre + right + up, c, {1, 1}});
        vertices.push_back({centre - right + up, c, {0, 1}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    addRegionTriangles(list, region, blend, vertices, indices);
}

}  // namespace zx
