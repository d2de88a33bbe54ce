// The base of UI elements that draw: a colour, a mesh in the element's own units, and whether the
// element stops pointers.
#pragma once

#include "platform/render/draw.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

#include <vector>

namespace zx {

class RectTransform;

/// Triangles of one UI element in its own units (relative to its pivot), with one texture.
struct UiMesh {
    const Texture* texture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    /// A quad from a rectangle and its texture region (uv y grows downwards, as in the atlas).
    void addQuad(const Rect& r, Vec2 uvMin, Vec2 uvMax, Color color);
    /// A convex polygon as a fan; uv comes from where each point stands in `uvRect`.
    void addFan(const std::vector<Vec2>& points, const Rect& uvRect, Vec2 uvMin, Vec2 uvMax,
                Color color);
    void clear();
};

class Graphic : public Component {
public:
    Color color;
    /// Multiplies the colour when drawing; buttons tint their image through it while pressed or
    /// disabled, so that colour tweens and tints never fight.
    Color tint;
    /// Drawing order within its canvas: higher draws over lower, equal depths keep the order of
    /// the hierarchy (the older widget kit orders its widgets this way).
    int depth = 0;
    /// Stops pointers that land on it (an image under a label, a full-screen blocker).
    bool raycastTarget = true;

    void fields(Fields& f) override;

    /// Fills the mesh; the UI system draws it on the element's canvas.
    virtual void populate(UiMesh& mesh) = 0;
    /// Whether a point in the element's own units hits it (its rectangle by default).
    virtual bool hits(Vec2 local) const;

    RectTransform& rectTransform() const;
};

}  // namespace zx
