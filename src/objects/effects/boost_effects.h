// The looks around boosts, flips and turbo: a pickup's look by its kind, the rising bar of a
// boost, the celebration of a flip, and the turbo flame of an enemy car.
#pragma once

#include "platform/anim/animation.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "race/controller/race_logic.h"

#include <vector>

namespace zx {
class Renderer;
}

namespace game {

class Car2DAIController;

/// Shows the sub-objects of a pickup that belong to its kind.
class BoostAnimator : public zx::Component {
public:
    struct Boost {
        std::vector<RaceLogic::enItem> Types;
        zx::Ref<zx::Object> BoostObject;
        void fields(zx::Fields& f) { f("Types", Types)("BoostObject", BoostObject); }
    };
    std::vector<Boost> _Boosts;

    void fields(zx::Fields& f) override;
    void UpdateBoost(RaceLogic::enItem type);
};

/// A bar that grows, holds and shrinks, a third of `_Time` each, while particles fall from its top
/// edge to below its centre line; then its object switches itself off.
class BoostEffect : public zx::Component {
public:
    zx::Ref<zx::Object> _Line;
    zx::Ref<zx::Object> _Particle;
    int ParticlesNumber = 5;
    float _Time = 1;
    float Speed = 1;

    void fields(zx::Fields& f) override;
    void onEnable() override;

private:
    void make();
    zx::Routine run();
    void moveParticles();
    zx::Vec2 spawnPoint(float height) const;
    std::vector<zx::Ref<zx::Object>> particles_;
    zx::Vec2 full_{1.0f};
    bool made_ = false;
};

/// A celebration that rides on the player's car for three seconds: its particles gather in, its
/// rings pulse out.
class FlipAnim : public zx::Component {
public:
    zx::Ref<zx::Object> main;
    std::vector<zx::Ref<zx::Animation>> animations, animations2;
    float TimeZ = 0.05f, TimeCircle = 0.2f;
    float speedParticl = 1, speedCircle = 1;
    float MinScalePref = 1, MaxScalePref = 1;
    float Radius = 1;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;

private:
    zx::Routine particles();
    zx::Routine rings();
    zx::Routine life();
    zx::Routine drift(zx::Ref<zx::Object> particle);
};

/// Rings shrinking to a point and particles drawn into the centre, then a half-second tail.
class FlipEffect : public zx::Component {
public:
    zx::Ref<zx::Object> _Circle;
    int CirclesNumber = 3;
    zx::Ref<zx::Object> _Particle;
    int ParticlesNumber = 5;
    float _Time = 1;
    float CircleSpeed = 1, ParticleSpeed = 1;

    void fields(zx::Fields& f) override;
    void onEnable() override;

private:
    void make();
    zx::Routine run();
    zx::Vec2 randomPlace() const;
    std::vector<zx::Ref<zx::Object>> circles_, particles_;
    zx::Vec2 full_{1.0f};
    bool made_ = false;
};

/// The turbo flame of an enemy car: drawn only in frames in which its falling turbo was reported.
class TurboEffect : public zx::Component {
public:
    void fields(zx::Fields& f) override;
    void onStart() override;
    void onEnable() override;
    void update() override;
    void Use(float value);

private:
    zx::Ref<zx::Renderer> fire_;
    float prevstate_ = 1;
};

}  // namespace game
