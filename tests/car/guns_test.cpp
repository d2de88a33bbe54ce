// The guns of the player's car: weighted projectile looks, and the ray gun firing at its target
// once per rearm time with a ray that fades out, on whichever side the target is.
#include "car_fixture.h"

#include "car/guns/player_gun.h"
#include "car/guns/player_gun_aimer.h"
#include "car/guns/projectile_switcher.h"
#include "car/guns/ray_cast_gun.h"
#include "car/weapons/bullet.h"
#include "enemies/car2d_ai_controller.h"

#include <cmath>

using namespace game;
using game::testing::CarTest;

namespace {

TEST_F(CarTest, WeightedLooksShowAsOftenAsTheirWeightsSay) {
    std::vector<ProjectileItem> items(2);
    for (int i = 0; i < 2; ++i) items[size_t(i)].Projectile = scene().create("Look");
    items[0].Weight = 1;
    items[1].Weight = 3;
    int second = 0;
    constexpr int kRolls = 4000;
    for (int i = 0; i < kRolls; ++i) {
        const int chosen = showWeightedLook(items);
        ASSERT_TRUE(chosen == 0 || chosen == 1);
        EXPECT_NE(items[0].Projectile->activeSelf(), items[1].Projectile->activeSelf());
        second += chosen;
    }
    EXPECT_NEAR(double(second) / kRolls, 0.75, 0.03);

    items[0].Weight = items[1].Weight = 0;
    const bool shown = items[1].Projectile->activeSelf();
    EXPECT_EQ(showWeightedLook(items), -1);
    EXPECT_EQ(items[1].Projectile->activeSelf(), shown) << "with no weight nothing changes";
}

TEST_F(CarTest, RayGunFiresOncePerRearmTimeAndItsRayFades) {
    ground();
    zx::Object* enemy = engine.system<zx::Resources>().instantiate("enemy_04_smarty");
    enemy->setPosition({8.0f, 0.2f});
    zx::Object& gun = scene().create("Gun");
    gun.setPosition({0.0f, 1.0f});
    auto& ray = gun.add<RayCastGun>();
    ray.IsShop = true;
    ray.ShopTarget = *enemy->get<Car2DAIController>();
    ray.RearmTime = 0.5f;
    ray.FadeSpeed = 4;
    zx::Object& line = scene().create("Ray");
    line.add<zx::LineRenderer>();
    line.setActive(false);
    int fired = 0;
    ray.ShopBulletLogic = [&](const std::string& name) -> zx::Object* {
        EXPECT_EQ(name, "RayCastBullet");
        ++fired;
        return line.activeSelf() ? nullptr : &line;
    };
    run(1.2);
    EXPECT_EQ(fired, 2) << "at 0.5 s and at 1 s";
    ASSERT_TRUE(line.activeSelf());
    const auto& points = line.get<zx::LineRenderer>()->points;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], gun.position());
    EXPECT_NEAR(glm::length(points[1] - points[0]), 8.0f, 1.0f) << "as long as the way to it";
    run(0.3);
    EXPECT_FALSE(line.activeSelf()) << "faded out within a quarter of a second";
}

TEST_F(CarTest, AGunTurnedRoundFiresItsRayBehindAtTheTargetThere) {
    ground();
    for (const float side : {8.0f, -8.0f}) {
        zx::Object* enemy = engine.system<zx::Resources>().instantiate("enemy_04_smarty");
        enemy->setPosition({side, 0.2f});
        zx::Object& gun = scene().create("Gun");
        gun.setPosition({0.0f, 1.0f});
        gun.add<PlayerGunAimer>().AngularSpeed = 20;
        auto& ray = gun.add<RayCastGun>();
        ray.IsShop = true;
        ray.ShopTarget = *enemy->get<Car2DAIController>();
        ray.RearmTime = 0.5f;
        ray.CutByTarget = false;
        zx::Object& line = scene().create("Ray");
        line.add<zx::LineRenderer>();
        line.setActive(false);
        ray.ShopBulletLogic = [&line](const std::string&) { return &line; };
        run(0.6);
        EXPECT_EQ(gun.localScale().x, side > 0 ? 1.0f : -1.0f) << "the aimer mirrors the gun";
        const auto& points = line.get<zx::LineRenderer>()->points;
        ASSERT_EQ(points.size(), 2u);
        EXPECT_NEAR(points[1].x - points[0].x, side, 1.5f) << "the ray goes to the enemy's side";
        enemy->setActive(false);
        gun.setActive(false);
    }
}

struct BulletGunTest : CarTest {
    BulletGunTest() {
        target.setPosition({10.0f, 1.0f});
        gunObject.setPosition({0.0f, 1.0f});
    }
    /// A gun in the garage's mode, firing at `target` with bullets made here; the times of its
    /// shots in seconds.
    template <class Gun>
    Gun& gun() {
        Gun& g = gunObject.add<Gun>();
        g.IsShop = true;
        g.ShopTarget = target;
        g.MaxAmmo = 3;
        g.ShootDelay = 0.2f;
        g.RearmTime = 2;
        g.ShopBulletLogic = [this](const std::string&) {
            zx::Object& b = scene().create("gun_03");
            b.add<Bullet>();
            for (const char* look : {"Tomato", "Can", "Boot"}) b.addChild(look);
            shots.push_back(seconds);
            bullets.push_back(&b);
            return &b;
        };
        return g;
    }
    void runFor(double s) {
        for (long i = 0; i < std::lround(s * 60); ++i) {
            engine.frame();
            seconds += 1.0 / 60;
        }
    }
    zx::Object& target = scene().create("Target");
    zx::Object& gunObject = scene().create("Gun");
    std::vector<double> shots;
    std::vector<zx::Object*> bullets;
    double seconds = 0;
};

TEST_F(BulletGunTest, FiresItsMagazineADelayApartThenReloadsFromTheLastShot) {
    gun<PlayerGun>();
    runFor(5.0);
    ASSERT_EQ(shots.size(), 6u);
    EXPECT_NEAR(shots[0], 2.0, 0.05) << "a new gun loads first";
    // Frames are a sixtieth of a second: the gaps are met on the frame after they have passed.
    for (size_t i : {1u, 2u, 4u, 5u}) EXPECT_NEAR(shots[i] - shots[i - 1], 0.2, 0.05) << i;
    EXPECT_NEAR(shots[3] - shots[2], 2.0, 0.1) << "reloading counts from the last shot";
    EXPECT_EQ(bullets[0]->get<Bullet>()->target.get(), &target) << "fired at the target";
}

TEST_F(BulletGunTest, ThrowerLoadsALookAndFiresTheLookItShowed) {
    auto& thrower = gun<PlayerGunThrower>();
    for (const char* look : {"Tomato", "Can", "Boot"}) {
        ProjectileItem item;
        item.Projectile = gunObject.addChild(look);
        thrower.projectiles.push_back(item);
    }
    thrower.ChangeProjectile();
    const int loaded = thrower.projectileIndex;
    ASSERT_GE(loaded, 0);
    EXPECT_TRUE(thrower.projectiles[size_t(loaded)].Projectile->activeSelf());
    runFor(2.1);
    ASSERT_EQ(bullets.size(), 1u);
    zx::Object& shot = *bullets[0];
    int shown = 0;
    for (int i = 0; i < 3; ++i) shown += shot.child(i).activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(shot.child(loaded).activeSelf()) << "the shot is the look that was loaded";
}

}  // namespace
