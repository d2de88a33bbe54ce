/*
 * Moves one property of an object between two stored values. play() starts a linear 0..1 tween
 * whose setter applies the direction and the easing, then calls the virtual apply(); each subclass
 * blends its from and to with at() and writes the result to its target.
 */
#include "platform/anim/tween_components.h"

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>

namespace zx {

ZX_COMPONENT(AlphaTween);
ZX_COMPONENT(ScaleTween);
ZX_COMPONENT(PositionTween);
ZX_COMPONENT(ColorTween);
ZX_COMPONENT(RotationTween);

void PropertyTween::fields(Fields& f) {
    f("duration", duration)("delay", delay)("ease", ease)("style", style)("realTime", realTime)(
        "playOnEnable", playOnEnable);
}

void PropertyTween::onEnable() {
    if (playOnEnable) play(true);
}

void PropertyTween::play(bool forwards) {
    // Stopping the old tween first keeps two from writing the property at once.
    tween_.stop();
    Ref<PropertyTween> self(this);
    TweenOptions o{.duration = duration,
                   .delay = delay,
                   .ease = Ease::Linear,
                   .time = realTime ? TweenTime::Real : TweenTime::Game,
                   .loops = style == Style::Once ? 1 : 0,
                   .loop = style == Style::PingPong ? TweenLoop::PingPong : TweenLoop::Restart};
    // Loop and PingPong run until stopped, so finished is raised only for Once, and not after
    // stop() or jump().
    if (style == Style::Once)
        o.onComplete = [self] {
            if (self) self->finished();
        };
    // The curve is applied here, so that a backwards play retraces the same path.
    const Ease curve = ease;
    // With InQuad, t = 0.25 forwards and t = 0.75 backwards both give 0.0625.
    tween_ = tween::value(
        object(), 0.0f, 1.0f,
        [self, forwards, curve](float t) {
            if (self) self->apply(zx::ease(curve, forwards ? t : 1.0f - t));
        },
        std::move(o));
}

void PropertyTween::jump(bool toEnd) {
    tween_.stop();
    apply(toEnd ? 1.0f : 0.0f);
}

void AlphaTween::apply(float t) {
    // Back and elastic curves push at(t) beyond from and to, hence the clamp.
    const float a = std::clamp(at(t), 0.0f, 1.0f);
    if (CanvasGroup* g = object().get<CanvasGroup>())
        g->alpha = a;
    else if (Graphic* gr = object().get<Graphic>())
        gr->color.a = a;
}

void ScaleTween::apply(float t) {
    object().setLocalScale(at(t));
}

void PositionTween::apply(float t) {
    const Vec2 p = at(t);
    if (RectTransform* rt = object().get<RectTransform>()) {
        rt->anchoredPosition = p;
        rt->sync();
    } else {
        object().setLocalPosition(p);
    }
}

void ColorTween::apply(float t) {
    if (Graphic* g = object().get<Graphic>()) g->color = at(t);
}

void RotationTween::apply(float t) {
    object().setLocalRotation(at(t));
}

}  // namespace zx
