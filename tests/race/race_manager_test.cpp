// The race manager's running order and clock.
#include "race/controller/race_manager.h"
#include "core/core_fixture.h"

using namespace game;
using namespace game::testing;

namespace {

// Places a car, a start and a finish in an empty race and steps the engine to see how the manager
// tracks position, time and a vanished car. Init() hands it the three objects and must come before
// StartRace().
struct RaceManagerTest : CoreTest {
    // Declared before the objects, since members initialise in order and they are created in it.
    zx::Scene& scene = *engine.scenes().active();
    zx::Object& car = scene.create("car");
    zx::Object& start = scene.create("Start");
    zx::Object& finish = scene.create("Finish");
    RaceManager& race = RaceManager::instance();

    RaceManagerTest() {
        // The car and start stay at the origin, so x = 150 lies beyond the finish.
        finish.setPosition({100, 0});
        race.Init(car, start, finish);
    }
};

}  // namespace

TEST_F(RaceManagerTest, TracksTheCarBehindTheFinishAndIgnoresItBeyond) {
    EXPECT_EQ(&RaceManager::instance(), &race);
    EXPECT_EQ(race.totalCars(), 1);
    race.StartRace();
    engine.frame();
    EXPECT_EQ(race.position(), 1);
    car.setPosition({150, 0});
    engine.frame();
    EXPECT_EQ(race.position(), 1) << "passing the finish raises nothing";
    EXPECT_TRUE(race.isStarted());
}

TEST_F(RaceManagerTest, TheClockStopsAtTheLoss) {
    race.StartRace();
    engine.run(1.0);
    EXPECT_NEAR(race.timeElapsed(), 1.0f, 0.02f);
    race.OnLose();
    engine.run(1.0);
    EXPECT_NEAR(race.timeElapsed(), 1.0f, 0.02f);
}

TEST_F(RaceManagerTest, ALostCarEndsTheRace) {
    race.StartRace();
    engine.frame();
    car.destroy();
    engine.frame();
    engine.frame();
    EXPECT_FALSE(race.isStarted());
    // The lost car's entry stays in the list.
    EXPECT_EQ(race.carTransforms().size(), 1u);
}
