// The particles of the super bonuses' looks. Each component holds a list of particle objects,
// each with its own clip; while the component's object is on it sends out the next particle
// every few seconds with a random look, and three of them move it for a while and put it back.
#pragma once

#include "platform/anim/animation.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

#include <vector>

namespace game {

/// What `storm`, `slow_bonus` and `Armagedon` share: particles ready for use and in flight.
class BonusParticleCycle : public zx::Component {
public:
    std::vector<zx::Ref<zx::Animation>> animations;  ///< Ready for use.
    std::vector<zx::Ref<zx::Animation>> actives;     ///< In flight.
    float TimeZ = 0.5f;                              ///< Seconds between two particles.

    void onEnable() override;
    /// Particles in flight come back to the list, at rest, for the next time.
    void onDisable() override;

protected:
    void listFields(zx::Fields& f);
    /// Sends out the next particle; called every `TimeZ` seconds while the list holds one.
    virtual void launch() = 0;
    /// The next particle after the last one used (the first one used is at index 1).
    zx::Ref<zx::Animation> next();
    /// Puts a particle back at rest at the end of the list.
    void giveBack(const zx::Ref<zx::Animation>& particle);
    static float dt();

private:
    zx::Routine cycle();
    int index_ = 0;
};

/// Particles circling the centre.
class storm : public BonusParticleCycle {
public:
    enum class napryam { Left = 0, Right = 1, Chaos = 2 };
    enum class speed { Rand = 0, Centre = 1 };

    float CounterForTime = 2;      ///< Seconds a particle circles.
    float Max = 2, Min = 1;        ///< Circle radius.
    float MaxS = 1, MinS = 1;      ///< Scale.
    float MaxSp = 90, MinSp = 90;  ///< Degrees a second, with `Rand`.
    float MaxC = 180, MinC = 60;   ///< Degrees a second at `Min` and at `Max`, with `Centre`.
    napryam Napryam = napryam::Left;
    speed Speeds = speed::Rand;

    void fields(zx::Fields& f) override;
    /// The turning speed for a circle of radius `r`.
    float turnSpeed(float r);

protected:
    void launch() override;

private:
    zx::Routine circle(zx::Ref<zx::Animation> particle);
};

/// Particles drifting on two combined circles, the inner one swinging in speed.
class slow_bonus : public BonusParticleCycle {
public:
    float CounterForTime = 2;
    float a1 = 1, r1 = 1;  ///< Outer circle: radians a second and radius.
    float a2 = 3;          ///< Inner circle's radians a second, times `coof`.
    float r2Max = 0.5f, r2Min = 0.2f;
    float MaxS = 1, MinS = 1;
    float coof = 1;  ///< Swings between `SMin` and `SMax`.
    float SMin = 0.5f, SMax = 2;
    float SpeedMax = 1, SpeedMin = -1;  ///< Added to `coof` a second in either phase.

    void fields(zx::Fields& f) override;

protected:
    void launch() override;

private:
    zx::Routine drift(zx::Ref<zx::Animation> particle);
    zx::Routine swing();
};

/// Particles thrown up and falling in arcs, away from the centre.
class Armagedon : public BonusParticleCycle {
public:
    float Max = 2, Min = 1;     ///< Height of a throw.
    float MaxX = 1, MinX = -1;  ///< Sideways offset of a throw.
    float totalTime = 1;        ///< Seconds of the rise.
    float flyTimeUp = 1, flyTimeDown = 1;
    float coofXUp = 1, coofXDown = 1;
    float coofY = 1;

    void fields(zx::Fields& f) override;
    /// The sideways direction of a fall from offset `x0`: always away from the centre.
    float fallDirection(float x0);

protected:
    void launch() override;

private:
    zx::Routine rise(zx::Ref<zx::Animation> particle);
    zx::Routine fall(zx::Ref<zx::Animation> particle, float h, bool afterRise);
};

/// Flashes at random angles and sizes; the particles stay where they are.
class FreezeBonusParticles : public zx::Component {
public:
    std::vector<zx::Ref<zx::Animation>> animations;
    float Time = 0.3f;  ///< Seconds between two flashes.
    float Max = 1, Min = 1;

    void fields(zx::Fields& f) override;
    void onEnable() override;

private:
    zx::Routine cycle();
};

}  // namespace game

ZX_ENUM_NAMES(game::storm::napryam, {"Left", 0}, {"Right", 1}, {"Chaos", 2});
ZX_ENUM_NAMES(game::storm::speed, {"Rand", 0}, {"Centre", 1});
