// Particles: emitted over time and in bursts from a point, circle, cone or box, each with its own
// lifetime, speed, size, rotation and colour, pulled by gravity and coloured and sized over its
// life. Random draws come from the engine's cosmetic generator, so runs repeat and never sway play.
#pragma once

#include "platform/render/picture.h"

#include <span>
#include <vector>

namespace zx {

enum class ParticleShape { Point, Circle, Cone, Box };
enum class SimulationSpace { Local, World };

struct ParticleBurst {
    float time = 0.0f;  ///< Seconds into each cycle.
    int count = 10;
    void fields(Fields& f) { f("time", time)("count", count); }
};

struct Particle {
    Vec2 position{0.0f};    ///< World, or local to the system in local simulation.
    Vec2 velocity{0.0f};    ///< Units a second.
    float rotation = 0.0f;  ///< Degrees.
    float size = 1.0f;      ///< World units at the start of its life.
    Color color;            ///< At the start of its life.
    float lifetime = 1.0f;  ///< Seconds.
    float age = 0.0f;
};

class ParticleSystem : public Renderer {
public:
    float duration = 5.0f;  ///< Seconds of one cycle.
    bool looping = true;
    bool playOnAwake = true;     ///< Starts afresh each time it becomes active.
    float emissionRate = 10.0f;  ///< Particles a second.
    std::vector<ParticleBurst> bursts;
    Vec2 lifetime{1.0f, 1.0f};  ///< Range, seconds.
    Vec2 speed{1.0f, 2.0f};     ///< Range, units a second.
    Vec2 size{0.2f, 0.3f};      ///< Range, world units.
    Vec2 rotation{0.0f, 0.0f};  ///< Range, degrees.
    Color colorA;               ///< Start colours are drawn between these two.
    Color colorB;
    float gravityModifier = 0.0f;  ///< Share of 9.81 units/s² pulling down.
    ParticleShape shape = ParticleShape::Cone;
    float radius = 0.1f;      ///< Circle and cone: where particles start.
    float coneAngle = 25.0f;  ///< Cone: degrees either side of the object's up.
    Vec2 boxSize{1.0f};       ///< Box: where particles start; they head along the object's up.
    /// Evenly spaced keys from birth to death; empty keeps the start colour and size.
    std::vector<Color> colorOverLifetime;
    std::vector<float> sizeOverLifetime;
    SimulationSpace simulationSpace = SimulationSpace::World;
    int maxParticles = 200;
    BlendMode blend = BlendMode::Alpha;
    PictureSource picture;  ///< A soft white dot unless a scene says otherwise.

    ParticleSystem() { picture.sprite = "fx/dot"; }
    void fields(Fields& f) override;
    void onEnable() override;
    void update() override;

    void play();
    /// Stops emitting; living particles run out their lives (or vanish with clearParticles).
    void stop(bool clearParticles = false);
    void clear();
    /// Playing: emitting, or a cycle not yet finished.
    bool isPlaying() const { return playing_; }
    /// Playing or with particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    /// Emits particles at once, playing or not.
    void emit(int count);
    /// Advances by `seconds` (the frame's game time in update; callers may drive it by hand).
    void simulate(float seconds);

    int particleCount() const { return int(particles_.size()); }
    std::span<Particle> particles() { return particles_; }
    /// Seconds into the current cycle.
    float cycleTime() const { return cycleTime_; }

    Rect bounds() const override;
    void draw(DrawList& list) const override;

private:
    void emitOne();
    void advance(float seconds);
    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float emitDebt_ = 0.0f;  ///< Fraction of a particle owed by the emission rate.
};

}  // namespace zx
