// Markers of a level: the one-shot markers act after their delay and arm again with their
// object, the body markers hold and release bodies, hazards hurt the car by their rate, and the
// enemy abyss finds the enemy above its collider.
#include "enemies/car2d_ai_controller.h"
#include "objects/markers/body_markers.h"
#include "objects/markers/damager.h"
#include "objects/markers/marker.h"
#include "objects/markers/marker_death_enemies.h"
#include "objects/markers/trigger_messenger.h"
#include "objects/objects_fixture.h"
#include "platform/physics/body.h"

using namespace game;
using namespace game::testing;

namespace {

struct Markers : ObjectsTest {
    zx::Body& body(const char* name, zx::BodyType type) {
        zx::Body& b = scene().create(name).add<zx::Body>();
        b.setType(type);
        return b;
    }
    // A new untagged object each time. It is enough to set off a plain Marker and serves as the
    // wrong visitor for markers that wait for the player's car.
    zx::Contact anything() {
        zx::Object& prop = scene().create("prop");
        return touchBy(prop);
    }
};

}  // namespace

TEST_F(Markers, AMarkerActsAfterItsDelayOnceUntilItsObjectIsEnabledAgain) {
    zx::Body& crate = body("crate", zx::BodyType::Dynamic);
    Marker& m = scene().create("marker").add<Marker>();
    m.markerType = Marker::Type::MakeKinematic;
    m.targetType = Marker::TargetType::Target;
    m.target = zx::Ref<zx::Object>(&crate.object());
    m.hasDelay = true;
    m.delayTime = 0.5f;
    m.onTriggerEnter(anything());
    // A trigger and a collision in the same frame must count as one touch. The marker is spent by
    // the first, although its action is still waiting for the delay.
    m.onCollisionEnter(anything());
    EXPECT_EQ(crate.type(), zx::BodyType::Dynamic) << "not inside the callback";
    run(0.45);
    EXPECT_EQ(crate.type(), zx::BodyType::Dynamic);
    run(0.1);
    EXPECT_EQ(crate.type(), zx::BodyType::Static) << "held: static, not kinematic";
    // With TargetType::Target the single target is copied into the list when the marker acts. One
    // entry shows that the two touches above did not add it twice.
    ASSERT_EQ(m.targets.size(), 1u);

    // Made dynamic again so that a second action would be visible. The touch that follows must
    // leave it so until the marker's object has been switched off and on.
    crate.setType(zx::BodyType::Dynamic);
    m.onTriggerEnter(anything());
    run(0.6);
    EXPECT_EQ(crate.type(), zx::BodyType::Dynamic) << "spent";
    m.object().setActive(false);
    m.object().setActive(true);
    m.onTriggerEnter(anything());
    run(0.6);
    EXPECT_EQ(crate.type(), zx::BodyType::Static) << "armed again";
}

TEST_F(Markers, AMarkerSwitchedOffDuringItsDelayDropsItsAction) {
    zx::Object& gate = scene().create("gate");
    Marker& m = scene().create("marker").add<Marker>();
    m.markerType = Marker::Type::Deactivate;
    m.targetType = Marker::TargetType::MultipleTargets;
    // The empty second entry stands for a target left unset in the scene: it must be passed over
    // without stopping the action, and it stays in the list.
    m.targets = {zx::Ref<zx::Object>(&gate), {}};
    m.hasDelay = true;
    m.delayTime = 0.3f;
    m.onTriggerEnter(anything());
    // The 0.5 s that follow outlast the 0.3 s delay, so an action still pending would have closed
    // the gate. Enabling the marker again gives a full new delay and does not resume the old one.
    m.object().setActive(false);
    run(0.5);
    EXPECT_TRUE(gate.activeSelf());
    m.object().setActive(true);
    m.onTriggerEnter(anything());
    run(0.5);
    EXPECT_FALSE(gate.activeSelf());
    EXPECT_EQ(m.targets.size(), 2u) << "a list from the scene is used as it stands";
}

TEST_F(Markers, BodyMarkersHoldAndReleaseForThePlayersCarOnly) {
    Car2DController& car = raceCar();
    zx::Body& hung = body("hung", zx::BodyType::Static);
    OffKinematic& drop = scene().create("drop").add<OffKinematic>();
    drop.objs = {zx::Ref<zx::Body>(&hung)};
    // This wrong visitor must not use up the marker either, since the car's touch right after it
    // still has to release the body.
    drop.onTriggerEnter(anything());
    EXPECT_EQ(hung.type(), zx::BodyType::Static) << "only the player's car";
    drop.onTriggerEnter(touchBy(car.object()));
    EXPECT_EQ(hung.type(), zx::BodyType::Dynamic);
    hung.setType(zx::BodyType::Static);
    drop.onTriggerEnter(touchBy(car.object()));
    EXPECT_EQ(hung.type(), zx::BodyType::Static) << "once for the life of the object";

    MarkerOnKinematic& hold = scene().create("hold").add<MarkerOnKinematic>();
    hold.targets = {zx::Ref<zx::Body>(&hung), {}};
    // With IsKinematic false the same marker releases what it would otherwise hold. The empty
    // entry beside the body has to be skipped.
    hold.IsKinematic = false;
    hold.onTriggerEnter(touchBy(car.object()));
    EXPECT_EQ(hung.type(), zx::BodyType::Dynamic);
}

TEST_F(Markers, OnOffObjectsSwitchesOffFirstSoThatAnObjectInBothListsEndsOn) {
    Car2DController& car = raceCar();
    zx::Object& a = scene().create("a");
    zx::Object& b = scene().create("b");
    b.setActive(false);
    OnOffObjects& m = scene().create("m").add<OnOffObjects>();
    // b is in both lists and starts off. Were the On list handled first, b would be switched on
    // and then off again, and would end inactive.
    m.OffObjects = {zx::Ref<zx::Object>(&a), zx::Ref<zx::Object>(&b)};
    m.OnObjects = {zx::Ref<zx::Object>(&b)};
    m.onTriggerEnter(touchBy(car.object()));
    EXPECT_FALSE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
}

TEST_F(Markers, AHazardHurtsByItsRateWhileTheCarTouchesIt) {
    Car2DController& car = raceCar();
    Damager& thorns = scene().create("thorns").add<Damager>();
    thorns.DamagePerSecond = 30;
    thorns.TicksPerSecond = 3;
    // The rates are set after the component was added, so the object is switched off and on to be
    // enabled with them. Each tick then takes 30 / 3 = 10, one every third of a second.
    thorns.object().setActive(false);
    thorns.object().setActive(true);
    const float full = car.HealthModule().gauge().Value();
    thorns.onCollisionEnter(touchBy(car.object()));
    engine.frame();
    EXPECT_FLOAT_EQ(car.HealthModule().gauge().Value(), full - 10) << "at once on contact";
    // Just over a third of a second, so exactly one more tick falls due and the loss grows from 10
    // to 20. In the full second after the car leaves, three more would have come.
    run(0.34);
    EXPECT_FLOAT_EQ(car.HealthModule().gauge().Value(), full - 20);
    thorns.onCollisionExit(touchBy(car.object()));
    run(1);
    EXPECT_FLOAT_EQ(car.HealthModule().gauge().Value(), full - 20) << "nothing while away";

    thorns.OneShot = true;
    thorns.onCollisionEnter(touchBy(car.object()));
    engine.frame();
    // OneShot ignores the rate: a single frame of contact takes all the health that is left, not
    // another 10.
    EXPECT_LE(car.HealthModule().gauge().Value(), 0);
}

TEST_F(Markers, TheEnemyAbyssKillsTheEnemyAboveTheColliderAndBossesOnlyWhenAsked) {
    struct Case {
        const char* root;
        bool killBosses;
        bool dies;
    } cases[] = {{"enemy_04_smarty", false, true},
                 {"BOS_01_Driller", false, false},
                 {"BOS_01_Driller", true, true},
                 {"Trolley", true, false}};
    // The same enemy is used for all four rows and only its root's name changes, so the verdict
    // comes from the name: an ordinary enemy dies, a boss dies only with KillBosses, and Trolley
    // is spared even then.
    for (const Case& c : cases) {
        // The shipped enemy, its wheel two levels below its root.
        zx::Object& root = make("enemy_04_smarty", {0, 3});
        root.setName(c.root);
        zx::Object* wheel = root.findChild("Wheels/WheelRear");
        ASSERT_NE(wheel, nullptr);
        MarkerDeathEnemies& abyss = scene().create("abyss").add<MarkerDeathEnemies>();
        abyss.KillBosses = c.killBosses;
        abyss.onTriggerEnter(touchBy(*wheel));
        EXPECT_EQ(root.get<Car2DAIController>()->dead(), c.dies) << c.root;
    }
}
