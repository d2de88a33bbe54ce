// The gauge and the module contract shared by every car, and the engine, health, turbo and
// weapon modules on small bodies.
#include "car_fixture.h"

#include <cmath>

using namespace game;
using game::testing::CarTest;

namespace {

struct GaugeTest : CarTest {
    Barrel& gauge(float max, float value) {
        Barrel& b = scene().create("Gauge").add<Barrel>();
        b.MaxValue = max;
        b.setValue(value);
        b.callback = [this] { ++calls; };
        calls = 0;
        return b;
    }
    int calls = 0;
};

TEST_F(GaugeTest, DrainsInUseAndKeepsReportingWhenEmpty) {
    Barrel& b = gauge(10, 4);
    b.UsageValue = 2;
    b.Enable = true;
    b.Use(true);
    run(1.5);
    EXPECT_NEAR(b.Value(), 1.0f, 0.05f);
    run(3.0);
    EXPECT_EQ(b.Value(), 0.0f);
    const int before = calls;
    run(0.5);
    EXPECT_GE(calls - before, 29) << "an empty gauge in use still reports every frame";
}

TEST_F(GaugeTest, RefillsOverItsRestoreTimeAndNotWhilePaused) {
    Barrel& b = gauge(50, 0);
    b.Enable = b.Restore = true;
    b.RestoreTime = 25;
    run(12.5);
    EXPECT_NEAR(b.Value(), 25.0f, 0.2f);
    engine.time().setTimeScale(0);
    run(2.0);
    EXPECT_NEAR(b.Value(), 25.0f, 0.2f) << "paused";
    engine.time().setTimeScale(1);
    run(13.0);
    EXPECT_EQ(b.Value(), 50.0f);
}

TEST_F(GaugeTest, RefillWithoutARestoreTimeFillsAtOnce) {
    Barrel& b = gauge(30, 3);
    b.Enable = b.Restore = true;
    engine.frame();
    EXPECT_EQ(b.Value(), 30.0f);
}

TEST_F(GaugeTest, IncreasesAndDirectValues) {
    Barrel& a = gauge(200, 180);
    a.Increase(50.0f);
    EXPECT_EQ(a.Value(), 200.0f) << "a percent is capped at the maximum";
    Barrel& b = gauge(5, 4);
    b.Increase(3);
    EXPECT_EQ(b.Value(), 4.0f) << "a count needs an enabled gauge";
    b.Enable = true;
    b.Increase(3);
    EXPECT_EQ(b.Value(), 5.0f);
    Barrel& c = gauge(100, 0);
    c.setValue(999999.0f);
    EXPECT_EQ(c.Value(), 999999.0f) << "a direct value is kept unclamped";
    c.Use(1.0f);
    EXPECT_EQ(c.Value(), 100.0f) << "until a clamped operation";
}

struct Counting : Car2DModuleBase {
    int enables = 0, disables = 0, inits = 0;
    void onModuleEnable() override { ++enables; }
    void onModuleDisable() override { ++disables; }
    void onModuleInited() override { ++inits; }
};

TEST_F(CarTest, ModuleFlagsRunTheirNotifications) {
    Counting& m = scene().create("Module").add<Counting>();
    m.setModuleEnabled(true);
    m.setModuleEnabled(true);
    m.setModuleEnabled(false);
    m.setModuleEnabled(false);
    m.setModuleInited(true);
    m.setModuleInited(true);
    EXPECT_EQ(m.enables, 1);
    EXPECT_EQ(m.disables, 2) << "every write of false";
    EXPECT_EQ(m.inits, 1);
}

/// A car root with `n` free wheels that hang in the air (no gravity).
struct Rig {
    zx::Object* root;
    std::vector<zx::Ref<zx::Body>> wheels;
};

Rig rig(zx::Scene& scene, int n) {
    Rig r{&scene.create("Car"), {}};
    r.root->add<zx::Body>().setGravityScale(0);
    for (int i = 0; i < n; ++i) {
        zx::Object& w = r.root->addChild("Wheel");
        w.setLocalPosition({float(i), -1.0f});
        auto& b = w.add<zx::Body>();
        b.setGravityScale(0);
        w.add<zx::CircleCollider>().setRadius(0.4f);
        r.wheels.emplace_back(b);
    }
    return r;
}

TEST_F(CarTest, EngineDrivesUpToItsLimitInTheDrivenDirectionOnly) {
    Rig r = rig(scene(), 1);
    auto& engine = r.root->add<Car2DEngineModuleBase>();
    engine.MaxSpeed = 1000;
    engine.Torque = 5;
    engine.Init(r.wheels);
    engine.setModuleEnabled(true);
    r.wheels[0]->setAngularVelocity(-1010);
    engine.Move(1);
    run(0.1);
    EXPECT_GE(r.wheels[0]->angularVelocity(), -1010.1f) << "past its limit: no torque";
    engine.Move(-1);
    run(0.1);
    EXPECT_GT(r.wheels[0]->angularVelocity(), -1005) << "the other way is driven";
}

TEST_F(CarTest, EngineKeepsItsLastDirectionWhenDisabledAndDrivesFourWheels) {
    Rig r = rig(scene(), 6);
    auto& engine = r.root->add<Car2DEngineModuleBase>();
    engine.MaxSpeed = 100000;
    engine.Torque = 5;
    engine.Init(r.wheels);
    engine.setModuleEnabled(true);
    engine.Move(1);
    engine.setModuleEnabled(false);
    engine.Move(0);
    run(0.2);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        if (i < 4)
            EXPECT_LT(r.wheels[size_t(i)]->angularVelocity(), -1) << "driven clockwise";
        else
            EXPECT_EQ(r.wheels[size_t(i)]->angularVelocity(), 0) << "only four are driven";
    }
    engine.ChangeDifficult(3);
    EXPECT_TRUE(engine.IsConfigured);
    EXPECT_EQ(engine.MaxSpeed, 100000);
}

// Standing on its rear wheel, the player's car would be held up by its own torque: the engine
// eases off past a nose-up tilt, whichever way it drives, while that wheel is on something. In the
// air, nose-down, and on enemy cars it keeps it all.
TEST_F(CarTest, EngineEasesOffWhenThePlayersCarStandsNoseUp) {
    struct Case {
        float tilt, direction;
        bool enemy, onGround;
        float share;  // of the spin a level car's engine gives
    };
    const Case cases[] = {
        {0, 1, false, true, 1},        {30, 1, false, true, 1},  {-30, -1, false, true, 1},
        {52.5f, 1, false, true, 0.5f}, {80, 1, false, true, 0},  {-80, -1, false, true, 0},
        {80, -1, false, true, 1},      {-80, 1, false, true, 1}, {440, 1, false, true, 0},
        {80, 1, true, true, 1},        {80, 1, false, false, 1}, {-80, -1, false, false, 1},
    };
    // The spin the wheel gains in a fifth of a second, on a car at `tilt`, its wheel resting on a
    // slab without friction or hanging in the air.
    auto spin = [this](const Case& c) {
        Rig r = rig(scene(), 1);
        r.root->setRotation(c.tilt);
        zx::Object& slab = scene().create("Slab");
        if (c.onGround) {
            auto& box = slab.add<zx::BoxCollider>();
            box.setSize({1.0f, 1.0f});
            box.setMaterial({"Ice", 0.0f, 0.0f});
            slab.setPosition(r.wheels[0]->object().position() - zx::Vec2(0.0f, 0.88f));
        }
        auto& drive = r.root->add<Car2DEngineModuleBase>();
        drive.MaxSpeed = 100000;
        drive.Torque = 5;
        if (c.enemy)
            drive.InitAI(r.wheels, 0);
        else
            drive.Init(r.wheels);
        drive.setModuleEnabled(true);
        drive.Move(c.direction);
        run(0.2);
        EXPECT_EQ(r.wheels[0]->isTouching(), c.onGround);
        const float w = std::abs(r.wheels[0]->angularVelocity());
        r.root->destroy();
        slab.destroy();
        engine.frame();
        return w;
    };
    const float level = spin(cases[0]);
    ASSERT_GT(level, 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "tilt " << c.tilt << ", direction " << c.direction
                     << (c.enemy ? ", enemy" : "") << (c.onGround ? "" : ", in the air"));
        EXPECT_NEAR(spin(c), c.share * level, 0.1f * level);
    }
}

// The wheels' own material is left alone and a fresh one replaces only the suspension's earlier
// one; a car whose first wheel is off gets none. A lost spring is found again from the body.
TEST_F(CarTest, SuspensionRenewsOnlyItsOwnWheelMaterialAndFindsItsSpringsAgain) {
    Rig r = rig(scene(), 2);
    zx::Object& tread = r.wheels[0]->object().addChild("Tread");
    tread.add<zx::CircleCollider>().setMaterial({"Tyre", 0.8f, 0.1f});
    auto& s = r.root->add<Car2DSuspensionModuleBase>();
    s.Frequency = 6;
    s.WheelsFriction = 0.7f;
    s.Init(*r.root->get<zx::Body>(), r.wheels);
    auto material = [](zx::Object& o) { return o.get<zx::CircleCollider>()->material(); };
    zx::Object& rear = r.wheels[0]->object();
    zx::Object& front = r.wheels[1]->object();
    EXPECT_EQ(material(rear).name, Car2DSuspensionModuleBase::kWheelMaterial);
    EXPECT_FLOAT_EQ(material(rear).friction, 0.7f);
    EXPECT_FLOAT_EQ(material(rear).bounciness, 0.5f);
    EXPECT_EQ(material(tread).name, "Tyre") << "a material of its own stays";

    s.SetFrictionCoeficient(1.2f, 0.0f);
    EXPECT_FLOAT_EQ(material(front).friction, 1.2f) << "the earlier one is renewed";
    EXPECT_FLOAT_EQ(material(front).bounciness, 0.5f) << "whatever bounciness is asked";
    EXPECT_FLOAT_EQ(material(tread).friction, 0.8f);
    rear.setActive(false);
    s.SetFrictionCoeficient(0.3f, 0.5f);
    EXPECT_FLOAT_EQ(material(front).friction, 1.2f) << "the first wheel is off: none at all";
    rear.setActive(true);

    ASSERT_EQ(s.Springs.size(), 2u);
    s.Springs[0]->destroy();
    run(0.05);
    s.UpdateSettings();
    ASSERT_EQ(s.Springs.size(), 1u) << "the live spring, found again";
    EXPECT_FLOAT_EQ(s.Springs[0]->frequency(), 6.0f);
}

TEST_F(CarTest, HealthClearsASliverAndTheBoostTakesWholeHits) {
    zx::Object& o = scene().create("Car");
    auto& health = o.add<Car2DHealthModule>();
    std::vector<float> seen;
    health.BaseValue = 100;
    health.Init(nullptr, [&] { seen.push_back(health.gauge().Value()); });
    health.setModuleEnabled(true);
    health.gauge().setValue(30);
    seen.clear();
    o.sendMessage("ChangeHealth", -29.96f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 0.04f, 1e-4f);
    EXPECT_EQ(seen[1], 0.0f);

    health.gauge().setValue(90);
    health.ChangeHealth(50);
    EXPECT_EQ(health.gauge().Value(), 100.0f);

    health.setHealthBoost(20);
    health.ChangeHealth(-50);
    EXPECT_EQ(health.HealthBoost(), -30.0f);
    EXPECT_EQ(health.gauge().Value(), 100.0f) << "the rest of that hit is lost";
    health.ChangeHealth(-10);
    EXPECT_EQ(health.gauge().Value(), 90.0f) << "the next hit goes to the health";

    health.setHealthBoost(20);
    health.IncreaseHealth(25);
    EXPECT_EQ(health.gauge().Value(), 90.0f) << "no healing while the boost lasts";

    health.setHealthBoost(0);
    health.setModuleEnabled(false);
    o.sendMessage("ChangeHealth", -10.0f);
    EXPECT_EQ(health.gauge().Value(), 90.0f) << "a disabled module ignores hits";
}

TEST_F(CarTest, TurboPushesAlongTheBodyAndRefusesAnEmptyGauge) {
    zx::Object& o = scene().create("Car");
    auto& body = o.add<zx::Body>();
    body.setGravityScale(0);
    auto& turbo = o.add<Car2DTurboModule>();
    turbo.Angle = 3;
    turbo.Power = 100;
    turbo.Init({zx::Ref<zx::Body>(body)}, nullptr);
    turbo.setModuleEnabled(true);

    struct Case {
        float pitch;
        int dir;
        zx::Vec2 expected;
    };
    const float c = std::cos(0.5236f), s = std::sin(0.5236f);
    for (const Case& k : {Case{0, 1, {1, 0}}, Case{30, 1, {c, s}}, Case{30, -1, {-c, -s}}}) {
        SCOPED_TRACE(k.pitch);
        o.setRotation(k.pitch);
        turbo.Dir = k.dir;
        EXPECT_NEAR(turbo.PowerDirection().x, k.expected.x, 1e-4f);
        EXPECT_NEAR(turbo.PowerDirection().y, k.expected.y, 1e-4f);
    }

    turbo.gauge().setValue(0.04f);
    turbo.UsePower(true);
    EXPECT_FALSE(turbo.isUsed);
    EXPECT_EQ(turbo.gauge().Value(), 0.0f);

    turbo.gauge().MaxValue = 100;
    turbo.gauge().setValue(100);
    turbo.gauge().UsageValue = 100;
    turbo.setTurboBoost(5);
    for (int i = 0; i < 3; ++i) {
        turbo.UsePower(true);
        engine.frame();
    }
    EXPECT_LE(turbo.TurboBoost(), 0.0f) << "5 of boost at 100 a second lasts three frames";
    EXPECT_EQ(turbo.gauge().Value(), 100.0f) << "the boost is spent first";
    turbo.UsePower(true);
    engine.frame();
    EXPECT_LT(turbo.gauge().Value(), 100.0f) << "then the gauge";
}

TEST_F(CarTest, EnemyTurboDifficultyCapsItsUsage) {
    zx::Object& o = scene().create("Enemy");
    auto& turbo = o.add<Car2DPowerModuleBase>();
    turbo.gauge().MaxValue = 100;
    turbo.gauge().UsageValue = 150;
    turbo.ChangeDifficult(1);
    EXPECT_FLOAT_EQ(turbo.gauge().MaxValue, 110.0f);
    EXPECT_FLOAT_EQ(turbo.gauge().UsageValue, 110.0f);
}

TEST_F(CarTest, WeaponCountsItsShotsAndFindsTheNearestTarget) {
    zx::Object& car = scene().create("Car");
    auto& weapon = car.add<Car2DWeaponModuleBase>();
    std::vector<float> counts;
    weapon.Init(
        car, [&] { counts.push_back(weapon.gauge().Value()); }, nullptr);
    weapon.setModuleEnabled(true);
    weapon.gauge().MaxValue = 5;
    weapon.gauge().setValue(1);
    counts.clear();
    zx::Object& bomb = scene().create("Bomb");
    auto& bombBody = bomb.add<zx::Body>();
    weapon.Fire(bombBody, {1, 2}, {-1, 1});
    weapon.Fire(bombBody, {1, 2}, {-1, 1});
    EXPECT_EQ(counts, std::vector<float>{0.0f}) << "the second drop finds no bomb";
    EXPECT_EQ(bomb.position(), zx::Vec2(1, 2));

    weapon.gauge().setValue(4);
    weapon.setModuleEnabled(false);
    weapon.Increase(3);
    EXPECT_EQ(weapon.gauge().Value(), 5.0f) << "still enabled after the module was disabled";

    zx::Object& a = scene().create("A");
    zx::Object& b = scene().create("B");
    zx::Object& far = scene().create("Far");
    a.setPosition({3, 0});
    b.setPosition({-3, 0});
    far.setPosition({50, 0});
    weapon.AddTarget(far);
    weapon.AddTarget(a);
    weapon.AddTarget(b);
    EXPECT_EQ(weapon.Target(), &a) << "the first of two at one distance";
    weapon.RemoveTarget(a);
    EXPECT_EQ(weapon.Target(), &b);
}

TEST_F(CarTest, VolleyWaitsBetweenItsShots) {
    zx::Object& car = scene().create("Car");
    auto& weapon = car.add<Car2DWeaponModuleBase>();
    weapon.Init(car, nullptr, nullptr);
    weapon.setModuleEnabled(true);
    weapon.gauge().MaxValue = weapon.gauge().Value() + 10;
    weapon.gauge().setValue(10);
    std::vector<zx::Ref<zx::Body>> shots;
    for (int i = 0; i < 5; ++i) shots.emplace_back(scene().create("Shot").add<zx::Body>());
    weapon.Fire(shots, 2, {0, 0}, {1, 0});
    run(1.2);
    EXPECT_EQ(weapon.gauge().Value(), 7.0f) << "three out by 1.2 s, at 0, 0.5 and 1";
    run(1.0);
    EXPECT_EQ(weapon.gauge().Value(), 5.0f) << "all five by 2.2 s";
}

}  // namespace
