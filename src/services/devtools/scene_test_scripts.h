// Small components the developers put in test scenes: a caption drawn over the screen, a spring
// to hang things from, buttons that spawn and kill enemies, a spinner, a keyboard drive of a
// body, and a camera that follows an object along x.
#pragma once

#include "core/loading/preloader_canvas.h"
#include "platform/physics/body.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"

namespace game {

/// Draws a "Click Here" text block at the top middle of the screen.
class DemoScript : public zx::Component {
public:
    void onEnable() override;
    void onDisable() override;

private:
    int pass_ = 0;
};

/// Makes an object "Hub" held by a spring of length 5 when the scene starts.
class ccc : public zx::Component {
public:
    void onStart() override;
};

/// Keeps the loading overlay of a test scene at hand.
class SpawnPreloader : public zx::Component {
public:
    zx::Ref<PreloaderCanvas> preloaderCanvas;
    void fields(zx::Fields& f) override { f("preloaderCanvas", preloaderCanvas); }
};

/// Test-scene buttons for the race controller: "SpawnEnemy" and "KillEnemy".
class TempScript : public zx::Component {
public:
    void handlers(zx::Handlers& h) override;
    void SpawnEnemy();
    void KillEnemy();
};

/// Turns its object about z by `rotationSpeed` x 0.02 degrees a frame.
class PivotRotation : public zx::Component {
public:
    float rotationSpeed = 1;
    void fields(zx::Fields& f) override { f("rotationSpeed", rotationSpeed); }
    void update() override;
};

/// Drives a body from the keyboard: up or down brakes harder each frame, left and right spin it,
/// and U raises the spin.
class push : public zx::Component {
public:
    /// Its own object's body unless another is given.
    zx::Ref<zx::Body> body;
    float power_break = 0;
    float krut_moment = 20;
    void fields(zx::Fields& f) override {
        f("body", body)("power_break", power_break)("krut_moment", krut_moment);
    }
    void awake() override;
    void update() override;
};

/// Moves the main camera along x as far as its own object moved since the last frame.
class run_camera : public zx::Component {
public:
    void onStart() override;
    void update() override;

private:
    float lastX_ = 0;
};

/// A bomb animation's holder in a test scene; it does nothing of its own.
class AnimBomb1 : public zx::Component {};

}  // namespace game
