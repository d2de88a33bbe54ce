// Joints hold two bodies together (or a body to the world): hinge, spring, slider and distance.
#pragma once

#include "platform/physics/body.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/fields.h"

class b2Joint;
class b2Body;

namespace zx {

/// The base of the joints. It sits on an object with a Body (or below one) and holds that body
/// to `connectedBody`, or to the world when there is none. Anchors are in the own object's and
/// the connected object's space (the world's without one), so a mirrored car mirrors them too.
/// A joint lasts while its objects are switched off and back on, and through changes of body
/// type and layer; switching the component off releases the bodies.
class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onTransformChanged() override;

    Ref<Body> connectedBody() const { return connected_; }
    void setConnectedBody(Ref<Body> body);
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 local);
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vec2 local);
    /// On: the connected anchor is placed where the anchor stands when the joint is made.
    bool autoConfigureConnectedAnchor() const { return autoConnectedAnchor_; }
    void setAutoConfigureConnectedAnchor(bool on);
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);
    /// Newtons; 0 never breaks. A broken joint raises `broken` and destroys itself.
    float breakForce() const { return breakForce_; }
    void setBreakForce(float newtons) { breakForce_ = newtons; }
    Event<Joint&> broken;

    /// The body this joint is on.
    Body* body() const;
    /// Force and torque the joint applied in the last step, newtons and newton metres.
    Vec2 reactionForce() const;
    float reactionTorque() const;
    bool built() const { return joint_ != nullptr; }

    // ---- for the world ----
    /// Before each step, for settings that follow the bodies (a spring's stiffness their masses).
    virtual void beforeStep() {}
    void syncFromObject();
    void checkBreak(float dt);
    /// The solver dropped the joint with one of its bodies.
    void forget();
    void worldGone();

protected:
    struct Frame {
        b2Body* a;
        b2Body* b;
        /// World anchor points; the own object's and connected object's world transforms.
        Vec2 worldAnchor, worldConnectedAnchor;
        Affine frameA, frameB;
        Vec2 localAnchorA, localAnchorB;
        float referenceAngle;
        /// The own object is mirrored: angles and turning senses run the other way.
        bool mirrored;
    };
    virtual b2Joint* build(const Frame& frame) = 0;
    /// Applies changed settings to a built joint.
    virtual void apply() {}
    /// Asks for the joint to be made again before the next step.
    void remake();
    /// Sets a field and hands it to the built joint.
    template <class T>
    void update(T& field, T value) {
        field = value;
        apply();
    }
    b2Joint* native() const { return joint_; }
    bool mirrored() const { return builtMirrored_; }
    PhysicsWorld* world() const { return world_; }
    void setNative(b2Joint* j);
    /// The first build after enabling; distances configured automatically are taken then.
    bool firstBuild() const { return firstBuild_; }

private:
    void make();
    void destroyNative();
    bool mirroredNow() const;

    Ref<Body> connected_;
    Vec2 anchor_{0.0f};
    Vec2 connectedAnchor_{0.0f};
    bool autoConnectedAnchor_ = true;
    bool enableCollision_ = false;
    float breakForce_ = 0.0f;

    PhysicsWorld* world_ = nullptr;
    b2Joint* joint_ = nullptr;
    bool builtMirrored_ = false;
    bool firstBuild_ = true;
    bool pending_ = false;
};

/// Turns on a point: a wheel on its hub, a plank on its rope. Angles in degrees; a motor turns
/// the connected body relative to this one.
class HingeJoint : public Joint {
public:
    void fields(Fields& f) override;

    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on) { update(useMotor_, on); }
    float motorSpeed() const { return motorSpeed_; }
    /// Degrees per second, counter-clockwise in the joint's own (possibly mirrored) frame.
    void setMotorSpeed(float degreesPerSecond) { update(motorSpeed_, degreesPerSecond); }
    float maxMotorTorque() const { return maxMotorTorque_; }
    void setMaxMotorTorque(float newtonMetres) { update(maxMotorTorque_, newtonMetres); }
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on) { update(useLimits_, on); }
    float lowerAngle() const { return lower_; }
    float upperAngle() const { return upper_; }
    void setLimits(float lowerDegrees, float upperDegrees) {
        lower_ = lowerDegrees;
        update(upper_, upperDegrees);
    }
    /// The connected body's turn from where the joint was made, degrees.
    float jointAngle() const;
    float jointSpeed() const;

protected:
    b2Joint* build(const Frame& frame) override;
    void apply() override;

private:
    bool useMotor_ = false;
    float motorSpeed_ = 0.0f;
    float maxMotorTorque_ = 10000.0f;
    bool useLimits_ = false;
    float lower_ = 0.0f, upper_ = 359.0f;
};

/// The base of the joints that hold their anchors at a distance.
class LengthJoint : public Joint {
public:
    void fields(Fields& f) override;

    float distance() const { return distance_; }
    void setDistance(float d) { update(distance_, d); }
    /// On: the length is the anchors' distance when the joint is made.
    bool autoConfigureDistance() const { return autoDistance_; }
    void setAutoConfigureDistance(bool on) { autoDistance_ = on; }
    /// The anchors' distance now.
    float currentDistance() const;

protected:
    b2Joint* build(const Frame& frame) override;
    /// The length as the solver takes it.
    float length() const;

private:
    float distance_ = 1.0f;
    bool autoDistance_ = true;
};

/// A spring between the anchors: frequency in hertz, damping ratio 0..1, rest length.
class SpringJoint : public LengthJoint {
public:
    void fields(Fields& f) override;

    float frequency() const { return frequency_; }
    void setFrequency(float hertz) { update(frequency_, hertz); }
    float dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(float ratio) { update(dampingRatio_, ratio); }
    void beforeStep() override { updateStiffness(); }

protected:
    void apply() override;

private:
    void updateStiffness();

    float frequency_ = 1.0f;
    float dampingRatio_ = 0.0f;
};

/// Keeps the anchors at a fixed distance, or at most that far apart (a rope).
class DistanceJoint : public LengthJoint {
public:
    void fields(Fields& f) override;

    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void setMaxDistanceOnly(bool on) { update(maxDistanceOnly_, on); }

protected:
    void apply() override;

private:
    bool maxDistanceOnly_ = false;
};

/// Lets the connected body slide along a line and not turn: a hub in its suspension travel.
/// Translation is the connected anchor's place along the axis from this body's anchor.
class SliderJoint : public Joint {
public:
    void fields(Fields& f) override;

    /// Degrees in the own object's frame.
    float angle() const { return angle_; }
    void setAngle(float degrees);
    /// On: the axis is taken along the line between the anchors when the joint is made.
    bool autoConfigureAngle() const { return autoAngle_; }
    void setAutoConfigureAngle(bool on) { autoAngle_ = on; }
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on) { update(useLimits_, on); }
    float lowerTranslation() const { return lower_; }
    float upperTranslation() const { return upper_; }
    void setLimits(float lower, float upper) {
        lower_ = lower;
        update(upper_, upper);
    }
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on) { update(useMotor_, on); }
    /// Units per second along the axis.
    void setMotorSpeed(float speed) { update(motorSpeed_, speed); }
    float motorSpeed() const { return motorSpeed_; }
    void setMaxMotorForce(float newtons) { update(maxMotorForce_, newtons); }
    float jointTranslation() const;

protected:
    b2Joint* build(const Frame& frame) override;
    void apply() override;

private:
    float angle_ = 0.0f;
    bool autoAngle_ = true;
    bool useLimits_ = false;
    float lower_ = 0.0f, upper_ = 0.0f;
    bool useMotor_ = false;
    float motorSpeed_ = 0.0f;
    float maxMotorForce_ = 10000.0f;
};

}  // namespace zx
