// The looks around rewards: a box ticket's pulsing rings and twinkling stars, the fireworks of
// the results, and a firework stand.
#pragma once

#include "platform/anim/animation.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

#include <string>
#include <vector>

namespace zx {
class ParticleSystem;
}

namespace game {

/// A box ticket in the level: rings pulse one after another and stars twinkle around it; on
/// pick-up each ring plays its closing clip once.
class ChestPickAnimation : public zx::Component {
public:
    std::vector<zx::Ref<zx::Animation>> circleAnimations, starAnimations;
    float circleAnimSpeed = 1, starAnimSpeed = 1;
    float circleDelay = 0.33f;
    float starDelay = 0.2f;
    float starRadius = 1;
    std::string ANIM_CIRCLE_IN = "box_an";
    std::string ANIM_CIRCLE_OUT = "box_an_2";
    std::string ANIM_STAR_IN = "box_an_2";

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void OnPickUp();

private:
    zx::Routine rings(bool closing);
    zx::Routine stars();
    zx::RoutineRef ringRun_, starRun_;
};

/// The fireworks of a results panel: shown once a race, on the first showing after its start.
class ForResultsFireworks : public zx::Component {
public:
    std::vector<zx::Ref<zx::Object>> fire;
    float timez = 0.3f;    ///< Seconds between launches.
    int CountForFire = 5;  ///< Launches.

    void fields(zx::Fields& f) override;
    void onEnable() override;

private:
    zx::Routine show();
};

/// A firework stand: a burst at each child point; the key G replays the points' own bursts.
class FireworksMaker : public zx::Component {
public:
    zx::Ref<zx::ParticleSystem> particle;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;

private:
    zx::Routine replay();
    std::vector<zx::Ref<zx::ParticleSystem>> systems_;
};

}  // namespace game
