// Draws a polyline as a ribbon: width over its length, a colour gradient from end to end, in world
// or local space, open or closed, plain or with a picture stretched or tiled along it.
#pragma once

#include "platform/render/picture.h"

#include <vector>

namespace zx {

enum class LineTextureMode { Stretch, Tile };

class LineRenderer : public Renderer {
public:
    std::vector<Vec2> points;
    bool useWorldSpace = true;  ///< Points are world positions; else they move with the object.
    bool loop = false;          ///< Joins the last point to the first.
    float startWidth = 0.1f;    ///< World units at the first point.
    float endWidth = 0.1f;
    /// Keys (t, factor) with t from 0 at the start to 1 at the end of the length; the width
    /// between start and end is multiplied by the curve between keys. Empty: factor 1.
    std::vector<Vec2> widthCurve;
    Color startColor;
    Color endColor;
    PictureSource picture;
    LineTextureMode textureMode = LineTextureMode::Stretch;  ///< Tile: one picture per width.
    Vec2 textureOffset{0.0f};
    Vec2 textureScale{1.0f};
    BlendMode blend = BlendMode::Alpha;

    void fields(Fields& f) override;

    int positionCount() const { return int(points.size()); }
    /// Sets a point, growing the list when needed.
    void setPosition(int index, Vec2 position);
    float length() const;
    float widthAt(float t) const;

    Rect bounds() const override;
    void draw(DrawList& list) const override;

private:
    std::vector<Vec2> worldPoints() const;
};

/// Piecewise linear value of keys (t, value) sorted by t; `fallback` without keys.
float curveAt(const std::vector<Vec2>& keys, float t, float fallback = 1.0f);

}  // namespace zx
