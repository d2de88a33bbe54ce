/*
 * Builds, draws and collides a piece of ground made from a cubic curve. The curve is sampled into
 * two outlines: the physics one feeds the collider, the ground one the mesh. Meshes are cut at
 * tile boundaries, so a picture inside an atlas page can repeat without texture wrapping.
 * Triangles and bounds stay in local space, and the object's transform and tint are applied while
 * drawing. The mesh is held only while the segment is enabled, whereas the collider is updated
 * whenever the outlines are processed.
 */
#include "platform/render/terrain_segment.h"

#include "platform/device/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/storage/content_check.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace zx {

ZX_COMPONENT(TerrainSegment);
ZX_CONTENT_CHECKER(TerrainSegmentSprites, [](Component& c, ContentCheck& check) {
    if (auto* t = dynamic_cast<TerrainSegment*>(&c)) {
        if (!t->fillSprite.empty()) check.expectName(c, "sprite", t->fillSprite);
        if (!t->crustSprite.empty()) check.expectName(c, "sprite", t->crustSprite);
    }
});

namespace {

/// Samples per element for measuring the curve's length.
constexpr int kLengthSamplesPerElement = 16;

struct Point2 {
    float x, q;
};

/// Keeps the part of a convex polygon where a*x + b*q <= c.
std::vector<Point2> clipHalfPlane(const std::vector<Point2>& poly, float a, float b, float c) {
    std::vector<Point2> out;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const Point2 s = poly[i], e = poly[(i + 1) % n];
        const float ds = a * s.x + b * s.q - c, de = a * e.x + b * e.q - c;
        if (ds <= 0) out.push_back(s);
        // A corner exactly on the line is kept above and doesn't count as a crossing, so it isn't
        // added twice. With ds = -1 and de = 3, t is 0.25: the cut lies a quarter of the way along
        // the edge.
        if ((ds < 0 && de > 0) || (ds > 0 && de < 0)) {
            const float t = ds / (ds - de);
            out.push_back({s.x + (e.x - s.x) * t, s.q + (e.q - s.q) * t});
        }
    }
    return out;
}

// The polygon must be convex, since all triangles of the fan start at its first corner. Indices
// are offset by the vertices already in the mesh; fewer than three corners add nothing.
void addFan(TerrainMesh& mesh, const std::vector<Vertex>& poly) {
    if (poly.size() < 3) return;
    const auto base = uint32_t(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), poly.begin(), poly.end());
    for (uint32_t i = 1; i + 1 < poly.size(); ++i) {
        mesh.indices.push_back(base);
        mesh.indices.push_back(base + i);
        mesh.indices.push_back(base + i + 1);
    }
}

/// Calls fn(xa, ya, xb, yb) for each piece of the outline, cut where x crosses a multiple of
/// `tile` (measured from -origin), pieces running left to right.
void forEachTilePiece(std::span<const Vec2> line, float tile, float origin,
                      const std::function<void(Vec2, Vec2)>& fn) {
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        Vec2 a = line[i], b = line[i + 1];
        if (a.x > b.x) std::swap(a, b);
        // A vertical piece covers no range of x, and lerpAt would divide by zero on it, so it
        // yields nothing.
        if (b.x - a.x < 1e-6f) continue;
        const auto lerpAt = [&](float x) {
            return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
        };
        Vec2 from = a;
        // The first boundary to the right of a.x. With tile 4 and origin 1 the cuts fall at x = 3
        // and 7, so a piece from 0 to 10 becomes 0..3, 3..7 and 7..10. Callers keep the tile above
        // zero, or the loop wouldn't advance.
        float next = (std::floor((a.x + origin) / tile) + 1) * tile - origin;
        while (next < b.x - 1e-5f) {
            const Vec2 to = lerpAt(next);
            fn(from, to);
            from = to;
            next += tile;
        }
        fn(from, b);
    }
}

}  // namespace

// ---- curve ----

Vec2 CubicCurve::at(float t) const {
    const float u = 1 - t;
    return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

// Equal steps of t would bunch points where the curve moves slowly, so this tabulates the length
// travelled at 16 samples per element and looks up the t for each wanted length. An element count
// below 1 is taken as 1.
std::vector<Vec2> CubicCurve::sampleEvenly(int elements) const {
    elements = std::max(elements, 1);
    const int samples = elements * kLengthSamplesPerElement;
    std::vector<float> lengths(size_t(samples) + 1, 0.0f);
    Vec2 last = p[0];
    for (int i = 1; i <= samples; ++i) {
        const Vec2 pt = at(float(i) / float(samples));
        lengths[size_t(i)] = lengths[size_t(i) - 1] + glm::length(pt - last);
        last = pt;
    }
    const float total = lengths.back();
    std::vector<Vec2> out;
    out.reserve(size_t(elements) + 1);
    out.push_back(p[0]);
    for (int k = 1; k < elements; ++k) {
        float t = float(k) / float(elements);
        if (total > 0) {
            const float want = total * float(k) / float(elements);
            const auto it = std::lower_bound(lengths.begin(), lengths.end(), want);
            const auto j = size_t(std::max<std::ptrdiff_t>(it - lengths.begin(), 1));
            const float span = lengths[j] - lengths[j - 1];
            // With 64 samples, a wanted length of 2.5 between table entries 2.4 and 2.8 gives f =
            // 0.25, so t is (j - 1 + 0.25) / 64.
            const float f = span > 0 ? (want - lengths[j - 1]) / span : 0.0f;
            t = (float(j - 1) + f) / float(samples);
        }
        out.push_back(at(t));
    }
    out.push_back(p[3]);
    return out;
}

// ---- meshes ----

UvRect insetUvs(const SpriteFrame& frame) {
    Vec2 texel{0.0f};
    if (frame.texture && frame.texture->width() > 0 && frame.texture->height() > 0)
        texel = {0.5f / float(frame.texture->width()), 0.5f / float(frame.texture->height())};
    return {frame.uvMin + texel, frame.uvMax - texel};
}

void TerrainMesh::clear() {
    vertices.clear();
    indices.clear();
}

Rect TerrainMesh::bounds() const {
    if (vertices.empty()) return {};
    Rect r{vertices[0].position, vertices[0].position};
    for (const auto& v : vertices) {
        r.min = glm::min(r.min, v.position);
        r.max = glm::max(r.max, v.position);
    }
    return r;
}

namespace terrain {

// Each piece of the outline is walked row by row: a tile-sized cell is clipped between the surface
// and the bottom, then added as a fan. In Fill style, a top rising from 0 to 1 over a bottom of -6
// with tile 4 lets q run to 6 on the left and 7 on the right, so rows 0 and 1 are made and row 1
// is trimmed along a slant.
TerrainMesh buildFill(std::span<const Vec2> top, const FillShape& shape) {
    TerrainMesh mesh;
    const float tile = std::max(shape.tile, 0.01f);
    const bool tiled = shape.style == TerrainStyle::Tiled;
    const float oy = shape.tileOrigin.y;
    forEachTilePiece(top, tile, shape.tileOrigin.x, [&](Vec2 a, Vec2 b) {
        // Work in (x, q): q is the depth below the surface (Fill) or the world height turned
        // downward (Tiled), so texture rows are rows of q and the cell corners map back linearly.
        const float slope = (b.y - a.y) / (b.x - a.x);
        const auto topAt = [&](float x) { return a.y + slope * (x - a.x); };
        // lo(x) <= q <= hi(x), both linear in x: written as loA + loS * (x - a.x).
        float loA = 0, loS = 0, hiA = a.y - shape.bottom, hiS = slope;
        // In Tiled style q is -(y + oy), which ties the rows to world height. The surface becomes
        // the slanted limit and the bottom the level one, the reverse of Fill.
        if (tiled) {
            loA = -(a.y + oy), loS = -slope;
            hiA = -(shape.bottom + oy), hiS = 0;
        }
        const float qMin = std::min(loA, loA + loS * (b.x - a.x));
        const float qMax = std::max(hiA, hiA + hiS * (b.x - a.x));
        // The outline stays at or below the bottom over the whole piece. Where only a part of it
        // dips below, the clipping drops that part.
        if (qMax <= qMin) return;
        // Taken at the middle of the piece, as its ends may sit on tile boundaries where rounding
        // could choose the neighbouring column. The clamp on the uvs absorbs the remaining error.
        const float column = std::floor((0.5f * (a.x + b.x) + shape.tileOrigin.x) / tile);
        for (float row = std::floor(qMin / tile); row * tile < qMax; row += 1) {
            std::vector<Point2> cell{{a.x, row * tile},
                                     {b.x, row * tile},
                                     {b.x, (row + 1) * tile},
                                     {a.x, (row + 1) * tile}};
            // q >= lo(x)  <=>  loS*x - q <= loS*a.x - loA
            cell = clipHalfPlane(cell, loS, -1, loS * a.x - loA);
            // q <= hi(x)  <=>  -hiS*x + q <= hiA - hiS*a.x
            cell = clipHalfPlane(cell, -hiS, 1, hiA - hiS * a.x);
            if (cell.size() < 3) continue;
            std::vector<Vertex> poly;
            for (const Point2& c : cell) {
                const float y = tiled ? -c.q - oy : topAt(c.x) - c.q;
                const float depth = topAt(c.x) - y;
                // Brightness falls linearly with the distance below the surface in both styles:
                // shade 0.55 over a depth of 6 gives 0.775 at depth 3, and 0.55 from 6 on.
                const float light =
                    1 + (shape.shade - 1) *
                            std::clamp(depth / std::max(shape.shadeDepth, 0.01f), 0.0f, 1.0f);
                Vertex v;
                v.position = {c.x, y};
                v.uv = {std::clamp((c.x + shape.tileOrigin.x) / tile - column, 0.0f, 1.0f),
                        std::clamp(c.q / tile - row, 0.0f, 1.0f)};
                v.color = {light, light, light, 1};
                poly.push_back(v);
            }
            addFan(mesh, poly);
        }
    });
    return mesh;
}

// Makes one quad per piece, with v = 1 on its lower edge and 0 on its upper one. The sides are
// vertical whatever the slope, so the thickness is measured along y rather than across the curve.
TerrainMesh buildStrip(std::span<const Vec2> line, const StripShape& shape) {
    TerrainMesh mesh;
    const float tile = std::max(shape.tile, 0.01f);
    forEachTilePiece(line, tile, shape.tileOriginX, [&](Vec2 a, Vec2 b) {
        const float column = std::floor((0.5f * (a.x + b.x) + shape.tileOriginX) / tile);
        const auto u = [&](float x) {
            return std::clamp((x + shape.tileOriginX) / tile - column, 0.0f, 1.0f);
        };
        std::vector<Vertex> quad(4);
        quad[0].position = {a.x, a.y - shape.below};
        quad[0].uv = {u(a.x), 1};
        quad[1].position = {b.x, b.y - shape.below};
        quad[1].uv = {u(b.x), 1};
        quad[2].position = {b.x, b.y + shape.above};
        quad[2].uv = {u(b.x), 0};
        quad[3].position = {a.x, a.y + shape.above};
        quad[3].uv = {u(a.x), 0};
        addFan(mesh, quad);
    });
    return mesh;
}

}  // namespace terrain

// ---- the component ----

void TerrainSegment::fields(Fields& f) {
    Renderer::fields(f);
    f("p1", p1)("p2", p2)("p3", p3)("p4", p4)("elementNumber", elementNumber)(
        "segmentHeight", segmentHeight)("textureStyle", textureStyle)("fillSprite", fillSprite)(
        "fillTile", fillTile)("shade", shade)("shadeDepth", shadeDepth)("crustSprite", crustSprite)(
        "crustWidth", crustWidth)("crustRise", crustRise)("crustTile", crustTile)("color", color)(
        "physics", physics)("physicsOutline", physicsOutline)("groundOutline", groundOutline);
}

// Stored outlines are kept only when both are there; if either is empty, both are sampled again
// from the curve.
void TerrainSegment::awake() {
    if (physicsOutline.empty() || groundOutline.empty())
        recomputeMesh();
    else
        updateFromOutlines();
}

void TerrainSegment::onEnable() {
    Renderer::onEnable();
    // A pooled segment may come back somewhere else: the texture phase follows the world.
    buildMesh();
}

void TerrainSegment::onDisable() {
    // Hidden segments hold no triangles: a long level keeps only the ground it shows.
    fill_ = {};
    crust_ = {};
}

void TerrainSegment::recomputeMesh() {
    physicsOutline = curve().sampleEvenly(elementNumber);
    groundOutline = physicsOutline;
    updateFromOutlines();
}

void TerrainSegment::updateFromOutlines() {
    if (isActiveAndEnabled()) buildMesh();
    applyCollider();
}

// Strip style puts its band into crust_, drawn with crustSprite and crustTile, and leaves fill_
// empty. The object's position is read here as the texture origin, so moving the object doesn't
// shift the phase until the next build.
void TerrainSegment::buildMesh() {
    fill_.clear();
    crust_.clear();
    const Vec2 origin = object().position();
    if (textureStyle == TerrainStyle::Strip) {
        crust_ = terrain::buildStrip(groundOutline, {.above = segmentHeight * crustRise,
                                                     .below = segmentHeight * (1 - crustRise),
                                                     .tile = crustTile,
                                                     .tileOriginX = origin.x});
    } else {
        fill_ = terrain::buildFill(groundOutline, {.style = textureStyle,
                                                   .bottom = segmentHeight,
                                                   .tile = fillTile,
                                                   .tileOrigin = origin,
                                                   .shade = shade,
                                                   .shadeDepth = shadeDepth});
        if (!crustSprite.empty())
            crust_ = terrain::buildStrip(groundOutline, {.above = crustWidth * crustRise,
                                                         .below = crustWidth * (1 - crustRise),
                                                         .tile = crustTile,
                                                         .tileOriginX = origin.x});
    }
    localBounds_ = fill_.bounds();
    if (!crust_.empty()) {
        const Rect c = crust_.bounds();
        // An empty fill has zero bounds, which would stretch the union to the local origin.
        localBounds_ = fill_.empty() ? c
                                     : Rect{glm::min(localBounds_.min, c.min),
                                            glm::max(localBounds_.max, c.max)};
    }
}

std::vector<TerrainSegment*> TerrainSegment::childSegments() const {
    std::vector<TerrainSegment*> out;
    for (int i = 0; i < object().childCount(); ++i)
        if (auto* s = object().child(i).get<TerrainSegment>()) out.push_back(s);
    return out;
}

// Replaces the children's outlines as well, including edited ones. Only direct children are
// reached, as recomputeMesh() doesn't recurse.
void TerrainSegment::snapChildren() {
    for (TerrainSegment* child : childSegments()) {
        child->p1 = p1;
        child->p2 = p2;
        child->p3 = p3;
        child->p4 = p4;
        child->elementNumber = elementNumber;
        child->recomputeMesh();
    }
}

Vec2 TerrainSegment::worldStart() const {
    return object().toWorld(physicsOutline.empty() ? p1 : physicsOutline.front());
}

Vec2 TerrainSegment::worldEnd() const {
    return object().toWorld(physicsOutline.empty() ? p4 : physicsOutline.back());
}

EdgeCollider* TerrainSegment::collider() const {
    return physics ? object().get<EdgeCollider>() : nullptr;
}

// Switching physics off disables an existing collider instead of removing it, so the same one is
// reused when physics returns. The points come from the physics outline and don't depend on the
// mesh.
void TerrainSegment::applyCollider() {
    auto* edge = object().get<EdgeCollider>();
    if (!physics) {
        if (edge) edge->setEnabled(false);
        return;
    }
    if (!edge) edge = &object().add<EdgeCollider>();
    edge->setPoints(physicsOutline);
    edge->setEnabled(true);
}

Rect TerrainSegment::bounds() const {
    // All four corners are transformed, because under a rotation any of them can become the
    // extreme one.
    const Affine& w = object().world();
    Rect r{w.apply(localBounds_.min), w.apply(localBounds_.min)};
    for (Vec2 c : {Vec2{localBounds_.max.x, localBounds_.min.y}, localBounds_.max,
                   Vec2{localBounds_.min.x, localBounds_.max.y}}) {
        const Vec2 p = w.apply(c);
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

void TerrainSegment::draw(DrawList& list) const {
    drawMesh(list, fill_, fillSprite);
    drawMesh(list, crust_, crustSprite);
}

void TerrainSegment::drawMesh(DrawList& list, const TerrainMesh& mesh,
                              const std::string& sprite) const {
    if (mesh.empty()) return;
    const SpriteFrame* frame = nullptr;
    if (!sprite.empty()) {
        frame = engine().system<TextureStore>().sprite(sprite);
        // One flag serves both meshes, so a segment logs a missing sprite once instead of on every
        // draw.
        if (!frame && !reportedMissing_) {
            log::error("{}: no sprite \"{}\"", object().path(), sprite);
            reportedMissing_ = true;
        }
    }
    const Affine& w = object().world();
    // Without a frame the triangles still go out, with a null texture and the full 0..1 range.
    const UvRect uv = frame ? insetUvs(*frame) : UvRect{};
    std::vector<Vertex> out(mesh.vertices);
    for (Vertex& v : out) {
        v.position = w.apply(v.position);
        v.color = v.color * color;
        // Maps the position within one tile into the atlas region: 0.5 in a region from 0.25 to
        // 0.5 becomes 0.375.
        v.uv = uv.min + v.uv * (uv.max - uv.min);
    }
    list.add(frame ? frame->texture : nullptr, BlendMode::Alpha, out, mesh.indices);
}

}  // namespace zx
