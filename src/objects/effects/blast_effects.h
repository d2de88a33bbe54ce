// The looks of bomb blasts: each starts when its pooled effect is switched on and, but for the ray
// blast, switches its effect off when it has played, which hands the copy back to the pool.
#pragma once

#include "platform/anim/animation.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

#include <vector>

namespace game {

/// A blast of rays ("an_boom", "an_boom_2", "an_boom_3") with ground flashes, particles and
/// crooked particles looping under it while it burns.
class AnimBombLuch : public zx::Component {
public:
    zx::Ref<zx::Animation> Luch;
    std::vector<zx::Ref<zx::Animation>> floor, particls, crookedPartic;
    float timeLife = 1;  ///< Seconds of the middle stage.
    float TimeFloor = 0.1f, size = 1, SpeedFloor = 1;
    float TimeParticls = 0.1f, sizePar = 1, SpeedPart = 1, coof = 1;
    float TimeCParticls = 0.1f, sizeCPar = 1, SpeedCPart = 1, coofC = 1;

    void fields(zx::Fields& f) override;
    void onEnable() override;

private:
    zx::Routine stages();
    zx::Routine floorLoop();
    zx::Routine particleLoop(std::vector<zx::Ref<zx::Animation>>* list, float spread, float scale,
                             std::string clip, float speed, float wait);
    zx::RoutineRef floorRun_, particleRun_, crookedRun_;
};

/// The plain blast: a ring, rays, smoke and three batches of sparks.
class BombAnimOne : public zx::Component {
public:
    zx::Ref<zx::Object> main;  ///< Scaled at the start and switched off at the end.
    zx::Ref<zx::Animation> Boom;
    std::vector<zx::Ref<zx::Animation>> animations;  ///< The sparks, at least 15.
    std::vector<zx::Ref<zx::Animation>> animations2, Smoke;
    float MinScaleISC = 1, MaxScaleISC = 1, MinScaleLuch = 1, MaxScaleLuch = 1;
    float MinScalePref = 1, MaxScalePref = 1, MinScaleS = 1, MaxScaleS = 1;
    float speedIscr = 1, speedLuch = 1, speedKola = 1, speedSmoke = 1;
    float TimeZaderjka = 0.05f;  ///< Seconds between the spark batches.

    void fields(zx::Fields& f) override;
    void onEnable() override;

private:
    zx::Routine run();
    void spark(zx::Animation& a);
};

/// The shock blast: one flash, bubbles and lightnings one a frame, gone after two seconds.
class ElectroBomb : public zx::Component {
public:
    zx::Ref<zx::Animation> boom;
    std::vector<zx::Ref<zx::Animation>> bubbles, Light;
    float SizeB = 1, SizeL = 1;

    void fields(zx::Fields& f) override;
    void onEnable() override;

private:
    zx::Routine each(bool lights);
    zx::Routine life();
};

/// A fire burst in three stages, each shown alone: flaring, burning, dying down.
class FireBombParticls : public zx::Component {
public:
    zx::Ref<zx::Animation> Start, Play, Stop;
    zx::Ref<zx::Object> Pref;
    float MinS = 1, MaxS = 1;

    void fields(zx::Fields& f) override;
    void onEnable() override;

private:
    zx::Routine run();
};

/// Switches its effect off once its clip has played.
class InfinityBoomLogic : public zx::Component {
public:
    zx::Ref<zx::Animation> Anim;

    void fields(zx::Fields& f) override;
    void onEnable() override;

private:
    zx::Routine watch();
};

}  // namespace game
