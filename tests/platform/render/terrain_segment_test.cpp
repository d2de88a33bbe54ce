// Ground segments: the curve's samples, the meshes that cover exactly the ground, and the seams
// between neighbours.
#include "platform/render/terrain_segment.h"
#include "platform/device/log.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zx;

namespace {

float meshArea(const TerrainMesh& m) {
    float area = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vec2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                   c = m.vertices[m.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

/// Area between a polyline and the line y = bottom, where the line lies above it.
float areaAbove(const std::vector<Vec2>& top, float bottom) {
    float area = 0;
    for (size_t i = 0; i + 1 < top.size(); ++i) {
        const int steps = 200;
        for (int k = 0; k < steps; ++k) {
            const float t = (float(k) + 0.5f) / float(steps);
            const Vec2 p = top[i] + (top[i + 1] - top[i]) * t;
            area += std::max(p.y - bottom, 0.0f) * (top[i + 1].x - top[i].x) / steps;
        }
    }
    return area;
}

void expectUvsInTile(const TerrainMesh& m) {
    for (const Vertex& v : m.vertices) {
        EXPECT_GE(v.uv.x, 0.0f);
        EXPECT_LE(v.uv.x, 1.0f);
        EXPECT_GE(v.uv.y, 0.0f);
        EXPECT_LE(v.uv.y, 1.0f);
    }
}

}  // namespace

TEST(CubicCurve, SamplesEvenlyAndHitsBothEnds) {
    const CubicCurve curves[] = {
        {{Vec2{0, 0}, Vec2{1, 0}, Vec2{2, 0}, Vec2{9, 0}}},    // straight, uneven speed
        {{Vec2{0, 0}, Vec2{4, 6}, Vec2{6, -6}, Vec2{10, 0}}},  // S bend
        {{Vec2{2, 3}, Vec2{-1, 8}, Vec2{11, 8}, Vec2{8, 3}}},  // overhanging hump
    };
    for (const CubicCurve& c : curves) {
        const auto pts = c.sampleEvenly(12);
        ASSERT_EQ(pts.size(), 13u);
        EXPECT_EQ(pts.front(), c.p[0]);
        EXPECT_EQ(pts.back(), c.p[3]);
        float shortest = 1e9f, longest = 0;
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            const float d = glm::length(pts[i + 1] - pts[i]);
            shortest = std::min(shortest, d);
            longest = std::max(longest, d);
        }
        EXPECT_LT(longest / shortest, 1.05f);
    }
    // A curve of no length still gives its points, all at the one place.
    const CubicCurve dot{{Vec2{1, 1}, Vec2{1, 1}, Vec2{1, 1}, Vec2{1, 1}}};
    const auto pts = dot.sampleEvenly(4);
    ASSERT_EQ(pts.size(), 5u);
    for (Vec2 p : pts) EXPECT_EQ(p, Vec2(1, 1));
}

TEST(TerrainFill, CoversExactlyTheGroundInBothStyles) {
    const std::vector<Vec2> hill =
        CubicCurve{{Vec2{0, 0}, Vec2{3, 5}, Vec2{6, -4}, Vec2{13, 1}}}.sampleEvenly(24);
    for (TerrainStyle style : {TerrainStyle::Fill, TerrainStyle::Tiled}) {
        for (float bottom : {-6.0f, -0.5f}) {  // the second cuts through the dip of the curve
            SCOPED_TRACE(::testing::Message() << int(style) << " bottom " << bottom);
            terrain::FillShape shape{
                .style = style, .bottom = bottom, .tile = 1.7f, .tileOrigin = {0.35f, -0.2f}};
            const TerrainMesh m = terrain::buildFill(hill, shape);
            EXPECT_NEAR(meshArea(m), areaAbove(hill, bottom), 0.02f);
            expectUvsInTile(m);
            for (const Vertex& v : m.vertices) EXPECT_GE(v.position.y, bottom - 1e-4f);
        }
    }
}

TEST(TerrainFill, StrataFollowTheSurfaceAndDarkenWithDepth) {
    const std::vector<Vec2> slope{{0, 0}, {4, 2}};
    const TerrainMesh m = terrain::buildFill(slope, {.bottom = -8, .tile = 2, .shadeDepth = 4});
    for (const Vertex& v : m.vertices) {
        const float surface = v.position.x * 0.5f;
        const float depth = surface - v.position.y;
        // Rows of the texture are rows of depth, so v restarts every tile below the surface
        // (a vertex on a row boundary reads 1 in the cell above and 0 in the one below).
        const float phase = depth / 2 - std::floor(depth / 2);
        EXPECT_NEAR(std::min(std::abs(v.uv.y - phase), std::abs(std::abs(v.uv.y - phase) - 1)), 0,
                    1e-3f);
        if (depth < 1e-4f) {
            EXPECT_FLOAT_EQ(v.color.r, 1.0f);
        } else if (depth > 4) {
            EXPECT_FLOAT_EQ(v.color.r, 0.55f);
        }
    }
}

TEST(TerrainStrip, BandsOfNeighboursMeetWithTheSameTexturePhase) {
    // Two pieces of one line, each in its own space, as two chained segments would have them.
    const terrain::StripShape left{.above = 0.3f, .below = 0.5f, .tile = 3, .tileOriginX = 0};
    const terrain::StripShape right{.above = 0.3f, .below = 0.5f, .tile = 3, .tileOriginX = 5};
    const TerrainMesh a = terrain::buildStrip(std::vector<Vec2>{{0, 0}, {5, 1}}, left);
    const TerrainMesh b = terrain::buildStrip(std::vector<Vec2>{{0, 1}, {4, 0}}, right);
    expectUvsInTile(a);
    expectUvsInTile(b);
    std::vector<Vertex> aEnd, bStart;
    for (const Vertex& v : a.vertices)
        if (std::abs(v.position.x - 5) < 1e-4f) aEnd.push_back(v);
    for (const Vertex& v : b.vertices)
        if (std::abs(v.position.x) < 1e-4f) bStart.push_back(v);
    ASSERT_EQ(aEnd.size(), 2u);
    ASSERT_EQ(bStart.size(), 2u);
    for (const Vertex& va : aEnd) {
        bool matched = false;
        for (const Vertex& vb : bStart)
            matched |= std::abs(va.position.y - vb.position.y) < 1e-4f &&
                       std::abs(va.uv.x - vb.uv.x) < 1e-4f;
        EXPECT_TRUE(matched) << "seam vertex at y " << va.position.y << " u " << va.uv.x;
    }
    // Cut at every tile boundary: x = 3 lies inside the first piece.
    bool cutAt3 = false;
    for (const Vertex& v : a.vertices) cutAt3 |= std::abs(v.position.x - 3) < 1e-4f;
    EXPECT_TRUE(cutAt3);
}

struct TerrainSegmentTest : zx::testing::SceneTest {
    TerrainSegment& segment(Object& parent, Vec2 at, Vec2 p2, Vec2 p3, Vec2 p4) {
        Object& o = parent.addChild("Ground");
        o.setPosition(at);
        auto& s = o.add<TerrainSegment>();
        s.p2 = p2, s.p3 = p3, s.p4 = p4;
        s.recomputeMesh();
        return s;
    }
};

TEST_F(TerrainSegmentTest, ChainedSegmentsCarryASlidingBoxOverTheSeam) {
    // Two pieces meeting at x = 10, where the second one starts to fall gently: the collider of
    // each is its own chain, so only the shared end and ghost vertices keep the seam smooth.
    Object& level = scene().create("Level");
    TerrainSegment& a = segment(level, {-10, 0}, {6, 0}, {13, 0}, {20, 0});
    TerrainSegment& b = segment(level, a.worldEnd(), {4, -0.1f}, {8, -0.4f}, {12, -0.8f});
    EXPECT_LT(glm::length(a.worldEnd() - b.worldStart()), 1e-5f);
    for (TerrainSegment* s : {&a, &b}) {
        ASSERT_NE(s->collider(), nullptr);
        EXPECT_EQ(s->collider()->points(), s->physicsOutline);
    }

    Object& box = scene().create("Crate");
    box.setPosition({4, 0.45f});
    auto& body = box.add<Body>();
    body.setFreezeRotation(true);
    auto& shape = box.add<BoxCollider>();
    shape.setSize({0.9f, 0.9f});
    shape.setMaterial({"Ice", 0.0f, 0.0f});
    engine.run(0.3);
    const float resting = box.position().y;
    body.setVelocity({8, 0});
    // The box rides the ground: it never lifts off it, where the pieces meet or anywhere else.
    float highest = -1e9f;
    while (box.position().x < 14 && engine.time().time() < 3) {
        engine.frame();
        highest = std::max(highest, box.position().y);
    }
    EXPECT_GE(box.position().x, 14) << "it crossed the seam";
    EXPECT_LT(highest, resting + 0.01f) << "thrown up at the seam";
    EXPECT_GT(box.position().y, resting - 1.0f) << "it stayed on the ground";

    // A segment without physics has no collider working.
    b.physics = false;
    b.updateFromOutlines();
    EXPECT_EQ(b.collider(), nullptr);
    EXPECT_FALSE(b.object().get<EdgeCollider>()->enabled());
}

TEST_F(TerrainSegmentTest, ChildrenTakeTheCurveAndKeepTheirPlace) {
    Object& level = scene().create("Level");
    TerrainSegment& ground = segment(level, {0, 0}, {3, 4}, {7, -2}, {12, 1});
    ground.elementNumber = 30;
    Object& decor = ground.object().addChild("Decor");
    decor.setLocalPosition({0, 0.4f});
    auto& strip = decor.add<TerrainSegment>();
    strip.textureStyle = TerrainStyle::Strip;
    strip.segmentHeight = 1.2f;

    ground.snapChildren();
    EXPECT_EQ(strip.p2, ground.p2);
    EXPECT_EQ(strip.p4, ground.p4);
    ASSERT_EQ(strip.groundOutline.size(), 31u);
    EXPECT_EQ(decor.localPosition(), Vec2(0, 0.4f));
    EXPECT_TRUE(strip.fillMesh().empty());
    EXPECT_FALSE(strip.crustMesh().empty());
    const Rect r = strip.crustMesh().bounds();
    EXPECT_NEAR(r.max.x - r.min.x, 12, 1e-4f);
}

TEST_F(TerrainSegmentTest, EditedOutlinesReshapeTheMeshUntilTheCurveIsRecomputed) {
    Object& level = scene().create("Level");
    TerrainSegment& s = segment(level, {0, 0}, {3, 0}, {6, 0}, {9, 0});
    s.segmentHeight = -4;
    s.recomputeMesh();
    const float flat = meshArea(s.fillMesh());
    EXPECT_NEAR(flat, 36, 1e-3f);
    // A crater: lower the middle vertices, as a blast would.
    for (size_t i = 8; i <= 12; ++i) s.groundOutline[i].y -= 1;
    s.updateFromOutlines();
    EXPECT_LT(meshArea(s.fillMesh()), flat - 1);
    s.recomputeMesh();
    EXPECT_NEAR(meshArea(s.fillMesh()), flat, 1e-3f);
}

TEST_F(TerrainSegmentTest, AHiddenSegmentHoldsNoMeshButKeepsItsGround) {
    Object& level = scene().create("Level");
    TerrainSegment& s = segment(level, {0, 0}, {3, 0}, {6, 0}, {9, 0});
    s.segmentHeight = -4;
    s.recomputeMesh();
    const float shown = meshArea(s.fillMesh());
    level.setActive(false);
    EXPECT_TRUE(s.fillMesh().empty());
    // Edited while hidden: the outline and the collider follow at once, the mesh when shown.
    for (size_t i = 8; i <= 12; ++i) s.groundOutline[i].y = s.physicsOutline[i].y -= 1;
    s.updateFromOutlines();
    EXPECT_TRUE(s.fillMesh().empty());
    ASSERT_NE(s.collider(), nullptr);
    EXPECT_EQ(s.collider()->points(), s.physicsOutline);
    level.setActive(true);
    EXPECT_LT(meshArea(s.fillMesh()), shown - 1);
}
