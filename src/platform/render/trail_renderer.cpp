/*
 * Records where an object has been and draws the recent path as a ribbon. lateUpdate() appends
 * points to a queue in order of birth, so expired ones are found at the front; draw() turns ages
 * into width, colour and texture coordinate and hands the points to addStrip(). Enabling empties
 * the queue, or a reused object would drag a ribbon from its old place.
 */
#include "platform/render/trail_renderer.h"

#include "platform/render/strip_geometry.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

#include <algorithm>
#include <vector>

namespace zx {

ZX_COMPONENT(TrailRenderer);

void TrailRenderer::fields(Fields& f) {
    Renderer::fields(f);
    f("time", time)("minVertexDistance", minVertexDistance)("startWidth", startWidth)(
        "endWidth", endWidth)("startColor", startColor)("endColor", endColor)("emitting", emitting)(
        "sprite", picture.sprite)("texture", picture.texture)("blend", blend);
}

void TrailRenderer::onEnable() {
    clear();
}

void TrailRenderer::clear() {
    points_.clear();
}

void TrailRenderer::lateUpdate() {
    const double now = engine().time().time();
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
    if (!emitting) return;
    const Vec2 here = object().position();
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

Rect TrailRenderer::bounds() const {
    Rect r{object().position(), object().position()};
    for (const auto& p : points_) {
        r.min = glm::min(r.min, p.position);
        r.max = glm::max(r.max, p.position);
    }
    // A full width is enough, since addStrip() lets a mitre reach at most two half widths from its
    // point.
    const float pad = std::max(startWidth, endWidth);
    return {r.min - Vec2(pad), r.max + Vec2(pad)};
}

void TrailRenderer::draw(DrawList& list) const {
    if (points_.empty() || time <= 0) return;
    const double now = engine().time().time();
    std::vector<StripPoint> strip;
    strip.reserve(points_.size() + 1);
    // Oldest first, then the object itself as the head, so the ribbon never lags behind it.
    auto add = [&](Vec2 position, double born) {
        // With time 0.5, a point born 0.125 seconds ago has age 0.25, so widths from 0.2 to 0 give
        // 0.15 and u is 0.75.
        const float age = std::clamp(float((now - born) / time), 0.0f, 1.0f);
        strip.push_back({position, startWidth + (endWidth - startWidth) * age,
                         lerp(startColor, endColor, age), 1.0f - age});
    };
    for (const auto& p : points_) add(p.position, p.born);
    if (emitting) add(object().position(), now);
    addStrip(list, picture.resolve(object()), blend, strip, false);
}

}  // namespace zx
