// Level-authoring tools for a chain of curved ground segments: the tuner scales the segments and
// their decor strips and can put them back as they were; the marker only marks an object.
#pragma once

#include "platform/render/terrain_segment.h"
#include "platform/scene/component.h"

#include <vector>

namespace game {

class GroundSegmentTuner : public zx::Component {
public:
    struct Snapshot {
        zx::Vec2 p2, p3, p4, position;
    };

    std::vector<zx::Ref<zx::TerrainSegment>> segments;
    std::vector<Snapshot> startSnapshot;
    /// Recorded world positions of the segments.
    std::vector<zx::Vec2> ofsetY;
    float SegmentCoefficientDecrease = 0.5f;
    float DecoCoefficientDecrease = 0.5f;
    /// Lift of the decor strips above their parent's recorded position.
    float decoY = 0;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;

    void OnValueChange();
    void DecreaseDecor();
    void IncreaseDecor();
    void RevertDecor();
    void DecreaseSegments();
    void IncreaseSegments();
    void RevertSegments();

private:
    void collect();
    void snapshot();
    void scaleDecor(float factor);
    void scaleSegments(float factor, bool record);
    static void normalise(zx::TerrainSegment& s);
    static void refresh(zx::TerrainSegment& s);
};

class GroundSegmentMarker : public zx::Component {};

}  // namespace game
