/*
 * Builds a strip of water between two banks and makes its surface wave. Build runs once: it finds
 * the banks and the floor by raycasts, fills the arrays and creates a mesh for each column and a
 * trigger for each inner one. A body entering such a trigger reaches Splash through WaterDetector,
 * which changes only a velocity; the following updates turn that into height, spread it sideways
 * and redraw through writeColumns. For n columns there are n + 1 surface points, and column i lies
 * between points i and i + 1.
 */
#include "world/water/water.h"

#include "platform/physics/area_effector.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_world.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"

#include <algorithm>
#include <cmath>

namespace game {

ZX_COMPONENT(Water);
ZX_COMPONENT(WaterDetector);

namespace {

// A height difference travels one point per pass, so at most eight points in one update: 1.6 units
// at five columns a unit.
constexpr int kSpreadPasses = 8;

}  // namespace

void Water::fields(zx::Fields& f) {
    f("Detalization", Detalization)("SortingLayer", SortingLayer)("SortingOrder", SortingOrder)(
        "_Left", _Left)("_Width", _Width)("_Top", _Top)("_Bottom", _Bottom)("Drag", Drag)(
        "Density", Density)("Spring", Spring)("Damping", Damping)("Spread", Spread)("mat", mat)(
        "watermesh", watermesh)("surfaceColor", surfaceColor);
}

// Only the first thing hit counts. If that is not ground, or nothing is hit, the bank is the ray's
// own start.
float Water::edge(zx::Vec2 from, zx::Vec2 dir, float length) const {
    zx::PhysicsWorld& world = zx::PhysicsWorld::current();
    const zx::LayerMask mask = ~world.mask({"Default"});
    const auto hit = world.raycast(from, dir, length, mask);
    // The water's own triggers and whatever swims in it are no bank.
    if (hit && hit->object && hit->object->layer() == world.layers().index("Ground"))
        return hit->point.x;
    return from.x;
}

float Water::floorBelow(zx::Vec2 from, float length, float fallback) const {
    zx::PhysicsWorld& world = zx::PhysicsWorld::current();
    const auto hit = world.raycast(from, {0, -1}, length, world.mask({"Ground"}));
    return hit ? hit->point.y : fallback;
}

void Water::Build() {
    if (Inited) return;
    const zx::Vec2 p = object().position();
    const float top = p.y + _Top;
    // Each ray covers half the width, so the banks cannot cross. With the default rectangle at x
    // 0, banks hit at -7 and 8 give a width of 15, which makes 75 columns of 0.2 each.
    const float l = edge({p.x + _Left, top}, {1, 0}, _Width / 2);
    const float r = edge({p.x + _Left + _Width, top}, {-1, 0}, _Width / 2);
    const float width = std::abs(r - l);
    left = std::min(l, r);
    bottom = p.y + _Bottom;
    baseheight = top;

    // The trigger and its drag cover the full rectangle, not just the part between the banks, and
    // are set before the early return so that a still pool drags too.
    auto& box = object().getOrAdd<zx::BoxCollider>();
    box.setOffset({_Left + _Width / 2, (_Top + _Bottom) / 2});
    box.setSize({_Width, _Top - _Bottom});
    box.setTrigger(true);
    object().getOrAdd<zx::AreaEffector>().drag = Drag;

    // Too narrow a body, or too coarse a grid, has no column to wave: it stays a still pool.
    const int n = int(std::nearbyint(width * Detalization));
    // The point arrays stay empty here, so columns() is -1, and update and Splash do nothing.
    if (n < 1 || !std::isfinite(width)) {
        Inited = true;
        return;
    }
    const float step = width / float(n);
    xpositions.resize(size_t(n) + 1);
    ypositions.assign(size_t(n) + 1, top);
    velocities.assign(size_t(n) + 1, 0.0f);
    accelerations.assign(size_t(n) + 1, 0.0f);
    leftDeltas_.assign(size_t(n) + 1, 0.0f);
    rightDeltas_.assign(size_t(n) + 1, 0.0f);
    for (int k = 0; k <= n; ++k) xpositions[size_t(k)] = left + float(k) * step;

    auto& line = object().getOrAdd<zx::LineRenderer>();
    line.picture.sprite = mat;
    line.startWidth = line.endWidth = 0.1f;
    line.startColor = line.endColor = surfaceColor;
    line.sortingLayer = SortingLayer;
    line.sortingOrder = SortingOrder + 1;
    line.points.assign(size_t(n) + 1, {0, 0});
    body_ = zx::Ref<zx::LineRenderer>(&line);

    const float probe = _Top + std::abs(_Bottom);
    leftFloor_.resize(size_t(n));
    rightFloor_.resize(size_t(n));
    // The outer side of each end column has its floor at the surface, so the water thins to
    // nothing at the banks. Every other side takes the ground below it, or the bottom of the
    // rectangle where no ground is hit.
    for (int i = 0; i < n; ++i) {
        leftFloor_[size_t(i)] =
            i == 0 ? top : floorBelow({xpositions[size_t(i)], top}, probe, bottom);
        rightFloor_[size_t(i)] =
            i == n - 1 ? top : floorBelow({xpositions[size_t(i) + 1], top}, probe, bottom);
    }

    zx::Resources& resources = engine().system<zx::Resources>();
    const int objects = zx::PhysicsWorld::current().layers().index("Objects");
    meshes.clear();
    for (int i = 0; i < n; ++i) {
        zx::Object* column = watermesh.empty() ? nullptr : resources.instantiate(watermesh);
        if (!column) column = &object().addChild("Column");
        column->setParent(&object(), false);
        // Column vertices are written in world coordinates, so the child's offset cancels the
        // water's own position. This holds while the water object is neither turned nor scaled.
        column->setLocal(-p, 0, {1, 1});
        column->setLayer(objects);
        auto& mesh = column->getOrAdd<zx::MeshRenderer>();
        mesh.sortingLayer = SortingLayer;
        mesh.sortingOrder = SortingOrder;
        meshes.emplace_back(&mesh);
        if (i == 0 || i == n - 1) continue;
        zx::Object& trigger = object().addChild("Trigger");
        trigger.setLayer(objects);
        trigger.setPosition({left + (float(i) + 0.5f) * step, p.y + (_Top + _Bottom) / 2});
        auto& t = trigger.add<zx::BoxCollider>();
        t.setSize({step, _Top + std::abs(_Bottom)});
        t.setTrigger(true);
        auto& detector = trigger.add<WaterDetector>();
        detector.Density = Density;
        detector.water = zx::Ref<Water>(this);
    }
    writeColumns();
    Inited = true;
}

// Full movement in the middle, falling evenly to none at both ends, which pins the surface to the
// banks. With 10 columns, point 5 gets 1, point 2 gets 0.4 and point 0 gets 0. Needs at least one
// column, or the division is by zero.
float Water::weight(int k) const {
    const float mid = float(columns()) / 2;
    return std::clamp(1 - std::abs(mid - float(k)) / mid, 0.0f, 1.0f);
}

// One call is one step of the springs, with no elapsed time in it. A resting point 1 unit too high
// gets a velocity of -0.02 from the default Spring, and starts to sink on the next call, because
// the height moves by the old velocity first.
void Water::update() {
    if (!Inited || columns() < 1) return;
    const int n = columns();
    for (int k = 0; k <= n; ++k) {
        const size_t i = size_t(k);
        const float force = Spring * (ypositions[i] - baseheight) + velocities[i] * Damping;
        accelerations[i] = -force;
        ypositions[i] += velocities[i] * weight(k);
        velocities[i] += accelerations[i];
    }
    // All differences of a pass are taken before any height moves, so waves run the same way to
    // the left and to the right. With Spread 0.05, a point 1 unit above its neighbour lifts it by
    // 0.05 times the neighbour's weight and pulls itself down in the same manner.
    for (int pass = 0; pass < kSpreadPasses; ++pass) {
        for (int k = 0; k <= n; ++k) {
            const size_t i = size_t(k);
            if (k > 0) {
                leftDeltas_[i] = Spread * (ypositions[i] - ypositions[i - 1]);
                velocities[i - 1] += leftDeltas_[i];
            }
            if (k < n) {
                rightDeltas_[i] = Spread * (ypositions[i] - ypositions[i + 1]);
                velocities[i + 1] += rightDeltas_[i];
            }
        }
        for (int k = 0; k <= n; ++k) {
            const size_t i = size_t(k);
            if (k > 0) ypositions[i - 1] += leftDeltas_[i] * weight(k - 1);
            if (k < n) ypositions[i + 1] += rightDeltas_[i] * weight(k + 1);
        }
    }
    writeColumns();
}

void Water::writeColumns() {
    const int n = columns();
    if (body_)
        for (int k = 0; k <= n; ++k) {
            // There is one floor entry fewer than there are points, so the last point uses the
            // last column.
            const size_t col = size_t(std::min(k, n - 1));
            const float floor = k % 2 == 0 ? leftFloor_[col] : rightFloor_[col];
            body_->setPosition(k, {xpositions[size_t(k)], std::max(ypositions[size_t(k)], floor)});
        }
    for (int c = 0; c < n && c < int(meshes.size()); ++c) {
        if (!meshes[size_t(c)]) continue;
        const size_t i = size_t(c);
        const float lf = leftFloor_[i], rf = rightFloor_[i];
        const float x0 = xpositions[i], x1 = xpositions[i + 1];
        zx::MeshRenderer& mesh = *meshes[i];
        // Corners go top left, top right, bottom left, bottom right; the triangle indices below
        // count on this order. The top never sinks under the floor, so a column cannot turn inside
        // out.
        mesh.vertices = {{x0, std::max(ypositions[i], lf)},
                         {x1, std::max(ypositions[i + 1], rf)},
                         {x0, lf},
                         {x1, rf}};
        // Done once per mesh: the x positions do not change after Build, so only the vertices need
        // rewriting.
        if (mesh.triangles.empty()) {
            // The picture repeats across the columns, one tile a unit of width.
            mesh.uvs = {{x0, 1}, {x1, 1}, {x0, 0}, {x1, 0}};
            mesh.triangles = {0, 1, 3, 3, 2, 0};
        }
    }
}

void Water::Splash(float xpos, float velocity) {
    const int n = columns();
    // The column count is tested first, as front() and back() need a filled array. An x outside
    // the banks is ignored, not moved to the nearest end.
    if (n < 1 || xpos < xpositions.front() || xpos > xpositions.back()) return;
    const float span = xpositions.back() - xpositions.front();
    // From -10 to 10 with 100 columns, an x of 0.33 gives 51.65 and so point 52.
    const int k = int(std::nearbyint((xpos - xpositions.front()) / span * float(n)));
    velocities[size_t(std::clamp(k, 0, n))] += velocity;
}

void WaterDetector::onTriggerEnter(const zx::Contact& contact) {
    if (!water || !contact.other) return;
    zx::Body* body =
        contact.otherBody ? contact.otherBody.get() : contact.other->getInParent<zx::Body>();
    // Mass and Density are divisors below, so a zero in either ends the call here.
    if (!body || body->mass() <= 0 || Density == 0) return;
    // The wave starts at the trigger's x, not at the body's. A body of mass 2 falling at 10 with
    // Density 100 pushes the surface by -0.05.
    water->Splash(object().position().x, body->velocity().y / body->mass() / Density);
}

}  // namespace game
