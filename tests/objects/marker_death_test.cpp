// Death markers arm again after a revive: every one that fired, not only the first to count out.
#include "objects/markers/marker_death.h"
#include "core/core_fixture.h"
#include "race/controller/race_logic.h"

using namespace game;
using namespace game::testing;

namespace {
struct DeathMarkers : CoreTest {};
}  // namespace

TEST_F(DeathMarkers, EveryFiredDeathMarkerArmsAgainSixtyFramesAfterARevive) {
    RaceLogic& race = RaceLogic::instance();
    zx::Scene& scene = *engine.scenes().active();
    MarkerDeath& first = scene.create("pit").add<MarkerDeath>();
    MarkerDeath& second = scene.create("pit").add<MarkerDeath>();
    // Both are put by hand into the state of a marker that has fired, so the test needs neither a
    // car nor a fall.
    for (MarkerDeath* m : {&first, &second}) {
        m->wasActivated = true;
        m->chek = 1;
    }
    race.GoMarkerDeath = true;
    race.GoMarkerDeathFrame = engine.time().frameCount();
    for (int i = 0; i < 60; ++i) engine.frame();
    EXPECT_TRUE(first.wasActivated) << "not within the first 60 frames";
    // The wait is strictly more than 60 frames: with the count at exactly 60 the markers still
    // hold, and the 61st frame arms both. The marker that runs first must not clear the flag in a
    // way that leaves the second one fired.
    engine.frame();
    for (MarkerDeath* m : {&first, &second}) {
        EXPECT_FALSE(m->wasActivated);
        EXPECT_EQ(m->chek, 0);
    }
    EXPECT_FALSE(race.GoMarkerDeath);
}

TEST_F(DeathMarkers, APitStreamedOutDuringTheReviveArmsAgainWhenTheCarComesBack) {
    RaceLogic& race = RaceLogic::instance();
    zx::Object& pit = engine.scenes().active()->create("pit");
    MarkerDeath& marker = pit.add<MarkerDeath>();
    marker.wasActivated = true;
    marker.chek = 1;
    pit.setActive(false);
    race.GoMarkerDeath = true;
    race.GoMarkerDeathFrame = engine.time().frameCount();
    // 90 frames exceed the wait, but an inactive pit is not updated, so the flag stays up. The
    // starting frame is long past by then, and one frame after the pit returns is enough.
    for (int i = 0; i < 90; ++i) engine.frame();
    EXPECT_TRUE(race.GoMarkerDeath) << "no pit was there to count";
    pit.setActive(true);
    engine.frame();
    EXPECT_FALSE(marker.wasActivated);
    EXPECT_EQ(marker.chek, 0);
    EXPECT_FALSE(race.GoMarkerDeath);
}
