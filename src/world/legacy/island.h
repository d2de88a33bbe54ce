// A level-authoring piece that turns a polygon outline into a textured ground island: it builds a
// mesh from its polygon collider, can soften the outline with arcs, and can lay a road strip
// along its top edge that becomes the drivable surface.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"

#include <array>
#include <string>
#include <vector>

namespace game {

class Island : public zx::Component {
public:
    /// Fill of an island that has no picture of its own, and of a road strip.
    static constexpr const char* defaultFill = "jungle/ground_fill";
    static constexpr const char* defaultRoad = "jungle/island_road";

    /// One quadratic arc: p0 to p2, pulled toward p1.
    struct BezierQuad {
        std::array<zx::Vec2, 3> coordinates{};
        void Init(zx::Vec2 p0, zx::Vec2 p1, zx::Vec2 p2) { coordinates = {p0, p1, p2}; }
        zx::Vec2 Eval(float t) const;
    };

    /// Template of a marker put at every vertex of a road strip; none when empty.
    std::string colorTemplate;
    float textureRepeatHeight = 1;
    int smoothQuality = 2;
    std::string sortingLayer = "Ground";
    int sortingOrder = 0;
    bool isRoad = false;
    float roadHeight = 10;

    void fields(zx::Fields& f) override;
    /// The authoring buttons: "CreateMesh", "SmoothMesh" and "AddTop".
    void handlers(zx::Handlers& h) override;

    void CreateMesh();
    void SmoothMesh();
    /// Adds the road strip "Deco" along the top edge (nothing on a road strip itself).
    void AddTop();
    std::vector<zx::Vec2> MakeBezier(zx::Vec2 start, zx::Vec2 mid, zx::Vec2 end) const;

    /// Triangles over a simple polygon's corners, three indices each.
    static std::vector<int> triangulate(const std::vector<zx::Vec2>& outline);
};

}  // namespace game
