// Colliders give a body (or, without one, a static spot in the world) its shape: circle, box,
// convex or concave polygon, and one-sided edge chains for the ground.
#pragma once

#include "platform/physics/body.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/math.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class b2Body;
class b2Fixture;

namespace zx {

/// Surface of a collider. A material with no name is the default one.
struct PhysicsMaterial {
    static constexpr std::string_view typeName = "PhysicsMaterial";
    std::string name;
    float friction = 0.4f;
    /// 0 stops dead, 1 bounces back at full speed.
    float bounciness = 0.0f;
    void fields(Fields& f) { f("name", name)("friction", friction)("bounciness", bounciness); }
};

/// A shape in the body's frame, before it is handed to the solver.
struct ShapeSpec {
    enum class Kind { Circle, Polygon, Chain } kind = Kind::Polygon;
    Vec2 centre{0.0f};
    float radius = 0.0f;
    std::vector<Vec2> points;
    /// Chains: the vertices beyond each end, so that a neighbour's seam is smooth.
    Vec2 ghostBefore{0.0f}, ghostAfter{0.0f};
};

/// The base of every collider. It belongs to the nearest Body on its object or above it and
/// follows when moved under another one.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onTransformChanged() override;
    void onHierarchyChanged() override;
    void onLayerChanged() override;

    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    bool isTrigger() const { return trigger_; }
    /// Switching the flag also makes the solver take up a changed material.
    void setTrigger(bool trigger);
    const PhysicsMaterial& material() const { return material_; }
    bool hasMaterial() const { return !material_.name.empty(); }
    void setMaterial(PhysicsMaterial material);
    float density() const { return density_; }

    /// The body this collider belongs to, if any.
    Ref<Body> attachedBody() const { return Ref<Body>(body_); }
    /// World-space bounds of the shape; empty while the collider is off.
    std::optional<std::pair<Vec2, Vec2>> bounds() const;

    // ---- for the world and bodies ----
    uint64_t serial() const { return serial_; }
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
    /// Finds its body again and rebuilds its shape there.
    void reattach();
    /// Drops the shape from the body that is going away.
    void detach();
    /// Rebuilds the shape when its place relative to the body changed (a write or a mirror).
    void syncFromObject();
    void rebuild();
    /// Where this collider's own frame is in the world (its object's transform).
    const Affine& objectWorld() const;
    void worldGone();

protected:
    /// The shapes in the collider's own object space, offset applied.
    virtual std::vector<ShapeSpec> shapes() const = 0;

private:
    static Collider* colliderOf(const b2Fixture* f);
    void build();
    Affine placement() const;

    Vec2 offset_{0.0f};
    bool trigger_ = false;
    PhysicsMaterial material_;
    float density_ = 1.0f;

    PhysicsWorld* world_ = nullptr;
    uint64_t serial_ = 0;
    Body* body_ = nullptr;
    b2Body* host_ = nullptr;
    b2Body* ownStatic_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    Affine placed_;
    bool dirty_ = false;
};

class CircleCollider : public Collider {
public:
    void fields(Fields& f) override;
    float radius() const { return radius_; }
    void setRadius(float r);

protected:
    std::vector<ShapeSpec> shapes() const override;

private:
    float radius_ = 0.5f;
};

class BoxCollider : public Collider {
public:
    void fields(Fields& f) override;
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

protected:
    std::vector<ShapeSpec> shapes() const override;

private:
    Vec2 size_{1.0f};
};

/// Any simple polygon; concave or large ones are cut into convex pieces of at most 8 corners.
class PolygonCollider : public Collider {
public:
    void fields(Fields& f) override;
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    std::vector<ShapeSpec> shapes() const override;

private:
    std::vector<Vec2> points_;
};

/// A one-sided line of ground. Points run left to right with the solid side below (to the
/// right of the direction of travel). Chains whose ends meet join without a seam.
class EdgeCollider : public Collider {
public:
    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void onTransformChanged() override;
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

    // ---- for the world ----
    /// World positions of the first two and last two points; none while fewer than two.
    std::optional<std::array<Vec2, 4>> worldEnds() const;
    /// The neighbours' vertices beyond each end, in world space; none means a straight run on.
    void setGhosts(std::optional<Vec2> before, std::optional<Vec2> after);

protected:
    std::vector<ShapeSpec> shapes() const override;

private:
    std::vector<Vec2> points_;
    std::optional<Vec2> ghostBefore_, ghostAfter_;
};

}  // namespace zx
