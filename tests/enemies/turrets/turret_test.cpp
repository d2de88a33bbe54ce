// Turret shells in flight and the turrets that fire them: range, the boss game's silence, hits
// that count once, and the car turret's aiming arcs and showing.
#include "car/car_fixture.h"

#include "car/modules/health_module.h"
#include "core/pool/pool.h"
#include "enemies/turrets/turel_ai_script.h"
#include "enemies/turrets/turel_logic.h"
#include "enemies/turrets/turel_script.h"
#include "platform/render/sprite_renderer.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"

using namespace game;
using game::testing::CarTest;

namespace {

// The helpers build each scene from parts, so a test states only positions, layers and which
// turret or shell acts.
struct TurretTest : CarTest {
    zx::Object& shell(const char* name = "Shell") {
        zx::Object& o = scene().create(name);
        // It starts inactive because fireBullets takes an active shell as one already in flight
        // and leaves it alone.
        o.setActive(false);
        return o;
    }
    /// A solid box on a layer, standing at `at`.
    zx::Object& wall(const char* layer, zx::Vec2 at) {
        zx::Object& o = scene().create(std::string("Wall_") + layer);
        // The layer decides which side's shells can strike the box, so the name passed must be one
        // the physics world knows.
        o.setLayer(zx::PhysicsWorld::current().layers().index(layer));
        o.setPosition(at);
        // One unit wide, so its faces stand half a unit either side of `at`.
        o.add<zx::BoxCollider>().setSize({1, 4});
        return o;
    }
    /// The player's car standing still at x, registered with the race.
    Car2DController& player(float x) {
        ground();
        Car2DController& car = playerCar({x, 1.3f});
        car.SetEnabled(true);
        // The brake keeps the car where it settles, since the tests place turrets by exact
        // distances from it.
        car.EngineModule().Break(true);
        zx::Object& s = scene().create("Start");
        zx::Object& f = scene().create("Finish");
        f.setPosition({300, 0});
        RaceManager::instance().Init(car.object(), s, f);
        RaceLogic::instance().car = zx::Ref<Car2DController>(&car);
        run(1.5);  // it settles from its drop
        return car;
    }
    /// The shipped enemy turret at `at`, its muzzle toward -x.
    TurelAIScript& turret(zx::Vec2 at) {
        zx::Object* o = engine.system<zx::Resources>().instantiate("turret");
        EXPECT_NE(o, nullptr);
        o->setPosition(at);
        return *o->get<TurelAIScript>();
    }
};

// The shell has a life of 1 s: nothing may be reported at 0.9 s, and by 1.2 s exactly one report
// must have come, with a null hit to mark expiry.
TEST_F(TurretTest, AShellFliesItsLifeTimeAndExpiresWithNoHit) {
    TurelLogic& logic = TurelLogic::instance();
    zx::Object& s = shell();
    std::vector<zx::Object*> hits;
    int reports = 0;
    logic.onHit.add([&](zx::Object* sh, zx::Object* hit, zx::Vec2) {
        EXPECT_EQ(sh, &s);
        hits.push_back(hit);
        ++reports;
    });
    logic.fireBullets(s, {0, 50}, {1, 0}, 10, 1, 0, true);
    EXPECT_TRUE(s.activeSelf());
    // The second call gives another place and direction, yet the shell must keep its first flight
    // and its single entry in activeObjects.
    EXPECT_EQ(&logic.fireBullets(s, {5, 5}, {0, 1}, 10, 1, 0, true), &s)
        << "an active shell is returned as it is";
    EXPECT_EQ(logic.activeObjects.size(), 1u);
    run(0.9);
    EXPECT_EQ(reports, 0);
    run(0.3);
    ASSERT_EQ(reports, 1);
    EXPECT_EQ(hits[0], nullptr);
    EXPECT_FALSE(s.activeSelf());
    EXPECT_TRUE(logic.activeObjects.empty());
    // The margin of 0.21 units is about 0.02 s of flight at this speed, so expiry may come
    // slightly early or late but not by several steps.
    EXPECT_NEAR(s.position().x, 10, 0.21) << "1 s at 10 units a second";
    run(0.1);
    EXPECT_FALSE(logic.isUpdate) << "the stepping ends with the last shell";
}

// Step k, counted from 0, takes g * (0.1 + k) off the vertical speed. With g = 0.5 the first three
// steps take 0.05, 0.55 and 1.05. Over 7 steps that is 0.35 + 10.5, leaving 20 - 10.85 = 9.15.
TEST_F(TurretTest, GravityTakesATenthThenWholeStepsOffTheVerticalSpeed) {
    TurelLogic& logic = TurelLogic::instance();
    logic.fireBullets(shell(), {0, 100}, {0, 1}, 20, 100, 0.5f, false);
    const int n = 7;
    zx::PhysicsWorld& physics = zx::PhysicsWorld::current();
    // Physics steps are counted rather than frames, because the speed changes by the step and a
    // frame need not hold exactly one.
    const long long begun = physics.stepCount();
    while (physics.stepCount() - begun < n) engine.frame();
    ASSERT_EQ(logic.activeObjects.size(), 1u);
    const float g = 0.5f;
    EXPECT_NEAR(logic.activeObjects[0].force.y, 20 - n * 0.1f * g - g * n * (n - 1) / 2.0f, 1e-4);
}

// Each shell meets its own side's box first: the enemy's goes right from 0 through the box at 5 to
// the car at 10, the player's goes left from 15 through the car to the enemy. A shell that struck
// its own side would report the wrong box.
TEST_F(TurretTest, EachSideHitsOnlyTheOtherSidesLayer) {
    TurelLogic& logic = TurelLogic::instance();
    zx::Object& enemy = wall("EnemyCar", {5, 0});
    zx::Object& car = wall("Car", {10, 0});
    std::vector<std::pair<zx::Object*, zx::Object*>> hits;
    logic.onHit.add([&](zx::Object* sh, zx::Object* hit, zx::Vec2) { hits.emplace_back(sh, hit); });
    zx::Object& fromEnemy = shell("FromEnemy");
    zx::Object& fromPlayer = shell("FromPlayer");
    logic.fireBullets(fromEnemy, {0, 0}, {1, 0}, 30, 5, 0, true);
    logic.fireBullets(fromPlayer, {15, 0}, {-1, 0}, 30, 5, 0, false);
    run(1.0);
    ASSERT_EQ(hits.size(), 2u);
    for (auto [sh, hit] : hits) EXPECT_EQ(hit, sh == &fromEnemy ? &car : &enemy);
    // The car's box is centred on 10 and one unit wide, so its near face is at 10 - 0.5 = 9.5.
    EXPECT_NEAR(fromEnemy.position().x, 9.5f, 0.05f) << "moved to where it struck";
}

// The two turrets stand at 14.8 and 15.2 units, on either side of a reach of about 15, so a small
// change in the range makes one of them fail.
TEST_F(TurretTest, TheEnemyTurretFiresWithinItsRangeOnlyAndNotInTheBossGame) {
    Car2DController& car = player(0);
    Pool::instance().Add(Pool::Name(Pool::Bombs::bullet), 3);
    TurelAIScript& near = turret({car.object().position().x + 14.8f, 0});
    TurelAIScript& far = turret({car.object().position().x - 15.2f, 0});
    run(2.0);
    // Either sign will do: within two seconds a shell may already have struck and left Shots,
    // while the clock still shows that the turret was at work.
    EXPECT_FALSE(near.Shots.empty() && near.timeToShoot == 0) << "it has fired";
    EXPECT_TRUE(far.Shots.empty());
    EXPECT_EQ(far.timeToShoot, 0) << "its clock runs only with a target in reach";

    RaceLogic::instance().MGplay = true;
    // The clock is set back to zero so that any ticking during the duel would show.
    near.timeToShoot = 0;
    run(2.0);
    EXPECT_EQ(near.timeToShoot, 0) << "idle while the duel runs";
    // RaceLogic is a shared instance, so the flag is put back rather than left on.
    RaceLogic::instance().MGplay = false;
}

// A pooled shell is reused, so two turrets can have held the same object. Each must act only on a
// shell in its own Shots, and must drop it on expiry. Had `a` kept its entry, the one strike would
// cost the car two turrets' damage.
TEST_F(TurretTest, AHitTakesTheDamageOnceAndOtherTurretsShellsAreIgnored) {
    Car2DController& car = player(0);
    Pool::instance().Add(Pool::Name(Pool::Bombs::bullet), 1);
    TurelAIScript& a = turret({car.object().position().x + 14.0f, 0});
    TurelAIScript& b = turret({car.object().position().x + 60.0f, 0});
    // One frame lets both turrets start before the hit is announced.
    engine.frame();
    Barrel& health = car.HealthModule().gauge();
    const float full = health.Value();
    zx::Object* s = Pool::instance().GetObject(Pool::Name(Pool::Bombs::bullet));
    ASSERT_NE(s, nullptr);
    // The one pooled shell expires for `a`, then `b` takes it and it strikes the car.
    a.Shots.emplace_back(*s);
    // Called on `a` directly, with a null hit, so that `b` hears nothing of this expiry.
    a.OnHit(s, nullptr, {0, 0});
    b.Shots.emplace_back(*s);
    // This goes out to all listeners, so both turrets hear it, but only `b` still lists the shell.
    TurelLogic::instance().onHit(s, &car.object(), car.object().position());
    EXPECT_FLOAT_EQ(full - health.Value(), b.Damage) << "one turret's damage, once";
    EXPECT_TRUE(a.Shots.empty());
    EXPECT_TRUE(b.Shots.empty());
}

TEST_F(TurretTest, ADestroyedTurretStopsListening) {
    Car2DController& car = player(0);
    TurelAIScript& t = turret({car.object().position().x + 40.0f, 0});
    engine.frame();
    // The count is compared with its earlier value, as others may be listening too.
    const int before = TurelLogic::instance().onHit.count();
    t.object().destroy();
    // The frame lets the destruction take effect before the listeners are counted again.
    engine.frame();
    EXPECT_EQ(TurelLogic::instance().onHit.count(), before - 1);
}

// Each arc of 90 degrees is centred on its direction, so forward covers -45 to 45 and backward
// everything beyond 135 either way. An angle between them goes to the nearer edge: 60 is 15 from
// 45 and becomes 45, while 100 is 55 from 45 but 35 from 135 and becomes 135.
TEST_F(TurretTest, TheCarTurretAimsWithinTheForwardAndBackwardArcs) {
    TurelScript& t = scene().create("CarTurret").add<TurelScript>();
    t.ForvardAngle = 90;
    t.BackAngle = 90;
    struct Case {
        float raw, aim;
    } cases[] = {{60, 45}, {-60, -45}, {30, 30}, {100, 135}, {-100, -135}, {170, 170}, {180, 180}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(t.clampedAim(c.raw), c.aim) << c.raw;
}

TEST_F(TurretTest, TheCarShowsAndHidesItsBareTurretsOnly) {
    Car2DController& car = playerCar();
    zx::Object& roof = *car.object().findChild("Turret");
    // A turret drawn by a sprite of its own is part of the car's look and keeps its state.
    zx::Object& painted = scene().create("PaintedTurret");
    painted.setParent(&car.object());
    painted.add<TurelScript>();
    // This renderer is what exempts the turret from being hidden; the TurelScript alone would not.
    painted.add<zx::SpriteRenderer>();
    ASSERT_FALSE(roof.activeSelf()) << "the roof turret is hidden until shown";

    car.ShowTurel();
    EXPECT_TRUE(roof.activeSelf()) << "shown, inactive as it was";
    EXPECT_TRUE(painted.activeSelf());
    car.HideTurel();
    EXPECT_FALSE(roof.activeSelf());
    EXPECT_TRUE(painted.activeSelf()) << "one with its own sprite stays";
    car.ShowTurel();
    EXPECT_TRUE(roof.activeSelf()) << "and shows again";
}

}  // namespace
