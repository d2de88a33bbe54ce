// What a collision or trigger callback is told about one touching pair of colliders.
#pragma once

#include "platform/scene/math.h"
#include "platform/scene/ref.h"

#include <array>

namespace zx {

class Object;
class Body;
class Collider;

/// Seen from one side: "this" is the collider whose object (or body's object) receives it.
struct Contact {
    /// The object of the other collider.
    Ref<Object> other;
    Ref<Collider> otherCollider;
    /// The body the other collider belongs to; none for a collider without a body of its own.
    Ref<Body> otherBody;
    /// This side's collider and body.
    Ref<Collider> collider;
    Ref<Body> body;
    /// Points of contact in world units; none for triggers.
    std::array<Vec2, 2> points{};
    int pointCount = 0;
    /// Unit normal pointing from the other collider toward this one.
    Vec2 normal{0.0f};
    /// Velocity of the other side relative to this one at the contact, units per second.
    Vec2 relativeVelocity{0.0f};
    /// Sum of the impulses that kept the two apart in the step, newton seconds.
    float normalImpulse = 0.0f;
};

}  // namespace zx
