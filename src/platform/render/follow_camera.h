// The 2D follow camera: keeps its targets in view with a smooth lag, looks ahead in the direction
// of travel, zooms out with speed, shakes, and carries the zoom zones and the parallax root.
#pragma once

#include "platform/render/camera.h"
#include "platform/render/camera_shake.h"
#include "platform/render/draw.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/math.h"
#include "platform/scene/object.h"

#include <span>
#include <vector>

namespace zx {

class ZoomZone;
class ParallaxRoot;

/// One thing the camera follows.
struct CameraTarget {
    static constexpr std::string_view typeName = "CameraTarget";

    Ref<Object> transform;
    float horizontal = 1;  ///< Influence on the camera's x, 0..1.
    float vertical = 1;    ///< Influence on its y.
    float blendTime = 0;   ///< Game seconds over which the influence grows from 0.
    Vec2 offset{0.0f};     ///< Added to the target's position.
    float weight = 1;      ///< How far the blend has come, 0..1.

    void fields(Fields& f) {
        f("transform", transform)("horizontal", horizontal)("vertical", vertical)(
            "blendTime", blendTime)("offset", offset);
    }
};

/// Lives on the camera object, beside its Camera, whose orthographic size it sets; moves that
/// object after everything else has moved in the frame.
class FollowCamera : public Component {
public:
    std::vector<CameraTarget> targets;
    float size = 6;                ///< Half the view's height in units, before any zoom.
    Vec2 smoothTime{0.3f, 0.35f};  ///< Seconds the camera takes to catch up, per axis.
    float lookAheadTime = 0.5f;    ///< The look-ahead leads by this many seconds of travel...
    float lookAheadMax = 3;        ///< ...but never by more units than this.
    float lookAheadSmooth = 0.8f;  ///< Seconds the look-ahead takes to settle.
    /// How far above the followed point the view's centre stands, as a share of half the view's
    /// height: 0.3 shows the followed car in the lower part of the view, with more sky above it.
    float frameHeight = 0;
    /// However fast the followed point climbs or drops, it stays within this share of half the
    /// view's height above the view's centre, or below it; 0 leaves that side unbounded. A bound
    /// above keeps a car thrown upwards out of the band that the screen's buttons cover.
    float reachAbove = 0;
    float reachBelow = 0;
    bool speedZoom = false;
    float zoomMaxSize = 9;   ///< Size at `zoomMaxSpeed` and faster.
    float zoomMinSpeed = 4;  ///< Units a second below which the size is `size`.
    float zoomMaxSpeed = 16;
    float zoomSmoothTime = 1;
    Ref<ParallaxRoot> parallaxRoot;
    /// The shake that the message "Shake" starts (buttons and clips).
    CameraShake defaultShake;

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void handlers(Handlers& h) override;

    // ---- targets ----
    void addTarget(Object& target, float horizontal = 1, float vertical = 1, float blendTime = 0,
                   Vec2 offset = {0, 0});
    void removeTarget(const Object& target);
    void removeAllTargets();
    bool hasTarget(const Object& target) const;
    /// World positions of the live targets (offsets included).
    std::vector<Vec2> targetPositions() const;

    // ---- zoom ----
    void setSpeedZoom(bool on) { speedZoom = on; }
    bool speedZoomOn() const { return speedZoom; }
    /// The size the camera shows now (zones and speed zoom change it): the orthographic size of
    /// the Camera on this object.
    float currentSize() const;
    void setCurrentSize(float s);
    /// Half the view's width and height in units.
    Vec2 halfExtents() const;
    /// The followed point and its speed in units a second.
    Vec2 focus() const { return focus_; }
    Vec2 focusVelocity() const { return velocity_; }
    float lookAhead() const { return lookAhead_; }

    // ---- the rest ----
    void setParallaxRootHeight(float worldY);
    void shake(float amplitude, float duration, float decay = 2);
    void shake(const CameraShake& shake);
    /// Jumps to the targets at once (after a teleport or at a race start).
    void snap();

    /// One follow step; run by the follow system after every late update.
    void step(float dt);

    // Zoom zones pointed at this camera.
    void attachZone(ZoomZone& zone);
    void detachZone(ZoomZone& zone);
    /// A zone pointed at this camera moved: its place in the index is read again.
    void zoneMoved() { zonesDirty_ = true; }

private:
    /// A zone with its world box, in the index sorted by the box's left edge, so that a step
    /// looks only at the zones under its targets however many the level holds.
    struct IndexedZone {
        Ref<ZoomZone> zone;
        Rect box;
        size_t order = 0;  ///< Place in `zones_`: zones step in the order they were pointed here.
    };

    bool computeFocus(Vec2& out) const;
    /// Moves the camera's height as little as keeps the followed point within its reach.
    void holdWithinReach();
    void indexZones();
    /// Indices in `zoneIndex_` of the zones to step now: those acting and those under a target.
    std::vector<size_t> zonesDue(std::span<const Vec2> targets) const;
    /// Steps the zones due; whether one of them holds the size now.
    bool stepZones(float dt);

    RefList<ZoomZone> zones_;
    std::vector<IndexedZone> zoneIndex_;
    std::vector<size_t> actingZones_;  ///< Indices in `zoneIndex_` of zones that act.
    float widestZone_ = 0;
    bool zonesDirty_ = true;
    CameraShake shake_;
    Vec2 shakeOffset_{0.0f};
    Vec2 position_{0.0f};  ///< Where the follow stands, before the shake.
    Vec2 positionVelocity_{0.0f};
    Vec2 focus_{0.0f};
    Vec2 velocity_{0.0f};
    float lookAhead_ = 0, lookAheadVelocity_ = 0;
    float sizeVelocity_ = 0;
    bool targetsChanged_ = true;
    bool placed_ = false;
};

/// Steps every enabled follow camera once a frame, after all late updates (targets then stand at
/// their drawn, interpolated poses).
class FollowCameraSystem : public System {
public:
    int order() const override { return 100; }
    void lateFrame() override;
    /// The first enabled camera, or nullptr: what backgrounds follow unless told otherwise.
    FollowCamera* main();

    RefList<FollowCamera> cameras;
};

/// A critically damped approach toward `goal` that never passes it; `velocity` carries the state.
float smoothDamp(float current, float goal, float& velocity, float smoothTime, float dt);

}  // namespace zx
