// A curved piece of level ground: a cubic curve through four control points, turned into a
// textured mesh (a fill with strata, a crust along the top) and the outlines its collider uses.
#pragma once

#include "platform/render/draw.h"
#include "platform/scene/fields.h"
#include "platform/scene/math.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zx {

class EdgeCollider;

/// How a segment's texture is laid.
enum class TerrainStyle {
    Fill,  ///< Fill down to `segmentHeight` (a local y); strata follow the surface; a crust on top.
    Strip,  ///< A band of fixed width `segmentHeight` along the curve (decor strips).
    Tiled,  ///< Fill down to `segmentHeight` with the texture tiled in world space; a crust on top.
};

/// A cubic curve from p[0] to p[3].
struct CubicCurve {
    std::array<Vec2, 4> p{};

    Vec2 at(float t) const;
    /// Points spaced evenly by length along the curve: `elements` + 1 of them, the first and the
    /// last exactly p[0] and p[3].
    std::vector<Vec2> sampleEvenly(int elements) const;
};

/// Triangles of one texture in a segment's local space; uvs are 0..1 within one tile.
struct TerrainMesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    bool empty() const { return indices.empty(); }
    void clear();
    /// Local bounds of the vertices (zero when empty).
    Rect bounds() const;
};

/// Where a repeated picture is read in its atlas page: its region shrunk by half a texel, so that
/// the filtering at the edge of one repeat never picks up the page around it (a seam).
struct UvRect {
    Vec2 min{0.0f}, max{1.0f};
};
UvRect insetUvs(const SpriteFrame& frame);

namespace terrain {

/// Settings of a fill below a top outline.
struct FillShape {
    TerrainStyle style = TerrainStyle::Fill;
    float bottom = -6.0f;     ///< Local y of the flat bottom.
    float tile = 4.0f;        ///< World units of one texture tile, both ways.
    Vec2 tileOrigin{0.0f};    ///< World position of the segment, so that neighbours line up.
    float shade = 0.55f;      ///< Brightness at `shadeDepth` below the surface and deeper.
    float shadeDepth = 6.0f;  ///< Units below the surface at which the shade is full.
};

/// The fill between the outline and the bottom, cut into cells of one tile each. Where the
/// outline dips below the bottom, nothing is filled.
TerrainMesh buildFill(std::span<const Vec2> top, const FillShape& shape);

/// Settings of a strip laid along an outline.
struct StripShape {
    float above = 0.25f;       ///< Units above the outline.
    float below = 0.55f;       ///< Units below it.
    float tile = 4.0f;         ///< World units of x per texture repeat.
    float tileOriginX = 0.0f;  ///< World x of the segment.
};

/// A band that rises `above` and drops `below` the outline, straight up and down so that the
/// bands of neighbouring segments meet without a gap.
TerrainMesh buildStrip(std::span<const Vec2> line, const StripShape& shape);

}  // namespace terrain

/// A ground segment. Its curve runs from p1 to p4, relative to its object; the mesh and the
/// collider come from two outlines that editing tools may change after the curve made them.
/// The collider is an EdgeCollider on the same object, made when missing.
class TerrainSegment : public Renderer {
public:
    Vec2 p1{0.0f}, p2{3.0f, 0.0f}, p3{7.0f, 0.0f}, p4{10.0f, 0.0f};
    int elementNumber = 20;       ///< Straight pieces along the curve.
    float segmentHeight = -6.0f;  ///< Fill and Tiled: local y of the bottom; Strip: its width.
    TerrainStyle textureStyle = TerrainStyle::Fill;
    std::string fillSprite;  ///< Tile of the fill (strata run across it, top to bottom).
    float fillTile = 4.0f;   ///< World units of one fill tile.
    float shade = 0.55f;     ///< Brightness of the fill at `shadeDepth` below the surface.
    float shadeDepth = 6.0f;
    std::string crustSprite;  ///< Strip along the top; none when empty.
    float crustWidth = 0.8f;  ///< Units across the crust.
    float crustRise = 0.3f;   ///< Share of the crust above the surface.
    float crustTile = 4.0f;   ///< World units of x per crust repeat.
    Color color;              ///< Tint of both.
    bool physics = true;      ///< Whether the segment has a ground collider.
    /// Local points of the collider and of the mesh's top; recomputed from the curve when empty.
    std::vector<Vec2> physicsOutline;
    std::vector<Vec2> groundOutline;

    void fields(Fields& f) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    CubicCurve curve() const { return {{p1, p2, p3, p4}}; }
    /// Samples the curve into both outlines and rebuilds the mesh and the collider.
    void recomputeMesh();
    /// Rebuilds the mesh (only while the segment is shown: a hidden one builds it when it is
    /// enabled) and the collider from the outlines as they stand.
    void updateFromOutlines();
    /// Gives every child segment this segment's curve and element count (keeping the child's own
    /// place), and rebuilds them.
    void snapChildren();
    /// Terrain segments on the direct children of this object.
    std::vector<TerrainSegment*> childSegments() const;

    /// The ground collider (a one-sided edge chain along the physics outline; the world gives
    /// it its neighbours' ghost vertices where their ends meet), or nullptr without physics.
    EdgeCollider* collider() const;

    /// The triangles drawn now; empty while the segment is hidden.
    const TerrainMesh& fillMesh() const { return fill_; }
    const TerrainMesh& crustMesh() const { return crust_; }
    Vec2 worldStart() const;
    Vec2 worldEnd() const;

    Rect bounds() const override;
    void draw(DrawList& list) const override;

private:
    void buildMesh();
    void applyCollider();
    void drawMesh(DrawList& list, const TerrainMesh& mesh, const std::string& sprite) const;

    TerrainMesh fill_;
    TerrainMesh crust_;
    Rect localBounds_;
    mutable bool reportedMissing_ = false;
};

}  // namespace zx

ZX_ENUM_NAMES(zx::TerrainStyle, {"Fill", 0}, {"Strip", 1}, {"Tiled", 2});
