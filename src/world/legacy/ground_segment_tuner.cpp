/*
 * Rescales a chain of ground segments and their decor strips in response to named handler events.
 * Each scaling action first gathers the child segments and takes one snapshot of their curves,
 * then changes the values and passes the segments through refresh, which rebuilds the meshes and
 * snaps the strips. The revert actions do nothing until that snapshot exists.
 */
#include "world/legacy/ground_segment_tuner.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

#include <algorithm>

namespace game {

namespace {

/// Height that decor strips are put back to.
constexpr float kDecorHeight = 3;
/// Ground reaches at least this far below its curve's lowest point.
constexpr float kDepthBelowCurve = 3;

}  // namespace

void GroundSegmentTuner::fields(zx::Fields& f) {
    f("SegmentCoefficientDecrease", SegmentCoefficientDecrease)(
        "DecoCoefficientDecrease", DecoCoefficientDecrease)("decoY", decoY);
}

void GroundSegmentTuner::handlers(zx::Handlers& h) {
    h("OnValueChange", [this] { OnValueChange(); });
    h("DecreaseDecor", [this] { DecreaseDecor(); });
    h("IncreaseDecor", [this] { IncreaseDecor(); });
    h("RevertDecor", [this] { RevertDecor(); });
    h("DecreaseSegments", [this] { DecreaseSegments(); });
    h("IncreaseSegments", [this] { IncreaseSegments(); });
    h("RevertSegments", [this] { RevertSegments(); });
}

// Gathers only once: a filled list is left alone. ofsetY grows in step with segments, so the same
// index means the same segment in both.
void GroundSegmentTuner::collect() {
    if (!segments.empty()) return;
    for (int i = 0; i < object().childCount(); ++i)
        if (auto* s = object().child(i).get<zx::TerrainSegment>()) {
            segments.emplace_back(s);
            ofsetY.push_back(s->object().position());
        }
}

// Taken once, before the first change, and never overwritten, so repeated scaling still reverts to
// the first state. RevertSegments pairs it with segments by index.
void GroundSegmentTuner::snapshot() {
    if (!startSnapshot.empty()) return;
    for (auto& s : segments)
        if (s) startSnapshot.push_back({s->p2, s->p3, s->p4, s->object().position()});
}

// Moves the curve's start into the object's position without moving the curve: position (10, 0)
// with p1 (2, 1) and p2 (5, 1) becomes position (12, 1) with p2 (3, 0).
void GroundSegmentTuner::normalise(zx::TerrainSegment& s) {
    const zx::Vec2 p1 = s.p1;
    s.p2 -= p1;
    s.p3 -= p1;
    s.p4 -= p1;
    s.p1 = {0, 0};
    s.object().setPosition(s.object().position() + p1);
    if (s.textureStyle != zx::TerrainStyle::Strip) {
        // segmentHeight is a y below the curve here, and min can only push it deeper. A height of
        // 0 and a lowest point of -2 give -5.
        const float lowest = std::min({0.0f, s.p2.y, s.p3.y, s.p4.y});
        s.segmentHeight = std::min(s.segmentHeight, lowest - kDepthBelowCurve);
    }
    s.recomputeMesh();
}

void GroundSegmentTuner::refresh(zx::TerrainSegment& s) {
    normalise(s);
    s.snapChildren();
    s.recomputeMesh();
}

void GroundSegmentTuner::OnValueChange() {
    collect();
    snapshot();
    for (size_t i = 0; i < segments.size() && i < ofsetY.size(); ++i) {
        if (!segments[i]) continue;
        zx::Object& parent = segments[i]->object();
        for (int c = 0; c < parent.childCount(); ++c) {
            // Set from the recorded position rather than the current one, so repeated calls with
            // the same decoY do not add up.
            parent.child(c).setPosition(ofsetY[i] + zx::Vec2(0, decoY));
            refresh(*segments[i]);
        }
    }
}

void GroundSegmentTuner::scaleDecor(float factor) {
    collect();
    snapshot();
    for (auto& s : segments) {
        if (!s) continue;
        for (zx::TerrainSegment* child : s->childSegments()) {
            child->segmentHeight *= factor;
            refresh(*s);
        }
    }
}

void GroundSegmentTuner::DecreaseDecor() {
    scaleDecor(DecoCoefficientDecrease);
}

void GroundSegmentTuner::IncreaseDecor() {
    // The inverse factor undoes one decrease: at 0.5, a height of 3 goes to 1.5 and back to 3. A
    // coefficient of 0 has no inverse and is ignored.
    if (DecoCoefficientDecrease != 0) scaleDecor(1 / DecoCoefficientDecrease);
}

void GroundSegmentTuner::RevertDecor() {
    // The snapshot only tells that a tool has run; it holds no strip heights, so every strip gets
    // the fixed kDecorHeight.
    if (startSnapshot.empty()) return;
    for (auto& s : segments) {
        if (!s) continue;
        for (zx::TerrainSegment* child : s->childSegments()) {
            child->segmentHeight = kDecorHeight;
            refresh(*s);
        }
    }
}

void GroundSegmentTuner::scaleSegments(float factor, bool record) {
    collect();
    snapshot();
    if (record) ofsetY.clear();
    zx::TerrainSegment* previous = nullptr;
    for (auto& ref : segments) {
        if (!ref) continue;
        zx::TerrainSegment& s = *ref;
        s.p2 *= factor;
        s.p3 *= factor;
        s.p4 *= factor;
        // The chain stays joined, end to start.
        if (previous) s.object().setPosition(previous->object().position() + previous->p4);
        if (record) ofsetY.push_back(s.object().position());
        // Cleared so that normalise works out the depth afresh; the old, deeper value would
        // otherwise win its min.
        s.segmentHeight = 0;
        refresh(s);
        previous = &s;
    }
}

void GroundSegmentTuner::DecreaseSegments() {
    scaleSegments(SegmentCoefficientDecrease, true);
}

void GroundSegmentTuner::IncreaseSegments() {
    if (SegmentCoefficientDecrease != 0) scaleSegments(1 / SegmentCoefficientDecrease, false);
}

void GroundSegmentTuner::RevertSegments() {
    if (startSnapshot.empty()) return;
    ofsetY.clear();
    for (size_t i = 0; i < segments.size() && i < startSnapshot.size(); ++i) {
        if (!segments[i]) continue;
        zx::TerrainSegment& s = *segments[i];
        const Snapshot& snap = startSnapshot[i];
        s.p2 = snap.p2;
        s.p3 = snap.p3;
        s.p4 = snap.p4;
        s.object().setPosition(snap.position);
        ofsetY.push_back(snap.position);
        // As in scaleSegments, 0 lets normalise derive the depth from the restored curve.
        s.segmentHeight = 0;
        refresh(s);
    }
}

ZX_COMPONENT(GroundSegmentTuner);
ZX_COMPONENT(GroundSegmentMarker);

}  // namespace game
