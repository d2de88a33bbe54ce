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
    for (MarkerDeath* m : {&first, &second}) {
        m->wasActivated = true;
        m->chek = 1;
    }
    race.GoMarkerDeath = true;
    for (int i = 0; i < 60; ++i) engine.frame();
    EXPECT_TRUE(first.wasActivated) << "not within the first 60 frames";
    engine.frame();
    for (MarkerDeath* m : {&first, &second}) {
        EXPECT_FALSE(m->wasActivated);
        EXPECT_EQ(m->chek, 0);
    }
    EXPECT_FALSE(race.GoMarkerDeath);
}
