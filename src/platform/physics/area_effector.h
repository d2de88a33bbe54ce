// Pushes and slows the bodies inside a trigger area: water, wind, a blower.
#pragma once

#include "platform/physics/physics_layers.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

namespace zx {

class PhysicsWorld;

/// Where the push is applied: at the body's centre of mass, or at the touching collider's centre
/// (which also turns the body).
enum class EffectorTarget { Body, Collider };

/// Sits beside the colliders that mark its area (triggers, as a rule) and acts on every body
/// that touches them, each step.
class AreaEffector : public Component {
public:
    ~AreaEffector() override;

    /// Degrees; in the object's frame unless useGlobalAngle.
    float forceAngle = 0.0f;
    bool useGlobalAngle = false;
    /// Newtons.
    float forceMagnitude = 0.0f;
    /// The magnitude varies by up to this much either way, drawn anew each step.
    float forceVariation = 0.0f;
    /// Linear and angular damping of the bodies inside, per second.
    float drag = 0.0f;
    float angularDrag = 0.0f;
    EffectorTarget forceTarget = EffectorTarget::Body;
    /// When set, only colliders on these layers are affected.
    bool useColliderMask = false;
    int colliderMask = -1;

    void fields(Fields& f) override;
    void onEnable() override;
    void onDestroy() override;

    // ---- for the world ----
    void applyForces(float dt);
    void worldGone() { world_ = nullptr; }

private:
    PhysicsWorld* world_ = nullptr;
};

}  // namespace zx

ZX_ENUM_NAMES(zx::EffectorTarget, {"Body", 0}, {"Collider", 1});
