/*
 * Runs value changes over time as routines tied to an owner object. The property functions read
 * the current value as the start and go through drive(), which guards the target with a Ref, to an
 * overload of value(). That turns a share t into a value, and startOn() starts run(), the
 * coroutine that waits for frames and eases t. The start is read at the call, not after the delay.
 */
#include "platform/anim/tween.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>

namespace zx {

namespace {

/// Drives `apply` with the eased progress 0..1 of each pass.
Routine run(std::function<void(float)> apply, TweenOptions o) {
    Time& time = engine().time();
    auto step = [&time, &o] {
        return o.time == TweenTime::Real ? time.unscaledDeltaTime() : time.deltaTime();
    };
    if (o.delay > 0) {
        if (o.time == TweenTime::Real)
            co_await realSeconds(o.delay);
        else
            co_await seconds(o.delay);
    }
    // Zero or negative loops runs without end, so onComplete is not reached.
    for (int pass = 0; o.loops <= 0 || pass < o.loops; ++pass) {
        // Odd passes run backwards, so a ping-pong of 2 loops finishes at its start value.
        const bool backwards = o.loop == TweenLoop::PingPong && pass % 2 == 1;
        // The share is reversed before easing, so a backward pass retraces the forward path.
        auto at = [&](float t) { apply(ease(o.ease, backwards ? 1.0f - t : t)); };
        float elapsed = 0.0f;
        // The start value is written before the first wait; during a delay the target is left
        // alone.
        at(0.0f);
        // With duration 0.25 and frames of 0.1, the shares are 0.4, 0.8 and 1 (1.2 capped); the
        // excess is not carried into the next pass. A duration of 0 skips the loop and its
        // division.
        while (elapsed < o.duration) {
            co_await nextFrame();
            elapsed += step();
            at(std::min(1.0f, elapsed / o.duration));
        }
        at(1.0f);
    }
    if (o.onComplete) o.onComplete();
}

Tween startOn(Object& owner, std::function<void(float)> apply, TweenOptions options) {
    // An inactive owner gets an empty Tween: no value is written and onComplete does not run.
    if (!owner.activeInHierarchy()) return {};
    return Tween(
        engine().routines().start(run(std::move(apply), std::move(options)), owner, nullptr));
}

}  // namespace

namespace tween {

Tween value(Object& owner, float from, float to, std::function<void(float)> set,
            TweenOptions options) {
    return startOn(
        owner, [from, to, set = std::move(set)](float t) { set(from + (to - from) * t); },
        std::move(options));
}

Tween value(Object& owner, Vec2 from, Vec2 to, std::function<void(Vec2)> set,
            TweenOptions options) {
    return startOn(
        owner, [from, to, set = std::move(set)](float t) { set(from + (to - from) * t); },
        std::move(options));
}

Tween value(Object& owner, Color from, Color to, std::function<void(Color)> set,
            TweenOptions options) {
    // Unclamped, so that overshooting curves overshoot colours too, within 0..1 in the end.
    return startOn(
        owner,
        [from, to, set = std::move(set)](float t) {
            Color c{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                    from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
            // Each channel is clamped after the blend: 0.5 to 1 at t = 1.1 gives 1.05, handed on
            // as 1.
            c = {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                 std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f)};
            set(c);
        },
        std::move(options));
}

/// Tweens a property of an object or component, through a handle, so that a target destroyed
/// while the tween runs is left alone.
template <class Target, class V, class Write>
Tween drive(Target& target, V from, V to, Write write, TweenOptions options) {
    Object* owner;
    if constexpr (std::is_base_of_v<Object, Target>)
        owner = &target;
    else
        owner = &target.object();
    Ref<Target> ref(&target);
    return value(*owner, from, to, std::function<void(V)>([ref, write](V v) {
        if (ref) write(*ref, v);
    }),
                 std::move(options));
}

Tween moveTo(Object& o, Vec2 to, TweenOptions options) {
    // A UI element is moved by anchoredPosition, with sync() called before the start is read and
    // after each write; keep that order when changing either part.
    if (RectTransform* rt = o.get<RectTransform>()) {
        rt->sync();
        return drive(
            *rt, rt->anchoredPosition, to,
            [](RectTransform& r, Vec2 p) {
                r.anchoredPosition = p;
                r.sync();
            },
            std::move(options));
    }
    return drive(
        o, o.localPosition(), to, [](Object& t, Vec2 p) { t.setLocalPosition(p); },
        std::move(options));
}

Tween scaleTo(Object& o, Vec2 to, TweenOptions options) {
    return drive(
        o, o.localScale(), to, [](Object& t, Vec2 s) { t.setLocalScale(s); }, std::move(options));
}

// From 350 to 10 this turns back through 340 degrees, not forward through 20.
Tween rotateTo(Object& o, float degrees, TweenOptions options) {
    return drive(
        o, o.localRotation(), degrees, [](Object& t, float a) { t.setLocalRotation(a); },
        std::move(options));
}

// Back and elastic curves leave 0..1, hence the clamp. Only alpha is written, so other changes to
// the colour during the tween are kept.
Tween alphaTo(Graphic& g, float to, TweenOptions options) {
    return drive(
        g, g.color.a, to, [](Graphic& t, float a) { t.color.a = std::clamp(a, 0.0f, 1.0f); },
        std::move(options));
}

Tween alphaTo(CanvasGroup& g, float to, TweenOptions options) {
    return drive(
        g, g.alpha, to, [](CanvasGroup& t, float a) { t.alpha = std::clamp(a, 0.0f, 1.0f); },
        std::move(options));
}

Tween fillTo(Image& image, float to, TweenOptions options) {
    return drive(
        image, image.fillAmount, to,
        [](Image& t, float f) { t.fillAmount = std::clamp(f, 0.0f, 1.0f); }, std::move(options));
}

}  // namespace tween
}  // namespace zx
