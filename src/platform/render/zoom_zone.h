// An area of a level that zooms the follow camera to its own size while a camera target is
// inside, and brings the size back when the target has left.
#pragma once

#include "platform/render/draw.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/math.h"

#include <span>

namespace zx {

class FollowCamera;

class ZoomZone : public Component {
public:
    enum class Phase { Idle, Zooming, Restoring };

    Ref<FollowCamera> camera;
    Vec2 area{10, 8};       ///< Width and height of the area, in the object's space.
    Vec2 offset{0.0f};      ///< Centre of the area from the object.
    float targetSize = 8;   ///< Camera size inside the zone.
    float zoomTime = 1;     ///< Game seconds to reach `targetSize`.
    float restoreTime = 1;  ///< Game seconds to bring the size back.

    /// A target came in (from outside, or while the size was being brought back).
    Event<> entered;
    /// The size is back to what it was before the zone acted; raised once per visit.
    Event<> completed;

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void onTransformChanged() override;

    /// Points the zone at a camera (the zone then acts on that one only). The camera reads the
    /// zone's `area` and `offset` when the zone is pointed at it and whenever the zone moves.
    void setCamera(FollowCamera* camera);
    bool contains(Vec2 worldPoint) const;
    /// The world rectangle around the area, however the object is turned.
    Rect worldBox() const;
    Phase phase() const { return phase_; }
    /// Whether the zone holds the camera's size now.
    bool acting() const { return phase_ != Phase::Idle; }

    /// One step, run by the camera before it zooms, with the world positions of its targets.
    void step(FollowCamera& camera, std::span<const Vec2> targets, float dt);

private:
    void finish(FollowCamera& camera);

    Phase phase_ = Phase::Idle;
    float restoreSize_ = 0;  ///< The camera's size when the zone began to act.
    float fromSize_ = 0;     ///< Size at the start of the running transition.
    float elapsed_ = 0;
    Ref<FollowCamera> attached_;  ///< The camera this zone is listed with.
};

}  // namespace zx
