// The platform demo scene loads cleanly from its file and draws ground in front of its sky.
#include "platform/physics/physics_world.h"
#include "platform/render/atlas_loader.h"
#include "platform/render/display.h"
#include "platform/render/follow_camera.h"
#include "platform/render/render_system.h"
#include "platform/render/terrain_segment.h"
#include "platform/scene/scene_fixture.h"
#include "platform/storage/resources.h"
#include "platform/ui/selectable.h"

#include <filesystem>

using namespace zx;

namespace {

struct PlatformDemoTest : zx::testing::SceneTest {
    void SetUp() override {
        engine.system<Resources>();
        engine.system<PhysicsWorld>();  // names the layers the scene's objects stand on
        ASSERT_GT(loadBakedArt(engine.system<TextureStore>()), 0);
        DisplayOptions options;
        options.width = 1280;
        options.height = 720;
        options.vsync = false;
        engine.system<Display>().open(options);
        ASSERT_TRUE(engine.system<Display>().isOpen());
        engine.scenes().load("PlatformDemo");
        engine.frame();
    }
    /// One pixel of a captured frame as r, g, b.
    static glm::ivec3 rgb(const std::vector<uint32_t>& pixels, glm::ivec2 size, int x, int y) {
        const uint32_t p = pixels[size_t(y) * size_t(size.x) + size_t(x)];
        const auto* bytes = reinterpret_cast<const uint8_t*>(&p);
        return {bytes[0], bytes[1], bytes[2]};
    }
};

}  // namespace

TEST_F(PlatformDemoTest, ChainsItsGroundAndDrawsEarthBelowSky) {
    ASSERT_EQ(engine.scenes().active()->name(), "PlatformDemo");
    Object* ground = engine.scenes().active()->findRoot("Ground");
    ASSERT_NE(ground, nullptr);
    const auto segments = ground->getAllInChildren<TerrainSegment>();
    ASSERT_GT(segments.size(), 10u);
    // Every inner seam is shared, so wheels meet no step, and every piece is solid.
    for (size_t i = 0; i + 1 < segments.size(); ++i) {
        EXPECT_LT(glm::length(segments[i]->worldEnd() - segments[i + 1]->worldStart()), 1e-3f)
            << segments[i]->object().name();
        EXPECT_NE(segments[i]->collider(), nullptr);
    }

    for (int i = 0; i < 30; ++i) engine.frame();
    glm::ivec2 size;
    const auto pixels = engine.system<RenderSystem>().capture(size);
    ASSERT_EQ(size, glm::ivec2(1280, 720));
    const glm::ivec3 top = rgb(pixels, size, 640, 4), bottom = rgb(pixels, size, 640, 715);
    EXPECT_GT(top.b, top.r) << "sky at the top";
    EXPECT_GT(bottom.r, bottom.b) << "earth at the bottom";
    // The bottom right corner holds the yellow button (its face, right of the label).
    const glm::ivec3 button = rgb(pixels, size, 1280 - 36 - 22, 720 - 32 - 60);
    EXPECT_GT(button.r, 200);
    EXPECT_GT(button.g, 150);
    EXPECT_LT(button.b, 120);
    if (const char* dir = std::getenv("ZX_SHOTS"))
        engine.system<RenderSystem>().screenshot(
            (std::filesystem::path(dir) / "demo.png").string());
}

TEST_F(PlatformDemoTest, TheCarDrivesAndTheButtonTurnsItRoundUnderTheCamera) {
    Scene& scene = *engine.scenes().active();
    Object* car = scene.findRoot("PlayerCar");
    Object* ui = scene.findRoot("UI");
    Object* camera = scene.findRoot("Main Camera");
    ASSERT_TRUE(car && ui && camera);
    Object* body = car;
    auto* button = ui->findChild("FlipButton")->get<Button>();
    ASSERT_TRUE(body && button);
    const auto upright = [&] { return std::abs(deltaAngle(0, body->rotation())) < 40; };
    engine.system<RenderSystem>().drawEachFrame = false;  // only the motion counts here

    const float start = body->position().x;
    engine.run(2.5);
    EXPECT_GT(body->position().x, start + 5) << "drives right";
    EXPECT_TRUE(upright());
    EXPECT_LT(std::abs(camera->position().x - body->position().x), 5) << "the camera follows";

    button->click();
    engine.frame();
    EXPECT_LT(car->localScale().x, 0);
    const float turned = body->position().x;
    engine.run(8);  // it rolls on down the slope while the wheels turn the other way
    EXPECT_LT(body->position().x, turned - 5) << "drives left";
    EXPECT_TRUE(upright());
    EXPECT_LT(std::abs(camera->position().x - body->position().x), 5);
}
