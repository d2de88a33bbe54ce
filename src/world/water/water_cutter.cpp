/*
 * Replaces a water rectangle's mesh with a polygon that follows the ground below it. Cut remembers
 * the rectangle, asks bed for the ground's points, keeps those inside, and closes the shape with a
 * row of vertices at the height of the first point. The mesh, its texture coordinates and the
 * optional collider are then written from those lists. Each early return comes before the mesh is
 * touched, so a failed cut changes no geometry and can be tried again when the object is next
 * enabled.
 */
#include "world/water/water_cutter.h"

#include "platform/device/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/terrain_segment.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

#include <algorithm>

namespace game {

ZX_COMPONENT(WaterCutter);

namespace {

// Three bed points give one surface vertex, index 3, which the first triangle already uses; two
// would give none.
constexpr int kLeastBedPoints = 3;

// Points stay in the segment's own coordinates and are paired with its position; their sum is the
// world point.
void addPoints(const zx::TerrainSegment& segment, std::vector<std::pair<zx::Vec2, zx::Vec2>>& out) {
    const zx::EdgeCollider* edge = segment.collider();
    if (!edge) return;
    const zx::Vec2 at = segment.object().position();
    for (zx::Vec2 p : edge->points()) out.emplace_back(p, at);
}

}  // namespace

void WaterCutter::fields(zx::Fields& f) {
    f("meshFilter", meshFilter)("node", node)("collider", collider);
}

std::vector<std::pair<zx::Vec2, zx::Vec2>> WaterCutter::bed(const zx::Rect& area) const {
    std::vector<std::pair<zx::Vec2, zx::Vec2>> points;
    if (node) {
        addPoints(*node, points);
        return points;
    }
    zx::PhysicsWorld& world = zx::PhysicsWorld::current();
    std::vector<const zx::TerrainSegment*> segments;
    for (const auto& c : world.overlapBox(area.center(), area.size(), 0, world.mask({"Ground"}))) {
        const auto* s = c ? c->object().get<zx::TerrainSegment>() : nullptr;
        // A segment may be met through more than one overlap result, and its points must enter the
        // bed once.
        if (s && std::find(segments.begin(), segments.end(), s) == segments.end())
            segments.push_back(s);
    }
    // Cut joins neighbouring points in list order, so the segments have to run from left to right.
    std::sort(segments.begin(), segments.end(),
              [](auto* a, auto* b) { return a->worldStart().x < b->worldStart().x; });
    for (const zx::TerrainSegment* s : segments) {
        // Neighbours share their end points: the seam is taken once.
        const size_t before = points.size();
        addPoints(*s, points);
        // The first segment has no neighbour before it, and a segment that added no points has no
        // first point to compare.
        if (before > 0 && points.size() > before) {
            const auto& last = points[before - 1];
            const auto& first = points[before];
            if (glm::distance(last.first + last.second, first.first + first.second) < 1e-4f)
                points.erase(points.begin() + std::ptrdiff_t(before));
        }
    }
    return points;
}

bool WaterCutter::Cut() {
    zx::MeshRenderer* mesh = meshFilter ? meshFilter.get() : object().get<zx::MeshRenderer>();
    if (!mesh) return false;
    if (rectangle_.empty()) {
        if (mesh->vertices.size() < 4) {
            zx::log::warn("{}: the water cutter has no water rectangle to cut", object().path());
            return false;
        }
        rectangle_.assign(mesh->vertices.begin(), mesh->vertices.begin() + 4);
    }
    const zx::Object& o = mesh->object();
    const zx::Vec2 at = o.position(), scale = o.lossyScale();
    // World points are divided by the scale below to get back to mesh coordinates.
    if (scale.x == 0 || scale.y == 0) return false;
    const auto& v = rectangle_;
    // Corner 0 must be the lower left one; corner 1 gives the right side and corner 3 the top.
    // Rotation is not taken into account.
    const zx::Rect area{{v[0].x * scale.x + at.x, v[0].y * scale.y + at.y},
                        {v[1].x * scale.x + at.x, v[3].y * scale.y + at.y}};

    std::vector<zx::Vec2> vertices, outline;
    for (const auto& [p, origin] : bed(area)) {
        const zx::Vec2 q = p + origin;
        if (!area.contains(q)) continue;
        vertices.push_back((q - at) / scale);
        outline.push_back(p);
    }
    const int k = int(vertices.size());
    if (k < kLeastBedPoints) {
        // Before its ground has streamed in, a body has no bed to take.
        zx::log::info("{}: only {} points of the bed lie in the water; it stays as it was",
                      object().path(), k);
        return false;
    }
    // The surface row runs back from the far bank at the height of the first point.
    for (int j = k - 1; j >= 2; --j) {
        vertices.push_back({vertices[size_t(j)].x, vertices[0].y});
        outline.push_back({outline[size_t(j)].x, outline[0].y});
    }
    outline.push_back(outline[0]);

    // A bed point j from 2 upwards has its surface vertex at index 2k - 1 - j. With k = 4 the bed
    // is 0 to 3, vertices 4 and 5 stand over points 3 and 2, and the first triangle is 0, 5, 1.
    std::vector<int> triangles = {0, 2 * k - 3, 1};
    for (int i = 2; i <= k - 1; ++i)
        triangles.insert(triangles.end(),
                         {i - 1, 2 * k - 1 - i, i, i, 2 * k - 1 - i, 2 * k - 2 - i});
    triangles.insert(triangles.end(), {k - 2, k, k - 1});

    const size_t before = mesh->vertices.size();
    // Texture coordinates span the rectangle, so that a picture laid over it stays in place.
    const zx::Vec2 size = (area.max - area.min) / scale;
    // Both values are in mesh coordinates, like the vertices. In a rectangle 10 wide, a vertex 2.5
    // from the left side gets 0.25 across, whatever the shape of the bed.
    const zx::Vec2 corner = (area.min - at) / scale;
    std::vector<zx::Vec2> uvs;
    uvs.reserve(vertices.size());
    for (zx::Vec2 p : vertices) uvs.push_back((p - corner) / size);
    mesh->setMesh(std::move(vertices), std::move(uvs), std::move(triangles));
    if (collider) {
        collider->setPoints(std::move(outline));
        collider->setEnabled(false);
        collider->setEnabled(true);
    }
    zx::log::info("{}: water cut to its bed (the mesh had {} vertices)", object().path(), before);
    return true;
}

}  // namespace game
