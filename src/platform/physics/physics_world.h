// The 2D physics of a running game: one world stepped with the fixed step, its layers, casts and
// the delivery of contacts to components.
#pragma once

#include "platform/physics/contact.h"
#include "platform/physics/physics_layers.h"
#include "platform/scene/engine.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class b2World;
class b2Body;

namespace zx {

class Body;
class Collider;
class EdgeCollider;
class Joint;
class AreaEffector;

/// One hit of a cast, seen from the caster.
struct CastHit {
    Ref<Collider> collider;
    /// The collider's body; none for a collider without one.
    Ref<Body> body;
    Ref<Object> object;
    Vec2 point{0.0f};
    /// Unit normal of the surface hit, pointing back toward the caster.
    Vec2 normal{0.0f};
    /// World units travelled before the hit; 0 for a shape that starts inside.
    float distance = 0.0f;
    /// distance / cast length, 0..1.
    float fraction = 0.0f;
};

class PhysicsWorld : public System {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The world of the running engine.
    static PhysicsWorld& current() { return engine().system<PhysicsWorld>(); }

    int order() const override { return -50; }
    void fixedStep(float dt) override;
    /// Writes the interpolated poses of moving bodies into their objects for drawing.
    void lateFrame() override;

    Vec2 gravity() const;
    PhysicsLayers& layers() { return layers_; }
    const PhysicsLayers& layers() const { return layers_; }
    /// The mask of named layers ("Ground", "Objects"); unknown names throw.
    LayerMask mask(std::initializer_list<std::string_view> names) const {
        return layers_.mask(names);
    }
    /// Whether casts and overlaps report trigger colliders.
    bool queriesHitTriggers = true;

    // ---- casts; all of them first apply the transforms written since the last step ----
    std::optional<CastHit> raycast(Vec2 origin, Vec2 direction, float distance,
                                   LayerMask mask = kAllLayers);
    /// Every collider the ray crosses, nearest first, once each.
    std::vector<CastHit> raycastAll(Vec2 origin, Vec2 direction, float distance,
                                    LayerMask mask = kAllLayers);
    std::optional<CastHit> linecast(Vec2 from, Vec2 to, LayerMask mask = kAllLayers);
    std::vector<CastHit> linecastAll(Vec2 from, Vec2 to, LayerMask mask = kAllLayers);
    /// A circle swept along a direction; colliders it starts in come first, at distance 0.
    std::optional<CastHit> circleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                      LayerMask mask = kAllLayers);
    std::vector<CastHit> circleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                       LayerMask mask = kAllLayers);
    /// Colliders under a point, in a circle, in a box turned by `degrees`; nearest first.
    std::vector<Ref<Collider>> overlapPoint(Vec2 point, LayerMask mask = kAllLayers);
    std::vector<Ref<Collider>> overlapCircle(Vec2 centre, float radius,
                                             LayerMask mask = kAllLayers);
    std::vector<Ref<Collider>> overlapBox(Vec2 centre, Vec2 size, float degrees,
                                          LayerMask mask = kAllLayers);

    /// Moves bodies, shapes and joints to where game code put their objects since the last step.
    void syncTransforms();
    /// Steps run since the start.
    long long stepCount() const { return steps_; }
    /// Wall-clock seconds spent inside the physics library's own step since the world began.
    double stepSeconds() const { return stepSeconds_; }

    // ---- for the physics components ----
    b2World& native();
    /// The world's own static body, that joints without a connected body hold on to.
    b2Body& ground();
    uint64_t nextSerial() { return ++serial_; }
    void add(Body& b);
    void remove(Body& b);
    void add(Joint& j);
    void remove(Joint& j);
    void add(AreaEffector& e);
    void remove(AreaEffector& e);
    void add(Collider& c);
    void remove(Collider& c);
    /// The colliders whose shapes a body holds now.
    std::vector<Collider*> collidersOn(const Body& b) const;
    /// Something moved by game code: synced before the next step or cast.
    void markDirty(Body& b);
    void markDirty(Collider& c);
    void markDirty(Joint& j);
    /// Edge chains whose ends meet share ghost vertices; called when one is made or moved.
    void relinkEdges();
    /// Bodies in hierarchy order (parents first) must be rebuilt.
    void bodyOrderChanged() { orderDirty_ = true; }
    /// A body's native body came, went, or was switched on or off.
    void bodyActivityChanged() { activeDirty_ = true; }
    /// A body has a kinematic move or turn waiting for the next step.
    void addMover(Body& b);
    /// Called by the native contact listener.
    void contactBegan(void* contact);
    void contactEnded(void* contact);
    void contactSolved(void* contact, const void* impulse);

private:
    struct Native;
    struct Touch;
    struct Pending;

    void step(float dt);
    Pending pending(int kind, void* contact, Collider& a, Collider& b, bool swapped);
    void queueStays();
    void deliver();
    void deliverSide(const Pending& p, bool sideA);
    void breakJoints(float dt);
    void sortBodies();
    /// Brings the bodies' order and the list of those the step moves up to date.
    void refreshBodies();
    void linkEdges();
    template <class Fn>
    void query(Vec2 lower, Vec2 upper, LayerMask mask, Fn&& fn);
    std::vector<CastHit> cast(Vec2 origin, Vec2 direction, float distance, float radius,
                              LayerMask mask, bool all);

    PhysicsLayers layers_;
    std::unique_ptr<Native> native_;
    std::vector<Body*> bodies_;
    /// The bodies whose native body is switched on, in the order of bodies_: only they take part
    /// in the passes of a step and a frame, so that what a level has switched off costs nothing.
    std::vector<Body*> active_;
    /// Bodies with a move or turn waiting for the next step.
    std::vector<Body*> movers_;
    std::vector<Collider*> colliders_;
    /// The edge chains among them, in the same order, for linking their ends.
    std::vector<EdgeCollider*> edges_;
    std::vector<Joint*> joints_;
    std::vector<AreaEffector*> effectors_;
    std::vector<Ref<Body>> dirtyBodies_;
    std::vector<Ref<Collider>> dirtyColliders_;
    std::vector<Ref<Joint>> dirtyJoints_;
    bool orderDirty_ = true;
    bool activeDirty_ = true;
    bool stepping_ = false;
    bool edgesDirty_ = false;
    uint64_t serial_ = 0;
    long long steps_ = 0;
    double stepSeconds_ = 0;
};

}  // namespace zx
