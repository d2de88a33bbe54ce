// Reshapes a body of still water to the bed it lies in: a water rectangle's mesh becomes the
// space between the ground's edge and the surface, and an edge collider takes that outline.
#pragma once

#include "platform/render/draw.h"
#include "platform/scene/component.h"

#include <vector>

namespace zx {
class EdgeCollider;
class MeshRenderer;
class TerrainSegment;
}  // namespace zx

namespace game {

class WaterCutter : public zx::Component {
public:
    zx::Ref<zx::MeshRenderer> meshFilter;  ///< The mesh it reshapes; the object's own when none.
    /// The ground whose edge gives the bed; with none, the ground segments under the mesh's
    /// rectangle, left to right (a bed often spans several pieces of ground).
    zx::Ref<zx::TerrainSegment> node;
    zx::Ref<zx::EdgeCollider> collider;  ///< Receives the outline; none to skip.

    void fields(zx::Fields& f) override;
    void onEnable() override { Cut(); }

    /// Reshapes the mesh; false (and the mesh left as it was) when fewer than three points of the
    /// bed lie inside the rectangle.
    bool Cut();

private:
    /// Points of the bed, each with the position of the segment it belongs to.
    std::vector<std::pair<zx::Vec2, zx::Vec2>> bed(const zx::Rect& area) const;
    /// The rectangle's corners as the mesh first had them: a body streamed out and in again is
    /// cut afresh from its rectangle, not from the shape of its last cut.
    std::vector<zx::Vec2> rectangle_;
};

}  // namespace game
