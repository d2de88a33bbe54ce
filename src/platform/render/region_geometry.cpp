/*
 * Sends triangles to a draw list after turning region coordinates into texture coordinates. Meshes
 * whose coordinates stay within one copy of the region go through in a single add, with their own
 * indices. Otherwise each triangle is clipped against unit cells in uv space, and each piece is
 * shifted back into 0..1 before mapping, so that neighbouring pictures of an atlas are not drawn
 * in.
 */
#include "platform/render/region_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zx {
namespace {

/// A triangle is never cut into more cells than this; beyond it the tiling is a content error
/// (a texture scale in the thousands) and the rest of the region is left undrawn.
constexpr int kMaxCellsPerTriangle = 4096;
// Slack for rounding: a u of 1.00005 still counts as inside and opens no sliver of a second cell.
constexpr float kEdge = 1e-4f;

Vertex mix(const Vertex& a, const Vertex& b, float t) {
    return {a.position + (b.position - a.position) * t, lerp(a.color, b.color, t),
            a.uv + (b.uv - a.uv) * t};
}

/// Keeps the part of a convex polygon where uv[axis] * sign >= limit * sign.
void clip(std::vector<Vertex>& poly, int axis, float limit, float sign) {
    std::vector<Vertex> out;
    out.reserve(poly.size() + 2);
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vertex& a = poly[i];
        const Vertex& b = poly[(i + 1) % poly.size()];
        const float da = (a.uv[axis] - limit) * sign;
        const float db = (b.uv[axis] - limit) * sign;
        if (da >= 0) out.push_back(a);
        // An edge that crosses the limit gets a new vertex there: distances 0.5 and -1.5 give t =
        // 0.25. The ends lie on different sides, so the divisor cannot be zero.
        if ((da >= 0) != (db >= 0)) out.push_back(mix(a, b, da / (da - db)));
    }
    poly.swap(out);
}

void addMapped(DrawList& list, const TextureRegion& region, BlendMode blend,
               std::vector<Vertex> poly, Vec2 cell) {
    if (poly.size() < 3) return;
    for (auto& v : poly) v.uv = region.map(glm::clamp(v.uv - cell, Vec2(0.0f), Vec2(1.0f)));
    std::vector<uint32_t> fan;
    for (uint32_t i = 1; i + 1 < poly.size(); ++i) fan.insert(fan.end(), {0, i, i + 1});
    list.add(region.texture, blend, poly, fan);
}

}  // namespace

void addRegionTriangles(DrawList& list, const TextureRegion& region, BlendMode blend,
                        std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    bool inside = true;
    for (const auto& v : vertices)
        if (v.uv.x < -kEdge || v.uv.x > 1 + kEdge || v.uv.y < -kEdge || v.uv.y > 1 + kEdge) {
            inside = false;
            break;
        }
    // Without a texture there is nothing to repeat, so cutting is skipped.
    if (inside || !region.texture) {
        std::vector<Vertex> mapped(vertices.begin(), vertices.end());
        for (auto& v : mapped) v.uv = region.map(glm::clamp(v.uv, Vec2(0.0f), Vec2(1.0f)));
        list.add(region.texture, blend, mapped, indices);
        return;
    }
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vertex tri[3] = {vertices[indices[t]], vertices[indices[t + 1]],
                               vertices[indices[t + 2]]};
        Vec2 lo = tri[0].uv, hi = tri[0].uv;
        for (const auto& v : tri) {
            lo = glm::min(lo, v.uv);
            hi = glm::max(hi, v.uv);
        }
        // A u from 0.25 to 2.5 gives cells 0, 1 and 2. A triangle whose u is constant, say 1,
        // gives x0 = x1 = 1, and the loop bounds below still visit that one cell.
        const int x0 = int(std::floor(lo.x + kEdge)), x1 = int(std::ceil(hi.x - kEdge));
        const int y0 = int(std::floor(lo.y + kEdge)), y1 = int(std::ceil(hi.y - kEdge));
        int cells = 0;
        for (int cy = y0; cy < std::max(y1, y0 + 1); ++cy) {
            for (int cx = x0; cx < std::max(x1, x0 + 1); ++cx) {
                // The count restarts for each triangle, but passing the limit ends the whole call,
                // later triangles included.
                if (++cells > kMaxCellsPerTriangle) return;
                std::vector<Vertex> poly(tri, tri + 3);
                clip(poly, 0, float(cx), 1);
                clip(poly, 0, float(cx + 1), -1);
                clip(poly, 1, float(cy), 1);
                clip(poly, 1, float(cy + 1), -1);
                addMapped(list, region, blend, std::move(poly), {float(cx), float(cy)});
            }
        }
    }
}

}  // namespace zx
