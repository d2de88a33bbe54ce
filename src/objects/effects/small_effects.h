// Small components that time effects: switching a finished one off, starting clips one after
// another, running particles or clips through a pause, and a critter that acts out the car.
#pragma once

#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

#include <vector>

namespace zx {
class ParticleSystem;
}

namespace game {

/// Plays "souse_par" and, when it has ended, poses it at its start and switches `target` off.
class ActivFalse : public zx::Component {
public:
    zx::Ref<zx::Object> target;
    zx::Ref<zx::Animation> anim;

    void fields(zx::Fields& f) override;
    void onEnable() override;

private:
    zx::Routine watch();
};

/// Starts the default clips of its list one after another, `delay` seconds apart.
class deleayanim : public zx::Component {
public:
    std::vector<zx::Ref<zx::Animation>> anim;
    float delay = 0.2f;

    void fields(zx::Fields& f) override;
    void onEnable() override;

private:
    zx::Routine run();
};

/// A critter's animator that acts out the player's car: it flies while the car's turbo burns,
/// walks while the car drives, and stands while it is still.
class AnimatorControlerForBug : public zx::Component {
public:
    zx::Ref<zx::Animator> Anim;

    void fields(zx::Fields& f) override;
    void update() override;
};

/// Switches its object off once none of its particle systems plays or has particles alive, or
/// when it leaves the view.
class DeactivateParticle : public zx::Component {
public:
    void fields(zx::Fields&) override {}
    void awake() override;
    void update() override;

private:
    std::vector<zx::Ref<zx::ParticleSystem>> systems_;
    bool seen_ = false;
};

/// Runs its object's particles on real time, so that they go on while the game is paused.
class ParticleIgnoreTimeScale : public zx::Component {
public:
    void fields(zx::Fields&) override {}
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    zx::Ref<zx::ParticleSystem> system_;
    double last_ = 0;
};

/// Plays its object's clip forward on real time, whatever the game's time scale.
class UnTimedAnimation : public zx::Component {
public:
    void fields(zx::Fields&) override {}
    void onEnable() override;
};

}  // namespace game
