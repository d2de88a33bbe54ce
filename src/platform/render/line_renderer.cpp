/*
 * Turns a list of points into a coloured, textured strip. Measuring, bounds and drawing all start
 * from worldPoints(), which applies the object's transform and closes a loop, so they agree on the
 * same line. draw() then finds how far along the line each point lies, and that fraction of the
 * whole length selects its width, colour and texture coordinate for addStrip().
 */
#include "platform/render/line_renderer.h"

#include "platform/render/strip_geometry.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

#include <algorithm>

ZX_ENUM_NAMES(zx::LineTextureMode, {"Stretch", 0}, {"Tile", 1});

namespace zx {

ZX_COMPONENT(LineRenderer);

float curveAt(const std::vector<Vec2>& keys, float t, float fallback) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].x) {
            const float span = keys[i].x - keys[i - 1].x;
            const float k = span > 0 ? (t - keys[i - 1].x) / span : 1.0f;
            return keys[i - 1].y + (keys[i].y - keys[i - 1].y) * k;
        }
    return keys.back().y;
}

void LineRenderer::fields(Fields& f) {
    Renderer::fields(f);
    f("points", points)("useWorldSpace", useWorldSpace)("loop", loop)("startWidth", startWidth)(
        "endWidth", endWidth)("widthCurve", widthCurve)("startColor", startColor)(
        "endColor", endColor)("sprite", picture.sprite)("texture", picture.texture)(
        "textureMode", textureMode)("textureOffset", textureOffset)("textureScale", textureScale)(
        "blend", blend);
}

void LineRenderer::setPosition(int index, Vec2 position) {
    if (index < 0) return;
    // New slots are all filled with the given position: setting index 4 of a two-point line puts
    // points 2, 3 and 4 there.
    if (size_t(index) >= points.size()) points.resize(size_t(index) + 1, position);
    points[size_t(index)] = position;
}

std::vector<Vec2> LineRenderer::worldPoints() const {
    std::vector<Vec2> out = points;
    if (!useWorldSpace)
        for (auto& p : out) p = object().toWorld(p);
    // Repeating the first point makes the closing segment count in length(), bounds() and draw().
    // Two points are left open, as closing them would only retrace the line.
    if (loop && out.size() > 2) out.push_back(out.front());
    return out;
}

float LineRenderer::length() const {
    const auto pts = worldPoints();
    float total = 0;
    for (size_t i = 1; i < pts.size(); ++i) total += glm::distance(pts[i - 1], pts[i]);
    return total;
}

float LineRenderer::widthAt(float t) const {
    return (startWidth + (endWidth - startWidth) * t) * curveAt(widthCurve, t);
}

Rect LineRenderer::bounds() const {
    const auto pts = worldPoints();
    if (pts.empty()) return {object().position(), object().position()};
    Rect r{pts[0], pts[0]};
    for (Vec2 p : pts) {
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    // Interpolation never rises above the highest key, so that key bounds the curve. Widths 0.1
    // and 0.3 with a peak factor of 2 give a pad of 0.6.
    float factor = widthCurve.empty() ? 1.0f : 0.0f;
    for (Vec2 key : widthCurve) factor = std::max(factor, key.y);
    // A mitre reaches at most one whole width from its point.
    const float pad = std::max({startWidth, endWidth, 0.0f}) * factor;
    r.min -= Vec2(pad);
    r.max += Vec2(pad);
    return r;
}

void LineRenderer::draw(DrawList& list) const {
    const auto pts = worldPoints();
    if (pts.size() < 2) return;
    std::vector<float> along(pts.size(), 0.0f);
    for (size_t i = 1; i < pts.size(); ++i)
        along[i] = along[i - 1] + glm::distance(pts[i - 1], pts[i]);
    const float total = along.back();
    std::vector<StripPoint> strip(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        const float t = total > 0 ? along[i] / total : 0.0f;
        const float width = widthAt(t);
        float u = t;
        if (textureMode == LineTextureMode::Tile)
            u = along[i] / std::max(1e-4f, (startWidth + endWidth) * 0.5f);
        strip[i] = {pts[i], width, lerp(startColor, endColor, t),
                    u * textureScale.x + textureOffset.x};
    }
    addStrip(list, picture.resolve(object()), blend, strip, loop);
}

}  // namespace zx
