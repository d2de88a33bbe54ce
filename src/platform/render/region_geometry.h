// Triangles whose texture coordinates run over a region of a texture (a sprite's part of an atlas
// page, or a whole texture) and may repeat it: texture offsets, tiling and tiled sprites.
#pragma once

#include "platform/render/draw.h"

#include <span>

namespace zx {

/// Where region coordinates land: (0, 0) is the region's bottom left, (1, 1) its top right.
struct TextureRegion {
    const Texture* texture = nullptr;
    Vec2 uvMin{0.0f};  ///< Top left in the texture, 0..1 (as SpriteFrame).
    Vec2 uvMax{1.0f};

    static TextureRegion of(const SpriteFrame& frame) {
        return {frame.texture, frame.uvMin, frame.uvMax};
    }
    static TextureRegion whole(const Texture* texture) { return {texture, {0, 0}, {1, 1}}; }
    /// The texture coordinate of a point given in region coordinates within 0..1.
    Vec2 map(Vec2 regionUv) const {
        return {uvMin.x + regionUv.x * (uvMax.x - uvMin.x),
                uvMax.y - regionUv.y * (uvMax.y - uvMin.y)};
    }
};

/// Adds triangles whose vertex uvs are region coordinates. Coordinates outside 0..1 repeat the
/// region: such triangles are cut along the region's edges so that each piece samples inside it.
void addRegionTriangles(DrawList& list, const TextureRegion& region, BlendMode blend,
                        std::span<const Vertex> vertices, std::span<const uint32_t> indices);

}  // namespace zx
