/*
 * Zooms a camera while a target stands in a box and gives its size back afterwards. step() moves
 * between idle, zooming and restoring, blending from the size found when a blend starts. The
 * camera field holds the wanted camera, while attached_ records the one this zone is registered
 * with, so setCamera() and onDisable() can undo exactly that link.
 */
#include "platform/render/zoom_zone.h"

#include "platform/render/follow_camera.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

#include <algorithm>
#include <cmath>

namespace zx {

ZX_COMPONENT(ZoomZone);

namespace {
float easeInOut(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
}  // namespace

void ZoomZone::fields(Fields& f) {
    f("camera", camera)("area", area)("offset", offset)("targetSize", targetSize)(
        "zoomTime", zoomTime)("restoreTime", restoreTime);
}

void ZoomZone::onEnable() {
    object().listenToTransform(*this);
    setCamera(camera.get());
}

void ZoomZone::onDisable() {
    object().stopListeningToTransform(*this);
    if (!attached_) {
        phase_ = Phase::Idle;
        return;
    }
    FollowCamera& cam = *attached_;
    // Switched off mid-visit: give the camera its size back now, or it would stay zoomed with its
    // speed zoom waiting for this zone for good.
    if (acting()) finish(cam);
    cam.detachZone(*this);
    attached_.reset();
}

void ZoomZone::setCamera(FollowCamera* cam) {
    if (attached_ && attached_.get() != cam) {
        // An unfinished visit is closed on the old camera first, as the stored size belongs to
        // that camera.
        if (acting()) finish(*attached_);
        attached_->detachZone(*this);
        attached_.reset();
    }
    camera = cam;
    if (cam && isActiveAndEnabled() && !attached_) {
        cam->attachZone(*this);
        attached_ = Ref<FollowCamera>(cam);
    }
}

void ZoomZone::onTransformChanged() {
    if (attached_) attached_->zoneMoved();
}

Rect ZoomZone::worldBox() const {
    const Affine& w = object().world();
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2 corner :
         {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}) {
        const Vec2 p = w.apply(offset + corner * area);
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    return box;
}

// Tested in local space, so a rotated zone is matched exactly, whereas worldBox() encloses it
// loosely. The border counts as inside.
bool ZoomZone::contains(Vec2 worldPoint) const {
    const Vec2 local = object().toLocal(worldPoint) - offset;
    return std::abs(local.x) <= area.x * 0.5f && std::abs(local.y) <= area.y * 0.5f;
}

void ZoomZone::step(FollowCamera& cam, std::span<const Vec2> targets, float dt) {
    bool inside = false;
    for (Vec2 p : targets) inside |= contains(p);

    if (inside && phase_ != Phase::Zooming) {
        // Saved only from idle. Coming back during a restore, say at size 6 on the way from 8 to
        // 5, blends from 6 but still returns to 5 in the end.
        if (phase_ == Phase::Idle) restoreSize_ = cam.currentSize();
        phase_ = Phase::Zooming;
        fromSize_ = cam.currentSize();
        elapsed_ = 0;
        entered();
    } else if (!inside && phase_ == Phase::Zooming) {
        phase_ = Phase::Restoring;
        fromSize_ = cam.currentSize();
        elapsed_ = 0;
    }
    if (phase_ == Phase::Idle) return;

    elapsed_ += dt;
    if (phase_ == Phase::Zooming) {
        const float t = zoomTime > 0 ? elapsed_ / zoomTime : 1.0f;
        // Past zoomTime the easing stays at 1, so the target size is set again on each step until
        // the targets leave.
        cam.setCurrentSize(fromSize_ + (targetSize - fromSize_) * easeInOut(t));
        return;
    }
    const float t = restoreTime > 0 ? elapsed_ / restoreTime : 1.0f;
    if (t >= 1) {
        finish(cam);
        return;
    }
    cam.setCurrentSize(fromSize_ + (restoreSize_ - fromSize_) * easeInOut(t));
}

// The size is restored and the phase idle before completed() runs.
void ZoomZone::finish(FollowCamera& cam) {
    cam.setCurrentSize(restoreSize_);
    phase_ = Phase::Idle;
    completed();
}

}  // namespace zx
