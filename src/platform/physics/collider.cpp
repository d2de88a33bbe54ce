/*
 * Turns collider settings into Box2D fixtures. Each subclass describes its shapes in object space
 * through shapes(); build() chooses the host body, carries the points into its frame and creates
 * the fixtures, and detach() undoes that. Changes of shape go through both again. Transform writes
 * just mark the collider dirty, and syncFromObject() later rebuilds it if its place relative to
 * the body changed. Edge chains also take ghost points from their neighbours, so they ask the
 * world to relink when they change.
 */
#include "platform/physics/collider.h"

#include "platform/physics/polygon_split.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace zx {

ZX_COMPONENT(CircleCollider);
ZX_COMPONENT(BoxCollider);
ZX_COMPONENT(PolygonCollider);
ZX_COMPONENT(EdgeCollider);

namespace {

b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}

// The tolerance absorbs rounding, so a collider that merely moves along with its body is not
// rebuilt.
bool nearlyEqual(const Affine& a, const Affine& b) {
    constexpr float kEps = 1e-5f;
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r)
            if (std::abs(a.m[c][r] - b.m[c][r]) > kEps) return false;
    return glm::distance(a.t, b.t) <= kEps;
}

/// Drops points that the solver would weld together, which it refuses.
std::vector<Vec2> welded(const std::vector<Vec2>& points, bool closed) {
    std::vector<Vec2> out;
    // Each point is measured from the last one kept. With a slop of 0.005, x values 0, 0.004 and
    // 0.008 keep the first and the third.
    for (Vec2 p : points)
        if (out.empty() || glm::distance(out.back(), p) > b2_linearSlop) out.push_back(p);
    if (closed)
        while (out.size() > 1 && glm::distance(out.front(), out.back()) <= b2_linearSlop)
            out.pop_back();
    return out;
}

}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
    if (!world_) return;
    detach();
    world_->remove(*this);
}

void Collider::fields(Fields& f) {
    f("offset", offset_)("isTrigger", trigger_)("material", material_)("density", density_);
}

// Registration outlasts disabling, so a later enable just builds the shape again.
void Collider::onEnable() {
    if (!world_) {
        world_ = &PhysicsWorld::current();
        serial_ = world_->nextSerial();
        world_->add(*this);
        object().listenToTransform(*this);
    }
    build();
}

void Collider::onDisable() {
    detach();
}

void Collider::onDestroy() {
    if (!world_) return;
    detach();
    object().stopListeningToTransform(*this);
    world_->remove(*this);
    world_ = nullptr;
}

void Collider::worldGone() {
    fixtures_.clear();
    host_ = ownStatic_ = nullptr;
    body_ = nullptr;
    world_ = nullptr;
}

// dirty_ keeps the collider from being queued again before syncFromObject() clears it. With no
// fixtures there is nothing to move, and the next build() reads the transform afresh.
void Collider::onTransformChanged() {
    if (world_ && !fixtures_.empty() && !dirty_) {
        dirty_ = true;
        world_->markDirty(*this);
    }
}

void Collider::onHierarchyChanged() {
    if (!world_ || !isActiveAndEnabled()) return;
    Body* nearest = object().getInParent<Body>();
    // The same rule as in build(): a body without a native one counts as none, or the comparison
    // below would force a reattach each time.
    if (nearest && !nearest->native()) nearest = nullptr;
    // Under the same body the shape only needs placing again, which keeps its contacts.
    if (nearest != body_ || fixtures_.empty())
        reattach();
    else
        onTransformChanged();
}

void Collider::onLayerChanged() {
    for (b2Fixture* f : fixtures_) f->Refilter();
}

const Affine& Collider::objectWorld() const {
    return object().world();
}

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    rebuild();
}

void Collider::setTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    rebuild();
}

// Updates the fixtures in place, since a rebuild would drop their contacts.
void Collider::setMaterial(PhysicsMaterial material) {
    material_ = std::move(material);
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(material_.friction);
        f->SetRestitution(material_.bounciness);
    }
    if (!host_) return;
    // Contacts keep the mix they were made with.
    for (b2ContactEdge* e = host_->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        if (colliderOf(c->GetFixtureA()) == this || colliderOf(c->GetFixtureB()) == this) {
            c->ResetFriction();
            c->ResetRestitution();
        }
    }
}

Collider* Collider::colliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

std::optional<std::pair<Vec2, Vec2>> Collider::bounds() const {
    if (fixtures_.empty()) return std::nullopt;
    Vec2 lo(1e30f), hi(-1e30f);
    for (b2Fixture* f : fixtures_)
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), child);
            lo = glm::min(lo, Vec2(box.lowerBound.x, box.lowerBound.y));
            hi = glm::max(hi, Vec2(box.upperBound.x, box.upperBound.y));
        }
    return std::pair{lo, hi};
}

// The frame carries no scale, so the object's scale stays in the result and is baked into the
// shape. Example, without rotation: body at (10, 0), collider object at (12, 0) with scale 2; its
// point (1, 0) lands at (4, 0) in the body's frame.
Affine Collider::placement() const {
    const Affine frame =
        body_ ? body_->frame() : Affine::trs(object().position(), object().rotation(), Vec2(1.0f));
    return frame.inverse() * objectWorld();
}

void Collider::rebuild() {
    if (!world_ || !isActiveAndEnabled()) return;
    detach();
    build();
}

void Collider::reattach() {
    if (!world_) return;
    detach();
    if (isActiveAndEnabled()) build();
}

// Expects a detached collider, as it appends to fixtures_ and overwrites ownStatic_.
void Collider::build() {
    if (!world_ || !isActiveAndEnabled()) return;
    Body* body = object().getInParent<Body>();
    // A body not yet enabled has no native body; the collider then stands as a static one until
    // Body::adoptColliders() moves it over.
    body_ = body && body->native() ? body : nullptr;
    if (body_) {
        host_ = body_->native();
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = toB2(object().position());
        def.angle = object().rotation() * kDegToRad;
        ownStatic_ = world_->native().CreateBody(&def);
        host_ = ownStatic_;
    }
    placed_ = placement();
    const bool mirrored = glm::determinant(placed_.m) < 0;
    // A circle stays round under uneven scale and takes the larger axis: radius 0.5 at scale (2,
    // 3) becomes 1.5.
    const float scale = std::max(glm::length(placed_.m[0]), glm::length(placed_.m[1]));

    b2FixtureDef def;
    def.density = density_;
    def.friction = material_.friction;
    def.restitution = material_.bounciness;
    def.isSensor = trigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        fixtures_.push_back(host_->CreateFixture(&def));
    };
    for (ShapeSpec& spec : shapes()) {
        switch (spec.kind) {
            case ShapeSpec::Kind::Circle: {
                b2CircleShape circle;
                circle.m_p = toB2(placed_.apply(spec.centre));
                circle.m_radius = std::max(spec.radius * scale, b2_linearSlop);
                add(circle);
                break;
            }
            case ShapeSpec::Kind::Polygon: {
                std::vector<Vec2> pts;
                for (Vec2 p : spec.points) pts.push_back(placed_.apply(p));
                // Mirroring flips the winding; reversing the points restores it.
                if (mirrored) std::reverse(pts.begin(), pts.end());
                for (const auto& piece : convexPieces(welded(pts, true), b2_maxPolygonVertices)) {
                    std::vector<b2Vec2> v;
                    for (Vec2 p : piece) v.push_back(toB2(p));
                    b2PolygonShape poly;
                    poly.Set(v.data(), int32(v.size()));
                    add(poly);
                }
                break;
            }
            case ShapeSpec::Kind::Chain: {
                std::vector<Vec2> pts;
                for (Vec2 p : spec.points) pts.push_back(placed_.apply(p));
                Vec2 before = placed_.apply(spec.ghostBefore);
                Vec2 after = placed_.apply(spec.ghostAfter);
                pts = welded(pts, false);
                // Welding can leave a single point, and a chain needs two.
                if (pts.size() < 2) break;
                // The solver's chains collide on the left of their direction; ours on the right.
                if (!mirrored) {
                    std::reverse(pts.begin(), pts.end());
                    // The ghosts trade places along with the points, so that each still lies
                    // beyond its own end.
                    std::swap(before, after);
                }
                std::vector<b2Vec2> v;
                for (Vec2 p : pts) v.push_back(toB2(p));
                b2ChainShape chain;
                chain.CreateChain(v.data(), int32(v.size()), toB2(before), toB2(after));
                add(chain);
                break;
            }
        }
    }
    // CreateFixture() can make Box2D recompute the mass from densities; this puts a set mass or
    // centre back once the shape is complete.
    if (body_) body_->massChanged();
}

// Undoes build(); a second call finds empty fields and changes nothing. The static body goes after
// its fixtures, because destroying it first would free them. The body's mass comes last, so that
// the removed fixtures no longer count.
void Collider::detach() {
    if (!world_) return;
    if (host_)
        for (b2Fixture* f : fixtures_) host_->DestroyFixture(f);
    fixtures_.clear();
    if (ownStatic_) world_->native().DestroyBody(ownStatic_);
    ownStatic_ = nullptr;
    host_ = nullptr;
    Body* was = body_;
    body_ = nullptr;
    if (was && was->native()) was->massChanged();
}

void Collider::syncFromObject() {
    dirty_ = false;
    if (fixtures_.empty()) return;
    // A collider on its own static body follows by moving that body, which keeps its fixtures. A
    // change of scale still shows in placement() and leads to a rebuild.
    if (ownStatic_)
        ownStatic_->SetTransform(toB2(object().position()), object().rotation() * kDegToRad);
    if (!nearlyEqual(placement(), placed_)) rebuild();
}

// ---- circle ----

void CircleCollider::fields(Fields& f) {
    Collider::fields(f);
    f("radius", radius_);
}

void CircleCollider::setRadius(float r) {
    radius_ = r;
    rebuild();
}

std::vector<ShapeSpec> CircleCollider::shapes() const {
    ShapeSpec s;
    s.kind = ShapeSpec::Kind::Circle;
    s.centre = offset();
    s.radius = radius_;
    return {s};
}

// ---- box ----

void BoxCollider::fields(Fields& f) {
    Collider::fields(f);
    f("size", size_);
}

void BoxCollider::setSize(Vec2 size) {
    size_ = size;
    rebuild();
}

std::vector<ShapeSpec> BoxCollider::shapes() const {
    // The absolute value keeps a negative size from flipping the corners out of counter-clockwise
    // order: size (2, -1) gives half extents (1, 0.5).
    const Vec2 h = glm::abs(size_) * 0.5f;
    const Vec2 o = offset();
    ShapeSpec s;
    s.points = {o + Vec2(-h.x, -h.y), o + Vec2(h.x, -h.y), o + Vec2(h.x, h.y), o + Vec2(-h.x, h.y)};
    return {s};
}

// ---- polygon ----

void PolygonCollider::fields(Fields& f) {
    Collider::fields(f);
    f("points", points_);
}

void PolygonCollider::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    rebuild();
}

std::vector<ShapeSpec> PolygonCollider::shapes() const {
    if (points_.size() < 3) return {};
    ShapeSpec s;
    for (Vec2 p : points_) s.points.push_back(p + offset());
    return {s};
}

// ---- edge ----

void EdgeCollider::fields(Fields& f) {
    Collider::fields(f);
    f("points", points_);
}

void EdgeCollider::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    rebuild();
    if (auto* w = engine().findSystem<PhysicsWorld>()) w->relinkEdges();
}

// The base call comes first because it registers the collider with the world that does the
// relinking.
void EdgeCollider::onEnable() {
    Collider::onEnable();
    PhysicsWorld::current().relinkEdges();
}

void EdgeCollider::onDisable() {
    Collider::onDisable();
    if (auto* w = engine().findSystem<PhysicsWorld>()) w->relinkEdges();
}

void EdgeCollider::onTransformChanged() {
    Collider::onTransformChanged();
    if (auto* w = engine().findSystem<PhysicsWorld>()) w->relinkEdges();
}

// With two points the entries are p0, p1, p0, p1, so both pairs name the same segment. The offset
// is included, as in shapes().
std::optional<std::array<Vec2, 4>> EdgeCollider::worldEnds() const {
    if (points_.size() < 2) return std::nullopt;
    const Affine& w = objectWorld();
    const size_t n = points_.size();
    return std::array<Vec2, 4>{w.apply(points_[0] + offset()), w.apply(points_[1] + offset()),
                               w.apply(points_[n - 2] + offset()),
                               w.apply(points_[n - 1] + offset())};
}

void EdgeCollider::setGhosts(std::optional<Vec2> before, std::optional<Vec2> after) {
    // Unchanged ghosts end here, which spares a rebuild and the contacts it would drop.
    if (before == ghostBefore_ && after == ghostAfter_) return;
    ghostBefore_ = before;
    ghostAfter_ = after;
    rebuild();
}

std::vector<ShapeSpec> EdgeCollider::shapes() const {
    if (points_.size() < 2) return {};
    ShapeSpec s;
    s.kind = ShapeSpec::Kind::Chain;
    for (Vec2 p : points_) s.points.push_back(p + offset());
    const size_t n = s.points.size();
    // The ghosts are stored in world space, but build() applies the placement to them as it does
    // to the points, so they go back to object space first.
    const Affine inv = objectWorld().inverse();
    // Without a neighbour the ground runs straight on.
    s.ghostBefore = ghostBefore_ ? inv.apply(*ghostBefore_) : 2.0f * s.points[0] - s.points[1];
    // Running on from (3, 1) and (5, 2) gives 2 * (5, 2) - (3, 1) = (7, 3).
    s.ghostAfter = ghostAfter_ ? inv.apply(*ghostAfter_) : 2.0f * s.points[n - 1] - s.points[n - 2];
    return {s};
}

}  // namespace zx
