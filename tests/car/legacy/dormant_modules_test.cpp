// The car modules that nothing in the game starts: the ghost recorder keeps a track in the
// settings store and replays it; the nitro engine spins wheels and burns its gauge; the part
// relay reports hits.
#include "car/car_fixture.h"

#include "car/legacy/car_component_damage.h"
#include "car/legacy/ghost_module.h"
#include "car/legacy/nitro_engine.h"
#include "platform/physics/body.h"
#include "platform/storage/settings_store.h"

using namespace game;
using game::testing::CarTest;

namespace {

zx::SettingsStore& store(zx::Engine& engine) {
    return engine.system<zx::SettingsStore>();
}

TEST_F(CarTest, AGhostRecordsATrackAndReplaysItOntoAnotherBody) {
    zx::Object& runner = scene().create("Runner");
    zx::Object& wheel = runner.addChild("Wheel");
    auto& recorder = runner.add<Car2DGhostModuleBase>();
    recorder.Init({zx::Ref<zx::Object>(wheel)}, runner, "ghost_1_1_3", 2, 1, 0, 3, 1, {0, 2}, 4, 7);
    EXPECT_EQ(recorder.header, "2 1 0 3 1 13 5 7");
    store(engine).setString("ghost_1_1_5", "an older record");
    recorder.StartRecording();
    for (int i = 0; i < 20; ++i) {
        runner.setPosition({float(i), 1.0f});
        runner.setRotation(-90.0f);
        run(0.02);
    }
    recorder.SaveRecord(0.1f);
    run(0.15);
    EXPECT_FALSE(store(engine).has("ghost_1_1_5")) << "one record per name";
    const std::string text = store(engine).getString("ghost_1_1_3");
    ASSERT_EQ(text.rfind("2 1 0 3 1 13 5 7 ", 0), 0u) << text;
    EXPECT_NE(text.find(" 1.00 270|"), std::string::npos) << "x y angle, angles 0..360";

    zx::Object& ghost = scene().create("Ghost");
    zx::Object& ghostWheel = ghost.addChild("Wheel");
    auto& player = ghost.add<Car2DGhostModuleBase>();
    player.Init({zx::Ref<zx::Object>(ghostWheel)}, ghost, "ghost_1_1_0", 0, 0, 0, 0, 0, {}, 0, 0);
    std::vector<int> tuning;
    int paint = -1;
    player.GhostSkinEvent.add([&](int, int, int, int, int, std::vector<int> t, int p, int) {
        tuning = std::move(t);
        paint = p;
    });
    store(engine).setString("ghost_1_1_0", text);
    player.StartPlay();
    EXPECT_EQ(tuning, (std::vector<int>{0, 2})) << "each tuning digit minus one";
    EXPECT_EQ(paint, 5) << "paint as stored";
    run(0.2);
    EXPECT_GT(ghost.position().x, 0.5f) << "the ghost follows the track";
    EXPECT_NEAR(ghost.position().y, 1, 1e-3);
    player.Pause();
    const zx::Vec2 held = ghost.position();
    run(0.2);
    EXPECT_EQ(ghost.position(), held) << "a paused ghost waits";
}

TEST_F(CarTest, TheNitroEngineDrivesAndBurnsItsGauge) {
    zx::Object& car = scene().create("Car");
    zx::Body& body = car.add<zx::Body>();
    body.setGravityScale(0);
    zx::Object& w = car.addChild("Wheel");
    zx::Body& wheel = w.add<zx::Body>();
    wheel.setGravityScale(0);
    w.add<zx::CircleCollider>().setRadius(0.4f);
    auto& engineModule = car.add<Modules::Engine>();
    engineModule.MaxSpeed = 100000;
    engineModule.Torque = 1;
    engineModule.NOSPower = 10;
    engineModule.NOSAngle = 3;  // straight ahead
    engineModule.NOSMaxValue = 10;
    engineModule.NOSUsageValue = 5;
    std::vector<bool> burns;
    engineModule.OnNOSUsingEvent.add([&](bool on) { burns.push_back(on); });
    engineModule.Init({zx::Ref<zx::Body>(wheel)});
    engineModule.setModuleEnabled(true);
    EXPECT_FLOAT_EQ(engineModule.gauge().Value(), 5) << "half full";
    for (int i = 0; i < 10; ++i) {
        engineModule.Move(1);
        run(0.02);
    }
    EXPECT_LT(wheel.angularVelocity(), 0) << "forward spins clockwise";
    engineModule.NOS(1);
    run(0.1);
    EXPECT_TRUE(engineModule.isTurbo);
    EXPECT_GT(body.velocity().x, 0) << "pushed ahead";
    EXPECT_LT(engineModule.gauge().Value(), 5);
    engineModule.NOS(0);
    EXPECT_FALSE(engineModule.isTurbo);
    EXPECT_EQ(burns, (std::vector<bool>{true, false}));
}

TEST_F(CarTest, ABurnThatEmptiesTheNitroGaugeEndsAndTheGaugeRefills) {
    zx::Object& car = scene().create("Car");
    car.add<zx::Body>().setGravityScale(0);
    auto& nitro = car.add<Modules::Engine>();
    nitro.NOSMaxValue = 2;
    nitro.NOSUsageValue = 10;
    nitro.NOSIsRestore = true;
    nitro.NOSRestoreTime = 1;
    std::vector<bool> burns;
    nitro.OnNOSUsingEvent.add([&](bool on) { burns.push_back(on); });
    nitro.Init({});
    nitro.setModuleEnabled(true);
    bool empty = false;
    nitro.OnNOSUsingCallback = [&](float direction) { empty = direction == 0; };
    for (int i = 0; i < 30 && !empty; ++i) {
        nitro.NOS(1);  // held down until the gauge says it is empty
        run(0.02);
    }
    ASSERT_TRUE(empty);
    EXPECT_FALSE(nitro.isTurbo) << "no top-speed rise without nitro";
    EXPECT_EQ(burns, (std::vector<bool>{true, false}));
    nitro.NOS(0);
    run(0.6);
    EXPECT_GT(nitro.gauge().Value(), 0.5f) << "the emptied gauge refills once let go";
}

TEST_F(CarTest, APartRelaysItsHitsOnceInitialised) {
    ground();
    zx::Object& part = scene().create("Part");
    part.setPosition({0, 3});
    part.add<zx::Body>();
    part.add<zx::CircleCollider>().setRadius(0.5f);
    auto& relay = part.add<CarComponentDamage>();
    std::vector<float> hits;
    relay.ElementDamageEvent.add([&](uint8_t index, float amount) {
        EXPECT_EQ(index, 2);
        hits.push_back(amount);
    });
    run(1.5);
    EXPECT_TRUE(hits.empty()) << "silent until initialised";
    relay.Init(2);
    part.setPosition({0, 3});
    run(1.5);
    ASSERT_FALSE(hits.empty());
    EXPECT_LT(hits.front(), 0);
    EXPECT_NEAR(hits.front(), -0.01f * std::sqrt(2 * 9.81f * 2.5f), 0.03f) << "by impact speed";
}

}  // namespace
