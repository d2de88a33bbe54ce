/*
 * Pushes and slows the dynamic bodies that touch this object's colliders. The effector registers
 * with the current physics world when first enabled and stays registered until destroyed. Each
 * applyForces call first gathers the touching colliders from Box2D's contacts, then works out one
 * direction, then applies force and drag.
 */
#include "platform/physics/area_effector.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace zx {

ZX_COMPONENT(AreaEffector);

AreaEffector::~AreaEffector() {
    if (world_) world_->remove(*this);
}

void AreaEffector::fields(Fields& f) {
    f("forceAngle", forceAngle)("useGlobalAngle", useGlobalAngle)("forceMagnitude", forceMagnitude);
    f("forceVariation", forceVariation)("drag", drag)("angularDrag", angularDrag);
    f("forceTarget", forceTarget)("useColliderMask", useColliderMask)("colliderMask", colliderMask);
}

void AreaEffector::onEnable() {
    // Enabling again must not register a second time.
    if (world_) return;
    world_ = &PhysicsWorld::current();
    world_->add(*this);
}

void AreaEffector::onDestroy() {
    if (world_) world_->remove(*this);
    // Cleared so that the destructor does not remove it again.
    world_ = nullptr;
}

void AreaEffector::applyForces(float dt) {
    // A disabled effector is still registered, so the check belongs here.
    if (!isActiveAndEnabled()) return;
    // Everything touching one of this object's colliders, once each, in the solver's order.
    std::vector<Collider*> touching;
    for (Collider* mine : object().getAll<Collider>()) {
        for (b2Fixture* f : mine->fixtures()) {
            for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
                b2Contact* c = e->contact;
                // Box2D also lists contacts whose bounding boxes merely overlap.
                if (!c->IsTouching()) continue;
                b2Fixture* other = nullptr;
                if (c->GetFixtureA() == f) other = c->GetFixtureB();
                if (c->GetFixtureB() == f) other = c->GetFixtureA();
                // The list covers the whole body, so contacts of its other fixtures are passed
                // over.
                if (!other) continue;
                auto* oc = reinterpret_cast<Collider*>(other->GetUserData().pointer);
                if (!oc || std::find(touching.begin(), touching.end(), oc) != touching.end())
                    continue;
                // Bit n stands for layer n: mask 8 keeps layer 3, as 8 >> 3 is 1, and drops layer
                // 2, as 8 >> 2 is 2 with its lowest bit clear.
                if (useColliderMask && !((uint32_t(colliderMask) >> oc->object().layer()) & 1u))
                    continue;
                touching.push_back(oc);
            }
        }
    }
    if (touching.empty()) return;

    const float radians = forceAngle * kDegToRad;
    Vec2 dir(std::cos(radians), std::sin(radians));
    if (!useGlobalAngle) {
        const Vec2 w = object().world().applyVector(dir);
        // Normalized so that the object's scale does not change the force; a zero result keeps the
        // unrotated direction.
        if (glm::length(w) > 0) dir = glm::normalize(w);
    }
    std::vector<Body*> seen;
    for (Collider* c : touching) {
        Body* body = c->attachedBody().get();
        if (!body || body->type() != BodyType::Dynamic) continue;
        const bool first = std::find(seen.begin(), seen.end(), body) == seen.end();
        // A body with two touching colliders is pushed twice here, each time at that collider's
        // centre, which can also turn it. In Body mode it is pushed once.
        if (forceTarget == EffectorTarget::Collider) {
            const float magnitude =
                forceMagnitude + (forceVariation != 0
                                      ? engine().random().range(-forceVariation, forceVariation)
                                      : 0.0f);
            const auto box = c->bounds();
            const Vec2 at = box ? (box->first + box->second) * 0.5f : body->centerOfMass();
            body->addForceAtPosition(dir * magnitude, at);
        }
        // Drag must act once per body, however many of its colliders touch.
        if (!first) continue;
        seen.push_back(body);
        if (forceTarget == EffectorTarget::Body) {
            const float magnitude =
                forceMagnitude + (forceVariation != 0
                                      ? engine().random().range(-forceVariation, forceVariation)
                                      : 0.0f);
            body->addForce(dir * magnitude);
        }
        // Dividing slows the body without ever reversing it: drag 2 and dt 0.02 turn a speed of
        // 10.4 into 10.4 / 1.04 = 10.
        if (drag > 0) body->setVelocity(body->velocity() / (1.0f + dt * drag));
        if (angularDrag > 0)
            body->setAngularVelocity(body->angularVelocity() / (1.0f + dt * angularDrag));
    }
}

}  // namespace zx
