/*
 * Runs a Box2D world with the fixed step and tells the components on both sides about their
 * contacts. Changes by game code wait in dirty lists, which syncTransforms empties before a step
 * or a query. During the step the contact callbacks only count touching fixture pairs and queue
 * records; deliver calls the components afterwards, when Box2D no longer has its world locked. The
 * registration lists hold plain pointers that they do not own, so a component has to remove itself
 * before it dies, and the destructor notifies those still registered.
 */
#include "platform/physics/physics_world.h"

#include "platform/physics/area_effector.h"
#include "platform/physics/body.h"
#include "platform/physics/physics_native.h"
#include "platform/storage/resources.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>

namespace zx {

PhysicsWorld::PhysicsWorld() : native_(std::make_unique<Native>(*this)) {
    const auto assets = Resources::locateAssets();
    // Without an assets folder the layers keep their built-in state.
    if (!assets.empty()) layers_.load(assets / "config" / "physics_layers.yaml");
    // Scenes name layers by these names.
    if (Engine::exists())
        if (auto* r = engine().findSystem<Resources>())
            r->setLayerLookup([this](std::string_view name) { return layers_.index(name); });
}

PhysicsWorld::~PhysicsWorld() {
    // The lookup captured this world, so leaving it in place would have it call into a destroyed
    // object.
    if (Engine::exists())
        if (auto* r = engine().findSystem<Resources>()) r->setLayerLookup(nullptr);
    // Components that outlive the world let go of what it owned.
    for (Joint* j : std::vector<Joint*>(joints_)) j->worldGone();
    // Each loop walks a copy, so worldGone() may unregister its component without upsetting the
    // loop. Joints and colliders go before bodies because destroying a Box2D body also destroys
    // the joints and fixtures on it.
    for (Collider* c : std::vector<Collider*>(colliders_)) c->worldGone();
    for (Body* b : std::vector<Body*>(bodies_)) b->worldGone();
    for (AreaEffector* e : std::vector<AreaEffector*>(effectors_)) e->worldGone();
}

b2World& PhysicsWorld::native() {
    return native_->world;
}

b2Body& PhysicsWorld::ground() {
    return *native_->ground;
}

Vec2 PhysicsWorld::gravity() const {
    return fromB2(native_->world.GetGravity());
}

// ---- registration ----

void PhysicsWorld::add(Body& b) {
    bodies_.push_back(&b);
    orderDirty_ = true;
}
// All three lists hold the plain pointer, and one left behind would dangle in the next step or
// frame. Erasing keeps the order of the rest, so no new sort is needed.
void PhysicsWorld::remove(Body& b) {
    std::erase(bodies_, &b);
    std::erase(active_, &b);
    std::erase(movers_, &b);
}
void PhysicsWorld::addMover(Body& b) {
    // A second entry would apply the same pending move twice in one step.
    if (std::find(movers_.begin(), movers_.end(), &b) == movers_.end()) movers_.push_back(&b);
}
void PhysicsWorld::add(Collider& c) {
    colliders_.push_back(&c);
    // The cast recognises an EdgeCollider only once construction has got past the Collider base,
    // so registering from the base constructor would leave the chain out of edges_.
    if (auto* e = dynamic_cast<EdgeCollider*>(&c)) edges_.push_back(e);
}
void PhysicsWorld::remove(Collider& c) {
    std::erase(colliders_, &c);
    std::erase(edges_, &c);
}
std::vector<Collider*> PhysicsWorld::collidersOn(const Body& b) const {
    std::vector<Collider*> out;
    for (Collider* c : colliders_)
        if (c->attachedBody().get() == &b) out.push_back(c);
    return out;
}

void PhysicsWorld::add(Joint& j) {
    joints_.push_back(&j);
}
void PhysicsWorld::remove(Joint& j) {
    std::erase(joints_, &j);
}
void PhysicsWorld::add(AreaEffector& e) {
    effectors_.push_back(&e);
}
void PhysicsWorld::remove(AreaEffector& e) {
    std::erase(effectors_, &e);
}

void PhysicsWorld::markDirty(Body& b) {
    // The flag keeps a body in the list once. Colliders and joints have no such check here and may
    // be queued repeatedly.
    if (b.dirty_) return;
    b.dirty_ = true;
    // Held as a Ref, since the body may be destroyed before the next sync, which then skips it.
    dirtyBodies_.emplace_back(&b);
}
void PhysicsWorld::markDirty(Collider& c) {
    dirtyColliders_.emplace_back(&c);
}
void PhysicsWorld::markDirty(Joint& j) {
    dirtyJoints_.emplace_back(&j);
}

void PhysicsWorld::relinkEdges() {
    edgesDirty_ = true;
}

// ---- stepping ----

void PhysicsWorld::syncTransforms() {
    // Bodies first: shapes and joints are placed relative to them.
    while (!dirtyBodies_.empty() || !dirtyColliders_.empty() || !dirtyJoints_.empty() ||
           edgesDirty_) {
        // The list is taken out before it is walked: whatever a sync marks dirty lands in the
        // emptied member and gets another round of the outer loop. The clear() is needed because a
        // moved-from vector has no guaranteed content.
        auto bodies = std::move(dirtyBodies_);
        dirtyBodies_.clear();
        for (auto& b : bodies)
            if (Body* body = b.get()) body->syncFromObject();
        auto colliders = std::move(dirtyColliders_);
        dirtyColliders_.clear();
        for (auto& c : colliders)
            if (Collider* collider = c.get()) collider->syncFromObject();
        if (edgesDirty_) {
            // Cleared before linking, so that a request raised meanwhile starts another round.
            // Linking follows the colliders because it reads the ends of their current shapes.
            edgesDirty_ = false;
            linkEdges();
        }
        auto joints = std::move(dirtyJoints_);
        dirtyJoints_.clear();
        for (auto& j : joints)
            if (Joint* joint = j.get()) joint->syncFromObject();
    }
}

// Gives each chain the neighbouring vertices of the chains it meets, so that bodies slide over the
// seam without catching. Points 0 and 3 are the ends compared, 1 and 2 the vertices next to them.
// If one chain ends (4, 0), (5, 0) and another starts (5, 0), (6, 0), the first gets (6, 0) as
// after and the second (4, 0) as before.
void PhysicsWorld::linkEdges() {
    std::vector<std::pair<EdgeCollider*, std::array<Vec2, 4>>> edges;
    for (EdgeCollider* e : edges_)
        if (!e->fixtures().empty())
            if (auto ends = e->worldEnds()) edges.emplace_back(e, *ends);
    // Ends closer than this are one seam.
    constexpr float kSeam = 0.01f;
    for (auto& [edge, ends] : edges) {
        std::optional<Vec2> before, after;
        for (auto& [other, otherEnds] : edges) {
            if (other == edge) continue;
            // Only a last end meeting a first end counts, so chains running in opposite directions
            // are not linked. The first match wins when several chains share a point.
            if (!before && glm::distance(otherEnds[3], ends[0]) < kSeam) before = otherEnds[2];
            if (!after && glm::distance(otherEnds[0], ends[3]) < kSeam) after = otherEnds[1];
        }
        // Runs for unmatched chains too, with empty values, so ghosts of a neighbour that has gone
        // do not linger.
        edge->setGhosts(before, after);
    }
}

void PhysicsWorld::sortBodies() {
    if (!orderDirty_) return;
    orderDirty_ = false;
    for (Body* b : bodies_) {
        int depth = 0;
        for (const Object* o = b->object().parent(); o; o = o->parent()) ++depth;
        b->depth_ = depth;
    }
    // Stable, so bodies of equal depth keep their registration order and runs repeat.
    std::stable_sort(bodies_.begin(), bodies_.end(),
                     [](const Body* a, const Body* b) { return a->depth_ < b->depth_; });
    // active_ follows the order of bodies_ and has to be rebuilt after a sort.
    activeDirty_ = true;
}

void PhysicsWorld::refreshBodies() {
    // Sorting comes first because it may set activeDirty_, which is tested next.
    sortBodies();
    if (!activeDirty_) return;
    activeDirty_ = false;
    active_.clear();
    for (Body* b : bodies_)
        if (b->body_ && b->body_->IsEnabled()) active_.push_back(b);
}

void PhysicsWorld::fixedStep(float dt) {
    syncTransforms();
    // Effectors and joints are walked by index, which stays valid if a call adds to the list. The
    // loops over movers_ use iterators, so the moves must not add or remove movers.
    for (size_t i = 0; i < effectors_.size(); ++i) effectors_[i]->applyForces(dt);
    for (size_t i = 0; i < joints_.size(); ++i) joints_[i]->beforeStep();
    for (Body* b : movers_) b->applyPendingMoves(dt);
    step(dt);
    for (Body* b : movers_) b->endPendingMoves();
    // A body that still has a target after endPendingMoves stays for the next step.
    std::erase_if(movers_, [](const Body* b) { return !b->moveTarget_ && !b->rotateTarget_; });
    refreshBodies();
    for (Body* b : active_) b->afterStep();
    breakJoints(dt);
    // Stays are read from the contacts as the step left them, and must be queued before deliver
    // runs game code that can change those contacts.
    queueStays();
    deliver();
}

void PhysicsWorld::step(float dt) {
    // Counted before the step, so that contacts beginning inside it carry its number, which
    // contactSolved and queueStays compare.
    ++steps_;
    stepping_ = true;
    const auto started = std::chrono::steady_clock::now();
    native_->world.Step(dt, kVelocityIterations, kPositionIterations);
    stepSeconds_ +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    stepping_ = false;
}

void PhysicsWorld::lateFrame() {
    const float alpha = engine().time().interpolation();
    // Bodies may have come, gone or been switched since the last step, and a frame can pass
    // without one.
    refreshBodies();
    for (Body* b : active_) b->writePose(alpha);
}

void PhysicsWorld::breakJoints(float dt) {
    for (size_t i = 0; i < joints_.size(); ++i) joints_[i]->checkBreak(dt);
}

// ---- contacts ----

PhysicsWorld::Pending PhysicsWorld::pending(int kind, void* contact, Collider& ca, Collider& cb,
                                            bool swapped) {
    auto* c = static_cast<b2Contact*>(contact);
    Pending p;
    p.kind = Pending::Kind(kind);
    p.trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
    p.a = Ref<Collider>(&ca);
    p.b = Ref<Collider>(&cb);
    // Bodies and objects are recorded now, because by the time of delivery the collider may be
    // gone.
    p.bodyA = ca.attachedBody();
    p.bodyB = cb.attachedBody();
    p.objectA = Ref<Object>(&ca.object());
    p.objectB = Ref<Object>(&cb.object());
    // Sensors have no manifold, and at an exit the contact points no longer matter, so both leave
    // the contact data at its defaults.
    if (p.trigger || p.kind == Pending::Kind::Exit) return p;
    b2WorldManifold m;
    c->GetWorldManifold(&m);
    const b2Manifold* man = c->GetManifold();
    // The manifold's normal points from fixture A to fixture B.
    Vec2 normal = fromB2(m.normal);
    // The stored normal points toward the older collider, ca. Unswapped, ca is fixture A and the
    // normal has to be turned; swapped, it already points that way.
    if (!swapped) normal = -normal;
    p.data.normal = normal;
    p.data.pointCount = std::min(man->pointCount, 2);
    for (int i = 0; i < p.data.pointCount; ++i) {
        p.data.points[size_t(i)] = fromB2(m.points[i]);
        // Impulses of the step just solved; a new contact gets its own from the solver.
        if (p.kind == Pending::Kind::Stay) p.data.normalImpulse += man->points[i].normalImpulse;
    }
    const b2Vec2 at =
        man->pointCount > 0 ? m.points[0] : c->GetFixtureA()->GetBody()->GetWorldCenter();
    b2Body* bodyA = (swapped ? c->GetFixtureB() : c->GetFixtureA())->GetBody();
    b2Body* bodyB = (swapped ? c->GetFixtureA() : c->GetFixtureB())->GetBody();
    // Velocity of b as seen from a, at the contact point: with a at rest and b falling at 3, a is
    // told (0, -3) and b, after the flip in deliverSide, (0, 3).
    p.data.relativeVelocity = fromB2(bodyB->GetLinearVelocityFromWorldPoint(at) -
                                     bodyA->GetLinearVelocityFromWorldPoint(at));
    return p;
}

void PhysicsWorld::contactBegan(void* contact) {
    auto* c = static_cast<b2Contact*>(contact);
    Collider* ca = colliderOf(c->GetFixtureA());
    Collider* cb = colliderOf(c->GetFixtureB());
    if (!ca || !cb) return;
    bool swapped = ca->serial() > cb->serial();
    if (swapped) std::swap(ca, cb);
    // The smaller serial comes first in the key, so a pair has one entry whichever way round Box2D
    // lists its fixtures.
    Touch& t = native_->touches[{ca->serial(), cb->serial()}];
    // Box2D reports fixture pairs, components hear of collider pairs: three pieces of one polygon
    // landing on a floor count to 3 but queue a single Enter.
    if (t.count++ > 0) return;
    t.a = Ref<Collider>(ca);
    t.b = Ref<Collider>(cb);
    t.enteredStep = steps_;

    Pending p = pending(int(Pending::Kind::Enter), contact, *ca, *cb, swapped);
    // The index the record is about to get, so contactSolved can add its impulse. Outside a step
    // no impulse will follow, and -1 says so.
    t.pendingEnter = stepping_ ? int(native_->queue.size()) : -1;
    native_->queue.push_back(std::move(p));
}

void PhysicsWorld::contactEnded(void* contact) {
    auto* c = static_cast<b2Contact*>(contact);
    Collider* ca = colliderOf(c->GetFixtureA());
    Collider* cb = colliderOf(c->GetFixtureB());
    if (!ca || !cb) return;
    if (ca->serial() > cb->serial()) std::swap(ca, cb);
    auto it = native_->touches.find({ca->serial(), cb->serial()});
    // The pair has ended only when its last touching fixture pair has.
    if (it == native_->touches.end() || --it->second.count > 0) return;
    Pending p = pending(int(Pending::Kind::Exit), c, *ca, *cb, false);
    native_->touches.erase(it);
    native_->queue.push_back(std::move(p));
}

void PhysicsWorld::contactSolved(void* contact, const void* impulse) {
    auto* c = static_cast<b2Contact*>(contact);
    const auto* imp = static_cast<const b2ContactImpulse*>(impulse);
    Collider* ca = colliderOf(c->GetFixtureA());
    Collider* cb = colliderOf(c->GetFixtureB());
    if (!ca || !cb) return;
    if (ca->serial() > cb->serial()) std::swap(ca, cb);
    auto it = native_->touches.find({ca->serial(), cb->serial()});
    // Only pairs that began in this step wait for an impulse; older ones read theirs from the
    // manifold in queueStays.
    if (it == native_->touches.end() || it->second.enteredStep != steps_) return;
    const int at = it->second.pendingEnter;
    if (at < 0 || at >= int(native_->queue.size())) return;
    float sum = 0;
    for (int i = 0; i < imp->count; ++i) sum += imp->normalImpulses[i];
    // Adds up over the fixture pairs of one collider pair: 1.5 and 2 give 3.5.
    native_->queue[size_t(at)].data.normalImpulse += sum;
}

void PhysicsWorld::queueStays() {
    for (b2Contact* c = native_->world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        Collider* ca = colliderOf(c->GetFixtureA());
        Collider* cb = colliderOf(c->GetFixtureB());
        if (!ca || !cb) continue;
        const bool swapped = ca->serial() > cb->serial();
        if (swapped) std::swap(ca, cb);
        auto it = native_->touches.find({ca->serial(), cb->serial()});
        if (it == native_->touches.end()) continue;
        Touch& t = it->second;
        // A pair gets its Enter or one Stay in a step, not both, however many of its fixtures
        // touch.
        if (t.enteredStep == steps_ || t.stayedStep == steps_) continue;
        t.stayedStep = steps_;
        Pending p = pending(int(Pending::Kind::Stay), c, *ca, *cb, swapped);
        native_->queue.push_back(std::move(p));
    }
}

void PhysicsWorld::deliver() {
    // Callbacks may switch colliders off, which queues more exits; those go out in this pass.
    for (size_t i = 0; i < native_->queue.size(); ++i) {
        // A copy, because a callback that queues more records can reallocate the queue.
        const Pending p = native_->queue[i];
        deliverSide(p, true);
        deliverSide(p, false);
    }
    native_->queue.clear();
    // The indices pointed into the queue just cleared; a stale one could credit an impulse to
    // another pair's record.
    for (auto& [key, t] : native_->touches) t.pendingEnter = -1;
}

void PhysicsWorld::deliverSide(const Pending& p, bool sideA) {
    Contact c = p.data;
    const Ref<Object>& self = sideA ? p.objectA : p.objectB;
    const Ref<Body>& selfBody = sideA ? p.bodyA : p.bodyB;
    c.collider = sideA ? p.a : p.b;
    c.body = selfBody;
    c.otherCollider = sideA ? p.b : p.a;
    c.otherBody = sideA ? p.bodyB : p.bodyA;
    c.other = sideA ? p.objectB : p.objectA;
    if (!sideA) {
        // The record is stored from the side of a, so b sees both vectors reversed.
        c.normal = -c.normal;
        c.relativeVelocity = -c.relativeVelocity;
    }
    auto call = [&](Object& target) {
        const int n = target.componentCount();
        // Components added by a callback wait for the next contact, and the second test stops the
        // loop when some were removed.
        for (int i = 0; i < n && i < target.componentCount(); ++i) {
            Component* comp = &target.component(i);
            if (!comp->isActiveAndEnabled()) continue;
            engine().guarded(&target, [&] {
                switch (p.kind) {
                    case Pending::Kind::Enter:
                        p.trigger ? comp->onTriggerEnter(c) : comp->onCollisionEnter(c);
                        break;
                    case Pending::Kind::Stay:
                        p.trigger ? comp->onTriggerStay(c) : comp->onCollisionStay(c);
                        break;
                    case Pending::Kind::Exit:
                        p.trigger ? comp->onTriggerExit(c) : comp->onCollisionExit(c);
                        break;
                }
            });
        }
    };
    if (Object* o = self.get()) call(*o);
    // A collider on a child object also reports to its body's object; the comparison keeps a body
    // on the same object from being called twice.
    if (Body* b = selfBody.get(); b && self.get() != &b->object()) call(b->object());
}

}  // namespace zx
