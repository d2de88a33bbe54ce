/*
 * Moves a camera object after a weighted set of targets once a frame.
 * FollowCameraSystem::lateFrame calls step on the enabled cameras; step boils the targets down to
 * one focus, measures its velocity and damps position_ toward a goal ahead of it. The zones run
 * next, and speed zoom sets the size only when none of them acts. The shake is added last and kept
 * out of position_, so it never feeds back into the follow. Changes to targets and zones only set
 * flags, which the next step reads.
 */
#include "platform/render/follow_camera.h"

#include "platform/render/parallax.h"
#include "platform/render/zoom_zone.h"
#include "platform/scene/registry.h"

#include <algorithm>
#include <cmath>

namespace zx {

ZX_COMPONENT(FollowCamera);

namespace {
/// Seconds over which the measured speed of the focus settles; smooths out uneven frames.
constexpr float kVelocitySmoothing = 0.1f;
/// A focus that moves farther than this in one frame was put there (a respawn, a teleport), not
/// driven there; the jump is not taken as speed.
constexpr float kTeleportDistance = 4;
}  // namespace

// Moves like a critically damped spring, with decay standing in for exp(-x) so that long steps
// stay stable. From 0 toward 10 at rest, with smoothTime 1 and dt 0.5: x is 1, decay 0.368, the
// result about 2.63 and the velocity about 7.37. The caller must keep one velocity per damped
// value and pass it back unchanged.
float smoothDamp(float current, float goal, float& velocity, float smoothTime, float dt) {
    if (dt <= 0) return current;
    // A smooth time of zero would divide by zero below; the floor makes it an almost immediate
    // arrival instead.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - goal;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = goal + (change + temp) * decay;
    // The two comparisons agree when the step went past the goal: from 0 toward 10, an out of 10.5
    // gives true on both sides. Dropping the velocity keeps the next step from carrying on beyond
    // it.
    if ((goal > current) == (out > goal) && out != goal) {
        out = goal;
        velocity = 0;
    }
    return out;
}

void FollowCamera::fields(Fields& f) {
    f("targets", targets)("size", size)("smoothTime", smoothTime)("lookAheadTime", lookAheadTime)(
        "lookAheadMax", lookAheadMax)("lookAheadSmooth", lookAheadSmooth)(
        "frameHeight", frameHeight)("reachAbove", reachAbove)("reachBelow", reachBelow)(
        "speedZoom", speedZoom)("zoomMaxSize", zoomMaxSize)("zoomMinSpeed", zoomMinSpeed)(
        "zoomMaxSpeed", zoomMaxSpeed)("zoomSmoothTime", zoomSmoothTime)(
        "parallaxRoot", parallaxRoot)("defaultShake", defaultShake);
}

void FollowCamera::handlers(Handlers& h) {
    h("Shake", [this] { shake(defaultShake); });
}

void FollowCamera::onEnable() {
    // Undoes any zoom left on the Camera. The follow state is kept, so a camera enabled again
    // glides on from its last position_ unless snap() is called.
    setCurrentSize(size);
    engine().system<FollowCameraSystem>().cameras.add(*this);
}

void FollowCamera::onDisable() {
    if (auto* system = engine().findSystem<FollowCameraSystem>()) system->cameras.remove(*this);
}

void FollowCamera::addTarget(Object& target, float horizontal, float vertical, float blendTime,
                             Vec2 offset) {
    CameraTarget t;
    t.transform = Ref<Object>(target);
    t.horizontal = horizontal;
    t.vertical = vertical;
    t.blendTime = blendTime;
    t.offset = offset;
    // A blended target starts without pull and step raises its weight: with a blendTime of 2 it
    // reaches 1 after two seconds. Adding an object twice makes it pull twice, and removeTarget
    // takes out both entries.
    t.weight = blendTime > 0 ? 0.0f : 1.0f;
    targets.push_back(t);
    targetsChanged_ = true;
}

void FollowCamera::removeTarget(const Object& target) {
    std::erase_if(targets, [&](const CameraTarget& t) { return t.transform.get() == &target; });
    targetsChanged_ = true;
}

void FollowCamera::removeAllTargets() {
    targets.clear();
    targetsChanged_ = true;
}

float FollowCamera::currentSize() const {
    const Camera* cam = object().get<Camera>();
    return cam ? cam->orthographicSize : size;
}

void FollowCamera::setCurrentSize(float s) {
    if (Camera* cam = object().get<Camera>()) cam->orthographicSize = s;
}

Vec2 FollowCamera::halfExtents() const {
    const Camera* cam = object().get<Camera>();
    if (!cam) return {size, size};
    return {cam->orthographicSize * cam->aspect(), cam->orthographicSize};
}

bool FollowCamera::hasTarget(const Object& target) const {
    return std::any_of(targets.begin(), targets.end(),
                       [&](const CameraTarget& t) { return t.transform.get() == &target; });
}

// Weights play no part here, so a target still at weight 0 already counts for the zones.
std::vector<Vec2> FollowCamera::targetPositions() const {
    std::vector<Vec2> out;
    for (const CameraTarget& t : targets)
        if (const Object* o = t.transform.get()) out.push_back(o->position() + t.offset);
    return out;
}

// Takes a weighted mean for each axis. Targets at x 0 with weight 1 and x 10 with weight 0.25 give
// 2.5 / 1.25 = 2, so a target blending in draws the focus over gradually. Returns false, leaving
// out untouched, when nothing pulls on either axis.
bool FollowCamera::computeFocus(Vec2& out) const {
    Vec2 sum{0.0f}, weight{0.0f};
    for (const CameraTarget& t : targets) {
        const Object* o = t.transform.get();
        if (!o) continue;
        const Vec2 p = o->position() + t.offset;
        const Vec2 w{t.horizontal * t.weight, t.vertical * t.weight};
        sum += p * w;
        weight += w;
    }
    if (weight.x <= 0 && weight.y <= 0) return false;
    // An axis that no target pulls on stays where it is.
    out = {weight.x > 0 ? sum.x / weight.x : focus_.x, weight.y > 0 ? sum.y / weight.y : focus_.y};
    return true;
}

void FollowCamera::setParallaxRootHeight(float worldY) {
    if (ParallaxRoot* root = parallaxRoot.get()) root->height = worldY;
}

void FollowCamera::shake(float amplitude, float duration, float decay) {
    CameraShake s;
    s.amplitude = amplitude;
    s.duration = duration;
    s.decay = decay;
    shake(s);
}

void FollowCamera::shake(const CameraShake& s) {
    shake_.start(s, engine().cosmeticRandom());
}

// Nothing moves yet: the next step that finds a focus places the camera on it.
void FollowCamera::snap() {
    placed_ = false;
    targetsChanged_ = true;
}

void FollowCamera::attachZone(ZoomZone& zone) {
    zones_.add(zone);
    zonesDirty_ = true;
}

void FollowCamera::detachZone(ZoomZone& zone) {
    zones_.remove(zone);
    zonesDirty_ = true;
}

void FollowCamera::indexZones() {
    zonesDirty_ = false;
    zoneIndex_.clear();
    // These are positions in zoneIndex_, which the rebuild and sort make stale, so they are
    // gathered anew at the end.
    actingZones_.clear();
    widestZone_ = 0;
    const std::vector<ZoomZone*> zones = zones_.live();
    for (size_t i = 0; i < zones.size(); ++i) {
        const Rect box = zones[i]->worldBox();
        zoneIndex_.push_back({Ref<ZoomZone>(zones[i]), box, i});
        widestZone_ = std::max(widestZone_, box.size().x);
    }
    std::sort(zoneIndex_.begin(), zoneIndex_.end(),
              [](const IndexedZone& a, const IndexedZone& b) { return a.box.min.x < b.box.min.x; });
    for (size_t i = 0; i < zoneIndex_.size(); ++i)
        if (zoneIndex_[i].zone->acting()) actingZones_.push_back(i);
}

std::vector<size_t> FollowCamera::zonesDue(std::span<const Vec2> targets) const {
    // Acting zones are due even with no target inside, so a zone that was left keeps being stepped
    // until it stops acting.
    std::vector<size_t> due = actingZones_;
    for (const Vec2 p : targets) {
        // Only a zone whose left edge lies within the widest zone's width of the point can hold
        // it.
        auto it = std::lower_bound(zoneIndex_.begin(), zoneIndex_.end(), p.x - widestZone_,
                                   [](const IndexedZone& z, float x) { return z.box.min.x < x; });
        // With a widest zone of 20 and a point at x 50, the scan covers left edges from 30 to 50;
        // a zone starting at 29 ends by 49.
        for (; it != zoneIndex_.end() && it->box.min.x <= p.x; ++it)
            if (it->box.contains(p)) due.push_back(size_t(it - zoneIndex_.begin()));
    }
    // Sorting by order restores the attach order and also brings duplicates together, which unique
    // needs.
    std::sort(due.begin(), due.end(),
              [this](size_t a, size_t b) { return zoneIndex_[a].order < zoneIndex_[b].order; });
    due.erase(std::unique(due.begin(), due.end()), due.end());
    return due;
}

bool FollowCamera::stepZones(float dt) {
    if (zonesDirty_) indexZones();
    const std::vector<Vec2> points = targetPositions();
    const std::vector<size_t> due = zonesDue(points);
    actingZones_.clear();
    bool zoneActs = false;
    // A zone that moves, attaches or detaches during its step only marks the index dirty, so the
    // indices in due stay valid throughout the loop.
    for (const size_t i : due) {
        ZoomZone* zone = zoneIndex_[i].zone.get();
        if (!zone) continue;
        zone->step(*this, points, dt);
        if (!zone->acting()) continue;
        zoneActs = true;
        actingZones_.push_back(i);
    }
    return zoneActs;
}

// Runs after the damping and so overrides it. With reachAbove 0.5 and size 6 the limit is 3 units:
// a focus at 10 lifts a camera at 5 to 7. The velocity is brought up to the focus's own, so the
// next damped step does not start out slower.
void FollowCamera::holdWithinReach() {
    const float s = currentSize();
    if (reachAbove > 0 && focus_.y - position_.y > reachAbove * s) {
        position_.y = focus_.y - reachAbove * s;
        positionVelocity_.y = std::max(positionVelocity_.y, velocity_.y);
    }
    if (reachBelow > 0 && position_.y - focus_.y > reachBelow * s) {
        position_.y = focus_.y + reachBelow * s;
        positionVelocity_.y = std::min(positionVelocity_.y, velocity_.y);
    }
}

void FollowCamera::step(float dt) {
    std::erase_if(targets, [](const CameraTarget& t) { return !t.transform; });
    for (CameraTarget& t : targets)
        t.weight = t.blendTime > 0 ? std::min(1.0f, t.weight + dt / t.blendTime) : 1.0f;

    Vec2 focus;
    if (computeFocus(focus)) {
        if (!placed_) {
            // First sight of a target: stand on it, no swoop from wherever the camera was.
            focus_ = focus;
            position_ = focus + Vec2{0, frameHeight * currentSize()};
            positionVelocity_ = velocity_ = {0, 0};
            lookAhead_ = lookAheadVelocity_ = 0;
            placed_ = true;
        } else if (dt > 0) {
            // A change of targets moves the focus by a jump that is no speed of travel.
            if (!targetsChanged_ && glm::length(focus - focus_) < kTeleportDistance) {
                // Closes dt / 0.1 of the gap to the measured speed, a fifth at dt 0.02; the cap
                // stops a long frame from overshooting.
                const Vec2 measured = (focus - focus_) / dt;
                velocity_ += (measured - velocity_) * std::min(1.0f, dt / kVelocitySmoothing);
            }
            focus_ = focus;
        }
        // Cleared only once there is a focus, so a change made while nothing pulls stays pending.
        targetsChanged_ = false;
    }

    if (placed_) {
        // At 16 units a second and 0.5 seconds the lead would be 8; a lookAheadMax of 3 cuts it to
        // 3.
        const float lead = std::clamp(velocity_.x * lookAheadTime, -lookAheadMax, lookAheadMax);
        lookAhead_ = smoothDamp(lookAhead_, lead, lookAheadVelocity_, lookAheadSmooth, dt);
        // A damped follow trails a moving focus by its speed times the smooth time; aiming that
        // far ahead puts the camera where the look-ahead means it to be.
        const Vec2 goal =
            focus_ + Vec2{lookAhead_ + velocity_.x * smoothTime.x, frameHeight * currentSize()};
        position_.x = smoothDamp(position_.x, goal.x, positionVelocity_.x, smoothTime.x, dt);
        position_.y = smoothDamp(position_.y, goal.y, positionVelocity_.y, smoothTime.y, dt);
        holdWithinReach();
    } else {
        // The object still carries last frame's shake; without taking it off, the offsets would
        // pile up frame after frame.
        position_ = object().position() - shakeOffset_;
    }

    const bool zoneActs = stepZones(dt);

    if (speedZoom && !zoneActs) {
        // Keeps the division below valid when both speeds are equal or reversed.
        const float span = std::max(zoomMaxSpeed - zoomMinSpeed, 1e-3f);
        const float k = std::clamp((glm::length(velocity_) - zoomMinSpeed) / span, 0.0f, 1.0f);
        // With sizes 6 to 9 over speeds 4 to 16, a speed of 10 gives k 0.5 and a size of 7.5.
        const float want = size + (zoomMaxSize - size) * k;
        setCurrentSize(smoothDamp(currentSize(), want, sizeVelocity_, zoomSmoothTime, dt));
    } else {
        // Speed zoom later starts from rest at whatever size it finds, without an old rate of
        // change.
        sizeVelocity_ = 0;
    }

    shakeOffset_ = shake_.step(dt);
    object().setPosition(position_ + shakeOffset_);
}

// List order decides between several enabled cameras.
FollowCamera* FollowCameraSystem::main() {
    for (FollowCamera* cam : cameras.live())
        if (cam->isActiveAndEnabled()) return cam;
    return nullptr;
}

void FollowCameraSystem::lateFrame() {
    const float dt = Engine::current().time().deltaTime();
    for (FollowCamera* cam : cameras.live())
        if (cam->isActiveAndEnabled())
            Engine::current().guarded(&cam->object(), [&] { cam->step(dt); });
}

}  // namespace zx
