// Still water cut to its bed, and the look of the water: values scaled to its size, the grabbed
// picture laid exactly behind it, and the grab camera drawing as often as it is told.
#include "world/water/water_look.h"
#include "car/car_fixture.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/terrain_segment.h"
#include "world/water/water_cutter.h"
#include "world/water/water_shader.h"

using namespace game;
using namespace game::testing;

namespace {

struct WaterLookTest : CarTest {
    /// A unit-square water mesh of size (w, h) whose top edge stands at y = 0 over x = 0.
    zx::MeshRenderer& rectangle(float w, float h) {
        zx::Object& o = scene().create("Body");
        o.setPosition({0, -h / 2});
        o.setLocalScale({w, h});
        auto& mesh = o.add<zx::MeshRenderer>();
        mesh.setMesh({{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}},
                     {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {0, 1, 3, 3, 2, 0});
        return mesh;
    }
    /// A V-shaped bed from (-6, 0) down to (0, -2) and up to (6, 0), in points one unit apart.
    zx::TerrainSegment& bed(zx::Vec2 at = {0, 0}) {
        zx::Object& o = scene().create("Ground");
        o.setLayer(zx::PhysicsWorld::current().layers().index("Ground"));
        o.setPosition(at);
        auto& s = o.add<zx::TerrainSegment>();
        s.physicsOutline.clear();
        for (int x = -6; x <= 6; ++x)
            s.physicsOutline.push_back({float(x), -2.0f + std::abs(float(x)) / 3});
        s.groundOutline = s.physicsOutline;
        s.updateFromOutlines();
        return s;
    }
};

}  // namespace

TEST_F(WaterLookTest, TheCutterFillsTheBedUpToTheFirstPointAndCutsAgainFromItsRectangle) {
    zx::TerrainSegment& ground = bed();
    zx::MeshRenderer& mesh = rectangle(10, 2);  // x -5..5, y -2..0: eleven bed points inside
    auto& cutter = mesh.object().add<WaterCutter>();
    cutter.node = zx::Ref<zx::TerrainSegment>(&ground);
    auto& outline = mesh.object().add<zx::EdgeCollider>();
    cutter.collider = zx::Ref<zx::EdgeCollider>(&outline);
    ASSERT_TRUE(cutter.Cut());

    const int k = 11;
    ASSERT_EQ(int(mesh.vertices.size()), 2 * k - 2);
    const float surface = mesh.vertices[0].y;
    for (int i = k; i < 2 * k - 2; ++i) EXPECT_FLOAT_EQ(mesh.vertices[size_t(i)].y, surface);
    for (int t : mesh.triangles) EXPECT_LT(t, 2 * k - 2);
    EXPECT_EQ(outline.points().front(), outline.points().back()) << "the outline is closed";
    EXPECT_EQ(int(outline.points().size()), 2 * k - 1);

    // Streamed out and in again, it cuts the same shape, not a cut of its cut.
    const auto first = mesh.vertices;
    mesh.object().setActive(false);
    mesh.object().setActive(true);
    EXPECT_EQ(mesh.vertices, first);
}

TEST_F(WaterLookTest, TheCutterFindsTheGroundUnderItAndLeavesTooShallowABedAlone) {
    bed({0, 0});
    zx::MeshRenderer& mesh = rectangle(10, 2);
    run(0.05);  // the ground's collider takes its place in the world
    mesh.object().add<WaterCutter>();
    EXPECT_EQ(mesh.vertices.size(), 20u) << "the ground under it gives the bed";

    zx::MeshRenderer& shallow = rectangle(1.5f, 2);  // x -0.75..0.75: one bed point only
    const auto before = shallow.vertices;
    auto& none = shallow.object().add<WaterCutter>();
    EXPECT_FALSE(none.Cut());
    EXPECT_EQ(shallow.vertices, before);
}

TEST_F(WaterLookTest, TheScalerWritesTheLookScaledToTheWaterAndSwitchesOffInGame) {
    zx::Object& o = scene().create("Surface");
    o.setLocalScale({4, 2});
    auto& shader = o.add<WaterShader>();
    auto& scaler = o.add<TidewellMaterialScaler>();
    scaler.WaveDensity = 1.5f;
    scaler.WaveAmplitude = 0.4f;
    scaler.CurrentSpeed = -0.2f;
    scaler.TextureTilling = 0.5f;
    scaler.BumpMapTilling = 0.1f;
    scaler.Transparency = 0.3f;
    scaler.DISABLE_WAVES = true;
    scaler.Apply();
    EXPECT_FLOAT_EQ(shader.wave.x, 6);
    EXPECT_FLOAT_EQ(shader.wave.y, 0.2f);
    EXPECT_FLOAT_EQ(shader.current, -0.05f);
    EXPECT_EQ(shader.mainTex.scale, zx::Vec2(1, 2));
    EXPECT_NEAR(shader.refraction.scale.x, 0.4f, 1e-6f);
    EXPECT_NEAR(shader.refraction.scale.y, 0.2f, 1e-6f);
    EXPECT_FLOAT_EQ(shader.color.a, 0.3f);
    EXPECT_TRUE(shader.isKeywordEnabled("DISABLE_WAVES"));

    zx::Object& copy = scene().create("Other");
    copy.add<WaterShader>();
    auto& inGame = copy.add<TidewellMaterialScaler>();
    inGame.awake();
    EXPECT_FALSE(inGame.enabled()) << "DisableInGame writes once and switches off";
}

TEST_F(WaterLookTest, TheGrabbedPictureLiesExactlyBehindTheSurface) {
    zx::Object& cam = scene().create("Grab");
    auto& camera = cam.add<zx::Camera>();
    camera.orthographicSize = 5;  // 10 high, 20 wide at 200 x 100
    camera.targetTexture = "grab";
    camera.targetWidth = 200;
    camera.targetHeight = 100;
    zx::Object& o = scene().create("Surface");
    o.setPosition({2, 1});
    o.setLocalScale({4, 2});
    auto& shader = o.add<WaterShader>();
    auto& grab = o.add<TidewellGrabRenderTex>();
    grab.GrabCamera = zx::Ref<zx::Camera>(&camera);
    grab.awake();
    grab.lateUpdate();
    EXPECT_EQ(shader.grabTex.texture, "") << "no picture before the first grab";
    engine.system<zx::TextureStore>().create("grab", 200, 100, {});
    grab.lateUpdate();
    EXPECT_EQ(shader.grabTex.texture, "grab");
    EXPECT_NEAR(shader.grabTex.scale.x, 0.2f, 1e-5f);
    EXPECT_NEAR(shader.grabTex.scale.y, 0.2f, 1e-5f);
    // The surface's lower left corner (0, 0) is half way across and up the view.
    EXPECT_NEAR(shader.grabTex.offset.x, 0.5f, 1e-5f);
    EXPECT_NEAR(shader.grabTex.offset.y, 0.5f, 1e-5f);
}

TEST_F(WaterLookTest, TheGrabCameraDrawsAsOftenAsItIsTold) {
    zx::Object& main = scene().create("Main Camera");
    main.setTag("MainCamera");
    main.add<zx::Camera>().orthographicSize = 7;
    zx::Object& o = main.addChild("Grab");
    auto& camera = o.add<zx::Camera>();
    auto& update = o.add<TidewellUpdateRenderTex>();
    struct Case {
        float rate;
        int leastOn, mostOn;  ///< frames of 60
    };
    for (const Case& c : {Case{0, 0, 0}, Case{-1, 60, 60}, Case{10, 9, 10}}) {
        update.MaxGrabsPerSecond = c.rate;
        int on = 0;
        for (int i = 0; i < 60; ++i) {
            engine.frame();
            on += camera.enabled();
        }
        EXPECT_GE(on, c.leastOn) << c.rate;
        EXPECT_LE(on, c.mostOn) << c.rate;
    }
    EXPECT_FLOAT_EQ(camera.orthographicSize, 7);
}
