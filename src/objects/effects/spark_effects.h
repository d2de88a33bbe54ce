// Sparks and trails: sparks that fly from a saw the player's car grinds against, a spark that flies
// off at a tilt and goes out, and the sauce puffs that an enemy's sauce bullet leaves behind it.
#pragma once

#include "objects/movers/movers.h"
#include "platform/anim/animation.h"
#include "platform/physics/contact.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace game {

/// Sparks from a saw while the player's car grinds against it, with the saw's sound on the first
/// touch. `Saw` is the point they fly from; `rot` tells which way the saw turns.
class SparkOnColision : public zx::Component {
public:
    zx::Ref<zx::Object> Saw;
    zx::Ref<Rotate> rot;
    float TicksPerSecond = 0.5f;  ///< Wait at the end of each burst; it holds nothing back.

    void fields(zx::Fields& f) override;
    void onCollisionEnter(const zx::Contact& contact) override;
    void onCollisionExit(const zx::Contact& contact) override;
    void update() override;

private:
    zx::Routine burst();
    bool collision_ = false;
};

/// One spark of the pooled "spark" effect: a random tilt and size, then out when its clip ends.
/// `Spark` stands two levels below the object that it tilts.
class SparkLogic : public zx::Component {
public:
    zx::Ref<zx::Animation> Spark;
    float MinScale = 1, maxScale = 1;
    float speeds = 1;

    void fields(zx::Fields& f) override;
    void onEnable() override;

private:
    zx::Routine watch();
};

/// Drops puffs of its sauce behind a flying sauce bullet, one step every `TimeSpawnTrack`
/// seconds, at most a hundred steps.
class BulletTrack : public zx::Component {
public:
    float TimeSpawnTrack = 0.5f;

    void fields(zx::Fields& f) override;
    void onEnable() override;

    /// The puff template of a bullet of that name; empty for any other name.
    static std::string puffOf(const std::string& bullet);

private:
    zx::Routine run();
    int CountOfTrack = 1;
};

}  // namespace game
