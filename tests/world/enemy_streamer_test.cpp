// The enemy streamer: cars released once and never hidden, dropped back behind the camera one
// at a time, and the older regular enemies weakened.
#include "car/modules/barrel.h"
#include "car/modules/health_module.h"
#include "core/config/physics_settings.h"
#include "enemies/car2d_ai_controller.h"
#include "objects/markers/car_markers.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_fixture.h"
#include "race/controller/race_logic.h"
#include "race/missions/missions_config.h"
#include "world/streaming/new_enemy_generator.h"

namespace game {
namespace {

// Builds a small race with a main camera and as many cars as a test asks for, then lets the
// streamer work on them. Cars made by car() are gathered in cars and handed over together by
// start(); after that a test moves the camera with cameraAt and reads which cars are active,
// queued or moved. The tuning and the race flag are shared by the whole program, so the
// constructor sets them and the destructor puts them back.
struct EnemyStreamerTest : zx::testing::SceneTest {
    EnemyStreamerTest() {
        PhysicsSettings& tuning = PhysicsSettings::instance();
        // Cars are released up to 30 ahead of the camera, and 10 behind it is the rear edge. The
        // positions in the tests are chosen around these two numbers.
        tuning.enemiesGenerator = 30;
        tuning.enemiesGeneratorBack = 10;
        camera = &scene().create("Main Camera");
        camera->setTag("MainCamera");
        camera->add<zx::Camera>();
        RaceLogic::gameIsInited = true;
    }
    ~EnemyStreamerTest() override {
        PhysicsSettings::instance() = PhysicsSettings();
        RaceLogic::gameIsInited = false;
    }

    // The gauge starts full at 100 of 100 and EatDamage at 20, so a later weakening can be read
    // directly as a share of these.
    Car2DAIController& car(const std::string& name, float x, bool ahead = false) {
        zx::Object& o = parent().addChild(name);
        o.setPosition({x, 0});
        o.add<Car2DConstructor>().isAhead = ahead;
        auto& ai = o.add<Car2DAIController>();
        ai.Sleep = false;  // awake, as the level's cars are unless their template says otherwise
        ai.EatDamage = 20;
        Barrel& health = ai.HealthModule().gauge();
        health.MaxValue = 100;
        health.setValue(100);
        cars.emplace_back(o);
        return ai;
    }
    zx::Object& parent() {
        // Created on first use, so all cars of a test hang under one object.
        if (!parent_) parent_ = &scene().create("Enemies");
        return *parent_;
    }
    NewEnemyGenerator& start() {
        zx::Object& o = scene().create("EnemiesGenerator");
        // Init gets the list while the object is inactive, so the streamer wakes with its cars
        // known. A car made after this call is not in that list and must go in through AddItem.
        o.setActive(false);
        auto& s = o.add<NewEnemyGenerator>();
        s.Init(cars, 50);
        o.setActive(true);
        engine.frame();
        engine.frame();
        return s;
    }
    void cameraAt(float x) {
        camera->setPosition({x, 0});
        engine.frame();
    }

    zx::Object* camera = nullptr;
    zx::Object* parent_ = nullptr;
    std::vector<zx::Ref<zx::Object>> cars;
};

TEST_F(EnemyStreamerTest, CarsComeOnceAndTheLaggardsAreDroppedBehindTheCamera) {
    // All three start within 30 of a camera at 0, so they are released together.
    auto& near = car("enemy_04_smarty", 20);
    auto& far = car("enemy_02_oldMatt", 25);
    auto& sleeper = car("enemy_01_gator", 28);
    sleeper.Sleep = true;
    auto& s = start();
    ASSERT_TRUE(s.isActivated);
    cameraAt(0);
    EXPECT_TRUE(near.object().activeSelf() && far.object().activeSelf());
    // The rear edge is now at 50 - 10 = 40, and every car is behind it.
    cameraAt(50);
    EXPECT_TRUE(near.object().activeSelf()) << "a released car is never hidden again";
    EXPECT_EQ(s.dropQueue.size(), 2u) << "the sleeper is not queued";
    // Each stretch of 0.72 s is long enough for one drop and too short for two, which is how the
    // order of the queue becomes visible.
    engine.run(0.72);
    EXPECT_NEAR(near.object().position().x, 50 - 10 + 1, 1e-3) << "just inside the rear edge";
    EXPECT_NEAR(far.object().position().x, 25, 1e-3) << "the second waits its turn";
    engine.run(0.72);
    EXPECT_NEAR(far.object().position().x, 41, 1e-3);
    EXPECT_NEAR(sleeper.object().position().x, 28, 1e-3);
    EXPECT_TRUE(s.dropQueue.empty());
}

TEST_F(EnemyStreamerTest, NothingComesBeforeTheRaceIsSetUp) {
    auto& waiting = car("enemy_04_smarty", 5);
    RaceLogic::gameIsInited = false;
    start();
    cameraAt(0);
    EXPECT_FALSE(waiting.object().activeSelf());
    RaceLogic::gameIsInited = true;
    // The camera has not moved since the last check, so only the race flag can have released the
    // car.
    cameraAt(0);
    EXPECT_TRUE(waiting.object().activeSelf());
}

TEST_F(EnemyStreamerTest, ACarFacingAheadWaitsBehindAndTheDestroyedAreLetGo) {
    auto& behind = car("enemy_04_smarty", 50, true);
    auto& doomed = car("enemy_02_oldMatt", 5);
    auto& s = start();
    // 59 is 9 past the car at 50, one short of the rear distance of 10.
    cameraAt(59);
    EXPECT_FALSE(behind.object().activeSelf());
    cameraAt(60);
    EXPECT_TRUE(behind.object().activeSelf()) << "released once the camera is 10 past it";
    EXPECT_TRUE(doomed.object().activeSelf());
    // The rear edge moves to 90, leaving both cars behind it, so one is destroyed while it is due
    // to be dropped back.
    cameraAt(100);
    zx::Ref<zx::Object> gone(doomed.object());
    gone->destroy();
    // Two seconds cover both turns of the queue, including that of the destroyed car, which must
    // be passed over without an error.
    engine.run(2);
    EXPECT_FALSE(gone);
    EXPECT_EQ(zx::log::errorCount(), 0);
    EXPECT_TRUE(s.dropQueue.empty());
}

TEST_F(EnemyStreamerTest, TheSixthRegularEnemyWeakensTheFirstButNoBoss) {
    // The boss stands first in line, so with five regular cars after it, it is the first to leave
    // the newest five.
    auto& boss = car("BOS_01_Driller", 1);
    std::vector<Car2DAIController*> regular;
    for (int i = 0; i < 5; ++i)
        regular.push_back(&car(fmt::format("enemy_04_smarty{}", i), 2.0f + float(i)));
    start();
    cameraAt(0);
    engine.frame();
    EXPECT_EQ(boss.HealthModule().gauge().MaxValue, 100) << "a boss leaving the five stays strong";
    for (auto* r : regular) EXPECT_EQ(r->HealthModule().gauge().MaxValue, 100);

    car("enemy_04_smarty_late", 20);
    auto& s = *scene().findRoot("EnemiesGenerator")->get<NewEnemyGenerator>();
    // The list given at the start is already taken, so the late car is handed in by itself. At x
    // 20 it is within reach and comes at the next camera step.
    s.AddItem(cars.back().get());
    cameraAt(1);
    engine.frame();
    // Read from the configuration and not written out, so the expectations follow the tuning.
    const float share = MissionsConfig::instance().AiHealthDebuff;
    EXPECT_NEAR(regular[0]->HealthModule().gauge().MaxValue, 100 * share, 1e-4);
    // The value shrinks together with the maximum, so a full gauge stays full.
    EXPECT_NEAR(regular[0]->HealthModule().gauge().Value(), 100 * share, 1e-4);
    EXPECT_NEAR(regular[0]->EatDamage, 20 * MissionsConfig::instance().AiDamageDebuff, 1e-4);
    // One newcomer weakens one car, the oldest; the next in line keeps its strength.
    EXPECT_EQ(regular[1]->HealthModule().gauge().MaxValue, 100);
}

TEST_F(EnemyStreamerTest, ACarHeldBackByAMarkerComesOnlyWhenHandedIn) {
    auto& held = car("enemy_04_smarty", 5);
    auto& free = car("enemy_02_oldMatt", 6);
    // The marker must exist before start(), which leaves out cars that a marker lists: allItems
    // then holds just the free one.
    scene().create("Alarm").add<MarkerSpawnEnemies>().ais.emplace_back(held);
    auto& s = start();
    cameraAt(0);
    EXPECT_TRUE(free.object().activeSelf());
    EXPECT_FALSE(held.object().activeSelf()) << "within reach, but the marker holds it";
    EXPECT_EQ(s.allItems.size(), 1u);
    s.AddItem(&held.object());
    cameraAt(0);
    EXPECT_TRUE(held.object().activeSelf());
}

}  // namespace
}  // namespace game
