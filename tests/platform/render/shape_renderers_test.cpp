// Meshes, lines and trails: geometry in the world, widths, colours, repeats and ageing.
#include "render_fixture.h"

#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/trail_renderer.h"

namespace zx::testing {
namespace {

// Each call fills a fresh list, so the counts a test reads belong to one draw only.
DrawList drawn(const Renderer& r) {
    DrawList list;
    r.draw(list);
    return list;
}

void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << "x of (" << a.x << ", " << a.y << ")";
    EXPECT_NEAR(a.y, b.y, 1e-4) << "y of (" << a.x << ", " << a.y << ")";
}

TEST_F(RenderTest, MeshDrawsInTheWorldAndRepeatsItsTexture) {
    store().create("stone", 4, 4, std::vector<uint32_t>(16, ~0u));
    Object& o = scene().create("Mesh");
    o.setPosition({10, 0});
    auto& mesh = o.add<MeshRenderer>();
    mesh.picture.texture = "stone";
    // The quad is 2 units wide with u running from 0 to 2, so the texture has to show twice across
    // it.
    mesh.setMesh({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, {{0, 0}, {2, 0}, {2, 1}, {0, 1}},
                 {0, 1, 2, 0, 2, 3});
    const Rect b = mesh.bounds();
    EXPECT_EQ(b.min, Vec2(10, 0));
    EXPECT_EQ(b.max, Vec2(12, 1));
    auto list = drawn(mesh);
    ASSERT_EQ(list.batches().size(), 1u);
    for (auto& v : list.vertices()) {
        EXPECT_GE(v.position.x, 10.0f);
        EXPECT_LE(v.uv.x, 1.0f);  // cut at u = 1 rather than sampling past the edge
    }
    // The cut at u = 1 falls at local x = 1, which the object's position moves to 11; without new
    // vertices there the set would hold only 10 and 12.
    std::set<float> xs;
    for (auto& v : list.vertices()) xs.insert(v.position.x);
    EXPECT_TRUE(xs.contains(11.0f));

    // Index 7 is past the end of the four vertices, so the draw gives up with an error; the second
    // draw below shows that the error is not logged again.
    mesh.triangles = {0, 1, 7};
    EXPECT_TRUE(drawn(mesh).vertices().empty());
    drawn(mesh);
    EXPECT_EQ(log::errorCount(), 1);  // once, not every frame
    log::resetErrorCount();
}

TEST_F(RenderTest, LineHasItsWidthOverLengthAndMitresItsCorners) {
    auto& line = scene().create("Line").add<LineRenderer>();
    line.points = {{0, 0}, {4, 0}};
    line.startWidth = 1.0f;
    line.endWidth = 0.0f;
    line.startColor = Color::rgba(255, 0, 0);
    line.endColor = Color::rgba(0, 0, 255);
    auto list = drawn(line);
    ASSERT_EQ(list.vertices().size(), 4u);
    // Vertices come in pairs, one pair per point. Half the start width puts the first pair at y =
    // -0.5 and 0.5, while the end width of 0 brings the last pair together at (4, 0).
    expectNear(list.vertices()[0].position, {0, -0.5f});
    expectNear(list.vertices()[1].position, {0, 0.5f});
    expectNear(list.vertices()[3].position, {4, 0});
    EXPECT_EQ(list.vertices()[3].color, line.endColor);
    EXPECT_FLOAT_EQ(line.widthAt(0.5f), 0.5f);
    line.widthCurve = {{0, 1}, {0.5f, 2}, {1, 1}};
    EXPECT_FLOAT_EQ(line.widthAt(0.5f), 1.0f);
    // The curve multiplies the blended width: a quarter of the way along, 1 to 0 gives 0.75, and
    // the curve, halfway between its keys 1 and 2, gives 1.5.
    EXPECT_FLOAT_EQ(line.widthAt(0.25f), 0.75f * 1.5f);

    // A right-angle corner: the outer vertex sits on the diagonal, sqrt(2) half widths out.
    line.widthCurve.clear();
    line.endWidth = 1.0f;
    line.points = {{0, 0}, {2, 0}, {2, 2}};
    list = drawn(line);
    ASSERT_EQ(list.vertices().size(), 6u);
    // The half width is 0.5, so the mitre moves the corner (2, 0) by (0.5, -0.5) on the outside
    // and by (-0.5, 0.5) on the inside.
    expectNear(list.vertices()[2].position, {2.5f, -0.5f});
    expectNear(list.vertices()[3].position, {1.5f, 0.5f});
}

TEST_F(RenderTest, LineInLocalSpaceFollowsItsObjectAndALoopCloses) {
    Object& o = scene().create("Ring");
    auto& line = o.add<LineRenderer>();
    line.useWorldSpace = false;
    line.points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    line.loop = true;
    EXPECT_FLOAT_EQ(line.length(), 4.0f);
    auto list = drawn(line);
    EXPECT_EQ(list.vertices().size(), 10u);  // five rows: the first point again at the end
    expectNear(list.vertices()[0].position, list.vertices()[8].position);
    o.setPosition({5, 5});
    EXPECT_EQ(line.bounds().min, Vec2(5 - 0.1f, 5 - 0.1f));
    line.setPosition(6, {3, 3});  // grows, filling the gap with the new point
    EXPECT_EQ(line.positionCount(), 7);
    EXPECT_EQ(line.points[5], Vec2(3, 3));
}

TEST_F(RenderTest, TrailFollowsTheObjectAndForgetsOldPoints) {
    Object& o = scene().create("Bullet");
    auto& trail = o.add<TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 0.1f;
    // Each step of 0.5 exceeds the minimum distance of 0.1, so every frame records a point; at 60
    // frames a second the ten frames take about 0.17 s, too short for one to age out.
    for (int i = 0; i < 10; ++i) {
        o.setPosition({float(i) * 0.5f, 0});
        engine.frame();
    }
    EXPECT_EQ(trail.pointCount(), 10);
    auto list = drawn(trail);
    ASSERT_FALSE(list.vertices().empty());
    const Vertex& head = list.vertices().back();
    EXPECT_NEAR(head.position.x, 4.5f, 1e-4);
    EXPECT_GT(list.vertices().front().color.a, -1e-6f);
    EXPECT_LT(list.vertices().front().color.a, head.color.a);  // fades toward the tail
    // Forty frames are about 0.67 s at that rate, longer than the trail's 0.5 s. The one point
    // left makes no segment, so nothing is drawn.
    for (int i = 0; i < 40; ++i) engine.frame();  // standing still: the old points age away
    EXPECT_EQ(trail.pointCount(), 1);             // but where it stands
    EXPECT_TRUE(drawn(trail).vertices().empty());
    o.setPosition({9, 0});
    engine.frame();
    EXPECT_EQ(trail.pointCount(), 2);
    trail.clear();
    EXPECT_EQ(trail.pointCount(), 0);
}

}  // namespace
}  // namespace zx::testing
