// Tweens: a value eased from one end to another over time, on an owner object whose deactivation
// stops it. Position, scale, rotation, colour, alpha, fill, or any float through a setter.
//
//     tween::scaleTo(button, base * 0.92f, {.duration = 0.06f, .ease = Ease::OutQuad});
//     tween::alphaTo(group, 0.0f, {.duration = 0.3f, .onComplete = [this] { close(); }});
#pragma once

#include "platform/anim/easing.h"
#include "platform/scene/math.h"
#include "platform/scene/routine.h"

#include <functional>

namespace zx {

class Object;
class Graphic;
class Image;
class CanvasGroup;

enum class TweenTime { Game, Real };
enum class TweenLoop { Restart, PingPong };

struct TweenOptions {
    float duration = 0.25f;  ///< Seconds of one pass.
    float delay = 0.0f;      ///< Seconds before the first pass.
    Ease ease = Ease::OutQuad;
    /// Game time stops in a pause; real time goes on.
    TweenTime time = TweenTime::Game;
    /// Passes to run; 0 runs until stopped.
    int loops = 1;
    /// Ping-pong runs every second pass backwards.
    TweenLoop loop = TweenLoop::Restart;
    /// Runs once when the last pass ends (not when the tween is stopped).
    std::function<void()> onComplete = nullptr;
};

/// A running tween; stopping leaves the value where it is.
class Tween {
public:
    Tween() = default;
    explicit Tween(RoutineRef r) : routine_(std::move(r)) {}
    bool running() const { return routine_.running(); }
    void stop() { routine_.stop(); }
    /// A routine can co_await the tween's end.
    const RoutineRef& routine() const { return routine_; }

private:
    RoutineRef routine_;
};

namespace tween {

/// Eases a float from `from` to `to`, handing each value to `set`.
Tween value(Object& owner, float from, float to, std::function<void(float)> set,
            TweenOptions options);
Tween value(Object& owner, Vec2 from, Vec2 to, std::function<void(Vec2)> set, TweenOptions options);
Tween value(Object& owner, Color from, Color to, std::function<void(Color)> set,
            TweenOptions options);

/// Local position; a UI element's anchored position.
Tween moveTo(Object& o, Vec2 to, TweenOptions options);
Tween scaleTo(Object& o, Vec2 to, TweenOptions options);
/// Local rotation in degrees, the short way round or not: plain numbers, as given.
Tween rotateTo(Object& o, float degrees, TweenOptions options);
Tween alphaTo(Graphic& g, float to, TweenOptions options);
Tween alphaTo(CanvasGroup& g, float to, TweenOptions options);
Tween fillTo(Image& image, float to, TweenOptions options);

}  // namespace tween
}  // namespace zx
