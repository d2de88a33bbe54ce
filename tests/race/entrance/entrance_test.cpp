// The race entrance as the map starts a race: over "Race" it fills the HUD's pools and ends with
// the animation culling.
#include "core/game/game.h"
#include "core/save/progress.h"
#include "race/controller/race_logic.h"
#include "race/hud/hud_pools.h"
#include "race/race_fixture.h"

using namespace game;

namespace {

struct RaceSetUp : game::testing::RaceTest {
    RaceSetUp() {
        Progress::shop().tutorial = false;
        Progress::levels().active_pack = 1;
        Progress::levels().active_level = 2;
    }
    bool exists(const char* name) { return engine.scenes().find(name, true) != nullptr; }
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
