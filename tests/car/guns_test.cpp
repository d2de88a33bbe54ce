// The guns of the player's car: weighted projectile looks, and the ray gun firing at its target
// once per rearm time with a ray that fades out.
#include "car_fixture.h"

#include "car/guns/projectile_switcher.h"
#include "car/guns/ray_cast_gun.h"
#include "enemies/car2d_ai_controller.h"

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

}  // namespace
