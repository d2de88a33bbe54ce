// The race entrance as the map starts a race: over "Race" it fills the HUD's pools and ends with
// the animation culling, and opens on the car waiting in the start gate, clear of the HUD.
#include "car/car2d_controller.h"
#include "car/look/car_holder.h"
#include "car/look/hull_container.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "race/controller/race_logic.h"
#include "race/hud/gui_container.h"
#include "race/hud/hud_pools.h"
#include "race/race_fixture.h"

#include <fmt/format.h>

#include <utility>

using namespace game;

namespace {

struct RaceSetUp : game::testing::RaceTest {
    RaceSetUp() {
        Progress::shop().tutorial = false;
        Progress::levels().active_pack = 1;
        Progress::levels().active_level = 2;
    }
    bool exists(const char* name) { return engine.scenes().find(name, true) != nullptr; }

    /// Runs a race's set-up to the moment it waits for the player.
    void setUp() {
        for (Game::gameState state : {Game::gameState::Preloader, Game::gameState::PreRace})
            for (int i = 0; i < 600 && Game::currentState() != state; ++i) engine.frame();
        ASSERT_EQ(Game::currentState(), Game::gameState::PreRace);
        engine.frame();
    }

    /// The car's drawn body on the HUD's canvas (origin at the bottom left), and the height of
    /// the ground under it as a share of the view's height from the top.
    void frameOfCar(zx::Rect& body, float& groundLine) {
        const zx::Camera* camera = zx::Camera::main();
        ASSERT_TRUE(camera && RaceLogic::instance().car);
        const Car2DController& car = *RaceLogic::instance().car;
        const zx::Vec2 screen = camera->outputSize();
        const float scale = zx::Canvas::scaleFor(screen);
        const HullContainer* hull = car.carHolder ? car.carHolder->CurrentHull() : nullptr;
        ASSERT_TRUE(hull);
        body = {zx::Vec2(1e9f), zx::Vec2(-1e9f)};
        for (const zx::SpriteRenderer* r : hull->object().getAllInChildren<zx::SpriteRenderer>())
            if (r->isActiveAndEnabled())
                for (zx::Vec2 corner : {r->bounds().min, r->bounds().max}) {
                    const zx::Vec2 px = camera->worldToScreen(corner);
                    const zx::Vec2 at{px.x / scale, (screen.y - px.y) / scale};
                    body = body.united({at, at});
                }
        zx::PhysicsWorld& physics = zx::PhysicsWorld::current();
        const auto ground =
            physics.raycast(car.object().position(), {0, -1}, 20, physics.mask({"Ground"}));
        ASSERT_TRUE(ground);
        groundLine = camera->worldToScreen(ground->point).y / screen.y;
    }

    /// The car stands whole in the view, clear of every panel and button of the HUD, with the
    /// ground line low in the view as in a race.
    void expectCarInViewClearOfHud() {
        zx::Rect body;
        float groundLine = 0;
        ASSERT_NO_FATAL_FAILURE(frameOfCar(body, groundLine));
        const zx::Vec2 canvas = zx::Canvas::sizeFor(zx::Camera::main()->outputSize());
        const zx::Rect view{{0, 0}, canvas};
        ASSERT_FALSE(body.empty());
        EXPECT_TRUE(view.contains(body.min) && view.contains(body.max)) << "the car is in view";
        ASSERT_TRUE(RaceLogic::instance().gui);
        // A layer over the whole screen (a tint) stands over everything and is not counted.
        for (const zx::Image* image :
             RaceLogic::instance().gui->object().getAllInChildren<zx::Image>()) {
            const zx::Rect panel = image->rectTransform().canvasRect();
            if (image->isActiveAndEnabled() && image->color.a > 0 &&
                panel.area() < view.area() / 4) {
                EXPECT_FALSE(panel.overlaps(body)) << image->object().path();
            }
        }
        EXPECT_GT(groundLine, 0.7f) << "the ground line is low in the view";
        EXPECT_LT(groundLine, 0.9f);
    }
};

}  // namespace

TEST_F(RaceSetUp, ARaceFillsTheHudPoolsAndEndsWithTheAnimationCulling) {
    Game::LoadLevel("Race", false);
    Game::LoadLevelAdditive("1_2");
    engine.run(3);
    ASSERT_EQ(Game::currentState(), Game::gameState::PreRace);
    EXPECT_EQ(LabelPool::instance().labelList.size(), 1u);
    EXPECT_EQ(ThumbsPool::instance().thumbsList.size(), 20u);
    EXPECT_TRUE(exists("_animatorCulling"));
    EXPECT_EQ(zx::log::errorCount(), 0);
}

// Before a race begins the camera shows the car waiting in the start gate's beam, in each world
// and in an arena.
TEST_F(RaceSetUp, TheStartShowsTheCarInTheGateClearOfTheHud) {
    for (const auto& [pack, level] : {std::pair{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}) {
        SCOPED_TRACE(fmt::format("{}_{}", pack, level));
        Progress::shop().arena = pack == 5;
        Progress::levels().active_pack = pack;
        Progress::levels().active_level = level;
        Game::LoadLevel("Race", false);
        Game::LoadLevelAdditive(fmt::format("{}_{}", pack, level));
        ASSERT_NO_FATAL_FAILURE(setUp());
        expectCarInViewClearOfHud();
    }
    Progress::shop().arena = false;
    EXPECT_EQ(zx::log::errorCount(), 0);
}

// The tutorial race's start panel frames the waiting car rather than covering it.
TEST_F(RaceSetUp, TheTutorialStartPanelLeavesTheCarInView) {
    Progress::shop().tutorial = true;
    engine.scenes().load(RaceLogic::tutorialScene);
    ASSERT_NO_FATAL_FAILURE(setUp());
    ASSERT_TRUE(RaceLogic::instance().gui && RaceLogic::instance().gui->StartTutorial);
    ASSERT_TRUE(RaceLogic::instance().gui->StartTutorial->activeInHierarchy());
    expectCarInViewClearOfHud();
    EXPECT_EQ(zx::log::errorCount(), 0);
}
