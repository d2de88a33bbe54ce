// Every enemy that drives on wheels, tipped over in mid-air, as after a jump: its self-righting
// brings it back toward level and then lets go, so that its swing dies out while it falls. A tilt
// rate too fast for the body's drag carries it from one tilt limit to the other and back, over and
// over, and each swing through the wheels' joints throws it further up and along.
#include "enemies/enemy_fixture.h"

#include "car/modules/suspension_module.h"

#include <algorithm>
#include <cmath>

using namespace game;
using game::testing::EnemyFixture;

namespace {

const char* const kDrivers[] = {
    "enemy_04_smarty",      "enemy_02_oldMatt",         "enemy_07_BuritoCar_ketchup",
    "miniBOS_03_archiver",  "enemy_05_bombCar",         "enemy_08_stinger",
    "BOS_01_Driller",       "enemy_01_gator",           "enemy_07_BuritoCar_mustard",
    "enemy_09_bigFoot",     "miniBOS_04_chewer",        "miniBOS_02_compactor",
    "BOS_02_Saw",           "enemy_06_spike",           "enemy_07_BuritoCar_wasbi",
    "miniBOS_01_harvester", "enemy_05_mineCar",         "BOS_04_theTwins",
    "enemy_03_schoolBus",   "enemy_07_BuritoCar_chili", "miniBOS_05_tank",
    "BOS_03_Mammoth",       "miniBOS_06_omNomNom",
};

/// A tilt either way well on toward the self-righting's limit of about 53.5 degrees.
constexpr float kSwing = 40.0f;

struct TiltTest : EnemyFixture, ::testing::WithParamInterface<const char*> {};

TEST_P(TiltTest, TippedInTheAirItsSwingDiesOut) {
    ground(-400, 400);
    Car2DAIController& ai = enemy(GetParam(), {0, 120});
    Car2DController& car = target(300);
    engine.frame();
    ai.Init(&car.object());
    ai.object().setRotation(70);

    // Three seconds of fall, far above the ground; in the last of them it stays on one side.
    float most = -180, least = 180;
    for (int frame = 0; frame < 180; ++frame) {
        engine.frame();
        if (frame < 120) continue;
        const float tilt = std::remainder(ai.object().rotation(), 360.0f);
        most = std::max(most, tilt);
        least = std::min(least, tilt);
    }
    EXPECT_GT(ai.object().position().y, 10.0f) << "still in the air";
    EXPECT_FALSE(most > kSwing && least < -kSwing)
        << GetParam() << " swings from " << least << " to " << most << " degrees at "
        << ai.SuspensionModule().RotationAcceleration << " degrees a second";
}

INSTANTIATE_TEST_SUITE_P(Enemies, TiltTest, ::testing::ValuesIn(kDrivers));

}  // namespace
