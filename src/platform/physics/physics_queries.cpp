// The physics world's casts and overlap tests.
#include "platform/physics/body.h"
#include "platform/physics/physics_native.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace zx {

// Gathers fixtures whose bounding boxes meet the given box and calls fn for those that pass the
// mask and trigger filter. Bounding boxes prove no contact, so fn must make its own exact test. A
// collider with several fixtures reaches fn once for each of them.
template <class Fn>
void PhysicsWorld::query(Vec2 lower, Vec2 upper, LayerMask mask, Fn&& fn) {
    struct Callback : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            // True keeps the search going; false would end it at this fixture.
            return true;
        }
    } cb;
    b2AABB box;
    // Callers may pass the corners in any order, but Box2D needs lower to be the smaller one on
    // both axes.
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
            // At equal distance the hit found first stays.
            if (hit.distance < h.distance) h = hit;
            return;
        }
    hits.push_back(std::move(hit));
}

/// Among shapes a cast starts in, the one whose surface is nearest the origin comes first.
void sortHits(std::vector<CastHit>& hits, Vec2 origin) {
    // For example, two shapes at distance 0 with hit points 0.5 and 0.1 from the origin and one at
    // distance 2 come out as 0.1, 0.5, then the far one.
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
    // A cast without length would divide by zero here; its hits sit at the start, so 0 fits them.
    h.fraction = length > 0 ? distance / length : 0.0f;
    return h;
}

}  // namespace

// Common path of the ray and circle casts: a radius of 0 or less casts a ray, a larger one sweeps
// a circle. Both gather every collider within reach, whatever the value of all, which only decides
// how many survive the sort.
std::vector<CastHit> PhysicsWorld::cast(Vec2 origin, Vec2 direction, float distance, float radius,
                                        LayerMask mask, bool all) {
    syncTransforms();
    std::vector<CastHit> hits;
    const float len = glm::length(direction);
    // A finite distance along a zero direction becomes 0, leaving just a test at the origin. An
    // infinite one is cut to 1e6 units, so that the end point stays finite.
    if (len <= 0.0f || !std::isfinite(distance)) distance = std::isfinite(distance) ? 0 : 1e6f;
    // Keeps dir a unit vector when there is no direction to normalize.
    const Vec2 dir = len > 0.0f ? direction / len : Vec2(1.0f, 0.0f);
    // A negative length casts backwards.
    const Vec2 travel = dir * distance;
    const Vec2 end = origin + travel;
    // A distance of -5 along (1, 0) gives a travel of (-5, 0) and a length of 5, so hits behind
    // the origin still report positive distances.
    const float length = std::abs(distance);
    // The radius covers the width of the swept circle, and the slop keeps some thickness in the
    // box of a horizontal or vertical ray.
    const Vec2 pad(radius + b2_linearSlop);
    query(glm::min(origin, end) - pad, glm::max(origin, end) + pad, mask,
          [&](Collider& c, b2Fixture& f) {
              const b2Transform& xf = f.GetBody()->GetTransform();
              const b2Shape* shape = f.GetShape();
              // A chain shape has one child per edge; keepNearest folds their hits into one for
              // the collider.
              for (int child = 0; child < shape->GetChildCount(); ++child) {
                  if (radius <= 0.0f) {
                      if (length <= 0.0f) continue;
                      // With a maximum fraction of 1 the ray stops at end, so out.fraction is a
                      // share of travel: 0.25 on a cast of length 8 is a hit at distance 2.
                      b2RayCastInput in{toB2(origin), toB2(end), 1.0f};
                      b2RayCastOutput out;
                      // Box2D reports no hit for a circle or polygon that holds the ray's start,
                      // so the ray passes over those.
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
                  // A count of 0 marks the cache as empty; b2Distance would otherwise start from
                  // uninitialised indices.
                  cache.count = 0;
                  b2DistanceOutput dout;
                  b2Distance(&dout, &cache, &din);
                  if (dout.distance <= 0.0f) {
                      // Starts inside: the nearest point of the shape, pushing back toward the
                      // centre.
                      din.useRadii = false;
                      // The first call filled the cache, so it is emptied again before the second.
                      cache.count = 0;
                      b2Distance(&dout, &cache, &din);
                      const Vec2 surface = fromB2(dout.pointA);
                      Vec2 n = origin - surface;
                      // An origin inside a polygon coincides with its nearest point and gives no
                      // direction. The line from the body's centre of mass stands in, and if that
                      // has no length either, the normal faces against the cast; normalizing a
                      // zero vector would give NaN.
                      if (glm::length(n) < 1e-6f)
                          n = origin - fromB2(f.GetBody()->GetWorldCenter());
                      n = glm::length(n) > 1e-6f ? glm::normalize(n) : -dir;
                      keepNearest(hits, makeHit(c, surface, n, 0.0f, length));
                      continue;
                  }
                  // Overlaps at the start are answered above, so a circle cast without length ends
                  // here and the sweep deals only with shapes that begin apart.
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
    // The broad phase promises no order, so the nearest hit is known only after the sort.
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

// The distance is the length of the direction, so the ray ends exactly at the second point: (0, 0)
// to (3, 4) casts 5 units. Two equal points find nothing.
std::optional<CastHit> PhysicsWorld::linecast(Vec2 from, Vec2 to, LayerMask mask) {
    return raycast(from, to - from, glm::distance(from, to), mask);
}

std::vector<CastHit> PhysicsWorld::linecastAll(Vec2 from, Vec2 to, LayerMask mask) {
    return raycastAll(from, to - from, glm::distance(from, to), mask);
}

std::optional<CastHit> PhysicsWorld::circleCast(Vec2 origin, float radius, Vec2 direction,
                                                float distance, LayerMask mask) {
    // cast() takes a radius of 0 for a ray, so the floor keeps a tiny circle on the sweep path,
    // where shapes it starts in are reported.
    auto hits = cast(origin, direction, distance, std::max(radius, b2_linearSlop), mask, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<CastHit> PhysicsWorld::circleCastAll(Vec2 origin, float radius, Vec2 direction,
                                                 float distance, LayerMask mask) {
    return cast(origin, direction, distance, std::max(radius, b2_linearSlop), mask, true);
}

namespace {

// Sorts the caller's list in place and keeps the first entry of each collider, which is its
// smallest distance: (2, A), (1, B), (0.5, A) gives A, B.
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

// Smallest gap between the probe and the children of the fixture's shape, 0 when they touch or
// overlap.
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
        // Edges and chains have no inside, so TestPoint is false for them and they are not
        // reported. The rank is the distance to the body's centre of mass, not to the shape.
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
        // A circle of radius 0 is a point: it ranks by the gap from the centre, and shapes that
        // cover the centre all rank 0 and fall back to serial order.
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
    // SetAsBox takes half extents; the floor keeps a box with no width or height from becoming a
    // degenerate polygon.
    box.SetAsBox(std::max(size.x * 0.5f, b2_linearSlop), std::max(size.y * 0.5f, b2_linearSlop));
    b2Transform xf(toB2(centre), b2Rot(degrees * kDegToRad));
    // Half the diagonal covers the box at every angle: a size of 6 by 8 reaches 5 units from the
    // centre.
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
