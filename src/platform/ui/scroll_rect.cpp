/*
 * Slides a content rectangle behind a view rectangle, measured in canvas units. Drag events place
 * the content relative to where the drag began, while lateUpdate measures the finger's speed and,
 * once the drag ends, glides or springs with it. Both ask offset how far the content has left the
 * view. Scroll bars come in through setNormalizedPosition, and either way of moving ends by
 * refreshing the bars and then raising valueChanged.
 */
#include "platform/ui/scroll_rect.h"

#include "platform/input/input.h"
#include "platform/render/follow_camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace zx {

ZX_COMPONENT(ScrollRect);

namespace {

/// Beyond the edge a drag moves the content less and less: the rubber band.
float rubber(float overStretch, float viewSize) {
    // The result nears viewSize but never reaches it. In a view of 400, a pull of 200 shows as
    // about 86: (1 - 1 / 1.275) * 400. An empty view returns early, before the division.
    if (viewSize <= 0) return 0;
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

void ScrollRect::fields(Fields& f) {
    f("content", content)("viewport", viewport)("horizontal", horizontal)("vertical", vertical)(
        "movement", movement)("elasticity", elasticity)("inertia", inertia)(
        "decelerationRate", decelerationRate)("horizontalScrollbar", horizontalScrollbar)(
        "verticalScrollbar", verticalScrollbar);
}

void ScrollRect::onEnable() {
    auto listen = [this](Scrollbar* bar, bool isVertical, int& id) {
        if (!bar) return;
        // The id is kept because onDisable needs it to take this listener off the bar again.
        id = bar->valueChanged.add([this, isVertical](float v) { scrollbarMoved(isVertical, v); },
                                   this);
    };
    listen(horizontalScrollbar.get(), false, horizontalBarListener_);
    listen(verticalScrollbar.get(), true, verticalBarListener_);
    updateScrollbars();
}

void ScrollRect::onDisable() {
    if (Scrollbar* b = horizontalScrollbar.get()) b->valueChanged.remove(horizontalBarListener_);
    if (Scrollbar* b = verticalScrollbar.get()) b->valueChanged.remove(verticalBarListener_);
    // A drag cut short by disabling would otherwise leave lateUpdate in its dragging branch after
    // the next enable.
    dragging_ = false;
    velocity_ = Vec2(0.0f);
}

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return &object().getOrAdd<RectTransform>();
}

Vec2 ScrollRect::offset(Vec2 delta) const {
    const RectTransform* v = view();
    const RectTransform* c = content.get();
    if (!v || !c) return Vec2(0.0f);
    const Rect viewRect = v->canvasRect();
    Rect contentRect = c->canvasRect();
    contentRect.min += delta;
    contentRect.max += delta;
    Vec2 out(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // An axis that does not scroll reports 0, so it neither springs nor clamps.
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float min = contentRect.min[axis], max = contentRect.max[axis];
        // Content smaller than the view rests where its pivot puts it.
        const float excess = viewRect.size()[axis] - (max - min);
        // Widens the range to exactly the view's size, split by the pivot. Content of 100 in a
        // view of 0..400 with pivot 1 gets all 300 below it, so it rests at 300..400, against the
        // top.
        if (excess > 0) {
            min -= excess * c->pivot[axis];
            max += excess * (1.0f - c->pivot[axis]);
        }
        // With a view of 0..400, content at 50..650 gives -50 and content at -300..300 gives 100.
        if (min > viewRect.min[axis])
            out[axis] = viewRect.min[axis] - min;
        else if (max < viewRect.max[axis])
            out[axis] = viewRect.max[axis] - max;
    }
    return out;
}

void ScrollRect::moveContent(Vec2 canvasDelta) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) canvasDelta.x = 0;
    if (!vertical) canvasDelta.y = 0;
    // No movement means no event, so listeners hear only of real moves from here.
    if (canvasDelta == Vec2(0.0f)) return;
    c->setCanvasPosition(c->canvasPosition() + canvasDelta);
    updateScrollbars();
    valueChanged(normalizedPosition());
}

void ScrollRect::onPointerDown(const PointerEvent& e) {
    // A finger on a gliding list stops it.
    velocity_ = Vec2(0.0f);
    e.unheard = true;  // presses still reach the buttons of the list
}

void ScrollRect::onBeginDrag(const PointerEvent& e) {
    if (!content) return;
    dragging_ = true;
    velocity_ = Vec2(0.0f);
    pointerStart_ = e.canvasPosition;
    contentStart_ = content->canvasPosition();
    lastPosition_ = contentStart_;
}

void ScrollRect::onDrag(const PointerEvent& e) {
    if (!dragging_ || !content) return;
    // Measured from the start of the drag, not from the last event, so the rubber band's
    // shortening does not add up over many events.
    Vec2 target = contentStart_ + (e.canvasPosition - pointerStart_);
    if (!horizontal) target.x = content->canvasPosition().x;
    if (!vertical) target.y = content->canvasPosition().y;
    const Vec2 current = content->canvasPosition();
    Vec2 delta = target - current;
    const Vec2 over = offset(delta);
    if (movement == Movement::Elastic) {
        const Vec2 viewSize = view()->canvasRect().size();
        // Adding over alone would put the content at the edge; taking the rubber part away again
        // leaves it that far outside. Pulled 200 past the edge of a 400 view, over is -200 and the
        // content stops about 86 out.
        for (int axis = 0; axis < 2; ++axis)
            if (over[axis] != 0) delta[axis] += over[axis] - rubber(over[axis], viewSize[axis]);
    } else if (movement == Movement::Clamped) {
        delta += over;
    }
    moveContent(delta);
}

void ScrollRect::onEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollRect::lateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    // Real time: lists glide the same in a paused race.
    const float dt = engine().time().unscaledDeltaTime();
    const Vec2 position = c->canvasPosition();
    if (dragging_) {
        if (inertia) {
            // Blends towards the latest speed so that one uneven frame does not decide the glide.
            // A 0.02 s frame counts for a fifth; from 0.1 s on the new speed replaces the old.
            const Vec2 now = (position - lastPosition_) / dt;
            velocity_ = velocity_ + (now - velocity_) * std::min(1.0f, dt * 10.0f);
        }
        lastPosition_ = position;
        return;
    }
    const Vec2 over = offset(Vec2(0.0f));
    // Content at rest inside the view ends here, without moving or raising events.
    if (over == Vec2(0.0f) && velocity_ == Vec2(0.0f)) return;
    Vec2 delta(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // The spring owns an axis that is outside. It keeps its own speed between frames, and the
        // glide speed is dropped so that the content does not drift on after reaching the edge.
        if (movement == Movement::Elastic && over[axis] != 0) {
            float speed = springSpeed_[axis];
            const float at =
                smoothDamp(position[axis], position[axis] + over[axis], speed, elasticity, dt);
            springSpeed_[axis] = speed;
            delta[axis] = at - position[axis];
            velocity_[axis] = 0;
            continue;
        }
        springSpeed_[axis] = 0;
        if (inertia) {
            // The power of dt makes the slowdown independent of the frame rate: at 0.135, a speed
            // of 1000 is about 135 after one second, however many frames that took.
            velocity_[axis] *= std::pow(decelerationRate, dt);
            // Decay alone only nears zero; this cut lets the glide end and the early return above
            // take over.
            if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0;
            delta[axis] = velocity_[axis] * dt;
        } else {
            velocity_[axis] = 0;
        }
    }
    // Measured with the planned step included, so a fast glide stops at the edge in the same frame
    // instead of passing it.
    if (movement == Movement::Clamped) delta += offset(delta);
    moveContent(delta);
    lastPosition_ = c->canvasPosition();
}

Vec2 ScrollRect::normalizedPosition() const {
    const RectTransform* v = view();
    const RectTransform* c = content.get();
    if (!v || !c) return Vec2(0.0f);
    const Rect viewRect = v->canvasRect();
    const Rect contentRect = c->canvasRect();
    Vec2 out(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // The distance the content can travel. A view of 0..400 over content at -150..850 has room
        // 600 and gives 150 / 600 = 0.25. Content that fits has no room to divide by and reads as
        // 0 or 1. Content pulled past an edge reads outside 0..1.
        const float room = contentRect.size()[axis] - viewRect.size()[axis];
        out[axis] = room <= 0 ? (viewRect.min[axis] > contentRect.min[axis] ? 1.0f : 0.0f)
                              : (viewRect.min[axis] - contentRect.min[axis]) / room;
    }
    return out;
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
    const RectTransform* v = view();
    RectTransform* c = content.get();
    if (!v || !c) return;
    const Rect viewRect = v->canvasRect();
    const Rect contentRect = c->canvasRect();
    Vec2 delta(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float room = contentRect.size()[axis] - viewRect.size()[axis];
        // The reverse of normalizedPosition: 0.25 with room 600 puts the content's lower edge 150
        // below the view's. p is not clamped, and both axes are set whatever horizontal and
        // vertical say.
        const float wantedMin = viewRect.min[axis] - p[axis] * room;
        delta[axis] = wantedMin - contentRect.min[axis];
    }
    // A glide still running would carry the content away from the requested place.
    velocity_ = Vec2(0.0f);
    c->setCanvasPosition(c->canvasPosition() + delta);
    updateScrollbars();
    valueChanged(normalizedPosition());
}

void ScrollRect::setVerticalNormalizedPosition(float y) {
    setNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::setHorizontalNormalizedPosition(float x) {
    setNormalizedPosition({x, normalizedPosition().y});
}

void ScrollRect::updateScrollbars() {
    const RectTransform* v = view();
    const RectTransform* c = content.get();
    if (!v || !c || updatingBars_) return;
    updatingBars_ = true;
    const Vec2 pos = normalizedPosition();
    // The visible part of the content, 400 of 1000 being 0.4; the lower limit keeps empty content
    // from dividing by zero.
    const Vec2 share = v->canvasRect().size() / glm::max(c->canvasRect().size(), Vec2(1e-3f));
    if (Scrollbar* b = horizontalScrollbar.get()) {
        // Size goes first, because setValueQuietly redraws the handle and reads it.
        b->size = std::clamp(share.x, 0.0f, 1.0f);
        b->setValueQuietly(std::clamp(pos.x, 0.0f, 1.0f));
    }
    if (Scrollbar* b = verticalScrollbar.get()) {
        b->size = std::clamp(share.y, 0.0f, 1.0f);
        b->setValueQuietly(std::clamp(pos.y, 0.0f, 1.0f));
    }
    updatingBars_ = false;
}

void ScrollRect::scrollbarMoved(bool verticalBar, float value) {
    // Moving the content writes the value back to the bars quietly, so a bar's change does not
    // come round again.
    if (updatingBars_) return;
    if (verticalBar)
        setVerticalNormalizedPosition(value);
    else
        setHorizontalNormalizedPosition(value);
}

}  // namespace zx
