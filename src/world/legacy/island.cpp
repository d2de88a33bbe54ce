/*
 * Turns the points of a polygon collider into a textured mesh and derives a road strip from the
 * same outline. SmoothMesh rewrites the collider's points and then calls CreateMesh, so the
 * collider stays the single source of the shape. AddTop builds a child that carries its own Island
 * marked as a road, gives it a collider and a renderer, and runs CreateMesh on it. Both colliders
 * and renderers are looked up on the object at each call, and CreateMesh does nothing if either is
 * absent.
 */
#include "world/legacy/island.h"

#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"

#include <algorithm>

namespace game {

namespace {
/// Share of its picture, across and up, that a road strip reads.
constexpr float kRoadPictureShare = 0.5f;
}  // namespace

void Island::fields(zx::Fields& f) {
    f("colorTemplate", colorTemplate)("textureRepeatHeight", textureRepeatHeight)(
        "smoothQuality", smoothQuality)("sortingLayer", sortingLayer)("sortingOrder", sortingOrder)(
        "isRoad", isRoad)("roadHeight", roadHeight);
}

void Island::handlers(zx::Handlers& h) {
    h("CreateMesh", [this] { CreateMesh(); })("SmoothMesh", [this] { SmoothMesh(); })(
        "AddTop", [this] { AddTop(); });
}

zx::Vec2 Island::BezierQuad::Eval(float t) const {
    const float u = 1 - t;
    return u * u * coordinates[0] + 2 * u * t * coordinates[1] + t * t * coordinates[2];
}

// The start point is left out because in a closed chain of arcs the previous arc already ended
// there. A smoothQuality of 2 yields the points at t 0.5 and 1; values below 1 count as 1.
std::vector<zx::Vec2> Island::MakeBezier(zx::Vec2 start, zx::Vec2 mid, zx::Vec2 end) const {
    BezierQuad arc;
    arc.Init(start, mid, end);
    const int q = std::max(1, smoothQuality);
    std::vector<zx::Vec2> out;
    for (int i = 1; i <= q; ++i) out.push_back(arc.Eval(float(i) / float(q)));
    return out;
}

// Returns indices into the outline as given; only the ring of indices is reversed for a clockwise
// outline. Fewer than three points give an empty list. The square (0,0), (1,0), (1,1), (0,1) gives
// 3, 0, 1 and then 1, 2, 3.
std::vector<int> Island::triangulate(const std::vector<zx::Vec2>& outline) {
    // Ear clipping on the outline made counter-clockwise.
    const size_t n = outline.size();
    std::vector<int> out;
    if (n < 3) return out;
    std::vector<int> ring(n);
    for (size_t i = 0; i < n; ++i) ring[i] = int(i);
    float area = 0;
    for (size_t i = 0; i < n; ++i) {
        const zx::Vec2 a = outline[i], b = outline[(i + 1) % n];
        // Sums to twice the signed area, which is negative for a clockwise outline.
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(ring.begin(), ring.end());
    const auto cross = [](zx::Vec2 o, zx::Vec2 a, zx::Vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    size_t guard = 0;
    while (ring.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        for (size_t i = 0; i < ring.size(); ++i) {
            const int ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i],
                      ic = ring[(i + 1) % ring.size()];
            const zx::Vec2 a = outline[size_t(ia)], b = outline[size_t(ib)],
                           c = outline[size_t(ic)];
            // A reflex or straight corner cannot be an ear.
            if (cross(a, b, c) <= 0) continue;
            // Points on the triangle's border count as inside, so an ear that touches another
            // corner is not clipped.
            const bool empty = std::none_of(ring.begin(), ring.end(), [&](int k) {
                if (k == ia || k == ib || k == ic) return false;
                const zx::Vec2 p = outline[size_t(k)];
                return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
            });
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + long(i));
            clipped = true;
            break;
        }
        // A self-touching outline leaves no ear: what is left stays open.
        if (!clipped) return out;
    }
    if (ring.size() == 3) out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

void Island::CreateMesh() {
    auto* polygon = object().get<zx::PolygonCollider>();
    auto* mesh = object().get<zx::MeshRenderer>();
    if (!polygon || !mesh) return;
    if (mesh->picture.sprite.empty() && mesh->picture.texture.empty()) {
        mesh->picture.sprite = isRoad ? defaultRoad : defaultFill;
        // A road's coordinates are the picture's two corners, where the atlas's empty border
        // bleeds into the samples; its own picture is read from the middle half instead.
        if (isRoad) {
            // Scale 0.5 and offset 0.25 map the coordinates 0 and 1 to 0.25 and 0.75.
            mesh->textureScale = zx::Vec2(kRoadPictureShare);
            mesh->textureOffset = zx::Vec2((1 - kRoadPictureShare) / 2);
        }
    }
    const std::vector<zx::Vec2>& points = polygon->points();
    std::vector<zx::Vec2> uvs;
    const zx::Vec2 at = object().position();
    // Whole-number width over height of the picture; a picture taller than wide counts as 1.
    int aspect = 1;
    // Integer division drops the fraction: 512 by 256 gives 2, 300 by 200 gives 1.
    if (const auto* frame = engine().system<zx::TextureStore>().sprite(mesh->picture.sprite))
        if (frame->size.y >= 1) aspect = std::max(1, int(frame->size.x) / int(frame->size.y));
    const float repeat = textureRepeatHeight != 0 ? textureRepeatHeight : 1;
    for (size_t i = 0; i < points.size(); ++i) {
        // The first half of a road's points is its top edge and the second half its bottom edge,
        // as AddTop lays them out. An island uses its points plus the object's position, so
        // neighbours with equal settings continue one pattern. With repeat 4 and aspect 2, the
        // picture repeats every 8 units across and every 4 up.
        if (isRoad)
            uvs.push_back(i < points.size() / 2 ? zx::Vec2(0, 0) : zx::Vec2(1, 1));
        else
            uvs.push_back(
                {(points[i].x + at.x) / (repeat * float(aspect)), (points[i].y + at.y) / repeat});
    }
    mesh->setMesh(points, std::move(uvs), triangulate(points));
    mesh->sortingLayer = sortingLayer;
    mesh->sortingOrder = sortingOrder;
}

// Replaces each corner by an arc between the midpoints of its two edges, so n corners become n *
// smoothQuality points. The corner (0,0), (4,0), (4,4) at quality 2 yields (3.5, 0.5) and (4, 2).
// Every further call rounds the outline again.
void Island::SmoothMesh() {
    auto* polygon = object().get<zx::PolygonCollider>();
    if (!polygon) return;
    const std::vector<zx::Vec2> p = polygon->points();
    const size_t n = p.size();
    if (n < 3) return;
    std::vector<zx::Vec2> smooth;
    for (size_t i = 0; i < n; ++i) {
        const zx::Vec2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        const auto arc = MakeBezier((a + b) * 0.5f, b, (b + c) * 0.5f);
        smooth.insert(smooth.end(), arc.begin(), arc.end());
    }
    polygon->setPoints(std::move(smooth));
    CreateMesh();
}

void Island::AddTop() {
    if (isRoad) return;
    auto* polygon = object().get<zx::PolygonCollider>();
    if (!polygon || polygon->points().size() < 2) return;
    const std::vector<zx::Vec2>& outline = polygon->points();
    zx::Object& deco = object().addChild("Deco");
    deco.setLocalPosition({0, 0});
    Island& road = deco.add<Island>();
    road.isRoad = true;
    road.roadHeight = roadHeight;
    road.sortingLayer = sortingLayer;
    road.sortingOrder = sortingOrder + 1;
    auto& edge = deco.add<zx::EdgeCollider>();
    polygon->setTrigger(true);

    const auto byX = [](zx::Vec2 a, zx::Vec2 b) { return a.x < b.x; };
    const size_t lo =
        size_t(std::min_element(outline.begin(), outline.end(), byX) - outline.begin());
    const size_t hi =
        size_t(std::max_element(outline.begin(), outline.end(), byX) - outline.begin());
    std::vector<zx::Vec2> chain;
    // Walks in point order from the leftmost to the rightmost point, wrapping past the end of the
    // list. This follows the upper side when the points run clockwise.
    for (size_t i = lo;; i = (i + 1) % outline.size()) {
        chain.push_back(outline[i]);
        if (i == hi) break;
    }
    // Overhanging parts are put in x order, so the road line never runs back to the left.
    std::stable_sort(chain.begin(), chain.end(), byX);

    std::vector<zx::Vec2> line, strip = chain;
    for (zx::Vec2 p : chain) line.push_back({p.x, p.y - roadHeight / 2});
    edge.setPoints(line);
    // The bottom edge is appended right to left to close the outline. For a chain (0,0), (10,2)
    // and roadHeight 10 the strip is (0,0), (10,2), (10,-8), (0,-10), while the edge collider runs
    // midway through (0,-5), (10,-3).
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        strip.push_back({it->x, it->y - roadHeight});
    if (!colorTemplate.empty()) {
        auto& resources = engine().system<zx::Resources>();
        for (zx::Vec2 p : strip)
            if (zx::Object* marker = resources.instantiate(colorTemplate, &deco)) {
                marker->setLocalPosition(p);
                marker->setRotation(0);
            }
    }
    // The collider and the renderer have to be there before road.CreateMesh, which returns early
    // without them.
    deco.add<zx::PolygonCollider>().setPoints(strip);
    deco.add<zx::MeshRenderer>();
    road.CreateMesh();
    polygon->setEnabled(false);
}

ZX_COMPONENT(Island);

}  // namespace game
