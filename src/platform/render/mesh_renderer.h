// Draws a mesh made at run time (water columns, cut ground, custom shapes): vertices, texture
// coordinates, colours and triangles in the object's space, with a sprite or texture.
#pragma once

#include "platform/render/picture.h"

#include <vector>

namespace zx {

class MeshRenderer : public Renderer {
public:
    std::vector<Vec2> vertices;  ///< Local units.
    std::vector<Vec2>
        uvs;  ///< Per vertex, region coordinates (0..1 across the picture; beyond it repeats).
    std::vector<Color> colors;   ///< Per vertex; empty is white.
    std::vector<int> triangles;  ///< Three vertex indices each.
    PictureSource picture;
    Color color;  ///< Tints every vertex.
    BlendMode blend = BlendMode::Alpha;
    Vec2 textureOffset{0.0f};  ///< Added to every uv after the scale.
    Vec2 textureScale{1.0f};

    void fields(Fields& f) override;

    /// Replaces the whole mesh.
    void setMesh(std::vector<Vec2> positions, std::vector<Vec2> coordinates,
                 std::vector<int> triangleIndices, std::vector<Color> vertexColors = {});

    Rect bounds() const override;
    void draw(DrawList& list) const override;

private:
    mutable bool reportedBroken_ = false;
};

}  // namespace zx
