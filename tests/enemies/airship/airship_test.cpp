// The airship: its flight and bobbing once the race runs, its bomb load's rhythm, and bombs that
// hurt only near the player's car and never fly for ever.
#include "car/car_fixture.h"

#include "car/modules/health_module.h"
#include "core/pool/pool.h"
#include "enemies/airship/zeppelin_bomb.h"
#include "enemies/airship/zeppelin_bomb_thrower.h"
#include "enemies/airship/zeppelin_logic.h"
#include "enemies/car2d_ai_controller.h"
#include "race/controller/race_logic.h"
#include "race/missions/missions_config.h"

using namespace game;
using game::testing::CarTest;

namespace {

// RaceLogic::gameIsInited is static and outlives a test, so it is cleared on the way in and again
// on the way out; a test raises it itself when its race should start.
struct AirshipTest : CarTest {
    AirshipTest() {
        ground();
        RaceLogic::gameIsInited = false;
    }
    ~AirshipTest() override { RaceLogic::gameIsInited = false; }

    /// The player's car standing still on the ground at x.
    Car2DController& player(float x) {
        // The car is dropped from 1.3 with its brake on and registered with RaceLogic, so tests
        // can read its position as fixed once the 1.5 s have passed.
        Car2DController& car = playerCar({x, 1.3f});
        car.SetEnabled(true);
        car.EngineModule().Break(true);
        RaceLogic::instance().car = zx::Ref<Car2DController>(&car);
        run(1.5);  // it settles from its drop
        return car;
    }
    // Only places the airship: the flight tests must still run a frame and call Init with the car
    // as target.
    Car2DAIController& airship(zx::Vec2 at) {
        zx::Object* o = engine.system<zx::Resources>().instantiate("BOS_05_Airship");
        EXPECT_NE(o, nullptr);
        o->setName("BOS_05_Airship");
        o->setPosition(at);
        return *o->get<Car2DAIController>();
    }
    ZeppelinBomb& bomb(zx::Vec2 at) {
        zx::Object* o = engine.system<zx::Resources>().instantiate("Bomb");
        EXPECT_NE(o, nullptr);
        o->setPosition(at);
        return *o->get<ZeppelinBomb>();
    }
};

TEST_F(AirshipTest, HangsStillUntilTheRaceRunsThenFliesAndBobs) {
    Car2DController& car = player(10);
    Car2DAIController& ai = airship({30, 6});
    engine.frame();
    ai.Init(&car.object());
    ZeppelinLogic& logic = *ai.object().get<ZeppelinLogic>();
    // Set after Init so that nothing done at the start can overwrite them; the expected positions
    // below are worked out from these two numbers.
    logic.heightAboveSurfaceBase = 3;  // the defaults of the flight
    logic.moveSpeed = 3;
    run(1.0);
    EXPECT_EQ(ai.object().position(), zx::Vec2(30, 6));
    EXPECT_FLOAT_EQ(logic.lifeTime, 100) << "its lifetime waits too";

    RaceLogic::gameIsInited = true;
    run(2.0);
    // The flag went up with the ship at 30, and 2 s at 3 units a second take it to 24.
    EXPECT_NEAR(ai.object().position().x, 24, 0.1) << "3 units a second, back toward the race";
    EXPECT_LT(ai.object().findChild("Look")->lossyScale().x, 0) << "facing the way it flies";
    // It started at height 6, so this also shows that it comes down to its base height of 3 plus
    // the current bob.
    EXPECT_NEAR(ai.object().position().y, 3 + logic.offsetY, 0.002) << "over ground at 0";
    EXPECT_NEAR(logic.offsetY, 0.1f, 0.01f) << "bobbing up at 0.05 a second";
    EXPECT_NEAR(logic.lifeTime, 98, 0.05);
    // 20 s up to the top, a second's pause, then down again.
    run(18.5);
    // 20.5 s have now run: 20 s at 0.05 a second reach 1, and half a second of the pause is used
    // up.
    EXPECT_NEAR(logic.offsetY, 1, 0.01);
    run(0.4);
    EXPECT_NEAR(logic.offsetY, 1, 0.01) << "pausing at the top";
    // This ends at 22 s, about one second into the descent, where the bob should be near 0.95.
    run(1.1);
    EXPECT_LT(logic.offsetY, 0.97);

    // The level moves it back near the car: it flies on from there.
    ai.object().setPosition({40, 6});
    // One second from the new place gives 40 - 3 = 37, so the flight goes on from the object's
    // current position and not from a stored path.
    run(1.0);
    EXPECT_NEAR(ai.object().position().x, 37, 0.1);
}

TEST_F(AirshipTest, ItsLifetimeEndsInADeathWithoutReward) {
    Car2DController& car = player(30);
    Car2DAIController& ai = airship({0, 6});
    engine.frame();
    ai.Init(&car.object());
    // Written before the flag goes up; the lifetime counts down only in a running race, so it ends
    // half way through the run below.
    ai.object().get<ZeppelinLogic>()->lifeTime = 0.5f;
    RaceLogic::gameIsInited = true;
    run(1.0);
    EXPECT_TRUE(ai.dead());
    EXPECT_FALSE(ai.object().activeSelf());
}

TEST_F(AirshipTest, DropsALoadAtItsPaceAndRearmsAfterTheLast) {
    Pool::instance().Add(Pool::Name(Pool::Bullets::ZeppelinBomb), 6);
    zx::Object& o = scene().create("Bay");
    o.setPosition({0, 200});
    ZeppelinBombThrower& bay = o.add<ZeppelinBombThrower>();
    bay.maxAmmo = 3;
    bay.shootDelay = 1;
    bay.rearmTime = 5;
    // Called by hand once the three fields are set, so whatever it takes from them is this test's
    // load and pace.
    bay.onEnable();
    std::vector<double> drops;
    double t = 0;
    const float dt = 1.0f / 60;
    // The bay is stepped directly, without engine frames, so dt alone sets the time. The limit
    // lies just past the sixth drop, due at 10 s, and well before a third load.
    while (t < 10.2) {
        const int before = bay.ammo;
        bay.step(dt);
        t += dt;
        // A drop shows as falling ammo; a refill raises it and is not counted.
        if (bay.ammo < before) drops.push_back(t);
    }
    ASSERT_EQ(drops.size(), 6u);
    // Three drops a second apart, then 5 s of rearming after the one at 3 s, which puts the next
    // load at 8, 9 and 10.
    const double expected[] = {1, 2, 3, 8, 9, 10};
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(drops[i], expected[i], 0.12) << "drop " << i;
    // Had the new load waited for shootDelay as well, this gap would be about 6 s.
    EXPECT_LT(drops[3] - drops[2], 5.06) << "the refilled load drops on the next frame";
}

TEST_F(AirshipTest, ABombHurtsOnlyWithinItsRadiusAndFacesItsFlight) {
    Car2DController& car = player(0);
    MissionsConfig::instance().damegeRocketZ = 10;
    Barrel& health = car.HealthModule().gauge();
    health.MaxValue = 1000;
    health.setValue(1000);
    const zx::LayerMask mask = zx::PhysicsWorld::current().mask({"Ground"});
    // One unit from the car, inside the radius of 2.5; the other bomb comes down 12 units away,
    // well outside it.
    ZeppelinBomb& nearBomb = bomb({car.object().position().x + 1, 1});
    nearBomb.Init(true, 0, -5, 2.5f, 100, mask, PoolKind::Particle::ZeppelinBombExplosion);
    EXPECT_LT(nearBomb.object().localScale().x, 0) << "mirrored toward -x";
    // Turning the flight round makes the zero x speed -0, which compares equal to 0.
    EXPECT_EQ(nearBomb.movementVector, zx::Vec2(-0, -5));
    ZeppelinBomb& farBomb = bomb({car.object().position().x + 12, 1});
    farBomb.Init(false, 1, -5, 2.5f, 100, mask, PoolKind::Particle::ZeppelinBombExplosion);
    EXPECT_GT(farBomb.object().localScale().x, 0);
    // Falling from height 1 at 5 units a second takes about 0.2 s, so both bombs have landed by
    // then.
    run(0.5);
    EXPECT_FALSE(nearBomb.object().activeSelf());
    EXPECT_FALSE(farBomb.object().activeSelf());
    EXPECT_FLOAT_EQ(health.Value(), 900) << "one bomb's 10 % of full health";
}

TEST_F(AirshipTest, ABombThatMeetsNothingGoesBackToThePool) {
    ZeppelinBomb& b = bomb({0, 5});
    // The vertical speed is +5, so the bomb climbs away from the ground and only the flight limit
    // can end it.
    b.Init(false, 0, 5, 2, 100, zx::PhysicsWorld::current().mask({"Ground"}),
           PoolKind::Particle::ZeppelinBombExplosion);
    // The two runs check half a second before the limit and half a second after it.
    run(ZeppelinBomb::kMaxFlight - 0.5);
    EXPECT_TRUE(b.object().activeSelf());
    run(1.0);
    EXPECT_FALSE(b.object().activeSelf());
}

TEST_F(AirshipTest, TheBombDamageIsAShareOfThePlayersFullHealth) {
    MissionsConfig::instance().damegeRocketZ = 10;
    Car2DController& car = player(30);
    // The full health and the percentage are both set before the airship exists, so its thrower
    // finds them when it works out 10 % of 1000.
    car.HealthModule().gauge().MaxValue = 1000;
    Car2DAIController& ai = airship({0, 6});
    engine.frame();
    EXPECT_FLOAT_EQ(ai.object().getInChildren<ZeppelinBombThrower>(true)->bombDamage, 100);
}

}  // namespace
