// The enemies' parts one at a time: the gun's volleys, the harpoon's catch and release, the
// polymorph's shuffle, the sleep view, the trailing behaviours, the copter's turns, the painted
// eye's geometry and the rope's texture.
#include "enemies/enemy_fixture.h"

#include "car/modules/health_module.h"
#include "core/pool/pool.h"
#include "enemies/behaviours/ai_polymorph.h"
#include "enemies/behaviours/copter_logic.h"
#include "enemies/behaviours/ketchup_logic.h"
#include "enemies/behaviours/shooting_ai_logic.h"
#include "enemies/behaviours/sleep.h"
#include "enemies/behaviours/stinger_logic.h"
#include "enemies/parts/enemy_eye.h"
#include "enemies/parts/repeat_material.h"
#include "enemies/weapons/car2d_gun.h"
#include "platform/render/atlas_loader.h"
#include "race/controller/race_manager.h"
#include "race/missions/missions_config.h"

#include <cmath>
#include <vector>

using namespace game;
using game::testing::EnemyFixture;

namespace {

// The pool and the race manager are singletons that outlive a test, so both are set up afresh
// here. The reward checks below count on rubinsAI starting from 0.
struct BehaviourTest : EnemyFixture {
    BehaviourTest() {
        ground(-200, 400);
        Pool::instance().Init();
        RaceManager::instance().Reset();
    }
    /// An enemy released against a standing player's car.
    Car2DAIController& released(std::string_view name, float x, Car2DController& car) {
        // The enemy gets a frame in the scene before Init gives it the car as its target; values
        // that a test changes are written after this.
        Car2DAIController& ai = enemy(name, {x, 0.15f});
        engine.frame();
        ai.Init(&car.object());
        return ai;
    }
};

TEST_F(BehaviourTest, AGunFiresItsVolleyShotsApartThenReloads) {
    Car2DController& car = target(8);
    Car2DAIController& ai = released("enemy_07_BuritoCar_chili", 0, car);
    Car2DGun& gun = *ai.object().getInChildren<Car2DGun>(true);
    gun.MaxAmmo = 3, gun.ShootDelay = 0.2f, gun.RearmTime = 2;
    // Puts the car, 8 units away, well within range, so the timers alone decide when the gun
    // fires.
    gun.ShootDistanceMax = 100;
    // Empties the gun whatever it has done so far, so the first shot has to wait for the whole
    // RearmTime.
    gun.ammo = 0, gun.rearmTimer = 0;
    std::vector<double> shots;
    double t = 0;
    // With these numbers the shots fall near 2.0, 2.2, 2.4 and 4.4 s, so the loop ends at the
    // fourth shot, before its limit of 5 s.
    for (; t < 5 && shots.size() < 4; t += 1.0 / 60) {
        const int before = gun.ammo;
        engine.frame();
        // Ammo goes down only when a shot leaves; a reload raises it and is passed over.
        if (gun.ammo < before) shots.push_back(t);
    }
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_NEAR(shots[0], 2.0, 0.1) << "a new gun starts empty";
    for (int i = 1; i < 3; ++i) {
        EXPECT_GT(shots[size_t(i)] - shots[size_t(i - 1)], 0.2);
        // The upper bound allows about three frames over the delay of 0.2 s, as a shot can leave
        // only on a frame.
        EXPECT_LT(shots[size_t(i)] - shots[size_t(i - 1)], 0.26);
    }
    EXPECT_NEAR(shots[3] - shots[2], 2.0, 0.1) << "then it reloads";

    ai.Sleep = true;
    // The fourth shot has just left, so the gun still has ammo and a running delay: awake, it
    // would fire again within the 3 s below.
    const int ammo = gun.ammo;
    const float delay = gun.shootDelayTimer;
    engine.run(3.0);
    EXPECT_EQ(gun.ammo, ammo) << "a sleeper does not fire";
    EXPECT_EQ(gun.shootDelayTimer, delay) << "its timers stand still";
}

TEST_F(BehaviourTest, DebuffSauceReachesThePlayersCar) {
    Car2DController& car = target(7);
    Car2DAIController& ai = released("enemy_07_BuritoCar_ketchup", 0, car);
    Car2DGun& gun = *ai.object().getInChildren<Car2DGun>(true);
    EXPECT_EQ(gun.BulletDamageType, BulletType::Debuff);
    const float full = car.HealthModule().gauge().Value();
    // A debuff shot takes health as well, so a drop in the gauge is the sign of a hit.
    EXPECT_TRUE(runUntil(8, [&] { return car.HealthModule().gauge().Value() < full; }));
}

// The members are built in the order they are declared, and each needs the one before it: the car
// is the stinger's target, and the logic is found on the stinger. The base class has made the
// ground and the pool by then. A miss chance of 0 keeps the throws from failing at random.
struct StingerTest : BehaviourTest {
    Car2DController& car = target(6);
    Car2DAIController& ai = released("enemy_08_stinger", 0, car);
    StingerLogic& stinger = *ai.object().get<StingerLogic>();
    StingerTest() { stinger.harpoonMissChance = 0; }
};

TEST_F(StingerTest, AHookReversesTheDriveAndReelingInGivesTheCarBack) {
    // Read before the harpoon lands, as the catch turns the direction round and the release must
    // bring this value back.
    const int dir = ai.EngineModule().Dir;
    ASSERT_TRUE(runUntil(6, [&] { return stinger.isHarpoonSet; }));
    EXPECT_EQ(ai.EngineModule().Dir, -dir) << "it tows the car away";
    EXPECT_FALSE(car.EngineModule().moduleEnabled());
    // The hold lasts for duration; the extra half second is slack for the frames around it.
    ASSERT_TRUE(runUntil(stinger.duration + 0.5, [&] { return !stinger.isHarpoonSet; }));
    EXPECT_EQ(ai.EngineModule().Dir, dir);
    EXPECT_TRUE(car.EngineModule().moduleEnabled());
    EXPECT_FALSE(stinger.canPull) << "a cooldown follows";
    EXPECT_TRUE(runUntil(stinger.cooldown + 0.5, [&] { return stinger.canPull; }));
}

TEST_F(StingerTest, SwitchedOffMidHookItLetsGoOfItsOwnCatchOnly) {
    ASSERT_TRUE(runUntil(6, [&] { return stinger.isHarpoonSet; }));
    auto* joint = ai.object().get<zx::DistanceJoint>();
    ASSERT_TRUE(joint->enabled());
    // The checks below run without a frame in between, so the release has to happen inside
    // setActive itself. It must undo both sides: the rope's joint and the modules of the car that
    // were switched off.
    ai.object().setActive(false);
    EXPECT_FALSE(stinger.isHarpoonSet);
    EXPECT_FALSE(joint->enabled()) << "its rope is off";
    EXPECT_FALSE(joint->connectedBody());
    EXPECT_TRUE(car.EngineModule().moduleEnabled()) << "the car drives again";
    EXPECT_TRUE(car.TurboModule().moduleEnabled());
}

TEST_F(StingerTest, APlayersCarGoneMidFlightIsRetractedOnce) {
    // canPull drops when the harpoon is fired, before anything is caught, so the car vanishes
    // below while the harpoon is still in the air.
    ASSERT_TRUE(runUntil(3, [&] { return !stinger.canPull; })) << "it fired";
    car.object().setActive(false);
    engine.frame();
    ASSERT_TRUE(stinger.retracting());
    int starts = 0;
    // One retraction is already running, so it starts as true; otherwise the loop would count that
    // one as a new start.
    bool was = true;
    // 80 frames are about 1.3 s, enough to outlast the one second of retraction and to show a
    // second start if there were one.
    for (int i = 0; i < 80; ++i) {
        engine.frame();
        if (stinger.retracting() && !was) ++starts;
        was = stinger.retracting();
    }
    EXPECT_EQ(starts, 0) << "no new retraction every frame";
    EXPECT_FALSE(stinger.retracting()) << "the retraction ends after a second";
}

TEST_F(BehaviourTest, PolymorphShufflesMakesImmortalThenLeavesFiveHealth) {
    Car2DController& car = target(150);  // out of reach: a touch would kill it
    Car2DAIController& ai = released("enemy_01_gator", 0, car);
    AIPolymorph& poly = *ai.object().get<AIPolymorph>();
    // The burst is set off by a message sent by name, so the enemy is reached without a direct
    // call to AIPolymorph.
    ai.object().sendMessageUpwards("Polymorph");
    EXPECT_TRUE(poly.isActive);
    EXPECT_EQ(ai.EatDamage, 0) << "its bite no longer hurts";
    ai.TakeDamage(1000);
    EXPECT_FALSE(ai.dead()) << "immortal for a moment";
    // By now the immortal moment is over and the full health has been cut to 5.
    engine.run(3.1);
    EXPECT_EQ(ai.HealthModule().gauge().MaxValue, 5);
    engine.run(6.0);
    // Counts the substitute bodies that are switched on; the enemy's normal body is checked apart
    // from them.
    auto shown = [&] {
        int n = 0;
        for (auto& body : poly.polymorphBodies) n += body->activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 1) << "it ends in one harmless body";
    EXPECT_FALSE(poly.normalBody->activeSelf());
    // Sent after the shuffle has settled: a restart would show in the number of bodies or in the
    // health.
    ai.object().sendMessageUpwards("Polymorph");
    engine.run(1.0);
    EXPECT_EQ(shown(), 1) << "a second blast does not restart the shuffle";
    EXPECT_EQ(ai.HealthModule().gauge().MaxValue, 5);
    // Exactly the 5 health that is left, so the kill also proves that the immortality has ended.
    ai.TakeDamage(5);
    EXPECT_TRUE(ai.dead());
}

TEST_F(BehaviourTest, AnEnemySwitchedOffMidShuffleComesBackWhole) {
    Car2DController& car = target(30);
    Car2DAIController& ai = released("enemy_06_spike", 0, car);
    AIPolymorph& poly = *ai.object().get<AIPolymorph>();
    // Noted before the burst, which sets the bite to 0; coming back must restore this number.
    const float bite = ai.EatDamage;
    ai.object().sendMessageUpwards("Polymorph");
    // One second in, the shuffle is still running and the enemy still immortal, so there is a
    // half-done state to undo.
    engine.run(1.0);
    ai.object().setActive(false);
    ai.object().setActive(true);
    EXPECT_FALSE(poly.isActive);
    EXPECT_TRUE(poly.normalBody->activeSelf()) << "visible again";
    // The sign is dropped because only the size matters here: the shuffle must not leave the body
    // shrunk.
    EXPECT_FLOAT_EQ(std::abs(poly.normalBody->localScale().y), 1);
    EXPECT_EQ(ai.EatDamage, bite);
    // The immortal moment must not leave a huge full health behind, or the enemy could hardly be
    // killed after coming back.
    EXPECT_LT(ai.HealthModule().gauge().MaxValue, 1e6f) << "not left immortal";
    ai.object().sendMessageUpwards("Polymorph");
    EXPECT_TRUE(poly.isActive) << "and it bursts again";
}

TEST_F(BehaviourTest, ASleeperLiesStillUntilTouchedAndWakesOnce) {
    Car2DController& car = target(20);
    Car2DAIController& ai = released("miniBOS_04_chewer", 0, car);
    Sleep& view = *ai.object().get<Sleep>();
    engine.run(0.5);
    EXPECT_TRUE(view.qwe);
    EXPECT_TRUE(view.sleep->activeSelf()) << "the sign shows";
    EXPECT_TRUE(view.CloseEye[0]->activeSelf());
    // Switched on by hand to show that sleep is enforced on each frame and not just once at the
    // start.
    ai.EngineModule().setModuleEnabled(true);
    engine.frame();
    EXPECT_FALSE(ai.EngineModule().moduleEnabled()) << "held off every frame";
    // Puts the car up against the sleeper at 0; the contact is what wakes it.
    car.object().setPosition({3, 1.3f});
    EXPECT_TRUE(runUntil(3, [&] { return !ai.Sleep; })) << "the touch wakes it";
    // The view follows ai.Sleep on a frame of its own, so it gets one more before the sign and the
    // engine are checked.
    engine.frame();
    EXPECT_FALSE(view.qwe);
    EXPECT_FALSE(view.sleep->activeSelf());
    EXPECT_TRUE(ai.EngineModule().moduleEnabled());
}

TEST_F(BehaviourTest, AStoppedBurritoDiesWithItsRewardWhenThePlayersCarTouchesIt) {
    Car2DController& car = target(20);
    Car2DAIController& ai = released("enemy_07_BuritoCar_chili", 0, car);
    RaceManager& race = RaceManager::instance();
    race.activeAIs.emplace_back(ai);
    engine.run(0.5);
    // At 2.6 the car touches the burrito standing at 0. The first touch comes before StopAndDie is
    // set and must do nothing.
    car.object().setPosition({2.6f, 1.3f});
    engine.run(1.0);
    EXPECT_FALSE(ai.dead()) << "an unmarked burrito shrugs a touch off";

    // The car is taken away first, so that the next approach is a new touch and not the old
    // contact going on.
    car.object().setPosition({20, 1.3f});
    engine.run(0.5);
    ai.StopAndDie = true;  // as the boss's arrival stops it
    // The controller is switched off too, so the death by touch must work without its updates.
    ai.setEnabled(false);
    car.object().setPosition({2.6f, 1.3f});
    EXPECT_TRUE(runUntil(2, [&] { return ai.dead(); }));
    EXPECT_GT(ai.reward, 0);
    // The sum began at 0, so being equal to one reward means that the kill was paid exactly once.
    EXPECT_EQ(race.rubinsAI, ai.reward) << "a kill with its reward";
}

TEST_F(BehaviourTest, TheRammerDrivesAtTheCarByTheGap) {
    Car2DController& car = target(0);
    Car2DAIController& ai = released("enemy_07_BuritoCar_mustard", -3, car);
    auto& logic = *ai.object().get<KetchupLogic>();
    engine.frame();
    // The gap is the car's x less the rammer's, so it is positive when the car lies on the +x
    // side. At 0.5 the rammer is too close and backs off with -1; at 3 and at -3 it drives with
    // +1.
    struct Row {
        float gap;
        float dir;
    };
    for (Row row : {Row{0.5f, -1}, Row{3, 1}, Row{-3, 1}}) {
        ai.object().setPosition({car.object().position().x - row.gap, 0.15f});
        logic.stage = TailingLogic::Stage::Forward;
        // Clears the direction left by the row before, so the value checked comes from this call
        // of Forward.
        ai.EngineModule().Move(0);
        logic.Forward();
        EXPECT_EQ(ai.EngineModule().direction(), row.dir) << "gap " << row.gap;
    }
    logic.StartForvardConfig();
    zx::Object& other = scene().create("Other");
    other.setTag("CarEnemy");
    // The tag marks the object as another enemy, so the stage must stay as it is. The player's car
    // passed next ends the ramming and leaves the push count at 0.
    logic.Eating(other);
    EXPECT_EQ(logic.stage, TailingLogic::Stage::Forward) << "another enemy is not counted";
    logic.Eating(car.object());
    EXPECT_EQ(logic.stage, TailingLogic::Stage::StartFollows);
    EXPECT_EQ(logic.PushCarCount, 0);
}

TEST_F(BehaviourTest, TrailersSwitchedOffMidStageStartOverAndBurstAgain) {
    Car2DController& car = target(12);
    Car2DAIController& rammer = released("enemy_07_BuritoCar_mustard", 0, car);
    auto& ketchup = *rammer.object().get<KetchupLogic>();
    // fisrs is true while the pause timer runs. Switching the object off ends that timer, so the
    // flag must fall back to false or the timer would not start again.
    ASSERT_TRUE(runUntil(2, [&] { return ketchup.fisrs; })) << "its pause timer runs";
    rammer.object().setActive(false);
    rammer.object().setActive(true);
    EXPECT_FALSE(ketchup.fisrs) << "the timer that ended with it is armed again";
    ASSERT_TRUE(runUntil(2, [&] { return ketchup.fisrs; }));

    Car2DAIController& gunner = released("enemy_07_BuritoCar_chili", 30, car);
    auto& shooter = *gunner.object().get<ShootingAILogic>();
    // The stage is forced, so the glide starts without waiting for the behaviour to get there.
    // smooof is false during a glide, and coming back must set it to true and the stage to
    // Forward.
    shooter.stage = TailingLogic::Stage::Smooth;
    ASSERT_TRUE(runUntil(0.5, [&] { return !shooter.smooof; })) << "mid-glide";
    gunner.object().setActive(false);
    gunner.object().setActive(true);
    EXPECT_TRUE(shooter.smooof);
    EXPECT_EQ(shooter.stage, TailingLogic::Stage::Forward);
}

TEST_F(BehaviourTest, TheCopterTurnsOnceWellPastAndDiesWithoutRewardWhenItsTimeIsOut) {
    Car2DController& car = target(0);
    zx::Object* o = engine.system<zx::Resources>().instantiate("enemy_10_Copter");
    o->setName("enemy_10_Copter");
    o->setPosition({-1.4f, 10});
    Car2DAIController& ai = *o->get<Car2DAIController>();
    auto& copter = *o->get<CopterLogic>();
    // With no speed of its own the copter changes x only when the test moves it, so the distance
    // past the car is exact.
    copter.moveSpeed = 0;
    engine.frame();
    ai.Init(&car.object());
    // Set after Init, so that the heading is the test's own whatever Init chose.
    ai.isAhead = true;  // flying toward -x, the car 1.4 behind it
    engine.frame();
    EXPECT_TRUE(ai.isAhead) << "1.4 past: it flies on";
    o->setPosition({-1.6f, 10});
    // The turn comes somewhere between 1.4 and 1.6 past the car, and one frame is enough for it.
    engine.frame();
    EXPECT_FALSE(ai.isAhead) << "1.6 past: it turns";
    // It was placed at height 10, so this also shows that it takes its height from the car and not
    // from where it was put.
    EXPECT_NEAR(o->position().y - car.object().position().y, copter.heightAboveSurfaceBase, 0.05)
        << "it holds its height over the car";

    RaceManager& race = RaceManager::instance();
    race.activeAIs.emplace_back(ai);
    // Half a second of life inside a run of one second; the copter is among the active enemies by
    // then, so a reward would show in rubinsAI.
    copter.lifeTime = 0.5f;
    engine.run(1.0);
    EXPECT_TRUE(ai.dead());
    EXPECT_EQ(race.rubinsAI, 0) << "no reward for running out of time";
}

TEST_F(BehaviourTest, TheCoptersGunsHitForAShareOfThePlayersFullHealthByTheirKind) {
    Car2DController& car = target(0);
    car.HealthModule().gauge().MaxValue = 200;
    MissionsConfig& config = MissionsConfig::instance();
    // Percentages of the player's full health of 200: 5 % makes 10 for the bullet and 20 % makes
    // 40 for the rocket.
    config.damageBulletC = 5, config.damageRocketC = 20;
    zx::Object* o = engine.system<zx::Resources>().instantiate("enemy_10_Copter");
    // Switched off while the guns are set up, so both have their kind before they wake.
    o->setActive(false);
    Car2DGun& machineGun = *o->getInChildren<Car2DGun>(true);
    machineGun.PooledBullet = Car2DGun::Pooled::HelicopterBullet;
    // A second launcher with a shell of its own still hits by its pooled kind.
    Car2DGun& launcher = o->getInChildren<Car2DGun>(true)->object().add<Car2DGun>();
    // The gun has a shell of its own, yet the damage must still follow PooledBullet and come out
    // as the rocket's.
    launcher.Projectile = "Load/Tomato";
    launcher.PooledBullet = Car2DGun::Pooled::HelicopterRocket;
    o->setActive(true);
    o->get<Car2DAIController>()->Init(&car.object());
    engine.frame();
    EXPECT_FLOAT_EQ(machineGun.BulletDamage, 10);
    EXPECT_FLOAT_EQ(launcher.BulletDamage, 40);
}

TEST_F(BehaviourTest, ThePupilSlidesTowardTheTargetInsideTheEye) {
    // The half width below is measured from the drawn picture, so without the art there would be
    // no size to work with.
    ASSERT_GT(zx::loadBakedArt(engine.system<zx::TextureStore>()), 0) << "the eye's picture";
    Car2DController& car = target(40);
    Car2DAIController& ai = released("enemy_02_oldMatt", 0, car);
    EnemyEye& eye = *ai.object().getInChildren<EnemyEye>(true);
    zx::Object& probe = scene().create("Probe");
    // Replaces the car as the eye's target with an object that the test can place exactly.
    eye.Init(&probe);
    const zx::Vec2 at = eye.object().position();
    // In world units: the eye grows with the enemy's size.
    const float halfWidth =
        eye.rectSpriteRenderer->drawnSize().x / 2 * std::abs(eye.object().lossyScale().x);
    eye.maxPercent = 1;
    // With h for the half width, maxLength is 4h. A probe 4h away is at full reach and puts the
    // pupil on the edge, at h; one at 2h is half of that and puts it at h / 2.
    eye.maxLength = 2 * halfWidth * 2;  // the border at twice the half width
    probe.setPosition(at + zx::Vec2(4 * halfWidth, 0));
    engine.frame();
    EXPECT_NEAR(eye.eye->position().x - at.x, halfWidth, 0.02f) << "on the right edge";
    probe.setPosition(at + zx::Vec2(halfWidth * 2, 0));
    engine.frame();
    EXPECT_NEAR(eye.eye->position().x - at.x, halfWidth / 2, 0.02f) << "half way";
}

TEST(EnemyEyeGeometry, ParallelLinesGiveNoCrossing) {
    EnemyEye eye;
    // A unit square, its corners given in order round the edge.
    eye.rct = EnemyEye::MyRect({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0});
    // Both lines run along x, at heights 0.5 and 0, so the usual division for a crossing would be
    // by zero. The answer must be the zero vector, not NaN.
    const glm::vec3 q = eye.GetLineIntersectsLine({0, 0.5f, 0}, {2, 0.5f, 0}, {0, 0, 0}, {1, 0, 0});
    EXPECT_FALSE(std::isnan(q.x) || std::isnan(q.y));
    EXPECT_EQ(q, glm::vec3(0.0f));
    EXPECT_TRUE(EnemyEye::PointOnLineSegment({0, 0, 0}, {2, 2, 0}, {1, 1, 0}, 0.01f));
    // The point (3, 3) is on the same line but beyond the end at (2, 2), so being in line is not
    // enough.
    EXPECT_FALSE(EnemyEye::PointOnLineSegment({0, 0, 0}, {2, 2, 0}, {3, 3, 0}, 0.01f));
}

TEST(RepeatMaterial, TheRopeTextureRepeatsByItsLength) {
    // This test has no fixture, so it makes its own engine and loads an empty scene, which must be
    // active before the rope can be created in it.
    zx::Engine engine;
    engine.scenes().addBuiltIn("Empty", [](zx::Scene&) { return true; });
    engine.scenes().load("Empty");
    engine.frame();
    zx::Object& o = engine.scenes().active()->create("Rope");
    auto& line = o.add<zx::LineRenderer>();
    auto& rope = o.add<RepeatMaterial>();
    rope.line = zx::Ref<zx::LineRenderer>(line);
    rope.SetPosition(0, {0, 0});
    rope.SetPosition(1, {3, 4});
    engine.frame();
    // From (0, 0) to (3, 4) the rope is 5 long, and 15 means three repeats for each unit; the
    // scale across it stays 1.
    EXPECT_FLOAT_EQ(line.textureScale.x, 15);
    EXPECT_FLOAT_EQ(line.textureScale.y, 1);
}

}  // namespace
