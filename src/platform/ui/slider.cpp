/*
 * Keeps a value in step with a handle on a track. A pointer event becomes a share of the track in
 * along, pointedAt turns that into a value, and set limits it, redraws and tells listeners. Slider
 * and Scrollbar supply the limits, the drawing and the pointer rule, and span places their
 * rectangles through anchors.
 */
#include "platform/ui/slider.h"

#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace zx {

ZX_COMPONENT(Slider);
ZX_COMPONENT(Scrollbar);

void Track::fields(Fields& f) {
    Selectable::fields(f);
    f("direction", direction)("handleRect", handleRect)("value", value_)("onValueChanged",
                                                                         onValueChanged);
}

void Track::onEnable() {
    Selectable::onEnable();
    // Draws the current value without telling listeners.
    show();
}

void Track::setValue(float v) {
    set(v, true);
}

void Track::setValueQuietly(float v) {
    set(v, false);
}

void Track::set(float v, bool notify) {
    // Limited before comparing, so dragging on past the end raises no more events.
    v = allowed(v);
    const bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value, since a scroll bar's size may have changed.
    show();
    if (!changed || !notify) return;
    // A scene call may destroy this track, hence the test before valueChanged.
    Ref<Track> self(this);
    invokeAll(onValueChanged, v);
    if (self) valueChanged(v);
}

bool Track::vertical() const {
    return direction == SlideDirection::BottomToTop || direction == SlideDirection::TopToBottom;
}

bool Track::reversed() const {
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

float Track::along(const PointerEvent& e, const RectTransform& area) const {
    // Going back to the area's own units takes its rotation and scale out. On a rectangle from
    // -100 to 100, a local 50 gives 0.75, or 0.25 when reversed.
    const Vec2 local = area.toCanvas().inverse().apply(e.canvasPosition);
    const Rect r = area.rect();
    const int axis = vertical() ? 1 : 0;
    const float size = r.size()[axis];
    float t = size > 0 ? (local[axis] - r.min[axis]) / size : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return reversed() ? 1.0f - t : t;
}

void Track::span(RectTransform& r, float from, float to) const {
    const int axis = vertical() ? 1 : 0;
    // Mirrors the part and swaps its ends so that from stays the lower one: 0..0.3 becomes 0.7..1.
    if (reversed()) {
        std::swap(from, to);
        from = 1.0f - from;
        to = 1.0f - to;
    }
    Vec2 min = r.anchorMin, max = r.anchorMax;
    min[axis] = from;
    max[axis] = to;
    min[1 - axis] = 0.0f;
    max[1 - axis] = 1.0f;
    r.setAnchors(min, max);
    r.anchoredPosition = Vec2(0.0f);
    r.sizeDelta[axis] = 0.0f;
    // Comes last, to lay out from the anchors and offsets just written.
    r.sync();
}

void Track::onPointerDown(const PointerEvent& e) {
    Selectable::onPointerDown(e);
    if (isInteractable()) pointedAt(e);
}

void Track::onBeginDrag(const PointerEvent& e) {
    if (isInteractable()) pointedAt(e);
}

void Track::onDrag(const PointerEvent& e) {
    if (isInteractable()) pointedAt(e);
}

void Track::onEndDrag(const PointerEvent&) {}

// ---- Slider ----

void Slider::fields(Fields& f) {
    Track::fields(f);
    f("minValue", minValue)("maxValue", maxValue)("wholeNumbers", wholeNumbers)("fillRect",
                                                                                fillRect);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::setNormalizedValue(float t) {
    setValue(minValue + (maxValue - minValue) * t);
}

float Slider::allowed(float v) const {
    // std::clamp needs its limits in order, and minValue may be the larger: a range of 10 to 0 is
    // allowed, where 0.3 along means 7.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::nearbyint(v) : v;
}

void Slider::show() {
    const float t = std::clamp(normalizedValue(), 0.0f, 1.0f);
    if (RectTransform* fill = fillRect.get()) span(*fill, 0.0f, t);
    if (RectTransform* handle = handleRect.get()) span(*handle, t, t);
}

void Slider::pointedAt(const PointerEvent& e) {
    // The fill's parent is the travel if there is one, then the handle's parent, then the slider's
    // own rectangle.
    const RectTransform* area = fillRect ? fillRect->parentRect() : nullptr;
    if (!area && handleRect) area = handleRect->parentRect();
    if (!area) area = &object().getOrAdd<RectTransform>();
    if (area) setNormalizedValue(along(e, *area));
}

// ---- Scrollbar ----

void Scrollbar::fields(Fields& f) {
    Track::fields(f);
    f("size", size);
}

float Scrollbar::allowed(float v) const {
    return std::clamp(v, 0.0f, 1.0f);
}

void Scrollbar::show() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    const float s = std::clamp(size, 0.0f, 1.0f);
    // The handle's start travels only the part it leaves free: value 0.5 with size 0.2 covers
    // 0.4..0.6, and value 1 covers 0.8..1.
    const float from = value_ * (1.0f - s);
    span(*handle, from, from + s);
}

void Scrollbar::pointedAt(const PointerEvent& e) {
    const RectTransform* area = handleRect ? handleRect->parentRect() : nullptr;
    if (!area) return;
    const float s = std::clamp(size, 0.0f, 1.0f);
    const float t = along(e, *area);
    if (!e.dragging) {
        // Pressed on the handle: it follows from where it was taken; beside it: it jumps there.
        const float from = value_ * (1.0f - s);
        // With the handle at 0.4..0.6, a press at 0.45 keeps 0.05, and dragging to 0.65 gives 0.6
        // / 0.8 = 0.75. A press at 0.9 centres the handle there, giving value 1.
        grab_ = t >= from && t <= from + s ? t - from : s * 0.5f;
    }
    // A handle filling the track has nowhere to go, and the division below would be by zero.
    if (s >= 1.0f) return;
    setValue((t - grab_) / (1.0f - s));
}

}  // namespace zx
