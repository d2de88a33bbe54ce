// A rigid body: gives its object and the colliders beneath it mass and motion under physics.
#pragma once

#include "platform/physics/physics_world.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/math.h"

#include <optional>
#include <vector>

class b2Body;

namespace zx {

class Collider;

enum class BodyType { Dynamic, Kinematic, Static };

/// How a push is applied: a force acts over the next step, an impulse changes the velocity now.
enum class ForceMode { Force, Impulse };

/// Moves its object; game code that writes the object's transform teleports it. Angles in
/// degrees, lengths in world units, masses in kilograms.
class Body : public Component {
public:
    Body();
    ~Body() override;

    void fields(Fields& f) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onTransformChanged() override;
    void onHierarchyChanged() override;

    BodyType type() const { return type_; }
    /// Keeps the joints, colliders and velocity (a static body stops).
    void setType(BodyType type);

    float mass() const;
    /// Fixes the mass; the colliders' densities then only spread it.
    void setMass(float kilograms);
    /// Takes the mass from the colliders' areas and densities instead.
    void setAutoMass(bool on);
    bool autoMass() const { return autoMass_; }
    /// Centre of mass in the world, and in the body's own frame.
    Vec2 centerOfMass() const;
    Vec2 localCenterOfMass() const;
    void setLocalCenterOfMass(Vec2 local);
    /// The centre of mass set by hand, if any; without one it follows the colliders.
    std::optional<Vec2> centerOfMassOverride() const { return centerOverride_; }
    /// Rotational inertia about the centre of mass, kg m^2.
    float inertia() const;

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s);
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool on);
    /// Continuous collision against other dynamic bodies, for small fast ones.
    bool bullet() const { return bullet_; }

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// Velocity of the body's material at a world point.
    Vec2 pointVelocity(Vec2 worldPoint) const;

    /// Forces and torques add up until the next step. Torque in newton metres.
    void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(float torque, ForceMode mode = ForceMode::Force);

    /// Whether a solid collider of this body touched a solid one of something else in the last
    /// step; triggers and contacts switched off for the step do not count.
    bool isTouching() const;

    void wakeUp();
    void sleep();

    /// Kinematic motion: reaches the pose at the end of the next step, pushing what is in the way.
    void moveTo(Vec2 position);
    void rotateTo(float degrees);

    /// The pose physics holds (the object may show an interpolated one).
    Vec2 position() const;
    float rotation() const;

    // ---- for the world, colliders and joints ----
    b2Body* native() const { return body_; }
    /// Recomputes mass and inertia after colliders came or went.
    void massChanged();
    /// Applies a teleport written by game code.
    void syncFromObject();
    /// Records the pose after a step; writes it (or one between it and the last) to the object.
    void afterStep();
    void writePose(float alpha);
    int depth() const { return depth_; }
    void applyPendingMoves(float dt);
    void endPendingMoves();
    /// The frame physics uses for this body: the object's position and rotation, no scale.
    Affine frame() const;
    uint64_t serial() const { return serial_; }
    void worldGone();

private:
    void create();
    void release();
    void adoptColliders();
    void applySettings();

    BodyType type_ = BodyType::Dynamic;
    float mass_ = 1.0f;
    bool autoMass_ = false;
    std::optional<Vec2> centerOverride_;
    float gravityScale_ = 1.0f;
    float linearDrag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool bullet_ = false;
    /// Drawn between the last two steps, so that motion does not judder at 60 frames a second.
    bool interpolate_ = true;

    b2Body* body_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    uint64_t serial_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
    Vec2 previousPosition_{0.0f}, currentPosition_{0.0f};
    float previousAngle_ = 0.0f, currentAngle_ = 0.0f;
    /// The object shows the pose of the last step, not one between steps.
    bool shownAsIs_ = true;
    std::optional<Vec2> moveTarget_;
    std::optional<float> rotateTarget_;
    Vec2 velocityBeforeMove_{0.0f};
    float spinBeforeMove_ = 0.0f;

    friend class PhysicsWorld;
};

}  // namespace zx

ZX_ENUM_NAMES(zx::BodyType, {"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2});
