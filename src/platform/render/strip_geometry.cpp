/*
 * Turns a polyline into a textured ribbon of triangles. Each kept point yields a pair of vertices,
 * pushed to both sides along the averaged normal of its two pieces, and consecutive pairs are
 * joined into quads. Duplicate points are dropped first, because the normals and the loop test
 * rely on distinct neighbours.
 */
#include "platform/render/strip_geometry.h"

#include <algorithm>
#include <vector>

namespace zx {
namespace {

/// A mitre never reaches further than this many half widths, so sharp turns stay tidy.
constexpr float kMitreLimit = 2.0f;
constexpr float kSame = 1e-6f;

Vec2 normalOf(Vec2 d) {
    const float len = glm::length(d);
    return len > kSame ? Vec2(-d.y, d.x) / len : Vec2(0.0f, 1.0f);
}

}  // namespace

void addStrip(DrawList& list, const TextureRegion& region, BlendMode blend,
              std::span<const StripPoint> input, bool loop) {
    std::vector<StripPoint> points;
    points.reserve(input.size());
    for (const auto& p : input)
        if (points.empty() || glm::distance(points.back().position, p.position) > kSame)
            points.push_back(p);
    const size_t n = points.size();
    if (n < 2) return;
    loop = loop && n > 3 && glm::distance(points.front().position, points.back().position) <= 1e-4f;

    std::vector<Vertex> vertices;
    vertices.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        const StripPoint& p = points[i];
        // Around a loop the ends are one point: its neighbours are the second and the last but one.
        const bool hasPrev = i > 0 || loop, hasNext = i + 1 < n || loop;
        const Vec2 prev = points[i > 0 ? i - 1 : n - 2].position;
        const Vec2 next = points[i + 1 < n ? i + 1 : 1].position;
        const Vec2 inNormal = hasPrev ? normalOf(p.position - prev) : normalOf(next - p.position);
        const Vec2 outNormal = hasNext ? normalOf(next - p.position) : inNormal;
        Vec2 mitre = inNormal + outNormal;
        const float len = glm::length(mitre);
        // On a full U-turn the two normals cancel and their sum has no direction, so the incoming
        // normal stands in.
        mitre = len > kSame ? mitre / len : inNormal;
        // Dividing by this cosine keeps the ribbon's width constant through a bend: width 0.2 at a
        // right angle gives 0.1 / 0.707 = 0.141. The floor of 0.5 caps the reach at 0.2.
        const float cosHalf = std::max(glm::dot(mitre, inNormal), 1.0f / kMitreLimit);
        const Vec2 offset = mitre * (p.width * 0.5f / cosHalf);
        vertices.push_back({p.position - offset, p.color, {p.u, 0.0f}});
        vertices.push_back({p.position + offset, p.color, {p.u, 1.0f}});
    }
    std::vector<uint32_t> indices;
    indices.reserve((n - 1) * 6);
    for (uint32_t r = 0; r + 1 < n; ++r) {
        const uint32_t a = 2 * r;
        indices.insert(indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
    }
    addRegionTriangles(list, region, blend, vertices, indices);
}

}  // namespace zx
