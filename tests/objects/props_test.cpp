// Breakable props: what wears them down, that a prop breaks once however many colliders or
// markers reach it, and what a break counts and hurts during a race.
#include "core/pool/pool.h"
#include "objects/markers/marker_speed.h"
#include "objects/objects_fixture.h"
#include "objects/props/object_actor.h"

using namespace game;
using namespace game::testing;

namespace {

// Wears down and breaks ObjectActor props by four routes: a direct OnHit, a collision with the
// car, a MarkerSpeed gate and the car's Eating. A prop made with health 0 withstands hits and
// touches, yet a gate still breaks it. The Crusher achievement and the car's health are shared or
// already in use, so the tests read them first and check the difference. StartRace must come
// before a break that is meant to count.
struct Props : ObjectsTest {
    // The damage is what a touch costs the car, nothing by default. The scene holds the object;
    // the caller gets a reference to use while that scene lives.
    ObjectActor& prop(int health, int damage = 0) {
        zx::Object& o = scene().create("crate");
        o.setActive(false);
        auto& actor = o.add<ObjectActor>();
        actor.Health = health;
        actor.Damage = damage;
        actor.scraps.ScrapType = ObjectScraps::ScrapType::Box;
        // Set up before it wakes, as a scene sets its fields.
        o.setActive(true);
        return actor;
    }
};

}  // namespace

TEST_F(Props, ImpactsWearThePropByTheirWholeSpeed) {
    // The speed is cut to a whole number before it is taken off: 7.9 counts as 7, so 10 leaves 3.
    // Health stops at zero: 120 goes to 70, then 20, and the third 50 leaves 0 and not -30.
    struct Case {
        int health;
        std::vector<float> hits;
        int left;
        bool broken;
    } cases[] = {
        {1, {0.99f}, 1, false},        // slower than one unit a second does no harm
        {1, {1.0f}, 0, true},          // the default breaks on the first real knock
        {10, {7.9f}, 3, false},        // the fraction is cut off
        {120, {50, 50}, 20, false},    // two bites of a car
        {120, {50, 50, 50}, 0, true},  // the third breaks it
        {0, {50, 500}, 0, false},      // made with no health: immortal
    };
    for (const Case& c : cases) {
        ObjectActor& actor = prop(c.health);
        for (float h : c.hits) actor.OnHit(h);
        EXPECT_EQ(actor.Health, c.left) << c.health;
        // Zero health alone does not mean broken, since the immortal prop also reads 0, so the two
        // are checked separately.
        EXPECT_EQ(actor.broken(), c.broken) << c.health;
        EXPECT_EQ(actor.object().activeSelf(), !c.broken) << c.health;
    }
}

TEST_F(Props, APropBreaksOnceHoweverManyOfTheCarsCollidersHitItInOneStep) {
    Car2DController& car = raceCar();
    race.StartRace();
    Pool::instance().Init();
    const float health = car.HealthModule().gauge().Value();
    // A touch at speed 8 exceeds health 3, so the first of the three contacts already breaks the
    // prop and the other two meet a broken one.
    ObjectActor& actor = prop(3, 5);
    const float crushed = Progress::achievements().Crusher.currentCount;
    // Three of the car's colliders report the same step's touch.
    for (int i = 0; i < 3; ++i) actor.onCollisionEnter(touchBy(car.object(), {8, 0}));
    EXPECT_TRUE(actor.broken());
    EXPECT_EQ(Progress::achievements().Crusher.currentCount, crushed + 1);
    // The car loses 5 and not 15, because contacts after the break cost nothing.
    EXPECT_EQ(car.HealthModule().gauge().Value(), health - 5) << "the breaking touch still hurts";
}

TEST_F(Props, AnImmortalPropHurtsTheCarOnEveryTouchAndCountsForTheDestroyMission) {
    Car2DController& car = raceCar();
    Progress::shop().MissionPlayedNow = true;
    Progress::shop().MissionTupe = MissionConfigNew::MissionType::DestroyObj;
    const float health = car.HealthModule().gauge().Value();
    ObjectActor& actor = prop(0, 30);
    // The race has not been started here; the damage and the mission count do not wait for it.
    for (int i = 0; i < 2; ++i) actor.onCollisionEnter(touchBy(car.object(), {20, 0}));
    EXPECT_FALSE(actor.broken());
    // Two touches at 30 each take 60. The mission count also rises by touch, as this prop cannot
    // break from them.
    EXPECT_EQ(car.HealthModule().gauge().Value(), health - 60);
    EXPECT_EQ(logic.MissionCurrentLevCount, 2);
}

TEST_F(Props, ABreakBeforeTheRaceStartsCountsNothing) {
    ObjectActor& actor = prop(1);
    const float crushed = Progress::achievements().Crusher.currentCount;
    actor.OnHit(2);
    // The prop still breaks without a running race; it is the achievement that stays put.
    EXPECT_TRUE(actor.broken());
    EXPECT_EQ(Progress::achievements().Crusher.currentCount, crushed);
}

TEST_F(Props, ASpeedGateSmashesItsPropsOnceForAFastCar) {
    Car2DController& car = raceCar();
    race.StartRace();
    // One immortal and one ordinary prop show that the gate breaks its list whatever health they
    // have.
    ObjectActor& a = prop(0);
    ObjectActor& b = prop(5);
    MarkerSpeed& gate = scene().create("gate").add<MarkerSpeed>();
    gate.SpeedForDestroy = 100;
    gate.objects = {zx::Ref<ObjectActor>(&a), zx::Ref<ObjectActor>(&b)};
    // The comparison is strict: at exactly 100 the props stand, and at 101 they break.
    car.EngineModule().Speed = 100;
    gate.onTriggerEnter(touchBy(car.object()));
    EXPECT_FALSE(a.broken()) << "not faster than the gate asks";
    const float crushed = Progress::achievements().Crusher.currentCount;
    car.EngineModule().Speed = 101;
    for (int i = 0; i < 3; ++i) gate.onTriggerEnter(touchBy(car.object()));
    EXPECT_TRUE(a.broken());
    EXPECT_TRUE(b.broken());
    // Three passes over two props add 2, one for each prop, and not 6.
    EXPECT_EQ(Progress::achievements().Crusher.currentCount, crushed + 2);
}

TEST_F(Props, TheCarsBiteTakesFiftyFromAPropOncePerCooldown) {
    Car2DController& car = raceCar();
    zx::Object& crate = make("crate", {30, 0});
    // The template keeps its ObjectActor on the child, so the bite has to be given that child and
    // not the root.
    zx::Object& piece = *crate.findChild("Crate");
    ObjectActor& actor = *piece.get<ObjectActor>();
    // Fixes the starting health whatever the template holds, so that bites of 50 run 120, 70, 20,
    // broken.
    actor.Health = 120;
    car.Eating(piece);
    car.Eating(piece);
    EXPECT_EQ(actor.Health, 70) << "the second bite came within the cooldown";
    // Long enough for the cooldown to run out, so the next bite counts.
    run(0.35);
    car.Eating(piece);
    run(0.35);
    car.Eating(piece);
    EXPECT_TRUE(actor.broken()) << "the third bite breaks it";
}

TEST_F(Props, TheCrateWallBurstsWholeBeforeAFastCarAndStandsBeforeASlowOne) {
    Car2DController& car = raceCar();
    race.StartRace();
    Pool::instance().Init();
    zx::Object& wall = make("crate_wall", {30, 0});
    // The threshold is read from the template, so the test keeps working if that speed is tuned.
    auto& gate = *wall.findChild("SpeedGate")->get<MarkerSpeed>();
    // Counts Crate_0 to Crate_5 by their active flag. The lookup is dereferenced, so all six names
    // must exist in the template, and burst crates must still be found while inactive.
    const auto standing = [&] {
        int n = 0;
        for (int i = 0; i < 6; ++i) n += wall.findChild("Crate_" + std::to_string(i))->activeSelf();
        return n;
    };
    car.EngineModule().Speed = gate.SpeedForDestroy;
    gate.onTriggerEnter(touchBy(car.object()));
    EXPECT_EQ(standing(), 6) << "a car no faster than the gate shoves the wall instead";
    car.EngineModule().Speed = gate.SpeedForDestroy + 1;
    gate.onTriggerEnter(touchBy(car.object()));
    EXPECT_EQ(standing(), 0);
}
