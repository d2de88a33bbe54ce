/*
 * Drives two tweened effects in real time: an element that slides and fades in on enabling, and a
 * label whose number runs to a new value. Both keep their end state apart from what is on screen,
 * so an interrupted motion can be settled or restarted from a known point.
 */
#include "platform/ui/motion.h"

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <charconv>
#include <cmath>

namespace zx {

ZX_COMPONENT(SlideIn);
ZX_COMPONENT(CountUp);

void SlideIn::fields(Fields& f) {
    f("from", from)("duration", duration)("delay", delay);
}

void SlideIn::onEnable() {
    RectTransform& rt = object().getOrAdd<RectTransform>();
    // Takes up a position set directly on the object before it is read as the resting place.
    rt.sync();
    // Recorded on the first showing only; later showings return to the same place.
    if (!resting_) rest_ = rt.anchoredPosition;
    resting_ = true;
    rt.anchoredPosition = rest_ + from;
    rt.sync();
    // Real time: windows open the same over a paused race.
    move_ = tween::moveTo(
        object(), rest_,
        {.duration = duration, .delay = delay, .ease = Ease::OutBack, .time = TweenTime::Real});
    CanvasGroup& group = object().getOrAdd<CanvasGroup>();
    group.alpha = 0.0f;
    // The fade ends before the slide: 0.21 s of the default 0.35 s.
    fade_ = tween::alphaTo(group, 1.0f,
                           {.duration = duration * 0.6f,
                            .delay = delay,
                            .ease = Ease::OutQuad,
                            .time = TweenTime::Real});
}

void SlideIn::onDisable() {
    // Closed halfway: it opens from the start again next time, and rests where it belongs.
    if (RectTransform* rt = object().get<RectTransform>()) {
        rt->anchoredPosition = rest_;
        rt->sync();
    }
    if (CanvasGroup* group = object().get<CanvasGroup>()) group->alpha = 1.0f;
}

void CountUp::fields(Fields& f) {
    f("duration", duration)("prefix", prefix);
}

// Reads the label only if all of it after the prefix is a whole number: "x12" with prefix "x"
// gives 12, while "12/20" is ignored. A count already started by setValue is left alone.
void CountUp::onStart() {
    const Text* t = object().get<Text>();
    if (!t || count_.running() || !t->text.starts_with(prefix)) return;
    const std::string_view digits = std::string_view(t->text).substr(prefix.size());
    long long v = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (error == std::errc{} && end == digits.data() + digits.size()) shown_ = target_ = v;
}

void CountUp::setValue(long long value) {
    target_ = value;
    // The old count must stop first, or both would write the label. The new one starts from the
    // number on show, even halfway through.
    count_.stop();
    if (!object().activeInHierarchy() || value == shown_) {
        show(value);
        return;
    }
    const double start = double(shown_);
    // The reference turns null if the component is destroyed while the tween still runs.
    Ref<CountUp> self(this);
    count_ =
        tween::value(object(), 0.0f, 1.0f,
                     [self, start, value](float t) {
                         if (self)
                             self->show(std::llround(start + (double(value) - start) * double(t)));
                     },
                     {.duration = duration, .ease = Ease::OutCubic, .time = TweenTime::Real});
}

void CountUp::show(long long v) {
    shown_ = v;
    if (Text* t = object().get<Text>()) t->text = prefix + std::to_string(v);
}

}  // namespace zx
