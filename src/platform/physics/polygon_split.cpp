/*
 * Cuts a polygon into convex pieces small enough for a physics shape. The winding is first made
 * counter-clockwise, since the later tests read a positive cross product as a left turn. Convex
 * outlines are kept whole or fanned, others are cut into triangles, and an outline of next to no
 * area gives no pieces.
 */
#include "platform/physics/polygon_split.h"

#include <algorithm>
#include <cmath>

namespace zx {
namespace {

/// Pieces with less area than this (square units) are dropped: the solver cannot weigh them.
constexpr float kMinArea = 1e-5f;

// Twice the signed area of the triangle: (0, 0), (1, 0), (0, 1) gives 1, the reverse order -1.
float cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float signedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

bool convex(const std::vector<Vec2>& p) {
    const size_t n = p.size();
    // Zero passes, so corners on a straight line still count as convex.
    for (size_t i = 0; i < n; ++i)
        if (cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0.0f) return false;
    return true;
}

bool inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
}

/// Ear clipping of a counter-clockwise polygon.
std::vector<std::vector<Vec2>> triangles(std::vector<Vec2> p) {
    std::vector<std::vector<Vec2>> out;
    // Ends the search when no ear can be found, as on some self-crossing outlines; what is left is
    // then dropped.
    size_t guard = p.size() * p.size() + 8;
    size_t i = 0;
    while (p.size() > 3 && guard-- > 0) {
        const size_t n = p.size();
        const Vec2 a = p[(i + n - 1) % n], b = p[i % n], c = p[(i + 1) % n];
        bool ear = cross(a, b, c) > 0.0f;
        for (size_t k = 0; ear && k < n; ++k) {
            const Vec2 q = p[k];
            // Compared by value, so repeated points do not block an ear.
            if (q == a || q == b || q == c) continue;
            if (inside(q, a, b, c)) ear = false;
        }
        if (ear) {
            out.push_back({a, b, c});
            p.erase(p.begin() + long(i % n));
        } else {
            ++i;
        }
        if (i >= p.size()) i = 0;
    }
    if (p.size() == 3) out.push_back(p);
    return out;
}

}  // namespace

std::vector<std::vector<Vec2>> convexPieces(std::vector<Vec2> polygon, int maxVertices) {
    std::vector<std::vector<Vec2>> pieces;
    if (polygon.size() < 3 || std::abs(signedArea(polygon)) < kMinArea) return pieces;
    if (signedArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
    if (convex(polygon)) {
        if (int(polygon.size()) <= maxVertices) return {polygon};
        // A fan from the first corner, each blade sharing an edge with the next.
        for (size_t start = 1; start + 1 < polygon.size(); start += size_t(maxVertices - 2)) {
            // With 10 corners and a limit of 8 the blades are 0 to 7, then 0, 7, 8, 9. The limit
            // must be at least 3, or start would not advance.
            std::vector<Vec2> blade{polygon[0]};
            for (size_t k = start; k < polygon.size() && blade.size() < size_t(maxVertices); ++k)
                blade.push_back(polygon[k]);
            if (blade.size() >= 3 && signedArea(blade) >= kMinArea) pieces.push_back(blade);
        }
        return pieces;
    }
    for (auto& t : triangles(std::move(polygon)))
        if (signedArea(t) >= kMinArea) pieces.push_back(std::move(t));
    return pieces;
}

}  // namespace zx
