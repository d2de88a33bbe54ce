/*
 * Moves level objects by writing their transforms, from coroutines that step once a frame or from
 * update. frameStep turns the frame time into a share of the move's duration, and the movers add
 * these shares to a progress value that is clamped to its end before it sets a position. The
 * shuttle, ellipse and curve movers repeat while enabled; the slide and the marker's move start
 * from a trigger contact and stop at their goal.
 */
#include "objects/movers/movers.h"

#include "car/guns/gun_targets.h"
#include "objects/markers/car_tags.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace game {

ZX_COMPONENT(ObjectMovement);
ZX_COMPONENT(MoveEdje);
ZX_COMPONENT(TransformChanging);
ZX_COMPONENT(MarkerMove);
ZX_COMPONENT(Rotate);

namespace {

// The share of a move lasting `seconds` that this frame covers: 0.02 of 0.5 seconds gives 0.04. A
// zero or negative duration gives 2, beyond the end at 1, so the move finishes in one step and
// nothing divides by zero.
float frameStep(float seconds) {
    const float dt = zx::engine().time().deltaTime();
    return seconds > 0 ? dt / seconds : 2.0f;
}

}  // namespace

// From 350 to 10 the difference is -340, which folds to 20, so t = 0.5 gives 360. The result is
// not brought back into 0 to 360.
float turnBetween(float from, float to, float t) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return from + d * std::clamp(t, 0.0f, 1.0f);
}

// ---- ObjectMovement ----

void ObjectMovement::onEnable() {
    // The path is anchored where the object was first enabled; a streamed object that comes back
    // starts its path there again rather than wherever it was when it went away.
    if (!hasOrigin_) {
        startPos = object().position();
        hasOrigin_ = true;
    }
    // Must come before the routine starts, since both routines take the object's current place as
    // their base.
    object().setPosition(startPos);
    direction = 1;
    start(movementType == MovementType::Linear ? MoveVertHoriz() : MoveCircular());
}

void ObjectMovement::onDisable() {
    stopAllRoutines();
    object().setPosition(startPos);
}

zx::Routine ObjectMovement::MoveVertHoriz() {
    for (;;) {
        // Each leg starts where the last one ended: with an offset of 4, a start at 10 goes to 14
        // and then back to 10. The final step takes progress past 1, and the min puts the object
        // on the end point.
        const zx::Vec2 from = object().position();
        const zx::Vec2 to = from + offset * direction;
        float progress = 0;
        while (progress <= 1) {
            progress += frameStep(cycleTime);
            object().setPosition(from + (to - from) * std::min(progress, 1.0f));
            co_await zx::nextFrame();
        }
        direction = -direction;
    }
}

zx::Routine ObjectMovement::MoveCircular() {
    // The start place is the centre, not a point on the path: with radiuses (3, 1) the ellipse
    // begins 3 units to its right. Angles 0 and 360 are the same point, so one turn runs into the
    // next.
    const zx::Vec2 centre = object().position();
    const float a0 = clockWise ? 360.0f : 0.0f, a1 = clockWise ? 0.0f : 360.0f;
    for (;;) {
        float progress = 0;
        while (progress <= 1) {
            progress += frameStep(cycleTime);
            const float angle = glm::radians(a0 + (a1 - a0) * std::min(progress, 1.0f));
            object().setPosition(
                centre + zx::Vec2{std::cos(angle) * radiuses.x, std::sin(angle) * radiuses.y});
            co_await zx::nextFrame();
        }
        direction = -direction;
    }
}

// ---- MoveEdje ----

zx::Vec2 MoveEdje::getBezierCoordinates(zx::Vec2 p1, zx::Vec2 p2, zx::Vec2 p3, zx::Vec2 p4,
                                        float c) {
    // Cubic Bezier: c = 0 gives p1, c = 1 gives p4, and c = 0.5 weighs the points 1/8, 3/8, 3/8,
    // 1/8.
    const float u = 1 - c;
    return u * u * u * p1 + 3 * u * u * c * p2 + 3 * u * c * c * p3 + c * c * c * p4;
}

void MoveEdje::onEnable() {
    for (TargetItem& item : targets) {
        // The control points are copied, so a later change to the segment is seen only at the next
        // enable.
        if (platform) {
            item.pP1 = platform->p1;
            item.pP2 = platform->p2;
            item.pP3 = platform->p3;
            item.pP4 = platform->p4;
        }
        // t is the progress over the stretch and c the curve parameter it maps to: with a stretch
        // from 0.2 to 0.6, t = 0.5 gives c = 0.4.
        item.t = item.Forvard ? 0.0f : 1.0f;
        item.c = item.Forvard ? item.StartPoz : item.EndtPoz;
        if (!item.target) continue;
        // The curve is added to the target's own place, taken the first time only: a target
        // that streams out mid-swing comes back on the same path.
        if (!item.origin) item.origin = item.target->localPosition();
        item.StartLocalPosition = *item.origin;
    }
}

void MoveEdje::update() {
    for (TargetItem& item : targets) {
        if (!item.target) continue;
        const float step = frameStep(item.time);
        if (item.Forvard) {
            item.t += step;
            // Tests the c of the previous frame, so t runs a step or two past its end before it
            // turns. The clamp below holds the target at the end of the stretch meanwhile.
            if (item.c >= item.EndtPoz) item.Forvard = false;
        } else {
            item.t -= step;
            if (item.c <= item.StartPoz) item.Forvard = true;
        }
        item.c = std::clamp(
            item.StartPoz + (item.EndtPoz - item.StartPoz) * std::clamp(item.t, 0.0f, 1.0f), 0.0f,
            1.0f);
        item.target->setLocalPosition(
            getBezierCoordinates(item.pP1, item.pP2, item.pP3, item.pP4, item.c) +
            item.StartLocalPosition);
    }
}

// ---- TransformChanging ----

void TransformChanging::onStart() {
    // FinishPos is an offset from the target's place at start: (5, 0) with FinishPos (0, 3)
    // finishes at (5, 3).
    if (Target) _finish = Target->position() + FinishPos;
}

void TransformChanging::onTriggerEnter(const zx::Contact& contact) {
    if (isChanged || !Target || !contact.other) return;
    // The contact's layer number becomes one bit, layer 3 being bit value 8, and must be in the
    // mask of the listed layers.
    if (!(layerMaskOf(CollideLayers) & (zx::LayerMask(1) << contact.other->layer()))) return;
    start(Change());
    if (DisableLayer) Target->setLayer(zx::PhysicsWorld::current().layers().index("NonCollision"));
}

zx::Routine TransformChanging::Change() {
    float progress = 0;
    while (progress < 1) {
        progress = std::min(progress + frameStep(_Time), 1.0f);
        const zx::Vec2 at = Target->position();
        // Covers a share of the distance still left, not of the whole way, so the motion is not
        // linear. With progress 0.25, 0.5, 0.75 and 1, the distance left is 0.75, 0.375, 0.094 and
        // 0 of the whole.
        Target->setPosition(at + (_finish - at) * progress);
        co_await zx::nextFrame();
    }
    isChanged = true;
}

// ---- MarkerMove ----

void MarkerMove::onTriggerEnter(const zx::Contact& contact) {
    if (move || !TransformObject || !contact.other || !isPlayerCar(*contact.other)) return;
    start(Move());
}

zx::Routine MarkerMove::Move() {
    // Set before the first wait and not cleared here, so later contacts find it true and the move
    // runs once.
    move = true;
    zx::Ref<zx::Object> o = TransformObject;
    const zx::Vec2 from = o->position(), to = from + MoveTo;
    // With r0 = 0 and Angle = 270, half way is 135 degrees; turnBetween would fold the turn to -90
    // and give -45.
    const float r0 = o->rotation(), r1 = r0 + Angle;
    float progress = 0;
    while (progress <= 1) {
        progress += frameStep(TimeMove);
        const float p = std::min(progress, 1.0f);
        o->setPosition(from + (to - from) * p);
        // A full turn's worth is kept as asked, not folded to the shorter way.
        o->setRotation(std::abs(Angle) <= 180 ? turnBetween(r0, r1, p) : r0 + Angle * p);
        co_await zx::nextFrame();
    }
}

}  // namespace game
