/*
 * Builds the triangles that UI elements draw and supplies the default hit test against the
 * element's rectangle. The mesh helpers append to what is already there, offsetting indices by the
 * current vertex count, so one mesh can hold many shapes.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/object.h"
#include "platform/ui/rect_transform.h"

namespace zx {

// Corners go bottom left, bottom right, top right, top left. Image::clipQuads relies on the first
// and third being the minimum and maximum corners.
void UiMesh::addQuad(const Rect& r, Vec2 uvMin, Vec2 uvMax, Color c) {
    const auto base = uint32_t(vertices.size());
    vertices.push_back({r.min, c, {uvMin.x, uvMax.y}});
    vertices.push_back({{r.max.x, r.min.y}, c, {uvMax.x, uvMax.y}});
    vertices.push_back({r.max, c, {uvMax.x, uvMin.y}});
    vertices.push_back({{r.min.x, r.max.y}, c, {uvMin.x, uvMin.y}});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
}

void UiMesh::addFan(const std::vector<Vec2>& points, const Rect& uvRect, Vec2 uvMin, Vec2 uvMax,
                    Color c) {
    if (points.size() < 3) return;
    const auto base = uint32_t(vertices.size());
    // The floor avoids dividing by zero for a flat rectangle.
    const Vec2 span = glm::max(uvRect.size(), Vec2(1e-6f));
    for (const Vec2& p : points) {
        // A point a quarter of the way up gets t.y = 0.25, which with v from 0 to 1 becomes 0.75.
        const Vec2 t = (p - uvRect.min) / span;
        vertices.push_back(
            {p, c, {uvMin.x + (uvMax.x - uvMin.x) * t.x, uvMax.y - (uvMax.y - uvMin.y) * t.y}});
    }
    for (uint32_t i = 1; i + 1 < points.size(); ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
}

void UiMesh::clear() {
    texture = nullptr;
    vertices.clear();
    indices.clear();
}

void Graphic::fields(Fields& f) {
    f("color", color)("raycastTarget", raycastTarget)("depth", depth);
}

bool Graphic::hits(Vec2 local) const {
    return rectTransform().rect().contains(local);
}

RectTransform& Graphic::rectTransform() const {
    // Made on first use, so that a scene may list the rectangle before or after the graphic.
    return object().getOrAdd<RectTransform>();
}

}  // namespace zx
