/*
 * Turns joint settings into Box2D joints and keeps the two in step. Enabling a joint, or changing
 * a setting that the solver fixes at creation, goes through remake(), which only marks the joint
 * dirty; make() later works out anchors and angles for both bodies and hands them to the
 * subclass's build(). A build() creates the native joint, stores it with setNative() and ends with
 * apply(), which also runs alone for settings that can change in place. The native pointer is null
 * before the first build and after the solver drops the joint, so its users check it.
 */
#include "platform/physics/joint.h"

#include "platform/device/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace zx {

ZX_COMPONENT(HingeJoint);
ZX_COMPONENT(SpringJoint);
ZX_COMPONENT(DistanceJoint);
ZX_COMPONENT(SliderJoint);

namespace {

b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

}  // namespace

// The solver's first body is the connected one (or the world), the second the joint's own, so
// that a slider's translation and a hinge's angle are those of this body from the other.

Joint::Joint() = default;

Joint::~Joint() {
    if (!world_) return;
    destroyNative();
    world_->remove(*this);
}

void Joint::fields(Fields& f) {
    f("connectedBody", connected_)("anchor", anchor_)("connectedAnchor", connectedAnchor_);
    f("autoConfigureConnectedAnchor", autoConnectedAnchor_)("enableCollision", enableCollision_);
    f("breakForce", breakForce_);
}

// Registration with the world happens once and outlives a switch-off. A native joint that is still
// there is kept as it is; without one, firstBuild_ makes the automatic anchor, distance and angle
// be measured afresh.
void Joint::onEnable() {
    if (!world_) {
        world_ = &PhysicsWorld::current();
        world_->add(*this);
        object().listenToTransform(*this);
    }
    if (!joint_) {
        firstBuild_ = true;
        remake();
    }
}

void Joint::onDisable() {
    // Only a joint switched off itself lets go; one on an object switched off keeps its hold.
    if (!enabled()) destroyNative();
}

void Joint::onDestroy() {
    if (!world_) return;
    destroyNative();
    object().stopListeningToTransform(*this);
    world_->remove(*this);
    world_ = nullptr;
}

void Joint::worldGone() {
    joint_ = nullptr;
    world_ = nullptr;
}

// Box2D frees the joint itself when it destroys one of its bodies, so only the pointer is dropped;
// destroying it here would free it twice.
void Joint::forget() {
    joint_ = nullptr;
}

void Joint::onTransformChanged() {
    if (joint_ && mirroredNow() != builtMirrored_) remake();
}

// The determinant is negative when exactly one axis is flipped: scale (-1, 1) gives -1, while (-1,
// -1) gives 1 and is just a half turn.
bool Joint::mirroredNow() const {
    return glm::determinant(object().world().m) < 0;
}

Body* Joint::body() const {
    return object().getInParent<Body>();
}

void Joint::setConnectedBody(Ref<Body> body) {
    connected_ = std::move(body);
    firstBuild_ = true;
    remake();
}
// firstBuild_ is left alone, so once the joint has been built, the connected anchor and an
// automatic distance keep their values through the remake.
void Joint::setAnchor(Vec2 local) {
    anchor_ = local;
    remake();
}
void Joint::setConnectedAnchor(Vec2 local) {
    connectedAnchor_ = local;
    remake();
}
void Joint::setAutoConfigureConnectedAnchor(bool on) {
    autoConnectedAnchor_ = on;
}
void Joint::setEnableCollision(bool on) {
    enableCollision_ = on;
    remake();
}

void Joint::remake() {
    if (!world_ || !isActiveAndEnabled()) return;
    if (!pending_) world_->markDirty(*this);
    pending_ = true;
}

void Joint::syncFromObject() {
    if (pending_) make();
}

void Joint::setNative(b2Joint* j) {
    joint_ = j;
    if (j) j->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

void Joint::destroyNative() {
    if (joint_ && world_) world_->native().DestroyJoint(joint_);
    joint_ = nullptr;
}

// While a body has no native counterpart, pending_ stays set and checkBreak() marks the joint
// dirty again, so the build is retried.
void Joint::make() {
    Body* own = body();
    Body* other = connected_.get();
    if (!own || !own->native() || (other && !other->native())) return;  // waits for its bodies
    pending_ = false;
    destroyNative();
    if (other == own) {
        log::error("{}: a joint cannot connect a body to itself", object().path());
        return;
    }
    Frame f;
    f.b = own->native();
    f.a = other ? other->native() : &world_->ground();
    f.frameB = own->frame();
    f.frameA = other ? other->frame() : Affine{};
    f.worldAnchor = object().toWorld(anchor_);
    // Only a first build measures this; a later one would pick up wherever the bodies have moved
    // since. With the anchor at world (3, 1) and an unturned, unscaled connected object at (1, 1),
    // connectedAnchor_ becomes (2, 0).
    if (autoConnectedAnchor_ && firstBuild_)
        connectedAnchor_ = other ? other->object().toLocal(f.worldAnchor) : f.worldAnchor;
    f.worldConnectedAnchor = other ? other->object().toWorld(connectedAnchor_) : connectedAnchor_;
    // An anchor is given in its object's space, and the joint's object may lie below its body, so
    // both pass through world space into the bodies' frames.
    f.localAnchorA = f.frameA.inverse().apply(f.worldConnectedAnchor);
    f.localAnchorB = f.frameB.inverse().apply(f.worldAnchor);
    // Joint angles count from the pose at this build, so a remade hinge reads 0 again.
    f.referenceAngle = f.b->GetAngle() - f.a->GetAngle();
    f.mirrored = mirroredNow();
    // Must be set before build(), whose apply() reads mirrored() for the turning sense.
    builtMirrored_ = f.mirrored;
    setNative(build(f));
    firstBuild_ = false;
}

void Joint::checkBreak(float dt) {
    if (pending_ && world_) world_->markDirty(*this);
    if (!joint_ || breakForce_ <= 0.0f || dt <= 0.0f) return;
    // The solver keeps impulses, so dividing by the step gives newtons: 2 newton seconds over 0.02
    // s is 100 N, which breaks a joint with breakForce_ 90 but not one with 100.
    if (joint_->GetReactionForce(1.0f / dt).Length() <= breakForce_) return;
    destroyNative();
    // A handler of `broken` may destroy this joint itself; the reference tells whether it still
    // exists.
    Ref<Joint> self(this);
    broken(*this);
    if (self) destroy();
}

Vec2 Joint::reactionForce() const {
    const float dt = float(Time::kFixedStep);
    return joint_ ? fromB2(joint_->GetReactionForce(1.0f / dt)) : Vec2(0.0f);
}

float Joint::reactionTorque() const {
    const float dt = float(Time::kFixedStep);
    return joint_ ? joint_->GetReactionTorque(1.0f / dt) : 0.0f;
}

namespace {

template <class Def>
void fillBase(Def& def, const Joint& j, b2Body* a, b2Body* b) {
    def.bodyA = a;
    def.bodyB = b;
    def.collideConnected = j.enableCollision();
}

}  // namespace

// ---- hinge ----

void HingeJoint::fields(Fields& f) {
    Joint::fields(f);
    f("useMotor", useMotor_)("motorSpeed", motorSpeed_)("maxMotorTorque", maxMotorTorque_);
    f("useLimits", useLimits_)("lowerAngle", lower_)("upperAngle", upper_);
}

b2Joint* HingeJoint::build(const Frame& f) {
    b2RevoluteJointDef def;
    fillBase(def, *this, f.a, f.b);
    def.localAnchorA = toB2(f.localAnchorA);
    def.localAnchorB = toB2(f.localAnchorB);
    def.referenceAngle = f.referenceAngle;
    auto* j = static_cast<b2RevoluteJoint*>(world()->native().CreateJoint(&def));
    setNative(j);
    apply();
    return j;
}

void HingeJoint::apply() {
    auto* j = static_cast<b2RevoluteJoint*>(native());
    if (!j) return;
    // Mirroring reverses turning: a motor at 90 degrees per second is set to about -1.57 radians
    // per second.
    const float sense = mirrored() ? -1.0f : 1.0f;
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(sense * motorSpeed_ * kDegToRad);
    j->SetMaxMotorTorque(maxMotorTorque_);
    j->EnableLimit(useLimits_);
    float lo = std::min(lower_, upper_) * kDegToRad, hi = std::max(lower_, upper_) * kDegToRad;
    // Negating swaps the ends as well: limits of -10 and 45 degrees become -45 and 10. The pair
    // holds copies, so writing lo does not disturb hi.
    if (mirrored()) std::tie(lo, hi) = std::pair(-hi, -lo);
    j->SetLimits(lo, hi);
    j->GetBodyB()->SetAwake(true);
}

float HingeJoint::jointAngle() const {
    auto* j = static_cast<b2RevoluteJoint*>(native());
    return j ? (mirrored() ? -1.0f : 1.0f) * j->GetJointAngle() * kRadToDeg : 0.0f;
}

float HingeJoint::jointSpeed() const {
    auto* j = static_cast<b2RevoluteJoint*>(native());
    return j ? (mirrored() ? -1.0f : 1.0f) * j->GetJointSpeed() * kRadToDeg : 0.0f;
}

// ---- lengths ----

void LengthJoint::fields(Fields& f) {
    Joint::fields(f);
    f("distance", distance_)("autoConfigureDistance", autoDistance_);
}

b2Joint* LengthJoint::build(const Frame& f) {
    if (autoDistance_ && firstBuild())
        distance_ = glm::distance(f.worldAnchor, f.worldConnectedAnchor);
    b2DistanceJointDef def;
    fillBase(def, *this, f.a, f.b);
    def.localAnchorA = toB2(f.localAnchorA);
    def.localAnchorB = toB2(f.localAnchorB);
    def.length = length();
    auto* j = static_cast<b2DistanceJoint*>(world()->native().CreateJoint(&def));
    setNative(j);
    apply();
    return j;
}

// Zero or negative distances are raised to the solver's slop, so the native joint gets a positive
// length; distance_ itself keeps the value given.
float LengthJoint::length() const {
    return std::max(distance_, b2_linearSlop);
}

float LengthJoint::currentDistance() const {
    auto* j = static_cast<b2DistanceJoint*>(native());
    return j ? j->GetCurrentLength() : distance_;
}

void SpringJoint::fields(Fields& f) {
    LengthJoint::fields(f);
    f("frequency", frequency_)("dampingRatio", dampingRatio_);
}

void SpringJoint::apply() {
    auto* j = static_cast<b2DistanceJoint*>(native());
    if (!j) return;
    j->SetLength(length());
    j->SetMinLength(0.0f);
    j->SetMaxLength(FLT_MAX);
    updateStiffness();
    j->GetBodyB()->SetAwake(true);
}

void SpringJoint::updateStiffness() {
    auto* j = static_cast<b2DistanceJoint*>(native());
    if (!j) return;
    // The stiffness follows from the masses of the bodies as they are now.
    float stiffness = 0, damping = 0;
    // Two bodies of mass 2 have a reduced mass of 1, so 1 Hz gives a stiffness of (2 pi) squared,
    // about 39.5. Against the world, the moving body's mass counts alone.
    b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, j->GetBodyA(), j->GetBodyB());
    j->SetStiffness(stiffness);
    j->SetDamping(damping);
}

void DistanceJoint::fields(Fields& f) {
    LengthJoint::fields(f);
    f("maxDistanceOnly", maxDistanceOnly_);
}

void DistanceJoint::apply() {
    auto* j = static_cast<b2DistanceJoint*>(native());
    if (!j) return;
    j->SetLength(length());
    j->SetMaxLength(length());
    j->SetMinLength(maxDistanceOnly_ ? 0.0f : length());
    j->SetStiffness(0.0f);
    j->SetDamping(0.0f);
    j->GetBodyB()->SetAwake(true);
}

// ---- slider ----

void SliderJoint::fields(Fields& f) {
    Joint::fields(f);
    f("angle", angle_)("autoConfigureAngle", autoAngle_)("useLimits", useLimits_);
    f("lowerTranslation", lower_)("upperTranslation", upper_)("useMotor", useMotor_);
    f("motorSpeed", motorSpeed_)("maxMotorForce", maxMotorForce_);
}

b2Joint* SliderJoint::build(const Frame& f) {
    const Affine& own = object().world();
    if (autoAngle_ && firstBuild()) {
        const Vec2 line = f.worldAnchor - f.worldConnectedAnchor;
        // When the connected anchor was just placed automatically the two anchors coincide, the
        // line has no direction and angle_ stays as set.
        if (glm::length(line) > b2_linearSlop) {
            const Vec2 local = own.inverse().applyVector(line);
            angle_ = std::atan2(local.y, local.x) * kRadToDeg;
        }
    }
    // The axis passes through the object's transform, so mirroring turns it by itself: angle 0
    // under scale (-1, 1) points to (-1, 0). That is why apply() needs no sign change here.
    const Vec2 axisWorld =
        own.applyVector(Vec2(std::cos(angle_ * kDegToRad), std::sin(angle_ * kDegToRad)));
    b2PrismaticJointDef def;
    fillBase(def, *this, f.a, f.b);
    def.localAnchorA = toB2(f.localAnchorA);
    def.localAnchorB = toB2(f.localAnchorB);
    def.localAxisA = toB2(glm::normalize(f.frameA.inverse().applyVector(axisWorld)));
    def.referenceAngle = f.referenceAngle;
    auto* j = static_cast<b2PrismaticJoint*>(world()->native().CreateJoint(&def));
    setNative(j);
    apply();
    return j;
}

void SliderJoint::apply() {
    auto* j = static_cast<b2PrismaticJoint*>(native());
    if (!j) return;
    j->EnableLimit(useLimits_);
    j->SetLimits(std::min(lower_, upper_), std::max(lower_, upper_));
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motorSpeed_);
    j->SetMaxMotorForce(maxMotorForce_);
    j->GetBodyB()->SetAwake(true);
}

void SliderJoint::setAngle(float degrees) {
    angle_ = degrees;
    remake();
}

float SliderJoint::jointTranslation() const {
    auto* j = static_cast<b2PrismaticJoint*>(native());
    return j ? j->GetJointTranslation() : 0.0f;
}

}  // namespace zx
