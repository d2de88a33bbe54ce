// What the physics world's own sources share: the library's world with its listeners, the
// touching pairs and the callbacks waiting for the end of a step, and conversions to the library.
#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/object.h"

#include <box2d/box2d.h>

#include <map>
#include <vector>

namespace zx {

inline Collider* colliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

inline b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

inline bool inMask(const Collider& c, LayerMask mask) {
    return (mask >> c.object().layer()) & 1u;
}

/// One pair of colliders that touch, counted over the solver's contacts between them (a chain
/// meets a wheel with one contact per edge).
struct PhysicsWorld::Touch {
    Ref<Collider> a, b;
    int count = 0;
    long long enteredStep = -1;
    long long stayedStep = -1;
    int pendingEnter = -1;
};

/// A callback waiting for the end of the step.
struct PhysicsWorld::Pending {
    enum class Kind { Enter, Stay, Exit } kind;
    bool trigger = false;
    Ref<Collider> a, b;
    Ref<Body> bodyA, bodyB;
    Ref<Object> objectA, objectB;
    /// Seen from a: the normal points from b toward a, the velocity is b's relative to a.
    Contact data;
};

struct PhysicsWorld::Native : b2ContactListener, b2ContactFilter, b2DestructionListener {
    explicit Native(PhysicsWorld& w) : owner(w), world(b2Vec2(0.0f, -9.81f)) {
        world.SetContactListener(this);
        world.SetContactFilter(this);
        world.SetDestructionListener(this);
        b2BodyDef def;
        ground = world.CreateBody(&def);
    }

    void BeginContact(b2Contact* c) override { owner.contactBegan(c); }
    void EndContact(b2Contact* c) override { owner.contactEnded(c); }
    void PostSolve(b2Contact* c, const b2ContactImpulse* impulse) override {
        owner.contactSolved(c, impulse);
    }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Collider* ca = colliderOf(a);
        const Collider* cb = colliderOf(b);
        if (!ca || !cb) return false;
        return owner.layers_.collides(ca->object().layer(), cb->object().layer());
    }
    void SayGoodbye(b2Joint* j) override {
        if (auto* joint = reinterpret_cast<Joint*>(j->GetUserData().pointer)) joint->forget();
    }
    void SayGoodbye(b2Fixture*) override {}

    PhysicsWorld& owner;
    b2World world;
    b2Body* ground = nullptr;
    std::map<std::pair<uint64_t, uint64_t>, Touch> touches;
    std::vector<Pending> queue;
};

}  // namespace zx
