// A ribbon along a polyline: widths and colours per point, mitred joins, texture along its length.
// Lines and trails draw through it.
#pragma once

#include "platform/render/region_geometry.h"

#include <span>

namespace zx {

struct StripPoint {
    Vec2 position{0.0f};
    float width = 0.1f;
    Color color;
    float u = 0.0f;  ///< Texture coordinate along the ribbon, in region widths.
};

/// Adds the ribbon. For a loop the last point repeats the first (with the u it has after going
/// round), and the joins there are mitred like any other. Coincident neighbours are skipped.
void addStrip(DrawList& list, const TextureRegion& region, BlendMode blend,
              std::span<const StripPoint> points, bool loop);

}  // namespace zx
