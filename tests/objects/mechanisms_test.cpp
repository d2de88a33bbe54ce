// The level kit's mechanisms: platforms that give way, the cage, the movers, the ring chain and
// the rolling stone, the one-time hazard, and the rope bridge's weighing of what rests on it.
#include "core/audio/audio.h"
#include "enemies/car2d_ai_controller.h"
#include "objects/bridge/termination_bridge.h"
#include "objects/cage/cage.h"
#include "objects/markers/damager_enemy.h"
#include "objects/markers/trigger_messenger.h"
#include "objects/movers/movers.h"
#include "objects/objects_fixture.h"
#include "objects/platforms/platforms.h"
#include "objects/props/object_actor.h"
#include "objects/rings/ring_gates.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

#include <glm/geometric.hpp>

using namespace game;
using namespace game::testing;

namespace {

struct Mechanisms : ObjectsTest {
    zx::Object& prop(const char* name = "prop", float mass = 1) {
        zx::Object& o = scene().create(name);
        auto& b = o.add<zx::Body>();
        // Automatic mass is turned off before the mass is set, so the value stays as given even
        // when a test later adds a collider, as the rolling stone does.
        b.setAutoMass(false);
        b.setMass(mass);
        return o;
    }
    // Adds the other object's body to the contact. The parts from carPart have no body, so their
    // contacts carry an empty otherBody and must be recognised by tag alone.
    zx::Contact touch(zx::Object& other, zx::Vec2 velocity = {0, 0}) {
        zx::Contact c = touchBy(other, velocity);
        c.otherBody = zx::Ref<zx::Body>(other.get<zx::Body>());
        return c;
    }
    zx::Object& carPart() {
        zx::Object& o = scene().create("wheel");
        o.setTag("CarMainChild");
        return o;
    }
};

}  // namespace

TEST_F(Mechanisms, ABreakingPlatformDropsASecondAfterTheCarAndWearsDownUnderImpacts) {
    zx::Object& slab = scene().create("slab");
    slab.add<zx::Body>().setType(zx::BodyType::Static);
    auto& p = slab.add<BreakingPlatform>();
    p.onCollisionEnter(touch(prop(), {7.9f, 0}));
    // The speed of 7.9 costs 7, not 8: the default 1000 drops to 993.
    EXPECT_EQ(p.Health, 993) << "the whole part of the impact speed";
    p.onCollisionEnter(touch(carPart()));
    // The car's touch starts a delay of one second. At 0.95 s the slab still hangs, at 1.05 s it
    // is a falling body.
    run(0.95);
    EXPECT_EQ(slab.get<zx::Body>()->type(), zx::BodyType::Static);
    run(0.1);
    EXPECT_EQ(slab.get<zx::Body>()->type(), zx::BodyType::Dynamic);

    zx::Object& immune = scene().create("immune");
    immune.add<zx::Body>().setType(zx::BodyType::Static);
    auto& q = immune.add<BreakingPlatform>();
    q.Health = 0;
    // An impact of 5000 would wear out the default health of 1000 five times over, so the slab
    // stays up because 0 switches the wear off and not because the blow was weak.
    q.onCollisionEnter(touch(prop(), {5000, 0}));
    EXPECT_EQ(immune.get<zx::Body>()->type(), zx::BodyType::Static) << "health 0 ignores impacts";
}

TEST_F(Mechanisms, ABombPlatformCountsBombsOnlyWhileTheCarIsOffIt) {
    zx::Object& slab = scene().create("slab");
    slab.add<zx::Body>().setType(zx::BodyType::Static);
    auto& p = slab.add<BombPlatform>();
    p.countToDestroy = 3;
    // countToDestroy was set after the component was added. Enabling the platform again copies it
    // into health, which is why health reads 3 below.
    slab.setActive(false);
    slab.setActive(true);
    zx::Object& wheel = carPart();
    p.onCollisionEnter(touch(wheel));
    p.onCollisionEnter(touch(prop("Bomb2")));
    EXPECT_EQ(p.health, 3) << "the car stands on it";
    p.onCollisionExit(touch(wheel));
    p.onCollisionEnter(touch(prop("crate")));
    // A bomb is known by its name, whatever the case and wherever the word stands. The crate
    // before them costs nothing, so these three take health from 3 to 0 and the platform falls.
    for (const char* bomb : {"Bomb2", "big_BOMB", "bomb_01"}) p.onCollisionEnter(touch(prop(bomb)));
    EXPECT_EQ(slab.get<zx::Body>()->type(), zx::BodyType::Dynamic);
    EXPECT_FALSE(p.enabled());
}

TEST_F(Mechanisms, CageItemsOfEveryCageTurnWhenAnyCageOpens) {
    zx::Object& bar1 = scene().create("bar1");
    zx::Object& bar2 = scene().create("bar2");
    bar1.setLocalRotation(30);
    for (zx::Object* bar : {&bar1, &bar2}) {
        auto& item = bar->add<OpenСageItem>();
        // Rotate is added to the item's own angle: bar1 goes from 30 to 120, while bar2 goes from
        // 0 to 90.
        item.Rotate = 90;
        item.time = 0.5f;
    }
    auto& first = scene().create("cage1").add<OpenСage>();
    auto& second = scene().create("cage2").add<OpenСage>();
    first.onTriggerEnter(touch(carPart()));
    // Had the second touch opened the cage again, bar1 would already stand at 210 here. The other
    // marker gives the second turn, and it moves both bars because neither is tied to a certain
    // cage.
    first.onTriggerEnter(touch(carPart()));
    run(0.6);
    EXPECT_NEAR(bar1.localRotation(), 120, 0.01);
    EXPECT_NEAR(bar2.localRotation(), 90, 0.01);
    second.onTriggerEnter(touch(carPart()));
    run(0.6);
    EXPECT_NEAR(bar1.localRotation(), 210, 0.01) << "each marker fires once";
}

TEST_F(Mechanisms, CageSoundsStopOnlyTheirOwnSound) {
    const SoundId music = Audio::PlayAsync("gfx_cage_02_sn", 1, true);
    ASSERT_TRUE(music && !music->empty());
    // A creature outside any cage started no cry; leaving stops nothing else.
    zx::Object& loose = scene().create("Loose");
    auto& creature = loose.addChild("Monkey").add<DestroyIfCar>();
    EXPECT_TRUE(creature.cageSoundID.empty());
    creature.onTriggerEnter(touch(carPart()));
    EXPECT_FALSE(creature.object().activeSelf());
    auto& off = scene().create("off").add<MarkerSound>();
    off.type = MarkerSound::Type::Off;
    off.onTriggerEnter(touch(carPart()));
    // Both visitors above hold an empty id. Stopping must treat that as no sound at all, or the
    // unrelated loop would fall silent.
    EXPECT_TRUE(Audio::IsSoundPlaying(music)) << "an unset id stops no sound";

    zx::Object& cage = scene().create("Cage_1");
    // The creature's cry starts as soon as it is added below a cage. The one under Loose got none,
    // so the difference lies in what stands above it.
    auto& caged = cage.addChild("Monkey").add<DestroyIfCar>();
    ASSERT_FALSE(caged.cageSoundID.empty());
    // Kept before the creature is switched off, because its own field is emptied then.
    const SoundId cry = caged.cageSoundID;
    caged.object().setActive(false);
    EXPECT_TRUE(caged.cageSoundID.empty());
    // If both sounds ended up with the same id, stopping the cry would stop the music as well, so
    // the check applies only when the ids differ.
    if (*cry != *music) {
        EXPECT_TRUE(Audio::IsSoundPlaying(music));
    }
}

TEST_F(Mechanisms, AMarkerDeathCageBreaksTheCageAfterItsTime) {
    zx::Object& cage = scene().create("Cage");
    cage.add<ObjectActor>();
    auto& m = scene().create("breaker").add<markerDeathCage>();
    m.cage = zx::Ref<zx::Object>(&cage);
    m.onTriggerEnter(touch(carPart()));
    // The cage breaks 4 s after the touch: it still stands at 3.9 s and is gone at 4.1 s.
    run(3.9);
    EXPECT_TRUE(cage.activeSelf());
    run(0.2);
    EXPECT_FALSE(cage.activeSelf());
}

TEST_F(Mechanisms, MoversKeepTheirPathWhenStreamedOutAndInAgain) {
    zx::Object& lift = scene().create("lift");
    lift.setPosition({5, 1});
    auto& m = lift.add<ObjectMovement>();
    m.offset = {0, 3};
    m.cycleTime = 2;
    lift.setActive(false);
    lift.setActive(true);
    // cycleTime is the time for one way. After 2 s the lift is at the top, 1 + 3 = 4, and one
    // second later it is halfway down at 2.5.
    run(2.0);
    EXPECT_NEAR(lift.position().y, 4, 0.1);
    run(1.0);
    EXPECT_NEAR(lift.position().y, 2.5, 0.1) << "on its way back";
    for (int i = 0; i < 3; ++i) {
        run(0.7);
        lift.setActive(false);
        EXPECT_EQ(lift.position(), zx::Vec2(5, 1)) << "put back on the way out";
        // If enabling took the current place as the start of the path, the lift would go on from
        // (40, 40). It has to keep the path it first had, and three rounds would also show a small
        // drift adding up.
        lift.setPosition({40, 40});  // wherever the streamer leaves it
        lift.setActive(true);
    }
    // A full 2 s from the last enabling reaches the top again, so the cycle starts over and does
    // not resume where it was cut off.
    run(2.0);
    EXPECT_NEAR(lift.position().y, 4, 0.1) << "the same path, from the same place";
    EXPECT_NEAR(lift.position().x, 5, 1e-4);

    zx::Object& vine = scene().create("vine");
    auto& seg = vine.add<zx::TerrainSegment>();
    seg.p2 = {3, -2};
    seg.p3 = {9, -2};
    seg.p4 = {12, 0};
    zx::Object& monkey = vine.addChild("monkey");
    monkey.setLocalPosition({0, -0.5});
    auto& edge = vine.add<MoveEdje>();
    edge.platform = zx::Ref<zx::TerrainSegment>(&seg);
    edge.targets.push_back({});
    edge.targets[0].target = zx::Ref<zx::Object>(&monkey);
    edge.targets[0].StartPoz = 0.2f;
    edge.targets[0].EndtPoz = 0.8f;
    edge.targets[0].time = 1;
    vine.setActive(false);
    vine.setActive(true);
    float lowest = 1e9f, highest = -1e9f;
    // Three interruptions in mid-move come before the measuring. If the monkey's shifted position
    // were taken as its own place each time, the stretch would wander along the vine.
    for (int i = 0; i < 3; ++i) {
        run(0.45);
        vine.setActive(false);
        vine.setActive(true);
    }
    // 180 frames are 3 s against a target time of 1, long enough for the monkey to reach both ends
    // of its stretch from wherever it begins.
    for (int f = 0; f < 180; ++f) {
        run(1.0 / 60);
        lowest = std::min(lowest, monkey.localPosition().x);
        highest = std::max(highest, monkey.localPosition().x);
    }
    // The expected ends come from the mover's own curve function at 0.2 and 0.8, so this checks
    // the range of the movement and not the curve formula itself.
    const zx::Vec2 a = MoveEdje::getBezierCoordinates(seg.p1, seg.p2, seg.p3, seg.p4, 0.2f);
    const zx::Vec2 b = MoveEdje::getBezierCoordinates(seg.p1, seg.p2, seg.p3, seg.p4, 0.8f);
    EXPECT_NEAR(lowest, a.x, 0.05) << "the stretch of the curve, from the target's own place";
    EXPECT_NEAR(highest, b.x, 0.05);
}

TEST_F(Mechanisms, AMarkerMoveSlidesAndTurnsItsObjectOnce) {
    zx::Object& log = scene().create("log");
    log.setRotation(30);
    auto& m = scene().create("marker").add<MarkerMove>();
    m.TransformObject = zx::Ref<zx::Object>(&log);
    m.MoveTo = {4, 0};
    m.Angle = 90;
    m.TimeMove = 0.5f;
    m.onTriggerEnter(touch(carPart()));
    run(0.6);
    // The turn is relative, 30 + 90 = 120.
    EXPECT_NEAR(log.rotation(), 120, 0.01);
    EXPECT_NEAR(log.position().x, 4, 0.01);
    m.onTriggerEnter(touch(carPart()));
    run(0.6);
    EXPECT_NEAR(log.position().x, 4, 0.01);
}

TEST_F(Mechanisms, ARingChainOpensTheSegmentAheadAndClosesTheOneBehind) {
    auto& chain = scene().create("loop").add<RingActivator>();
    std::vector<RingItem*> items;
    for (int i = 0; i < 3; ++i) {
        zx::Object& gate = chain.object().addChild("gate");
        gate.add<zx::EdgeCollider>().setPoints({{0, 0}, {1, 0}});
        items.push_back(&gate.add<RingItem>());
        chain.items.emplace_back(items.back());
    }
    // The gates were added after the chain's component, so it is enabled again to see the complete
    // list and set the opening state: first gate solid, the others not.
    chain.object().setActive(false);
    chain.object().setActive(true);
    auto solid = [&](int i) { return items[size_t(i)]->collider->enabled(); };
    EXPECT_TRUE(solid(0));
    EXPECT_FALSE(solid(1));
    items[0]->onCollisionEnter(touch(prop()));
    EXPECT_TRUE(solid(1));
    // Gate 1 makes gate 2 solid and frees gate 0. The last gate has nothing ahead of it, so
    // touching it frees gate 1 and leaves it solid itself.
    items[1]->onCollisionEnter(touch(prop()));
    EXPECT_FALSE(solid(0));
    EXPECT_TRUE(solid(2));
    items[2]->onCollisionEnter(touch(prop()));
    EXPECT_FALSE(solid(1));
    EXPECT_TRUE(solid(2));
}

TEST_F(Mechanisms, TheRingLoopOpensGateByGateForACarRidingItRoundAndAgainWhenStreamedIn) {
    zx::Object& loop = make("ring_loop", {0, 0});
    std::vector<RingItem*> gates;
    for (int i = 0; i < 6; ++i) {
        zx::Object* gate = loop.findChild("Gate_" + std::to_string(i));
        ASSERT_TRUE(gate);
        gates.push_back(gate->get<RingItem>());
    }
    engine.frame();
    auto solid = [&] {
        // One character per gate, # for a solid collider and . for an open one, so a failure shows
        // the whole loop at once.
        std::string out;
        for (RingItem* g : gates) out += g->collider->enabled() ? '#' : '.';
        return out;
    };
    EXPECT_EQ(solid(), "#.....") << "only the way in is solid";
    // Round the loop: each gate touched opens the next and lets the one behind go.
    const char* after[] = {"##....", ".##...", "..##..", "...##.", "....##", ".....#"};
    for (int i = 0; i < 6; ++i) {
        gates[size_t(i)]->onCollisionEnter(touch(carPart()));
        EXPECT_EQ(solid(), after[i]) << "gate " << i;
    }
    // Streamed out and in again (or met again after a revive), it stands as it did at first:
    // a way in left open would let the next ride fall through the loop.
    loop.setActive(false);
    loop.setActive(true);
    // No frame runs after enabling, so the reset from the last gate back to the first must happen
    // in the enabling itself.
    EXPECT_EQ(solid(), "#.....");
}

TEST_F(Mechanisms, ARollingStoneSpinsItselfUpToItsLimit) {
    zx::Object& stone = prop("stone", 6);
    stone.add<zx::CircleCollider>().setRadius(1);
    // Without gravity nothing but the stone's own torque turns it. The negative torque gives a
    // negative, clockwise spin.
    stone.get<zx::Body>()->setGravityScale(0);
    auto& s = stone.add<RollingStone>();
    s.Torque = -50;
    s.MaxSpeed = 300;
    stone.setActive(false);
    stone.setActive(true);
    run(0.5);
    EXPECT_LT(stone.get<zx::Body>()->angularVelocity(), -30) << "rolls clockwise, toward +x";
    run(20);
    // The torque keeps acting for 20 s, so without a limit the spin would keep growing. A band of
    // 30 around 300 leaves room for small swings about the limit.
    EXPECT_NEAR(stone.get<zx::Body>()->angularVelocity(), -300, 30);
}

TEST_F(Mechanisms, AOneTimeHazardHurtsTheFirstCarOnly) {
    Car2DController& car = raceCar();
    const float health = car.HealthModule().gauge().Value();
    auto& h = scene().create("spikes").add<DamagerEnemy>();
    h.Damage = 15;
    h.onCollisionEnter(touch(prop("crate")));
    EXPECT_FALSE(h.firstDamage) << "props and the ground do not spend it";
    // The contact is made by a loose tagged wheel that is not part of the car, yet the car loses
    // the 15. The hazard must find the player's car through the race and not through the contact.
    h.onCollisionEnter(touch(carPart()));
    EXPECT_NEAR(car.HealthModule().gauge().Value(), health - 15, 0.01);
    h.onCollisionEnter(touch(carPart()));
    EXPECT_NEAR(car.HealthModule().gauge().Value(), health - 15, 0.01) << "spent";
}

namespace {

struct Bridge : Mechanisms {
    TerminationBridgeItem& plank(TerminationBridge& bridge) {
        zx::Object& p = bridge.object().addChild("plank");
        p.add<zx::Body>();
        p.add<zx::HingeJoint>();
        auto& item = p.add<TerminationBridgeItem>();
        // The body and hinge are added before this call, since it fills the list of joints that
        // the bridge later cuts.
        item.AddJoin();
        item.MaxMassPress = 1000;
        bridge.ListObjectJoin.emplace_back(&p);
        return item;
    }
    // The controller and its mass sit on the root while the contact comes from a wheel below it,
    // so the plank has to climb to find the weight. The wheel's layer marks it as an enemy, and
    // the entry in activeAIs makes it count.
    zx::Object& enemy(int id, float mass) {
        zx::Object& root = scene().create("enemy_07_test");
        auto& ai = root.add<Car2DAIController>();
        ai.id = id;
        ai.totalMass = mass;
        race.activeAIs.emplace_back(&ai);
        zx::Object& wheel = root.addChild("wheel");
        wheel.setLayer(zx::PhysicsWorld::current().layers().index("EnemyCar"));
        return wheel;
    }
};

}  // namespace

TEST_F(Bridge, APlankBreaksAboveItsLimitAndTheWholeBridgeGoes) {
    Car2DController& car = raceCar();
    auto& bridge = scene().create("bridge").add<TerminationBridge>();
    TerminationBridgeItem& a = plank(bridge);
    TerminationBridgeItem& b = plank(bridge);
    // The planks were added after the bridge, so it is enabled once more to collect them. Two
    // planks must give two entries, with none listed twice.
    bridge.object().setActive(false);
    bridge.object().setActive(true);
    ASSERT_EQ(bridge.ListTerminationBridgeItem.size(), 2u)
        << "one entry a plank, however often enabled";
    car.totalMass = 1000;
    zx::Object& wheel = carPart();
    a.onCollisionEnter(touch(wheel));
    EXPECT_TRUE(a.HingeJointsBridges[0]->enabled()) << "exactly the limit holds";
    a.onCollisionExit(touch(wheel));
    EXPECT_EQ(a.TotalMassPress(), 0);
    // Half a unit above the limit is enough. The weight must keep its fraction, as 1000.5 cut to
    // 1000 would hold like the load before it.
    car.totalMass = 1000.5f;
    a.onCollisionEnter(touch(wheel));
    EXPECT_TRUE(bridge.offtriger);
    // Plank b was not touched, so its cut joint shows that one overload takes down the whole
    // bridge. These planks have no box collider, and the last check asks for a disabled one only
    // where it exists.
    for (TerminationBridgeItem* p : {&a, &b}) {
        EXPECT_FALSE(p->HingeJointsBridges[0]->enabled());
        EXPECT_FALSE(p->boxCollider2D && p->boxCollider2D->enabled());
    }
}

TEST_F(Bridge, AnEnemyThatDiesOnAPlankTakesItsWeightAway) {
    auto& bridge = scene().create("bridge").add<TerminationBridge>();
    TerminationBridgeItem& a = plank(bridge);
    zx::Object& wheel = enemy(3, 400);
    a.onCollisionEnter(touch(wheel));
    a.onCollisionEnter(touch(wheel));
    EXPECT_EQ(a.TotalMassPress(), 800) << "each of its contacts counts the whole enemy";
    a.onCollisionExit(touch(wheel));
    EXPECT_EQ(a.TotalMassPress(), 400);
    // It dies there: no contact ends, but it leaves the race.
    race.activeAIs.clear();
    run(0.05);
    EXPECT_EQ(a.TotalMassPress(), 0);
    a.onCollisionExit(touch(wheel));
    // Taking the weight off again for this late exit would give -400, and the plank would then
    // bear that much too much.
    EXPECT_EQ(a.TotalMassPress(), 0) << "and a late end takes nothing more off";

    zx::Object& parked = scene().create("enemy_09_parked");
    parked.add<Car2DAIController>().id = 9;
    zx::Object& part = parked.addChild("body");
    // The same layer as the wheel above, so the parked enemy differs only in being absent from
    // activeAIs.
    part.setLayer(wheel.layer());
    a.onCollisionEnter(touch(part));
    EXPECT_EQ(a.TotalMassPress(), 0) << "an enemy not in the race weighs nothing";
}

TEST_F(Mechanisms, TheTunnelsVaultShedsItsDustAsTheCarEntersAndPutsItAwayOnceFallen) {
    zx::Object& tunnel = make("tunnel", {0, 0});
    zx::Object& dust = *tunnel.findChild("Dust");
    engine.frame();
    EXPECT_FALSE(dust.activeSelf()) << "the vault is still until the car comes";
    tunnel.findChild("Quake")->get<OnOffObjects>()->onTriggerEnter(touch(carPart()));
    // Checked without a frame: the dust is switched on inside the callback. Within the 3 s that
    // follow it must switch off by itself, as nothing touches the tunnel again.
    EXPECT_TRUE(dust.activeSelf());
    run(3);
    EXPECT_FALSE(dust.activeSelf()) << "fallen dust is put away, ready for the next car";
}
