/*
 * Ties a scene object to a Box2D body and passes poses and motion both ways. The native body is
 * made on the first enable, switched off while disabled, and destroyed in release(), which first
 * takes its colliders off. Settings are kept in fields, so they can change before the native body
 * exists, and applySettings() and massChanged() push them to it. Around a step,
 * applyPendingMoves() must come before it, endPendingMoves() and afterStep() after it; writePose()
 * then shows poses between the last two steps.
 */
#include "platform/physics/body.h"

#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

#include <box2d/box2d.h>

#include <cmath>

namespace zx {

ZX_COMPONENT(Body);

namespace {

/// A body without shapes spins like a disc of this radius; with no inertia at all a slider to it
/// would lock the rotation of everything it holds.
constexpr float kBareRadius = 0.5f;

b2BodyType toB2(BodyType t) {
    switch (t) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

Vec2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

}  // namespace

Body::Body() = default;

Body::~Body() {
    if (!world_) return;
    release();
    world_->remove(*this);
}

void Body::fields(Fields& f) {
    f("type", type_)("mass", mass_)("autoMass", autoMass_)("gravityScale", gravityScale_);
    f("linearDrag", linearDrag_)("angularDrag", angularDrag_)("freezeRotation", freezeRotation_);
    f("bullet", bullet_)("interpolate", interpolate_)("centerOfMass", centerOverride_);
}

void Body::awake() {
    world_ = &PhysicsWorld::current();
    serial_ = world_->nextSerial();
    world_->add(*this);
    // A move asked before the body came into the world waits for its first step.
    if (moveTarget_ || rotateTarget_) world_->addMover(*this);
    object().listenToTransform(*this);
}

// A later enable reuses the native body and takes the object's pose again, since the object may
// have moved meanwhile. The colliders come last because Collider::build() joins a body only if
// native() is non-null.
void Body::onEnable() {
    if (!world_) return;
    if (!body_) {
        create();
    } else {
        body_->SetEnabled(true);
        syncFromObject();
    }
    world_->bodyActivityChanged();
    adoptColliders();
}

void Body::onDisable() {
    // Disabled bodies keep their joints and take them up again when enabled.
    if (!body_) return;
    body_->SetEnabled(false);
    world_->bodyActivityChanged();
}

void Body::onDestroy() {
    if (!world_) return;
    release();
    object().stopListeningToTransform(*this);
    world_->remove(*this);
    world_ = nullptr;
}

// Box2D frees its bodies with their world, so the pointers are dropped without DestroyBody(); the
// null world_ then makes onDestroy() and the destructor return early.
void Body::worldGone() {
    body_ = nullptr;
    world_ = nullptr;
}

void Body::create() {
    b2BodyDef def;
    def.type = toB2(type_);
    def.position.Set(object().position().x, object().position().y);
    def.angle = object().rotation() * kDegToRad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->native().CreateBody(&def);
    applySettings();
    // SetFixedRotation() can make Box2D recompute the mass from the shapes, so this has to follow
    // the settings.
    massChanged();
    currentPosition_ = previousPosition_ = object().position();
    currentAngle_ = previousAngle_ = object().rotation();
    world_->bodyOrderChanged();
}

void Body::release() {
    if (!body_) return;
    // From the world's list: colliders on their way out are still held by this body.
    const std::vector<Collider*> held = world_->collidersOn(*this);
    // Fixtures must go while the native body exists: destroying it would free them and leave the
    // colliders with dangling pointers.
    for (Collider* c : held) c->detach();
    world_->native().DestroyBody(body_);
    body_ = nullptr;
    // body_ is null by now, so a collider that still finds this body in build() gets a static body
    // of its own.
    for (Collider* c : held)
        if (c->isActiveAndEnabled()) c->reattach();
}

// Picks up colliders that were built as static ones before this body had a native body. Those
// under a nested body are visited too, but reattach() looks for the nearest body and does not pull
// them over here.
void Body::adoptColliders() {
    for (Collider* c : object().getAllInChildren<Collider>())
        if (c->attachedBody().get() != this) c->reattach();
}

void Body::applySettings() {
    if (!body_) return;
    body_->SetGravityScale(gravityScale_);
    body_->SetLinearDamping(linearDrag_);
    body_->SetAngularDamping(angularDrag_);
    body_->SetFixedRotation(freezeRotation_);
    body_->SetBullet(bullet_);
}

// Starts from the mass the solver derives from the fixtures, then applies the set mass and centre.
// Example: the solver reports mass 2, centre (3, 0) and inertia 20, so inertia about the centre is
// 20 - 2 * 9 = 2. With mass_ 4 it doubles to 4, and 4 + 4 * 9 = 40 is handed back.
void Body::massChanged() {
    if (!body_ || type_ != BodyType::Dynamic) return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    Vec2 centre = fromB2(md.center);
    // GetMassData() and SetMassData() count inertia about the body's origin, so the parallel-axis
    // term comes off here and is added again below for the final mass and centre.
    float inertiaAtCentre = md.I - md.mass * b2Dot(md.center, md.center);
    float m = md.mass;
    const bool shaped = md.mass > 0.0f && md.I > 0.0f;
    if (!autoMass_ || !shaped) {
        if (shaped) {
            inertiaAtCentre *= mass_ / md.mass;
        } else {
            centre = Vec2(0.0f);
            inertiaAtCentre = 0.5f * mass_ * kBareRadius * kBareRadius;
        }
        m = mass_;
    }
    if (centerOverride_) centre = *centerOverride_;
    // SetMassData() turns a mass of zero or less into 1 kg; the tiny floor avoids that jump.
    md.mass = std::max(m, 1e-6f);
    md.center.Set(centre.x, centre.y);
    md.I = inertiaAtCentre + md.mass * glm::dot(centre, centre);
    body_->SetMassData(&md);
}

void Body::setType(BodyType type) {
    if (type == type_) return;
    type_ = type;
    if (!body_) return;
    body_->SetType(toB2(type));
    // SetType() resets the mass from the shapes, so a set mass or centre must be applied again.
    massChanged();
    body_->SetAwake(true);
}

// The solver holds zero mass for kinematic and static bodies, so mass_ answers for them.
float Body::mass() const {
    if (body_ && autoMass_ && type_ == BodyType::Dynamic) return body_->GetMass();
    return mass_;
}

void Body::setMass(float kilograms) {
    mass_ = kilograms;
    massChanged();
}

void Body::setAutoMass(bool on) {
    autoMass_ = on;
    massChanged();
}

Vec2 Body::centerOfMass() const {
    return body_ ? fromB2(body_->GetWorldCenter()) : object().position();
}

Vec2 Body::localCenterOfMass() const {
    return body_ ? fromB2(body_->GetLocalCenter()) : Vec2(0.0f);
}

void Body::setLocalCenterOfMass(Vec2 local) {
    centerOverride_ = local;
    massChanged();
}

float Body::inertia() const {
    if (!body_) return 0.0f;
    const b2Vec2 c = body_->GetLocalCenter();
    return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

void Body::setGravityScale(float s) {
    gravityScale_ = s;
    applySettings();
}
void Body::setLinearDrag(float d) {
    linearDrag_ = d;
    applySettings();
}
void Body::setAngularDrag(float d) {
    angularDrag_ = d;
    applySettings();
}
void Body::setFreezeRotation(bool on) {
    freezeRotation_ = on;
    applySettings();
    // A change of the flag makes Box2D recompute the mass. The drag and gravity setters leave the
    // flag as it was, so they do without this call.
    massChanged();
}

Vec2 Body::velocity() const {
    return body_ ? fromB2(body_->GetLinearVelocity()) : Vec2(0.0f);
}

// Without a native body the velocity is dropped, not kept for later as moveTo() does with its
// target.
void Body::setVelocity(Vec2 v) {
    if (body_) body_->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Body::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : 0.0f;
}

void Body::setAngularVelocity(float degreesPerSecond) {
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

Vec2 Body::pointVelocity(Vec2 worldPoint) const {
    if (!body_) return Vec2(0.0f);
    return fromB2(body_->GetLinearVelocityFromWorldPoint(b2Vec2(worldPoint.x, worldPoint.y)));
}

void Body::addForce(Vec2 force, ForceMode mode) {
    if (!body_) return;
    if (mode == ForceMode::Force)
        body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
    else
        body_->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
}

void Body::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
    if (!body_) return;
    const b2Vec2 f(force.x, force.y), p(worldPoint.x, worldPoint.y);
    if (mode == ForceMode::Force)
        body_->ApplyForce(f, p, true);
    else
        body_->ApplyLinearImpulse(f, p, true);
}

void Body::addTorque(float torque, ForceMode mode) {
    if (!body_) return;
    if (mode == ForceMode::Force)
        body_->ApplyTorque(torque, true);
    else
        body_->ApplyAngularImpulse(torque, true);
}

bool Body::isTouching() const {
    if (!body_) return false;
    for (const b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
        const b2Contact* c = e->contact;
        if (c->IsTouching() && c->IsEnabled() && !c->GetFixtureA()->IsSensor() &&
            !c->GetFixtureB()->IsSensor())
            return true;
    }
    return false;
}

void Body::wakeUp() {
    if (body_) body_->SetAwake(true);
}
void Body::sleep() {
    if (body_) body_->SetAwake(false);
}

void Body::moveTo(Vec2 position) {
    moveTarget_ = position;
    if (world_) world_->addMover(*this);
}

void Body::rotateTo(float degrees) {
    rotateTarget_ = degrees;
    if (world_) world_->addMover(*this);
}

Vec2 Body::position() const {
    return body_ ? fromB2(body_->GetPosition()) : object().position();
}

float Body::rotation() const {
    return body_ ? body_->GetAngle() * kRadToDeg : object().rotation();
}

Affine Body::frame() const {
    return Affine::trs(object().position(), object().rotation(), Vec2(1.0f));
}

void Body::onTransformChanged() {
    if (world_) world_->markDirty(*this);
}

void Body::onHierarchyChanged() {
    if (world_) world_->bodyOrderChanged();
}

void Body::syncFromObject() {
    dirty_ = false;
    if (!body_) return;
    const Vec2 p = object().position();
    const float degrees = object().rotation();
    // Keep the angle continuous so that interpolation and hinge angles do not jump a turn.
    const float current = body_->GetAngle() * kRadToDeg;
    // With the solver at 370 degrees and the object at 15, a shortest difference of 5 gives 375
    // rather than 15.
    const float angle = current + deltaAngle(current, degrees);
    body_->SetTransform(b2Vec2(p.x, p.y), angle * kDegToRad);
    if (type_ != BodyType::Static) body_->SetAwake(true);
    // Both poses take the new place, so a teleport is not smeared over the frames that follow.
    currentPosition_ = previousPosition_ = p;
    shownAsIs_ = true;
    currentAngle_ = previousAngle_ = angle;
}

void Body::applyPendingMoves(float dt) {
    if (!body_ || (!moveTarget_ && !rotateTarget_)) return;
    if (type_ == BodyType::Static) {
        const Vec2 p = moveTarget_.value_or(position());
        const float a = rotateTarget_.value_or(rotation());
        body_->SetTransform(b2Vec2(p.x, p.y), a * kDegToRad);
        moveTarget_.reset();
        rotateTarget_.reset();
        return;
    }
    velocityBeforeMove_ = velocity();
    spinBeforeMove_ = body_->GetAngularVelocity();
    if (moveTarget_) {
        const Vec2 v = (*moveTarget_ - position()) / dt;
        body_->SetLinearVelocity(b2Vec2(v.x, v.y));
    }
    if (rotateTarget_)
        body_->SetAngularVelocity(deltaAngle(rotation(), *rotateTarget_) * kDegToRad / dt);
    body_->SetAwake(true);
}

void Body::endPendingMoves() {
    if (!body_ || (!moveTarget_ && !rotateTarget_)) return;
    // Each part is restored only if it was driven, so a body moved without a rotation target keeps
    // the spin the step gave it.
    if (moveTarget_) body_->SetLinearVelocity(b2Vec2(velocityBeforeMove_.x, velocityBeforeMove_.y));
    if (rotateTarget_) body_->SetAngularVelocity(spinBeforeMove_);
    moveTarget_.reset();
    rotateTarget_.reset();
}

void Body::afterStep() {
    if (!body_ || !body_->IsEnabled() || type_ == BodyType::Static) return;
    previousPosition_ = currentPosition_;
    previousAngle_ = currentAngle_;
    currentPosition_ = fromB2(body_->GetPosition());
    currentAngle_ = body_->GetAngle() * kRadToDeg;
    // A resting body needs no write unless the object still shows a pose between steps.
    if (currentPosition_ == previousPosition_ && currentAngle_ == previousAngle_ && shownAsIs_)
        return;
    object().setWorldQuietly(currentPosition_, currentAngle_);
    shownAsIs_ = true;
}

// alpha runs from the previous step's pose at 0 to the latest at 1: x going from 2 to 4 shows as
// 2.5 at 0.25.
void Body::writePose(float alpha) {
    if (!body_ || !interpolate_ || type_ == BodyType::Static || !body_->IsEnabled()) return;
    // Game code moved the object since the last step: the move stands until the step applies it.
    if (dirty_) return;
    const bool still = currentPosition_ == previousPosition_ && currentAngle_ == previousAngle_;
    if (still && shownAsIs_) return;
    if (still) alpha = 1.0f;
    const Vec2 p = previousPosition_ + (currentPosition_ - previousPosition_) * alpha;
    const float a = previousAngle_ + (currentAngle_ - previousAngle_) * alpha;
    object().setWorldQuietly(p, a);
    // Below 1 the object shows a blend, so afterStep() must write the exact pose even if the body
    // stops.
    shownAsIs_ = alpha >= 1.0f;
}

}  // namespace zx
