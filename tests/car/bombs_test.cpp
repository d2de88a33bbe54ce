// What flies and blows up: the blast's push and falloff, the fuse and the touch, the fragments'
// flight, the shock and the gravity pull.
#include "car/car_fixture.h"

#include "car/modules/barrel.h"
#include "car/modules/engine_module.h"
#include "car/modules/health_module.h"
#include "car/weapons/bomb_item.h"
#include "car/weapons/bomb_logic.h"
#include "car/weapons/cannonball_logic.h"
#include "core/pool/pool.h"
#include "enemies/car2d_ai_controller.h"
#include "objects/effects/gravity_bomb.h"
#include "platform/physics/body.h"

#include <any>
#include <cmath>

using namespace game;
using game::testing::CarTest;

namespace {

/// Counts the blast's messages to the object it sits on.
class BlastProbe : public zx::Component {
public:
    // The sum of all changes received, not a level: it starts at 0, so -40 means 40 points of
    // damage.
    float health = 0;
    int polymorphs = 0;
    void handlers(zx::Handlers& h) override {
        // The payload has to be exactly a float; for another type any_cast gives null and the
        // message is not counted.
        h("ChangeHealth", zx::Handlers::Fn([this](const std::any& a) {
              if (const float* d = std::any_cast<float>(&a)) health += *d;
          }));
        h("Polymorph", [this] { ++polymorphs; });
    }
};

struct BombsTest : CarTest {
    // One shared instance serves every bomb, so its list and its last-used values carry over from
    // bomb to bomb within a test.
    BombLogic& bombs = BombLogic::instance();

    /// A free body on a blast layer, with a probe.
    BlastProbe& thing(zx::Vec2 at, std::string_view tag = "CarEnemy",
                      std::string_view name = "enemy_part") {
        zx::Object& o = scene().create(std::string(name));
        o.setTag(std::string(tag));
        o.setLayer(zx::PhysicsWorld::current().layers().index("EnemyCar"));
        o.setPosition(at);
        zx::Body& b = o.add<zx::Body>();
        // Without gravity the body stays where it was put, which keeps the distances in the
        // expected damage exact.
        b.setGravityScale(0);
        o.add<zx::CircleCollider>().setRadius(0.3f);
        return o.add<BlastProbe>();
    }
    zx::Body& bodyOf(BlastProbe& p) { return *p.object().get<zx::Body>(); }

    Car2DAIController& enemy(zx::Vec2 at) {
        zx::Object* o = engine.system<zx::Resources>().instantiate("enemy_04_smarty");
        o->setName("enemy_04_smarty");
        o->setPosition(at);
        engine.frame();
        Car2DAIController& ai = *o->get<Car2DAIController>();
        ai.Init(nullptr);
        ai.setEnabled(true);
        return ai;
    }
};

}  // namespace

// Damage scales with k = 1 - distance / radius. At 7.5 of 15 units k is 0.5 and 40 becomes 20; at
// 20 units k would be 0, yet the enemy still takes the minimum of 20. The two equal results thus
// come from different rules.
TEST_F(BombsTest, TheBlastFallsOffWithDistanceAndHurtsEveryEnemyItReachesByHalfAtLeast) {
    engine.frame();
    BlastProbe& centre = thing({0, 10});
    BlastProbe& half = thing({7.5f, 10});
    BlastProbe& outside = thing({20, 10});  // beyond the radius, inside the cast of 27
    // Same layer as the others but another tag, so it is found by the blast and counted, yet takes
    // no damage.
    BlastProbe& prop = thing({3, 10}, "Object", "crate");
    BlastProbe& far = thing({30, 10});
    run(0.1);
    const auto found = bombs.Explosion({0, 10}, 15, 1000, 40, 20, true, false, false, false);
    // The four are centre, half, outside and prop; the body at 30 units lies past the cast.
    EXPECT_EQ(found.size(), 4u) << "everything inside 27 units";
    EXPECT_FLOAT_EQ(centre.health, -40);
    EXPECT_FLOAT_EQ(half.health, -20);
    EXPECT_FLOAT_EQ(outside.health, -20);
    EXPECT_FLOAT_EQ(prop.health, 0) << "only enemy cars are hurt";
    EXPECT_FLOAT_EQ(far.health, 0);
    EXPECT_EQ(half.polymorphs, 1);
    EXPECT_EQ(far.polymorphs, 0);

    // The velocities are read after one physics step, so that the push has had its effect.
    engine.system<zx::PhysicsWorld>().fixedStep(0.02f);
    EXPECT_GT(bodyOf(half).velocity().x, 0) << "pushed away from the blast";
    EXPECT_FLOAT_EQ(bodyOf(outside).velocity().x, 0) << "k is 0 beyond the radius";
}

TEST_F(BombsTest, GravityOnlyPushesAndMeteorsSpareBosses) {
    engine.frame();
    BlastProbe& enemyPart = thing({1, 10});
    // It has no enemy tag, and the test above shows that such an object is normally spared, so
    // here the name alone marks it as a boss.
    BlastProbe& boss = thing({-1, 10}, "Untagged", "BOS_01_Driller");
    run(0.1);
    bombs.Explosion({0, 10}, 10, 1000, 40, 0, false, true, false, false);
    EXPECT_FLOAT_EQ(enemyPart.health, 0) << "a gravity blast deals no damage";
    // Both bodies are 1 unit from the centre of a radius of 10, so k is 0.9: the enemy part takes
    // 36 and the boss a tenth of that, 3.6. The probes add up, so these totals also rely on the
    // gravity blast above having dealt nothing.
    bombs.Explosion({0, 10}, 10, 0, 40, 0, false, false, false, true);
    EXPECT_FLOAT_EQ(boss.health, -40 * 0.9f / 10) << "a tenth, whatever the tag";
    EXPECT_FLOAT_EQ(enemyPart.health, -40 * 0.9f);
}

TEST_F(BombsTest, ABombGoesOffWhenItsFuseIsDoneOrAFrameAfterATouch) {
    zx::Object& plain = scene().create("plain");
    bombs.bomb(plain);  // no settings: the defaults, and a warning
    ASSERT_EQ(bombs.activeObjects.size(), 1u);
    EXPECT_FLOAT_EQ(bombs.activeObjects[0].lifeTime, 1);
    EXPECT_FLOAT_EQ(bombs.activeObjects[0].radius, 15);
    EXPECT_FLOAT_EQ(bombs.activeObjects[0].impulse, 20000);
    // The two runs bracket the fuse of 1 second: still there at 0.9, gone by 1.05.
    run(0.9);
    EXPECT_TRUE(plain.activeSelf());
    run(0.15);
    EXPECT_FALSE(plain.activeSelf()) << "hidden when it goes off";
    EXPECT_TRUE(bombs.activeObjects.empty());
    EXPECT_FALSE(bombs.isUpdate);

    zx::Object* shrapnel = engine.system<zx::Resources>().instantiate("bomb_03");
    ASSERT_NE(shrapnel, nullptr);
    bombs.bomb(*shrapnel);
    // Index 0 is the new bomb because the list was found empty after the first one went off.
    EXPECT_EQ(bombs.activeObjects[0].type, BombLogic::types::FRAGMENT);
    EXPECT_EQ(bombs.activeObjects[0].fragmentCount, 8);
    // The touch does not hide the bomb by itself here; the explosion is checked after the next
    // frame, well before a fuse could matter.
    bombs.OnCollision(*shrapnel);
    engine.frame();
    EXPECT_FALSE(shrapnel->activeSelf());
    EXPECT_EQ(bombs.exp1FragmentDamage, 10) << "the kind's values come from the last bomb";
}

// The blast hurts enemies only; the fragments, fire and shock reach no player's car unless a bomb
// says they may, and none of the seven does. Several bombs touched at once all go off.
TEST_F(BombsTest, TheCarsOwnBombsGoingOffUnderItLeaveItWhole) {
    ground();
    Car2DController& car = playerCar();
    run(0.5);
    car.SetEnabled(true);  // its health answers hits
    const Barrel& health = car.HealthModule().gauge();
    const float whole = health.Value();
    // A gauge at 0 would make the final comparison pass without proving anything.
    ASSERT_GT(whole, 0.0f);
    std::vector<zx::Object*> dropped;
    for (int kind = 1; kind <= 7; ++kind) {
        zx::Object* bomb =
            engine.system<zx::Resources>().instantiate("bomb_0" + std::to_string(kind));
        ASSERT_NE(bomb, nullptr) << kind;
        // Every bomb sits on the car itself, at distance 0, where a blast is at its strongest.
        bomb->setPosition(car.object().position());
        bombs.bomb(*bomb);
        dropped.push_back(bomb);
    }
    for (zx::Object* bomb : dropped) bombs.OnCollision(*bomb);
    engine.frame();
    for (zx::Object* bomb : dropped) EXPECT_FALSE(bomb->activeSelf()) << bomb->name();
    run(4.0);  // fragments land, fires and shocks run their ten ticks
    // Compared exactly, since even a single tick of fire or shock would be a failure.
    EXPECT_EQ(health.Value(), whole);
}

TEST_F(BombsTest, AFragmentLandsOnWhatItStrikesOrWhereItsFlightEnds) {
    ground();
    engine.frame();
    CannonballLogic& mover = CannonballLogic::instance();
    zx::Vec2 landedAt{0};
    bool landed = false;
    zx::Object* struck = nullptr;
    // Called with the object struck, or null when the flight ran out, and the place where it
    // ended.
    const CannonballLogic::Landed record = [&](zx::Object* hit, zx::Vec2 at) {
        landed = true;
        struck = hit;
        landedAt = at;
    };
    // Speed 5 for 0.5 seconds gives a flight of 2.5 units; the tolerance of 0.15 stands for 0.03
    // seconds of travel.
    mover.fireBullets(record, nullptr, {0, 50}, {1, 0}, 5, 0.5f, 0.0f);
    run(0.6);
    ASSERT_TRUE(landed);
    EXPECT_EQ(struck, nullptr) << "nothing struck in the air";
    EXPECT_NEAR(landedAt.x, 2.5f, 0.15f);

    // Reset because the same callback serves both shots, and the first one has already set it.
    landed = false;
    // This one starts upward and may fly for 5 seconds, but the run lasts 3, so it can end in time
    // just by coming down on the ground.
    mover.fireBullets(record, nullptr, {0, 3}, {0.5f, 0.5f}, 10, 5, 0.05f);
    run(3);
    ASSERT_TRUE(landed);
    ASSERT_NE(struck, nullptr);
    EXPECT_EQ(struck->name(), "Ground");
    EXPECT_NEAR(landedAt.y, 0, 0.01f);
    // A fragment that has landed must leave the mover's list, whichever way its flight ended.
    EXPECT_TRUE(mover.flying().empty());
}

TEST_F(BombsTest, AShockTakesTenWholeTicksAndLetsTheCarDriveAgain) {
    ground();
    struct Case {
        float damage;
        float perTick;
    } cases[] = {{25, 2}, {5, 1}};
    // The damage is spread over ten ticks in whole points of at least 1: 25 / 10 = 2.5 becomes 2,
    // and 5 / 10 = 0.5 is raised to 1.
    for (const Case& c : cases) {
        Car2DAIController& ai = enemy({10, 0.2f});
        ai.HealthModule().UpdateModuleValue(100);
        zx::Object* bomb = engine.system<zx::Resources>().instantiate("bomb_02");
        ASSERT_NE(bomb, nullptr);
        // The effect's damage is set before the bomb is handed over, so that the shock runs with
        // this case's value.
        bomb->get<BombItem>()->settings.efectDamage = c.damage;
        bomb->setPosition({10, 1});
        run(0.05);
        bombs.bomb(*bomb);
        bombs.OnCollision(*bomb);
        engine.frame();
        // Read one frame after the touch, so it already includes the blast and the first tick.
        // What remains is nine ticks: 18 points in the first case, 9 in the second.
        const float afterBlast = ai.HealthModule().gauge().Value();
        EXPECT_FALSE(ai.EngineModule().moduleEnabled()) << "held while shocked";
        run(3.2);
        EXPECT_FLOAT_EQ(afterBlast - ai.HealthModule().gauge().Value(), 9 * c.perTick)
            << c.damage << ": nine more ticks after the first";
        EXPECT_TRUE(ai.EngineModule().moduleEnabled());
        // The next case puts its enemy at the same spot, so this one has to be gone first; the
        // frame lets the removal take effect.
        ai.object().destroy();
        engine.frame();
    }
}

TEST_F(BombsTest, TheGravityPullLiftsTheEnemyAndHurtsItOnceWhenItLands) {
    ground();
    Car2DAIController& ai = enemy({0, 0.2f});
    ai.HealthModule().UpdateModuleValue(100);
    // The car settles on its wheels before its height is taken as the starting point.
    run(0.5);
    zx::Object& effect = scene().create("pull");
    GravityBomb& pull = effect.add<GravityBomb>();
    // The root carries no keeper; one wheel does: the car is pulled once.
    zx::Object* wheel = ai.object().findChild("Wheels/WheelFront");
    ASSERT_NE(wheel, nullptr);
    // Two bodies of one car are passed on purpose: pulled or hurt once for each, it would rise too
    // fast or end at 40 instead of 70.
    pull.targets = {zx::Ref<zx::Body>(*ai.rigidBody()), zx::Ref<zx::Body>(*wheel->get<zx::Body>())};
    pull.damageGravity = 30;
    const float y0 = ai.object().position().y;
    pull.Init();
    run(2.0);
    EXPECT_NEAR(ai.object().position().y - y0, 4.0f, 0.3f) << "2 units a second for 2 s";
    // No damage while it is in the air; the 30 points are due on landing, which the next run
    // covers.
    EXPECT_FLOAT_EQ(ai.HealthModule().gauge().Value(), 100);
    run(2.5);
    EXPECT_FLOAT_EQ(ai.HealthModule().gauge().Value(), 70);
    EXPECT_TRUE(ai.EngineModule().moduleEnabled());
}

TEST_F(BombsTest, TheGravityPullLetsGoWhenSwitchedOffAndLeavesTheDeadAndEarlierBlastsAlone) {
    ground();
    Car2DAIController& first = enemy({0, 0.2f});
    Car2DAIController& second = enemy({8, 0.2f});
    run(0.5);
    zx::Object& effect = scene().create("pull");
    GravityBomb& pull = effect.add<GravityBomb>();
    pull.damageGravity = 30;
    auto wheel = [](Car2DAIController& ai) {
        return zx::Ref<zx::Body>(*ai.object().findChild("Wheels/WheelFront")->get<zx::Body>());
    };
    pull.targets = {wheel(first)};
    pull.Init();
    run(1.0);
    // The checks after switching off mean something only if the car was really being held.
    ASSERT_TRUE(first.isKinematic());
    // Switched off mid-pull, the effect drops the car with its engine on instead of leaving it
    // hanging.
    effect.setActive(false);
    EXPECT_FALSE(first.isKinematic());
    EXPECT_TRUE(first.EngineModule().moduleEnabled());

    // The pooled effect comes back for a later blast: only that blast's cars are pulled, and
    // one that dies on the way takes nothing more.
    run(2.0);
    // Taken after 2 seconds on its own wheels, so that the drop itself does not count as harm done
    // by the second pull.
    const float firstHealth = first.HealthModule().gauge().Value();
    effect.setActive(true);
    pull.targets = {wheel(second)};
    pull.Init();
    run(0.5);
    EXPECT_FALSE(first.isKinematic());
    EXPECT_TRUE(second.isKinematic());
    // The car dies half a second into the pull, before it can land and take the 30 points.
    second.Death(false);
    run(4.0);
    EXPECT_FLOAT_EQ(first.HealthModule().gauge().Value(), firstHealth);
    // The list holds the second car alone, so the first blast left no entry behind when the effect
    // was used again.
    EXPECT_TRUE(pull.enemies.size() == 1 && pull.enemies[0] == &second);
}
