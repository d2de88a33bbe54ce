#include "platform/physics/physics_world.h"

#include "platform/physics/area_effector.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/scene/object.h"
#include "platform/storage/resources.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>

namespace zx {
namespace {

Collider* colliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

bool inMask(const Collider& c, LayerMask mask) {
    return (mask >> c.object().layer()) & 1u;
}

}  // namespace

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

PhysicsWorld::PhysicsWorld() : native_(std::make_unique<Native>(*this)) {
    const auto assets = Resources::locateAssets();
    if (!assets.empty()) layers_.load(assets / "config" / "physics_layers.yaml");
    // Scenes name layers by these names.
    if (Engine::exists())
        if (auto* r = engine().findSystem<Resources>())
            r->setLayerLookup([this](std::string_view name) { return layers_.index(name); });
}

PhysicsWorld::~PhysicsWorld() {
    if (Engine::exists())
        if (auto* r = engine().findSystem<Resources>()) r->setLayerLookup(nullptr);
    // Components that outlive the world let go of what it owned.
    for (Joint* j : std::vector<Joint*>(joints_)) j->worldGone();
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

void PhysicsWorld::setGravity(Vec2 g) {
    native_->world.SetGravity(toB2(g));
}

// ---- registration ----

void PhysicsWorld::add(Body& b) {
    bodies_.push_back(&b);
    orderDirty_ = true;
}
void PhysicsWorld::remove(Body& b) {
    std::erase(bodies_, &b);
}
void PhysicsWorld::add(Collider& c) {
    colliders_.push_back(&c);
}
void PhysicsWorld::remove(Collider& c) {
    std::erase(colliders_, &c);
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
    if (b.dirty_) return;
    b.dirty_ = true;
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
        auto bodies = std::move(dirtyBodies_);
        dirtyBodies_.clear();
        for (auto& b : bodies)
            if (Body* body = b.get()) body->syncFromObject();
        auto colliders = std::move(dirtyColliders_);
        dirtyColliders_.clear();
        for (auto& c : colliders)
            if (Collider* collider = c.get()) collider->syncFromObject();
        if (edgesDirty_) {
            edgesDirty_ = false;
            linkEdges();
        }
        auto joints = std::move(dirtyJoints_);
        dirtyJoints_.clear();
        for (auto& j : joints)
            if (Joint* joint = j.get()) joint->syncFromObject();
    }
}

void PhysicsWorld::linkEdges() {
    std::vector<std::pair<EdgeCollider*, std::array<Vec2, 4>>> edges;
    for (Collider* c : colliders_)
        if (auto* e = dynamic_cast<EdgeCollider*>(c); e && !e->fixtures().empty())
            if (auto ends = e->worldEnds()) edges.emplace_back(e, *ends);
    // Ends closer than this are one seam.
    constexpr float kSeam = 0.01f;
    for (auto& [edge, ends] : edges) {
        std::optional<Vec2> before, after;
        for (auto& [other, otherEnds] : edges) {
            if (other == edge) continue;
            if (!before && glm::distance(otherEnds[3], ends[0]) < kSeam) before = otherEnds[2];
            if (!after && glm::distance(otherEnds[0], ends[3]) < kSeam) after = otherEnds[1];
        }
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
    std::stable_sort(bodies_.begin(), bodies_.end(),
                     [](const Body* a, const Body* b) { return a->depth_ < b->depth_; });
}

void PhysicsWorld::fixedStep(float dt) {
    syncTransforms();
    for (size_t i = 0; i < effectors_.size(); ++i) effectors_[i]->applyForces(dt);
    for (size_t i = 0; i < joints_.size(); ++i) joints_[i]->beforeStep();
    for (Body* b : bodies_) b->applyPendingMoves(dt);
    step(dt);
    for (Body* b : bodies_) b->endPendingMoves();
    sortBodies();
    for (Body* b : bodies_) b->afterStep();
    breakJoints(dt);
    queueStays();
    deliver();
}

void PhysicsWorld::step(float dt) {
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
    sortBodies();
    for (Body* b : bodies_) b->writePose(alpha);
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
    p.bodyA = ca.attachedBody();
    p.bodyB = cb.attachedBody();
    p.objectA = Ref<Object>(&ca.object());
    p.objectB = Ref<Object>(&cb.object());
    if (p.trigger || p.kind == Pending::Kind::Exit) return p;
    b2WorldManifold m;
    c->GetWorldManifold(&m);
    const b2Manifold* man = c->GetManifold();
    // The manifold's normal points from fixture A to fixture B.
    Vec2 normal = fromB2(m.normal);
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
    Touch& t = native_->touches[{ca->serial(), cb->serial()}];
    if (t.count++ > 0) return;
    t.a = Ref<Collider>(ca);
    t.b = Ref<Collider>(cb);
    t.enteredStep = steps_;

    Pending p = pending(int(Pending::Kind::Enter), contact, *ca, *cb, swapped);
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
    if (it == native_->touches.end() || it->second.enteredStep != steps_) return;
    const int at = it->second.pendingEnter;
    if (at < 0 || at >= int(native_->queue.size())) return;
    float sum = 0;
    for (int i = 0; i < imp->count; ++i) sum += imp->normalImpulses[i];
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
        if (t.enteredStep == steps_ || t.stayedStep == steps_) continue;
        t.stayedStep = steps_;
        Pending p = pending(int(Pending::Kind::Stay), c, *ca, *cb, swapped);
        native_->queue.push_back(std::move(p));
    }
}

void PhysicsWorld::deliver() {
    // Callbacks may switch colliders off, which queues more exits; those go out in this pass.
    for (size_t i = 0; i < native_->queue.size(); ++i) {
        const Pending p = native_->queue[i];
        deliverSide(p, true);
        deliverSide(p, false);
    }
    native_->queue.clear();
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
        c.normal = -c.normal;
        c.relativeVelocity = -c.relativeVelocity;
    }
    auto call = [&](Object& target) {
        const int n = target.componentCount();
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
    if (Body* b = selfBody.get(); b && self.get() != &b->object()) call(b->object());
}

// ---- casts ----

template <class Fn>
void PhysicsWorld::query(Vec2 lower, Vec2 upper, LayerMask mask, Fn&& fn) {
    struct Callback : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    } cb;
    b2AABB box;
    box.lowerBound = toB2(glm::min(lower, upper));
    box.upperBound = toB2(glm::max(lower, upper));
    native_->world.QueryAABB(&cb, box);
    for (b2Fixture* f : cb.found) {
        Collider* c = colliderOf(f);
        if (!c || !inMask(*c, mask) || (f->IsSensor() && !queriesHitTriggers)) continue;
        fn(*c, *f);
    }
}

namespace {

/// Keeps the nearest hit of each collider, then sorts nearest first, older colliders first on
/// ties so that runs repeat.
void keepNearest(std::vector<CastHit>& hits, CastHit hit) {
    for (auto& h : hits)
        if (h.collider == hit.collider) {
            if (hit.distance < h.distance) h = hit;
            return;
        }
    hits.push_back(std::move(hit));
}

/// Among shapes a cast starts in, the one whose surface is nearest the origin comes first.
void sortHits(std::vector<CastHit>& hits, Vec2 origin) {
    std::stable_sort(hits.begin(), hits.end(), [origin](const CastHit& a, const CastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        const float da = glm::distance(a.point, origin), db = glm::distance(b.point, origin);
        if (da != db) return da < db;
        return a.collider->serial() < b.collider->serial();
    });
}

CastHit makeHit(Collider& c, Vec2 point, Vec2 normal, float distance, float length) {
    CastHit h;
    h.collider = Ref<Collider>(&c);
    h.body = c.attachedBody();
    h.object = Ref<Object>(&c.object());
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    h.fraction = length > 0 ? distance / length : 0.0f;
    return h;
}

}  // namespace

std::vector<CastHit> PhysicsWorld::cast(Vec2 origin, Vec2 direction, float distance, float radius,
                                        LayerMask mask, bool all) {
    syncTransforms();
    std::vector<CastHit> hits;
    const float len = glm::length(direction);
    if (len <= 0.0f || !std::isfinite(distance)) distance = std::isfinite(distance) ? 0 : 1e6f;
    const Vec2 dir = len > 0.0f ? direction / len : Vec2(1.0f, 0.0f);
    // A negative length casts backwards.
    const Vec2 travel = dir * distance;
    const Vec2 end = origin + travel;
    const float length = std::abs(distance);
    const Vec2 pad(radius + b2_linearSlop);
    query(glm::min(origin, end) - pad, glm::max(origin, end) + pad, mask,
          [&](Collider& c, b2Fixture& f) {
              const b2Transform& xf = f.GetBody()->GetTransform();
              const b2Shape* shape = f.GetShape();
              for (int child = 0; child < shape->GetChildCount(); ++child) {
                  if (radius <= 0.0f) {
                      if (length <= 0.0f) continue;
                      b2RayCastInput in{toB2(origin), toB2(end), 1.0f};
                      b2RayCastOutput out;
                      if (!shape->RayCast(&out, in, xf, child)) continue;
                      const Vec2 p = origin + travel * out.fraction;
                      keepNearest(hits,
                                  makeHit(c, p, fromB2(out.normal), length * out.fraction, length));
                      continue;
                  }
                  b2CircleShape circle;
                  circle.m_radius = radius;
                  b2DistanceInput din;
                  din.proxyA.Set(shape, child);
                  din.proxyB.Set(&circle, 0);
                  din.transformA = xf;
                  din.transformB.Set(toB2(origin), 0.0f);
                  din.useRadii = true;
                  b2SimplexCache cache;
                  cache.count = 0;
                  b2DistanceOutput dout;
                  b2Distance(&dout, &cache, &din);
                  if (dout.distance <= 0.0f) {
                      // Starts inside: the nearest point of the shape, pushing back toward the
                      // centre.
                      din.useRadii = false;
                      cache.count = 0;
                      b2Distance(&dout, &cache, &din);
                      const Vec2 surface = fromB2(dout.pointA);
                      Vec2 n = origin - surface;
                      if (glm::length(n) < 1e-6f)
                          n = origin - fromB2(f.GetBody()->GetWorldCenter());
                      n = glm::length(n) > 1e-6f ? glm::normalize(n) : -dir;
                      keepNearest(hits, makeHit(c, surface, n, 0.0f, length));
                      continue;
                  }
                  if (length <= 0.0f) continue;
                  b2ShapeCastInput sin;
                  sin.proxyA.Set(shape, child);
                  sin.proxyB.Set(&circle, 0);
                  sin.transformA = xf;
                  sin.transformB.Set(toB2(origin), 0.0f);
                  sin.translationB = toB2(travel);
                  b2ShapeCastOutput sout;
                  if (!b2ShapeCast(&sout, &sin)) continue;
                  keepNearest(hits, makeHit(c, fromB2(sout.point), fromB2(sout.normal),
                                            length * sout.lambda, length));
              }
          });
    sortHits(hits, origin);
    if (!all && hits.size() > 1) hits.resize(1);
    return hits;
}

std::optional<CastHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance,
                                             LayerMask mask) {
    auto hits = cast(origin, direction, distance, 0.0f, mask, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<CastHit> PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float distance,
                                              LayerMask mask) {
    return cast(origin, direction, distance, 0.0f, mask, true);
}

std::optional<CastHit> PhysicsWorld::linecast(Vec2 from, Vec2 to, LayerMask mask) {
    return raycast(from, to - from, glm::distance(from, to), mask);
}

std::vector<CastHit> PhysicsWorld::linecastAll(Vec2 from, Vec2 to, LayerMask mask) {
    return raycastAll(from, to - from, glm::distance(from, to), mask);
}

std::optional<CastHit> PhysicsWorld::circleCast(Vec2 origin, float radius, Vec2 direction,
                                                float distance, LayerMask mask) {
    auto hits = cast(origin, direction, distance, std::max(radius, b2_linearSlop), mask, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<CastHit> PhysicsWorld::circleCastAll(Vec2 origin, float radius, Vec2 direction,
                                                 float distance, LayerMask mask) {
    return cast(origin, direction, distance, std::max(radius, b2_linearSlop), mask, true);
}

namespace {

std::vector<Ref<Collider>> nearestFirst(std::vector<std::pair<float, Collider*>>& found) {
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return a.second->serial() < b.second->serial();
    });
    std::vector<Ref<Collider>> out;
    for (const auto& entry : found) {
        Collider* c = entry.second;
        if (std::none_of(out.begin(), out.end(), [c](const Ref<Collider>& r) { return r == c; }))
            out.emplace_back(c);
    }
    return out;
}

float distanceTo(const b2Fixture& f, const b2Shape& probe, const b2Transform& probeXf) {
    float best = 1e30f;
    for (int child = 0; child < f.GetShape()->GetChildCount(); ++child) {
        b2DistanceInput din;
        din.proxyA.Set(f.GetShape(), child);
        din.proxyB.Set(&probe, 0);
        din.transformA = f.GetBody()->GetTransform();
        din.transformB = probeXf;
        din.useRadii = true;
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &din);
        best = std::min(best, out.distance);
    }
    return best;
}

}  // namespace

std::vector<Ref<Collider>> PhysicsWorld::overlapPoint(Vec2 point, LayerMask mask) {
    syncTransforms();
    std::vector<std::pair<float, Collider*>> found;
    query(point, point, mask, [&](Collider& c, b2Fixture& f) {
        if (f.TestPoint(toB2(point)))
            found.emplace_back(glm::distance(point, fromB2(f.GetBody()->GetWorldCenter())), &c);
    });
    return nearestFirst(found);
}

std::vector<Ref<Collider>> PhysicsWorld::overlapCircle(Vec2 centre, float radius, LayerMask mask) {
    syncTransforms();
    b2CircleShape circle;
    circle.m_radius = std::max(radius, b2_linearSlop);
    b2Transform xf(toB2(centre), b2Rot(0.0f));
    std::vector<std::pair<float, Collider*>> found;
    query(centre - Vec2(radius), centre + Vec2(radius), mask, [&](Collider& c, b2Fixture& f) {
        // Distance with radii is 0 when they overlap; rank by the distance to the centre then.
        b2CircleShape dot;
        dot.m_radius = 0.0f;
        if (distanceTo(f, circle, xf) > 0.0f) return;
        found.emplace_back(distanceTo(f, dot, xf), &c);
    });
    return nearestFirst(found);
}

std::vector<Ref<Collider>> PhysicsWorld::overlapBox(Vec2 centre, Vec2 size, float degrees,
                                                    LayerMask mask) {
    syncTransforms();
    b2PolygonShape box;
    box.SetAsBox(std::max(size.x * 0.5f, b2_linearSlop), std::max(size.y * 0.5f, b2_linearSlop));
    b2Transform xf(toB2(centre), b2Rot(degrees * kDegToRad));
    const float reach = glm::length(size) * 0.5f;
    std::vector<std::pair<float, Collider*>> found;
    b2CircleShape dot;
    dot.m_radius = 0.0f;
    query(centre - Vec2(reach), centre + Vec2(reach), mask, [&](Collider& c, b2Fixture& f) {
        if (distanceTo(f, box, xf) > 0.0f) return;
        found.emplace_back(distanceTo(f, dot, xf), &c);
    });
    return nearestFirst(found);
}

}  // namespace zx
