// The tutorial race as a new player meets it: the level "1_0" opened on its own sets the race up
// and holds the car at its start until the start panel's play button; a restart builds it once
// more on its own, and leaving it for the map ends the tutorial.
#include "car/car2d_controller.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "race/controller/race_logic.h"
#include "race/entrance/entrance_for_tutorial.h"
#include "race/hud/gui_container.h"
#include "race/race_fixture.h"

using namespace game;

namespace {

struct TutorialRace : game::testing::RaceTest {
    TutorialRace() {
        Progress::shop().tutorial = true;
        engine.scenes().load(RaceLogic::tutorialScene);
    }
    void run(double seconds) { engine.run(seconds); }
    float carX() {
        RaceLogic& logic = RaceLogic::instance();
        return logic.car ? logic.car->object().position().x : -1000;
    }
    template <class T>
    int count() {
        return int(engine.scenes().findComponents<T>(true).size());
    }
};

}  // namespace

TEST_F(TutorialRace, OnlyThePlayButtonReleasesTheCarAndARestartBuildsTheRaceOnceMore) {
    run(4);
    ASSERT_TRUE(RaceLogic::HasInstance());
    RaceLogic& logic = RaceLogic::instance();
    ASSERT_TRUE(logic.gui);
    EXPECT_EQ(Game::currentState(), Game::gameState::Race);
    ASSERT_TRUE(logic.gui->StartTutorial && logic.gui->StartTutorial->activeInHierarchy());
    const float atStart = carX();
    run(3);
    EXPECT_NEAR(carX(), atStart, 0.05f) << "held at the start behind the panel";

    logic.gui->PressStartTutor();
    run(3);
    EXPECT_GT(carX(), atStart + 3) << "driving";
    EXPECT_FALSE(logic.gui->StartTutorial->activeSelf());

    RaceLogic::instance().Restart();
    run(4);
    EXPECT_FALSE(engine.scenes().isLoaded("Race")) << "the tutorial level is loaded alone";
    EXPECT_EQ(count<entranceForTutorial>(), 1);
    EXPECT_EQ(count<Car2DController>(), 1);
    const float again = carX();
    run(2);
    EXPECT_NEAR(carX(), again, 0.05f) << "waits for the play button again";
    EXPECT_TRUE(Progress::shop().tutorial);

    RaceLogic::instance().LeaveForMap();
    EXPECT_FALSE(Progress::shop().tutorial) << "the races after it pay and open levels";
    EXPECT_EQ(zx::log::errorCount(), 0);
}
