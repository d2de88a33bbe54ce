// The firing preview: the front car's hit-scan gun fires at its dummy for a burst that each new
// start lengthens, from the preview's own pool; the guns that a stripped preview keeps, and the
// set-up passing over a platform with no preview.
#include "car/guns/player_gun.h"
#include "car/guns/ray_cast_gun.h"
#include "car/look/car_holder.h"
#include "enemies/car2d_ai_controller.h"
#include "garage/lab/bullet_in_shop.h"
#include "garage/lab/shop_car_logic.h"
#include "lab_fixture.h"
#include "platform/device/log.h"

using namespace game;
using namespace game::testing;

namespace {

// Dresses each platform of the garage with a car, three gun objects and a dummy target, then wakes
// the firing preview over them. The garage must have been built and the first car have arrived
// before that, since the preview works on the view's platforms. Waking it starts a burst at once,
// so tests that want a fresh burst first run 1.6 s to let that one end. The IsShop flag on a gun
// tells whether it is firing for the preview. The last two tests cover stripping a car down to its
// guns and look.
struct GunPreview : LabTest {
    GunPreview() {
        lab();
        arrive();
        zx::Object& holder = engine.scenes().active()->create("Preview");
        // Kept inactive while the cars and targets are filled in; the set-up runs on activation
        // and would otherwise find empty lists.
        holder.setActive(false);
        preview = &holder.add<BulletInShop>();
        preview->labView = view->refAs<LabView>();
        for (auto& t : view->transporters) {
            zx::Object& car = t->object().addChild("Car");
            auto& look = car.add<CarHolder>();
            // An entry without any gun component, which the set-up has to pass over.
            look.Guns.emplace_back(&car.addChild("NoGun"));
            zx::Object& gun = car.addChild("RayGun");
            guns.push_back(&gun.addChild("Barrel").add<RayCastGun>());
            look.Guns.emplace_back(&gun);
            zx::Object& machineGun = car.addChild("MachineGun");
            machineGun.setActive(false);  // a gun not shown still takes its part when it is
            bulletGuns.push_back(&machineGun.add<PlayerGun>());
            look.Guns.emplace_back(&machineGun);
            t->car = look.refAs<CarHolder>();
            zx::Object& target = t->object().addChild("Target");
            target.setActive(false);  // a dummy: its own behaviour never starts
            // Pushed in platform order, so that MockTargets[i] belongs to the car on platform i.
            preview->MockTargets.push_back(
                target.add<Car2DAIController>().refAs<Car2DAIController>());
        }
        holder.setActive(true);
    }
    BulletInShop* preview = nullptr;
    std::vector<RayCastGun*> guns;
    std::vector<PlayerGun*> bulletGuns;
};

}  // namespace

TEST_F(GunPreview, TheFrontCarFiresForABurstAndEachStartRestartsIt) {
    ASSERT_EQ(preview->carShopCollections.size(), 5u);
    EXPECT_TRUE(guns[0]->IsShop) << "the set-up starts a burst on the car in front";
    EXPECT_TRUE(bulletGuns[0]->IsShop);
    EXPECT_FALSE(guns[1]->IsShop);
    EXPECT_FALSE(bulletGuns[1]->IsShop);
    // Targets are handed to the waiting cars too, not just to the one in front.
    EXPECT_EQ(guns[1]->ShopTarget.get(), preview->MockTargets[1].get());
    EXPECT_EQ(bulletGuns[1]->ShopTarget.get(), &preview->MockTargets[1]->object());
    run(1.6);
    EXPECT_FALSE(guns[0]->IsShop);
    EXPECT_FALSE(bulletGuns[0]->IsShop);

    // The starts come at 0, 0.3 and 0.6 s. After the next full second the clock is at 1.9 s, 1.3 s
    // past the last start, so the guns still fire; 0.3 s more passes the 1.5 s. Had the first
    // start counted, they would have stopped at 1.5 s.
    for (int i = 0; i < 3; ++i) {
        preview->StartAnim();
        run(0.3);
    }
    run(1.0);
    EXPECT_TRUE(guns[0]->IsShop) << "1.5 s run from the last start";
    run(0.3);
    EXPECT_FALSE(guns[0]->IsShop);
}

TEST_F(GunPreview, ABurstLoadsAGunThatHasNeverLoaded) {
    // A gun just put on the car starts empty, and its reload can outlast the burst.
    PlayerGun& gun = *bulletGuns[0];
    // Longer than the 1.5 s burst, so a reload begun with the burst could not end within it.
    gun.RearmTime = 2.2f;
    run(1.6);
    gun.ammo = 0;
    gun.shootDelayTimer = 0;
    // The gun is checked with no frame in between, so StartAnim itself has to load it.
    preview->StartAnim();
    EXPECT_EQ(gun.ammo, gun.MaxAmmo);
    EXPECT_GE(gun.shootDelayTimer, gun.ShootDelay);
}

TEST_F(GunPreview, AnEmptyPoolGivesNoBullet) {
    EXPECT_EQ(preview->GetBullet("NoSuchBullet"), nullptr);
    auto& list = preview->pool["RayCastBullet"];
    if (list.empty()) GTEST_SKIP() << "the game carries no ray template";
    // An active bullet counts as taken. With all of them active the pool gives null, and once the
    // last is switched off that very one is handed out.
    for (auto& b : list) b->setActive(true);
    EXPECT_EQ(preview->GetBullet("RayCastBullet"), nullptr);
    list.back()->setActive(false);
    EXPECT_EQ(preview->GetBullet("RayCastBullet"), list.back().get());
}

TEST_F(GunPreview, StrippingAPreviewKeepsEveryKindOfGun) {
    zx::Object& car = engine.scenes().active()->create("Stripped");
    car.add<CarHolder>();
    zx::Object& thrower = car.addChild("Thrower");
    thrower.add<PlayerGunThrower>();
    zx::Object& ray = car.addChild("Ray");
    ray.add<RayCastGun>();
    car.add<Car2DAIController>();
    // The guns sit on child objects and the behaviour on the car itself, so the stripping is tried
    // at both levels. The checks come a frame later.
    ShopCarLogic::Strip(car);
    engine.frame();
    EXPECT_NE(thrower.get<PlayerGunThrower>(), nullptr) << "a kind of gun is a gun";
    EXPECT_NE(ray.get<RayCastGun>(), nullptr);
    EXPECT_NE(car.get<CarHolder>(), nullptr);
    EXPECT_EQ(car.get<Car2DAIController>(), nullptr) << "behaviour goes";
}

TEST_F(LabTest, APlatformWithNoPreviewIsSkippedAndTheOthersAreDressed) {
    lab();
    zx::Object& car = view->transporters[1]->object().addChild("Car");
    car.add<CarHolder>();
    car.add<Car2DAIController>();
    view->transporters[1]->car = car.get<CarHolder>()->refAs<CarHolder>();
    // The view is set before the first frame runs, so the set-up finds platform 1 with a car and
    // the others with none.
    engine.scenes().active()->create("Previews").add<ShopCarLogic>().labView =
        view->refAs<LabView>();
    engine.frame();
    engine.frame();
    EXPECT_EQ(zx::log::errorCount(), 0) << "the platforms with no preview are passed over";
    EXPECT_EQ(car.get<Car2DAIController>(), nullptr) << "the one there is stripped";
}
