// The enemy encyclopedia as the player meets it: entries open with the level reached, the saved
// entry is shown on entry, and a reward is paid once, for the entry tapped, when it is earned.
#include "race/race_ui_fixture.h"

#include "core/save/progress.h"
#include "enemies/car2d_constructor.h"
#include "menus/monstropedia/monstro_rew_info.h"
#include "menus/monstropedia/monstropedia_view.h"
#include "platform/device/log.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "services/adverts/ads_network.h"

using namespace game;
using game::testing::RaceUiTest;

namespace {

struct MonstropediaTest : RaceUiTest {
    MonstropediaView& view() { return get<MonstropediaView>("MonstropediaRoot"); }
    std::string text(const std::string& path) { return get<zx::Text>(path).text; }
    /// Opens the screen on a save that has reached `level`.
    void openAt(int level, int lastShown = 0) {
        Progress::levels().monstro_max_level_played = level;
        Progress::levels().monstro_last_enemy_openned = lastShown;
        Progress::shop().KilledCars.assign(26, 0);
        engine.system<zx::PhysicsWorld>();  // the models' layers
        open("Monstropedia");
        frames(150);  // the first model lands
    }
};

TEST_F(MonstropediaTest, EntriesOpenWithTheLevelReachedAndTheSavedOneIsShown) {
    openAt(5, 3);
    MonstropediaView& v = view();
    ASSERT_EQ(v.PanelsList.size(), 25u);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(v.PanelsList[size_t(i)].close->activeSelf(), i > 4) << "entry " << i;
    EXPECT_EQ(v.lastActive, 3);
    EXPECT_EQ(text("MonstropediaRoot/Card/Name"), "AIRSHIP");
    EXPECT_EQ(text("MonstropediaRoot/Card/Rows/HP/Value"), "5000");
}

TEST_F(MonstropediaTest, EveryModelFacesTheWayItsIconDoes) {
    // The icons show every enemy facing +x, as it is drawn; a model made facing its flight in the
    // race (the airship) is turned back in the lab.
    openAt(36);
    for (const zx::Ref<zx::Object>& model : view().EnemyList) {
        ASSERT_TRUE(model);
        const Car2DConstructor* build = model->get<Car2DConstructor>();
        ASSERT_TRUE(build && build->currentCar() && build->currentCar()->body) << model->name();
        EXPECT_GT(build->currentCar()->body->lossyScale().x, 0.0f) << model->name();
    }
}

TEST_F(MonstropediaTest, ASavedEntryOutsideTheTableShowsTheFirst) {
    openAt(1, 200);
    EXPECT_EQ(view().lastActive, 0);
    EXPECT_EQ(text("MonstropediaRoot/Card/Name"), "SMARTY");
}

TEST_F(MonstropediaTest, TheRewardIsPaidOnceForTheEntryTappedWhenItIsEarned) {
    openAt(36);
    MonstropediaView& v = view();
    const int k = MonstroRewInfo::instance().killsNeeded(1);
    const int g = MonstroRewInfo::instance().reward(1);
    Progress::shop().KilledCars[1] = k + 2;  // old Matt, earned
    v.showEnemy(1);
    frames(150);
    EXPECT_EQ(text("MonstropediaRoot/Card/Kills/Count"), std::to_string(k));
    ASSERT_TRUE(v.Take->object().activeSelf());
    const int wallet = Progress::shop().currency;
    // Two taps, and the player moves on to an unearned entry before the payment lands.
    v.OnTakeClick();
    v.OnTakeClick();
    v.showEnemy(2);
    frames(150);
    EXPECT_EQ(Progress::shop().currency, wallet + g);
    EXPECT_EQ(Progress::shop().GetMonstroCarInfo(1), -1);
    EXPECT_EQ(Progress::shop().GetMonstroCarInfo(2), 0) << "the unearned entry is untouched";
    v.OnTakeClick();
    frames(2);
    EXPECT_EQ(Progress::shop().currency, wallet + g) << "nothing for an unearned entry";
    EXPECT_TRUE(v.PanelsList[1].markerComplete->activeSelf());
}

TEST_F(MonstropediaTest, AVideoThatEndsAfterTheScreenIsGonePaysNothingAndBreaksNothing) {
    openAt(36);
    const int k = MonstroRewInfo::instance().killsNeeded(1);
    Progress::shop().KilledCars[1] = k;
    view().showEnemy(1);
    frames(150);
    const int wallet = Progress::shop().currency;
    view().OnTakeClickX2();
    frames(2);
    view().object().destroy();
    frames(int((HouseAdverts::seconds + 2) * 60));
    EXPECT_EQ(Progress::shop().currency, wallet);
    EXPECT_EQ(zx::log::errorCount(), 0);
}

}  // namespace
