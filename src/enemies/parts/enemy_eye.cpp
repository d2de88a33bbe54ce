/*
 * Places the pupil each frame by geometry alone. update builds the white's rotated rectangle in
 * world space, finds where the line from the eye to the target crosses its border, and sets the
 * pupil a share of the way there. The crossing tests work on the member rct, which must hold the
 * current rectangle before they run. A zero vector means "no crossing" throughout.
 */
#include "enemies/parts/enemy_eye.h"

#include "car/car2d_controller.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace game {

namespace {

/// Rounds half to even at `decimals` places.
float roundTo(float v, int decimals) {
    // Scaling happens in double before rounding: 0.125 at two places becomes 12.5, then 12, and
    // returns 0.12.
    const double k = std::pow(10.0, decimals);
    return float(std::nearbyint(double(v) * k) / k);
}

glm::vec3 roundXY(glm::vec3 p) {
    return {roundTo(p.x, 2), roundTo(p.y, 2), 0.0f};
}

bool isZero(glm::vec3 v) {
    // Compares the squared length, so vectors shorter than 0.00001 count as zero.
    return glm::dot(v, v) < 1e-10f;
}

}  // namespace

EnemyEye::MyRect::MyRect(glm::vec3 a_, glm::vec3 b_, glm::vec3 c_, glm::vec3 d_)
    : xMin(a_.x), xMax(b_.x), yMin(a_.y), yMax(d_.y), a(a_), b(b_), c(c_), d(d_) {}

void EnemyEye::MyRect::RoundAll() {
    a = roundXY(a), b = roundXY(b), c = roundXY(c), d = roundXY(d);
}

float EnemyEye::MyRect::AreaOfTriangle(glm::vec3 p1, glm::vec3 p2, glm::vec3 p3) {
    const double x = glm::length(p2 - p1), y = glm::length(p3 - p2), z = glm::length(p1 - p3);
    const double s = (x + y + z) / 2;
    // Heron's formula: sides 3, 4 and 5 give s = 6, q = 36 and area 6. For a flat triangle
    // rounding can push q below zero, so that case returns 0 instead of the root of a negative
    // number.
    const double q = s * (s - x) * (s - y) * (s - z);
    return q > 0 ? float(std::sqrt(q)) : 0.0f;
}

bool EnemyEye::MyRect::ContainsPoint(glm::vec3 p) const {
    const float t1 = AreaOfTriangle(a, p, d), t2 = AreaOfTriangle(d, p, c);
    const float t3 = AreaOfTriangle(c, p, b), t4 = AreaOfTriangle(p, b, a);
    // A crossing lies on an edge's line, which makes one triangle almost flat, so a small area is
    // accepted at once. This also admits points on the line beyond the edge; GetLineIntersectsLine
    // rejects those by distance from the edge's middle.
    if (t1 < 0.1f || t2 < 0.1f || t3 < 0.1f || t4 < 0.1f) return true;
    const float whole = glm::length(b - a) * glm::length(d - a);
    // Inside, the four triangles fill the rectangle exactly; outside, they add up to more. At the
    // centre of a 2 by 1 rectangle each is 0.5, and their sum equals the whole, 2.
    return std::abs(t1 + t2 + t3 + t4 - whole) <= 1e-4f;
}

void EnemyEye::fields(zx::Fields& f) {
    f("maxLength", maxLength)("minPercent", minPercent)("maxPercent", maxPercent)(
        "rectSpriteRenderer", rectSpriteRenderer)("eye", eye)("target", target);
}

void EnemyEye::onEnable() {
    if (!target) start(WaitForTarget());
}

void EnemyEye::Init(zx::Object* newTarget) {
    // Null clears the target, after which update leaves the pupil where it stands.
    target = newTarget ? zx::Ref<zx::Object>(*newTarget) : zx::Ref<zx::Object>();
}

zx::Routine EnemyEye::WaitForTarget() {
    // A target given through Init during the wait also ends this loop.
    while (!target) {
        if (RaceLogic::HasInstance() && RaceLogic::instance().car) {
            target = zx::Ref<zx::Object>(RaceLogic::instance().car->object());
            co_return;
        }
        co_await zx::nextFrame();
    }
}

glm::vec3 EnemyEye::RotatePoint(glm::vec3 point, float radians) const {
    const zx::Vec2 o = object().position();
    const float s = std::sin(radians), c = std::cos(radians);
    const float x = point.x - o.x, y = point.y - o.y;
    return {o.x + x * c - y * s, o.y + x * s + y * c, 0.0f};
}

void EnemyEye::update() {
    if (!target || !eye || !rectSpriteRenderer) return;
    const zx::SpriteFrame* frame = rectSpriteRenderer->frame();
    if (!frame) return;
    // The sprite's own bounds about its pivot, in local units.
    const zx::Vec2 size = rectSpriteRenderer->drawnSize();
    // The pivot is a fraction of the size: a pivot of 0.5 on a width of 2 spans -1 to 1.
    const zx::Vec2 min = -frame->pivot * size, max = (zx::Vec2(1.0f) - frame->pivot) * size;
    const zx::Vec2 s = object().lossyScale();
    const zx::Vec2 at = object().position();
    const float turn = glm::radians(object().rotation());
    auto corner = [&](float x, float y) {
        // Scale is applied before the turn, so it acts along the sprite's own axes.
        return RotatePoint({at.x + x * s.x, at.y + y * s.y, 0.0f}, turn);
    };
    rct = MyRect(corner(min.x, min.y), corner(max.x, min.y), corner(max.x, max.y),
                 corner(min.x, max.y));
    const glm::vec3 from{at.x, at.y, 0.0f};
    const glm::vec3 to{target->position().x, target->position().y, 0.0f};
    const glm::vec3 q = GetLineIntersectsRect(rct, from, to);
    // With the target inside the white, the line ends before the border, so there is no crossing
    // and the pupil rests at the centre.
    if (isZero(q)) {
        eye->setPosition(at);
        return;
    }
    float k = glm::length(to - from) / maxLength;
    // With maxLength 10 and limits 0 and 1, a target 4 units away puts the pupil 40% of the way to
    // the border. The outer clamp keeps it within the border whatever the limits are.
    k = std::clamp(std::clamp(k, minPercent, maxPercent), 0.0f, 1.0f);
    const glm::vec3 p = from + k * (q - from);
    eye->setPosition({p.x, p.y});
}

glm::vec3 EnemyEye::GetLineIntersectsRect(MyRect& rect, glm::vec3 from, glm::vec3 to) {
    rct = rect;
    // The corners are copied before the first edge test because that test rounds rct, and update
    // passes rct itself as rect.
    const glm::vec3 edges[4][2] = {
        {rect.a, rect.b}, {rect.b, rect.c}, {rect.c, rect.d}, {rect.d, rect.a}};
    for (const auto& e : edges) {
        const glm::vec3 hit = GetLineIntersectsLine(from, to, e[0], e[1]);
        if (!isZero(hit)) return hit;
    }
    return glm::vec3(0.0f);
}

glm::vec3 EnemyEye::GetLineIntersectsLine(glm::vec3 from, glm::vec3 to, glm::vec3 edgeStart,
                                          glm::vec3 edgeEnd) {
    rct.RoundAll();
    const float a1 = to.y - from.y, b1 = from.x - to.x, c1 = a1 * from.x + b1 * from.y;
    const float a2 = edgeEnd.y - edgeStart.y, b2 = edgeStart.x - edgeEnd.x;
    const float c2 = a2 * edgeStart.x + b2 * edgeStart.y;
    // Each line is written as a*x + b*y = c and the pair solved by determinants. From (0,0) to
    // (4,0) against the edge (1,-1) to (1,1), det is 8 and the crossing is (1,0).
    const float det = a1 * b2 - a2 * b1;
    // Parallel (or degenerate) lines have no single crossing.
    if (std::abs(det) < 1e-9f) return glm::vec3(0.0f);
    const glm::vec3 cross{roundTo((b2 * c1 - b1 * c2) / det, 2),
                          roundTo((a1 * c2 - a2 * c1) / det, 2), 0.0f};
    if (!rct.ContainsPoint(cross) || !PointOnLineSegment(from, to, cross, 0.01f))
        return glm::vec3(0.0f);
    const glm::vec3 mid = (edgeStart + edgeEnd) * 0.5f;
    // A point on the edge's line belongs to the edge only if it is no farther from the middle than
    // the edge's end is.
    if (glm::length(cross - mid) > glm::length(edgeEnd - mid)) return glm::vec3(0.0f);
    return cross;
}

bool EnemyEye::PointOnLineSegment(glm::vec3 p1, glm::vec3 p2, glm::vec3 p, float e) {
    if (p.x > std::max(p1.x, p2.x) + e || p.x < std::min(p1.x, p2.x) - e) return false;
    if (p.y > std::max(p1.y, p2.y) + e || p.y < std::min(p1.y, p2.y) - e) return false;
    // Nearly vertical and nearly horizontal segments are settled here and on the next line, so the
    // divisions below never have a divisor near zero.
    if (std::abs(p2.x - p1.x) < e) return std::abs(p.x - p1.x) < e || std::abs(p.x - p2.x) < e;
    if (std::abs(p2.y - p1.y) < e) return std::abs(p.y - p1.y) < e || std::abs(p.y - p2.y) < e;
    const float xs = roundTo(p1.x + (p2.x - p1.x) * (p.y - p1.y) / (p2.y - p1.y), 4);
    const float ys = roundTo(p1.y + (p2.y - p1.y) * (p.x - p1.x) / (p2.x - p1.x), 4);
    return std::abs(p.x - xs) < e || std::abs(p.y - ys) < e;
}

ZX_COMPONENT(EnemyEye);

}  // namespace game
