// Decorative loops on screen objects: a clip replayed after random pauses, a random tilt now and
// then, and a clip kept running over a paused game.
#pragma once

#include "platform/anim/animation.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

#include <string>

namespace game {

/// Waits a random time, maybe tilts the object, plays its clip; again and again while active.
class AnimationDelayManager : public zx::Component {
public:
    zx::Ref<zx::Animation> animation;
    std::string animationName;
    bool useAnimation = false;
    float minimumDelay = 0;  ///< Seconds of game time.
    float maximumDelay = 1;
    bool useRotation = false;
    float minimumAngle = 1;  ///< Degrees.
    float maximumAngle = 1;
    zx::RoutineRef _cycle;

    void fields(zx::Fields& f) override {
        f("animation", animation)("animationName", animationName)("useAnimation", useAnimation)(
            "minimumDelay", minimumDelay)("maximumDelay", maximumDelay)("useRotation", useRotation)(
            "minimumAngle", minimumAngle)("maximumAngle", maximumAngle);
    }
    void onEnable() override { _cycle = start(cycle()); }
    void onDisable() override { _cycle.stop(); }

private:
    zx::Routine cycle();
};

/// Turns its object to a random angle after each random pause, while active.
class AnimationRotateManager : public zx::Component {
public:
    zx::Ref<zx::Animation> animation;
    float minimumDelay = 0;  ///< Seconds of game time.
    float maximumDelay = 1;
    float minimumAngle = 1;  ///< Degrees.
    float maximumAngle = 1;
    zx::RoutineRef _cycle;

    void fields(zx::Fields& f) override {
        f("animation", animation)("minimumDelay", minimumDelay)("maximumDelay", maximumDelay)(
            "minimumAngle", minimumAngle)("maximumAngle", maximumAngle);
    }
    void onEnable() override { _cycle = start(cycle()); }
    void onDisable() override { _cycle.stop(); }

private:
    zx::Routine cycle();
};

/// Plays a clip in real time, and plays it again whenever it has stopped, so that it runs while
/// the game is paused.
class AnimationOnPause : public zx::Component {
public:
    zx::Ref<zx::Animation> animation;
    std::string clipName;

    void fields(zx::Fields& f) override { f("animation", animation)("clipName", clipName); }
    void onEnable() override;
    void update() override;

private:
    void playIfStopped();
};

}  // namespace game
