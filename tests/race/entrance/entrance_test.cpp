// The race entrance as the map starts a race: over "Race" it fills the HUD's pools and ends with
// the animation culling.
#include "core/game/game.h"
#include "core/save/progress.h"
#include "platform/device/log.h"
#include "platform/physics/physics_world.h"
#include "platform/render/atlas_loader.h"
#include "platform/render/draw.h"
#include "platform/scene/engine.h"
#include "platform/storage/resources.h"
#include "race/controller/race_logic.h"
#include "race/hud/hud_pools.h"
#include "world/level/level_scene.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

struct RaceSetUp : ::testing::Test {
    RaceSetUp() {
        zx::log::resetErrorCount();
        engine.system<zx::Resources>();
        zx::loadBakedArt(engine.system<zx::TextureStore>());
        zx::PhysicsWorld::current();
        registerLevelScenes(engine);
        Progress::shop().tutorial = false;
        Progress::levels().active_pack = 1;
        Progress::levels().active_level = 2;
    }
    bool exists(const char* name) { return engine.scenes().find(name, true) != nullptr; }
    zx::Engine engine;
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
