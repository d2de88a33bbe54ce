// The level-authoring tools: the island mesh and the ground segment tuner.
#include "platform/physics/collider.h"
#include "platform/render/draw.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/terrain_segment.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_fixture.h"
#include "world/legacy/ground_segment_tuner.h"
#include "world/legacy/island.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

// Builds islands from a bare outline and lets each test press one of the tools' actions on them,
// then reads the resulting points, triangles or child objects. The collider's points serve as both
// input and output: a tool that reshapes an island writes the new outline back there. The collider
// and the mesh renderer are added before Island, so it finds both on its object.
struct Authoring : zx::testing::SceneTest {
    Island& island(std::vector<zx::Vec2> outline) {
        zx::Object& o = scene().create("Island");
        o.add<zx::PolygonCollider>().setPoints(std::move(outline));
        o.add<zx::MeshRenderer>();
        return o.add<Island>();
    }
    static const std::vector<zx::Vec2>& outline(Island& i) {
        return i.object().get<zx::PolygonCollider>()->points();
    }
};

TEST_F(Authoring, SmoothingASquareReplacesEachCornerByAnArcBetweenTheMiddlesOfItsSides) {
    Island& i = island({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    i.SmoothMesh();
    const auto& p = outline(i);
    ASSERT_EQ(p.size(), 8u);
    // Each corner gives two points, the middle of its arc and its end. For the corner (4, 0) the
    // arc runs from (2, 0) to (4, 2), and halfway along a quadratic curve x is (2 + 2 * 4 + 4) / 4
    // = 3.5 and y is (0 + 0 + 2) / 4 = 0.5.
    EXPECT_EQ(p[0], zx::Vec2(3.5f, 0.5f)) << "halfway round the corner at (4, 0)";
    EXPECT_EQ(p[1], zx::Vec2(4, 2)) << "the arc ends at the middle of the next side";
    const auto* mesh = i.object().get<zx::MeshRenderer>();
    EXPECT_EQ(mesh->triangles.size(), 3u * 6u) << "a simple polygon of 8 corners, 6 triangles";
}

TEST_F(Authoring, ATallPictureGivesFiniteTextureCoordinates) {
    // The picture is 10 by 40, a quarter as wide as it is high, and is put on an island that is
    // wider than high.
    engine.system<zx::TextureStore>().addSprite({"test/tall", nullptr, {0, 0}, {1, 1}, {10, 40}});
    Island& i = island({{0, 0}, {3, 0}, {3, 2}, {0, 2}});
    i.object().get<zx::MeshRenderer>()->picture.sprite = "test/tall";
    i.CreateMesh();
    for (zx::Vec2 uv : i.object().get<zx::MeshRenderer>()->uvs)
        EXPECT_TRUE(std::isfinite(uv.x) && std::isfinite(uv.y));
}

TEST_F(Authoring, TheRoadStripRunsAlongTheTopAndTakesOverFromTheIsland) {
    Island& i = island({{0, 0}, {2, 3}, {6, 3}, {8, 0}});
    i.roadHeight = 1;
    i.AddTop();
    zx::Object* deco = i.object().findChild("Deco");
    ASSERT_TRUE(deco);
    const auto* edge = deco->get<zx::EdgeCollider>();
    ASSERT_TRUE(edge);
    // The line is the top lowered by half of roadHeight, so 3 becomes 2.5. The base from (8, 0)
    // back to (0, 0) is not part of it.
    EXPECT_EQ(edge->points(),
              (std::vector<zx::Vec2>{{0, -0.5f}, {2, 2.5f}, {6, 2.5f}, {8, -0.5f}}));
    // The four points of the line have an upper and a lower counterpart each, which gives the
    // strip 8 corners.
    EXPECT_EQ(deco->get<zx::PolygonCollider>()->points().size(), 8u);
    EXPECT_FALSE(i.object().get<zx::PolygonCollider>()->enabled());
    Island& road = *deco->get<Island>();
    road.AddTop();
    EXPECT_FALSE(deco->findChild("Deco")) << "a road strip gets no strip of its own";
}

TEST_F(Authoring, DecreasingAndIncreasingSegmentsGivesBackTheShapesChainedAnew) {
    zx::Object& chain = scene().create("Chain");
    GroundSegmentTuner& tuner = chain.add<GroundSegmentTuner>();
    // Called before any tool has collected segments, so it has to leave everything alone.
    tuner.RevertSegments();
    EXPECT_TRUE(tuner.segments.empty()) << "nothing is reverted before anything was collected";
    for (int k = 0; k < 3; ++k) {
        zx::Object& o = chain.addChild("Segment");
        o.setPosition({float(k * 10), 0});
        auto& s = o.add<zx::TerrainSegment>();
        s.p2 = {3, 1};
        s.p3 = {7, 1};
        s.p4 = {10, 2};
    }
    tuner.SegmentCoefficientDecrease = 0.5f;
    tuner.DecreaseSegments();
    auto* second = chain.child(1).get<zx::TerrainSegment>();
    // Half of (10, 2). The second segment then starts where the first one ends, so it moves from
    // (10, 0) to (5, 1).
    EXPECT_EQ(second->p4, zx::Vec2(5, 1));
    EXPECT_EQ(chain.child(1).position(), zx::Vec2(5, 1)) << "joined to the end of the first";
    tuner.IncreaseSegments();
    EXPECT_EQ(second->p4, zx::Vec2(10, 2));
    // The shapes are back at full size but the chain is laid anew, so the third stands at twice
    // (10, 2) and not at its first place, (20, 0).
    EXPECT_EQ(chain.child(2).position(), zx::Vec2(20, 4));
    tuner.RevertSegments();
    // Unlike increasing, reverting also restores the places the segments had when they were
    // collected.
    EXPECT_EQ(chain.child(2).position(), zx::Vec2(20, 0));
}

}  // namespace
}  // namespace game
