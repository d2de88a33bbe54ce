// The race boss: its jaw opens once as the car comes near, a swallow holds the car while the
// other enemies cannot bite it, bites hurt once each, and the release speeds the car up and
// leaves the boss to die.
#include "car/car_fixture.h"

#include "car/eating/eat_sensor.h"
#include "car/modules/engine_module.h"
#include "car/modules/health_module.h"
#include "enemies/bosses/omnomnom_logic.h"
#include "enemies/car2d_ai_controller.h"
#include "menus/monstropedia/settings_omnimnom.h"
#include "platform/render/atlas_loader.h"
#include "platform/render/draw.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"

using namespace game;
using game::testing::CarTest;

namespace {

struct RaceBossTest : CarTest {
    Car2DController* car = nullptr;

    RaceBossTest() {
        zx::loadBakedArt(engine.system<zx::TextureStore>());  // the enemies' painted eyes
        ground();
        car = &playerCar({0, 1.3f});
        car->SetEnabled(true);
        car->EngineModule().Break(true);
        RaceLogic::instance().car = zx::Ref<Car2DController>(car);
        RaceLogic::instance().race = zx::Ref<RaceManager>(&RaceManager::instance());
        run(1.5);
    }
    omNomNomLogic& boss(float x) {
        zx::Object* o = engine.system<zx::Resources>().instantiate("miniBOS_06_omNomNom");
        o->setName("OnNomNom");
        o->setPosition({x, 2.2f});
        engine.frame();
        o->get<Car2DAIController>()->Init(&car->object());
        return *o->get<omNomNomLogic>();
    }
};

TEST_F(RaceBossTest, TheJawOpensOnceWhenTheCarComesNear) {
    omNomNomLogic& b = boss(30);
    b.ofssetOpen = 10;
    run(0.2);
    EXPECT_EQ(b.stanCar, omNomNomLogic::StanCar::Follow);
    EXPECT_NE(b.stanMouth, omNomNomLogic::StanMouth::Open);
    b.object().setPosition({8, 2.2f});
    run(0.2);
    EXPECT_EQ(b.stanMouth, omNomNomLogic::StanMouth::Open);
}

TEST_F(RaceBossTest, TheCarThatDrivesIntoTheMouthIsSwallowed) {
    omNomNomLogic& b = boss(30);
    run(0.1);
    EXPECT_NE(b.stanMouth, omNomNomLogic::StanMouth::Eat);
    // The boss comes down round the standing car, its mouth over it.
    const zx::Vec2 mouth = b.CheckCarInOmNomNom->position() - b.object().position();
    b.object().setPosition(car->object().position() - mouth);
    run(0.1);
    EXPECT_EQ(b.stanMouth, omNomNomLogic::StanMouth::Eat);
    EXPECT_FALSE(b.CheckCarInOmNomNom->activeSelf()) << "one swallow";
}

TEST_F(RaceBossTest, ASwallowHoldsTheCarBitesOnceAndReleasesItFaster) {
    Car2DAIController& biter =
        *engine.system<zx::Resources>().instantiate("enemy_04_smarty")->get<Car2DAIController>();
    biter.object().setPosition({-40, 0.2f});
    engine.frame();
    biter.Init(&car->object());
    RaceManager::instance().activeAIs.emplace_back(biter);
    zx::Collider* bite =
        biter.object().getInChildren<EatSensor>(true)->object().get<zx::Collider>();
    ASSERT_NE(bite, nullptr);
    omNomNomLogic& b = boss(40);
    b.SecondDamage = {1, 1};
    Car2DEngineModuleBase& engineModule = car->EngineModule();
    engineModule.SpeedCarWhenCallOnOmnomnom = 1.5f;
    const float torque = engineModule.Torque;
    Barrel& health = car->HealthModule().gauge();
    const float full = health.Value();

    b.Oncarin();
    EXPECT_EQ(b.stanMouth, omNomNomLogic::StanMouth::Eat);
    EXPECT_TRUE(RaceLogic::instance().eatomnomnom);
    EXPECT_FALSE(bite->enabled()) << "no enemy bites the held car";
    b.OffDamageCar();
    b.OnDamageCar();
    b.OnDamageCar();
    EXPECT_FLOAT_EQ(full - health.Value(), b.Damage * health.MaxValue / 100) << "one bite";

    run(1.2);
    EXPECT_EQ(b.stanMouth, omNomNomLogic::StanMouth::Stop);
    EXPECT_TRUE(bite->enabled());
    EXPECT_FLOAT_EQ(engineModule.Torque, torque * 1.5f);
    EXPECT_FALSE(b.aiController->dead());
    run(4.1);
    EXPECT_TRUE(b.aiController->dead()) << "4 s after the release, without reward";
}

// The car drives into the boss that stands facing it: its teeth cannot chew the boss's hide, the
// open jaw takes it up into the mouth, and the boss keeps its wheels on their hubs throughout.
TEST_F(RaceBossTest, TheCarThatMeetsTheBossIsSwallowedWithoutBitingItToDeath) {
    omNomNomLogic& b = boss(6);
    b.SecondDamage = {1, 1};
    Car2DAIController& ai = *b.aiController;
    auto spans = [&ai] {
        std::vector<float> out;
        for (const zx::Ref<zx::Body>& w : ai.WheelsRigitbodies())
            out.push_back(glm::length(w->object().position() - ai.object().position()));
        return out;
    };
    const std::vector<float> reach = spans();
    ASSERT_EQ(reach.size(), 2u);
    car->EngineModule().Break(false);
    bool swallowed = false;
    for (double t = 0; t < 6 && !swallowed; t += 1.0 / 60) {
        engine.frame();
        swallowed = b.stanMouth == omNomNomLogic::StanMouth::Eat;
    }
    ASSERT_TRUE(swallowed) << "the boss swallows the car that drives at it";
    EXPECT_FLOAT_EQ(ai.HealthModule().gauge().Value(), ai.HealthModule().gauge().MaxValue)
        << "no bite reaches the boss on the way in";
    run(1.5);
    EXPECT_EQ(b.stanMouth, omNomNomLogic::StanMouth::Stop) << "let go";
    const std::vector<float> now = spans();
    for (size_t i = 0; i < reach.size(); ++i)
        EXPECT_NEAR(now[i], reach[i], 0.4f) << "wheel " << i << " stays on its hub";
    EXPECT_FALSE(ai.dead());
}

// The chew may stop with the jaw wide open; the release opens it from there, and never snaps it
// shut into the car that lies on it, which would drive the boss's nose into the ground.
TEST_F(RaceBossTest, TheReleaseOpensTheJawFromWhereTheChewLeftIt) {
    omNomNomLogic& b = boss(6);
    Car2DAIController& ai = *b.aiController;
    // Held for two whole chews, it lets go with the jaw wide open.
    const float chew = b.anim->length(omNomNomLogic::kJawChew);
    b.SecondDamage = {2 * chew, 2 * chew};
    car->EngineModule().Break(false);
    zx::Object& jaw = *ai.object().findChild("Look/Jaw");
    auto opening = [&jaw] { return std::remainder(jaw.localRotation(), 360.0f); };
    float before = 0;
    for (double t = 0; t < 10 && b.stanMouth != omNomNomLogic::StanMouth::Stop; t += 1.0 / 60) {
        before = opening();
        engine.frame();
    }
    ASSERT_EQ(b.stanMouth, omNomNomLogic::StanMouth::Stop) << "swallowed and let go";
    ASSERT_LT(before, -15.0f) << "the chew stood open";
    float shut = opening(), lowest = 1e9f;
    for (double t = 0; t < 1.5; t += 1.0 / 60) {
        engine.frame();
        shut = std::max(shut, opening());
        for (const zx::Ref<zx::Body>& w : ai.WheelsRigitbodies())
            if (auto box = w->object().get<zx::Collider>()->bounds())
                lowest = std::min(lowest, box->first.y);
    }
    EXPECT_LT(shut, before + 5.0f) << "the jaw does not swing shut on release";
    EXPECT_GT(lowest, -0.1f) << "the boss stays on its wheels";
}

// A turn mirrors the whole boss: its wheels stand on their hubs on the other side, and no wheel
// is left in its mouth.
TEST_F(RaceBossTest, ATurnMirrorsItsBodyWheelsAndWeight) {
    omNomNomLogic& b = boss(-12);
    Car2DAIController& ai = *b.aiController;
    zx::Body& body = *ai.object().get<zx::Body>();
    run(3);
    EXPECT_FALSE(ai.isAhead) << "it turned toward the car ahead";
    const float weight = ai.object().toWorld(body.localCenterOfMass()).x;
    zx::Object* mouth = ai.object().findChild("Look/CarIn");
    ASSERT_NE(mouth, nullptr);
    EXPECT_GT(mouth->position().x, ai.object().position().x) << "its mouth faces the car";
    for (const zx::Ref<zx::Body>& w : ai.WheelsRigitbodies()) {
        EXPECT_LT(w->object().position().x, mouth->position().x - 0.5f) << "no wheel in its mouth";
        EXPECT_LT(w->object().position().y, ai.object().position().y) << "under the body";
    }
    const float rear = ai.WheelsRigitbodies().front()->object().position().x;
    const float front = ai.WheelsRigitbodies().back()->object().position().x;
    EXPECT_GT(weight, std::min(rear, front)) << "its weight stays between its wheels";
    EXPECT_LT(weight, std::max(rear, front));
}

TEST_F(RaceBossTest, AFigureOnShowIsHeldThenPinned) {
    omNomNomLogic& b = boss(30);
    zx::Object& limit = scene().create("Limit");
    zx::Object& holder = scene().create("Holder");
    holder.setActive(false);
    settingsOmNimNom& hold = holder.add<settingsOmNimNom>();
    hold._omNomNomLogic = zx::Ref<omNomNomLogic>(&b);
    hold.rid = zx::Ref<zx::Body>(b.object().get<zx::Body>());
    hold.Limitation = zx::Ref<zx::Object>(&limit);
    holder.setActive(true);
    run(0.3);
    EXPECT_EQ(b.stanCar, omNomNomLogic::StanCar::Stop);
    EXPECT_NE(hold.rid->type(), zx::BodyType::Static);
    limit.setActive(false);
    run(0.4);
    EXPECT_TRUE(limit.activeSelf()) << "switched back on";
    EXPECT_EQ(hold.rid->type(), zx::BodyType::Static);
}

}  // namespace
