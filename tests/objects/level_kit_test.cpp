// More of the level kit: tunnel lights counted over the car's colliders, the quake's budget, the
// crumbling piece that arms once released, the one-way slide, and the critter band's size and
// its recycling of critters left behind.
#include "car/look/car_holder.h"
#include "core/pool/pool.h"
#include "objects/critters/space_trash.h"
#include "objects/markers/car_markers.h"
#include "objects/movers/movers.h"
#include "objects/objects_fixture.h"
#include "objects/platforms/platforms.h"
#include "objects/setup/authoring_aids.h"
#include "objects/setup/level_setup.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/follow_camera.h"
#include "platform/render/sprite_renderer.h"
#include "world/camera/ground_frame.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include <cmath>

using namespace game;
using namespace game::testing;

TEST_F(ObjectsTest, TunnelLightsStayOnUntilTheCarsLastColliderLeaves) {
    Car2DController& car = raceCar();
    CarHolder& holder = *car.carHolder;
    ASSERT_FALSE(holder.ligh.empty());
    zx::Object& lights = *holder.ligh[size_t(holder.glowtipe)].obj.at(0);
    auto& a = scene().create("tunnel_a").add<markerForTonel>();
    auto& b = scene().create("tunnel_b").add<markerForTonel>();
    zx::Object& hull = *car.object().findChild("Hull_0");
    zx::Object& wheel = *car.WheelsTransforms().at(0);
    a.onTriggerEnter(touchBy(hull));
    // The count is kept on the holder and shared by both markers. Three enters here are matched by
    // three exits below, which brings TonelCountEnter back to 0.
    a.onTriggerEnter(touchBy(wheel));
    b.onTriggerEnter(touchBy(wheel));  // overlapping markers
    EXPECT_TRUE(lights.activeSelf());
    a.onTriggerExit(touchBy(wheel));
    a.onTriggerExit(touchBy(hull));
    // A count kept per marker would fail here: marker a has seen both of its colliders leave,
    // while b still holds the wheel.
    EXPECT_TRUE(lights.activeSelf()) << "the wheel is still inside the second marker";
    b.onTriggerExit(touchBy(wheel));
    EXPECT_FALSE(lights.activeSelf());
    EXPECT_EQ(holder.TonelCountEnter, 0);
}

TEST_F(ObjectsTest, AQuakeShakesForItsBudgetAndComesToRest) {
    Car2DController& car = raceCar();
    zx::Object& vault = scene().create("vault");
    vault.setPosition({3, 2});
    auto& q = scene().create("quake").add<markerjolting>();
    q.Target = zx::Ref<zx::Object>(&vault);
    q.timeof = 0.2f;  // about 12 pairs of offsets at 60 frames a second
    q.onTriggerEnter(touchBy(car.object()));
    run(0.03);
    EXPECT_NE(vault.position(), zx::Vec2(3, 2));
    const float d = glm::length(vault.position() - zx::Vec2(3, 2));
    // The vault may be shifted by 0.05 along one axis or along both, which gives a distance of
    // 0.05 or about 0.0707. The threshold of 0.06 lies between them and picks the value to compare
    // with.
    EXPECT_NEAR(d, d > 0.06f ? 0.05f * std::sqrt(2.0f) : 0.05f, 1e-4);
    // About 12 pairs of 0.1 s and a frame take some 1.4 s. At 0.93 s the vault still shakes, at
    // 1.93 s it has stopped.
    run(0.9);
    EXPECT_NE(vault.position(), zx::Vec2(3, 2)) << "each pair lasts 0.1 s and a frame";
    run(1.0);
    // Compared exactly, with no tolerance: the quake has to put the vault back on its starting
    // place, since a remainder of the last offset would fail.
    EXPECT_EQ(vault.position(), zx::Vec2(3, 2));
}

TEST_F(ObjectsTest, ACrumblingPieceArmsHalfASecondAfterItIsReleased) {
    raceCar();
    Pool::instance().Init();
    zx::Object& rock = scene().create("rock");
    auto& body = rock.add<zx::Body>();
    body.setType(zx::BodyType::Static);
    auto& piece = rock.add<DestructableObject>();
    zx::Object& ground = scene().create("ground");
    run(0.1);
    piece.onCollisionEnter(touchBy(ground));
    EXPECT_TRUE(rock.activeSelf()) << "static: never armed";
    // The half second counts from this release. A touch after 0.45 s is still ignored, and at 0.55
    // s the piece is armed. Without gravity the rock stays where it is, so the contacts are the
    // ones handed over by the test.
    body.setType(zx::BodyType::Dynamic);
    body.setGravityScale(0);
    run(0.45);
    piece.onCollisionEnter(touchBy(ground));
    EXPECT_TRUE(rock.activeSelf());
    run(0.1);
    EXPECT_TRUE(piece.wasActivated);
    race.StartRace();  // the race runs (this bare race stops itself, having no finish)
    piece.onCollisionEnter(touchBy(ground));
    EXPECT_FALSE(rock.activeSelf());
}

TEST_F(ObjectsTest, AOneWaySlideEasesToItsEndAndTakesTheTargetOutOfCollisions) {
    zx::Object& door = scene().create("door");
    door.setPosition({0, 1});
    auto& slide = scene().create("slide").add<TransformChanging>();
    slide.CollideLayers = {"Car"};
    slide.Target = zx::Ref<zx::Object>(&door);
    // FinishPos is an offset from where the target stands: the door starts at y 1 and ends at 1 +
    // 4 = 5.
    slide.FinishPos = {0, 4};
    slide._Time = 1;
    slide.DisableLayer = true;
    run(0.05);
    zx::Object& prop = scene().create("prop");
    slide.onTriggerEnter(touchBy(prop));
    // The same 0.3 s carries the door past y 2.5 once the car starts the slide, so a start by the
    // wrong layer would show clearly here.
    run(0.3);
    EXPECT_EQ(door.position().y, 1) << "the layer Default does not start it";
    Car2DController& car = raceCar();
    slide.onTriggerEnter(touchBy(car.object()));
    // The layer changes inside the callback, before any frame has moved the door, so the car stops
    // colliding with it from the start of the slide and not from its end.
    EXPECT_EQ(door.layer(), zx::PhysicsWorld::current().layers().index("NonCollision"));
    run(0.3);
    // At a constant speed the door would be at 1 + 4 x 0.3 = 2.2 by now. The bound of 2.5
    // therefore fails for a linear slide and passes for one that is fast at first and slows toward
    // its end.
    EXPECT_GT(door.position().y, 2.5) << "most of the way early";
    run(0.8);
    EXPECT_FLOAT_EQ(door.position().y, 5);
    EXPECT_TRUE(slide.isChanged);
}

TEST_F(ObjectsTest, TheCritterBandRecyclesCrittersLeftBehind) {
    Pool::instance().Init();
    zx::Object& target = scene().create("car");
    target.setPosition({100, 0});
    auto& field = scene().create("_trash").add<SpaceTrashGenerator>();
    // The singleton is the component placed in the scene, not a separate object created on first
    // use.
    EXPECT_EQ(&SpaceTrashGenerator::instance(), &field);
    EXPECT_EQ(field.capacity(), 24) << "15 x 80 / 50";
    field.SetTarget(&target);
    run(0.05);
    ASSERT_EQ(field.Objects.size(), 24u);
    for (const auto& c : field.Objects) {
        // The band reaches 40 to either side of the target and from 5 to 20 in height. That is the
        // 80 by 15 area from which the capacity of 24 is computed.
        EXPECT_NEAR(c->position().x, 100, 40);
        EXPECT_GE(c->position().y, 5);
        EXPECT_LE(c->position().y, 20);
    }
    target.setPosition({140.1f, 0});  // every critter left of x 100.1 is now behind
    run(0.1);
    // The count must stay at 24: a critter that falls behind is moved back into the band, neither
    // dropped nor joined by an extra one. The small tolerance below allows for float rounding at
    // the band's edge.
    ASSERT_EQ(field.Objects.size(), 24u);
    for (const auto& c : field.Objects) EXPECT_GE(c->position().x, 100.1f - 1e-3f);
    field.Density = 0;
    EXPECT_EQ(field.capacity(), 0) << "no density, no critters";
}

TEST_F(ObjectsTest, EnemyDrawingOrdersAreSpreadApartBelowTheirRoots) {
    std::vector<zx::Ref<zx::Object>> enemies;
    std::vector<zx::SpriteRenderer*> roots, parts;
    for (int i = 0; i < 3; ++i) {
        zx::Object& root = scene().create("enemy");
        roots.push_back(&root.add<zx::SpriteRenderer>());
        // The renderer sits two levels below its root, so the fixer has to search all descendants
        // and not just direct children.
        parts.push_back(&root.addChild("Look").addChild("Jaw").add<zx::SpriteRenderer>());
        parts.back()->sortingOrder = 3;
        enemies.emplace_back(&root);
    }
    EnemyOrdersFixer::FixOrders(enemies);
    for (int i = 0; i < 3; ++i) {
        // The step is added to the order a part already has, starting at one step for the first
        // enemy: 3 becomes 53, 103 and 153. The roots' own renderers keep 0.
        EXPECT_EQ(parts[size_t(i)]->sortingOrder, 3 + 50 * (i + 1));
        EXPECT_EQ(roots[size_t(i)]->sortingOrder, 0);
    }
}

TEST_F(ObjectsTest, AnAssemblysCarsAndBossesAreSpreadOnceForTheProgram) {
    zx::Object& assembly = scene().create("assembly");
    auto& constructor = assembly.add<Car2DConstructor>();
    std::vector<zx::SpriteRenderer*> parts;
    // carsList is named twice on purpose, which gives two cars and one boss. Here the first entry
    // gets no shift, unlike the enemies above, whose first one is moved by 50.
    for (auto* list : {&constructor.carsList, &constructor.carsList, &constructor.bossList}) {
        zx::Object& root = assembly.addChild("Variant");
        parts.push_back(&root.addChild("Body").add<zx::SpriteRenderer>());
        Car2DConstructor::Car car;
        car.root = zx::Ref<zx::Object>(&root);
        list->push_back(car);
    }
    // DONE is static and outlives the scene. A true value left by an earlier test would make the
    // setter do nothing, and the reset at the end does the same service for the tests that follow.
    OrderInLayerSetter::DONE = false;
    zx::Object& orders = scene().create("orders");
    // Switched off before the component is added, so that constructor can be filled in first. The
    // spreading happens when the object is enabled, and the orders are read right after that
    // without a frame.
    orders.setActive(false);
    auto& setter = orders.add<OrderInLayerSetter>();
    setter.constructor = zx::Ref<Car2DConstructor>(&constructor);
    orders.setActive(true);
    EXPECT_EQ(parts[0]->sortingOrder, 0);
    EXPECT_EQ(parts[1]->sortingOrder, 50);
    EXPECT_EQ(parts[2]->sortingOrder, 100) << "the boss counts on after the cars";
    setter.object().setActive(false);
    setter.object().setActive(true);
    // Without the flag the second enabling would add another 100 to the boss and give 200.
    EXPECT_EQ(parts[2]->sortingOrder, 100) << "a second enabling spreads nothing again";
    OrderInLayerSetter::DONE = false;
}

TEST_F(ObjectsTest, TheSpawnerLaysCopiesWhileHeldAndTheWinchReelsIn) {
    zx::Object& spawner = scene().create("Spawner");
    spawner.setPosition({3, 4});
    spawner.addChild("Crate");
    auto& spawn = spawner.add<ObjectsSpawner>();
    // With a single child the random choice can fall only on Crate, which keeps the name looked up
    // below predictable.
    spawn.randomChild = true;
    spawn.EditorUpdate();
    EXPECT_FALSE(scene().findRoot("Crate(Clone)")) << "not held, nothing is laid";
    spawn.Holding = true;
    run(0.05);
    spawn.EditorUpdate();
    EXPECT_FALSE(scene().findRoot("Crate(Clone)")) << "the delay has not passed";
    run(0.1);
    spawn.EditorUpdate();
    // The copy is found among the scene's roots, so it is not laid as a child of the spawner,
    // though it takes the spawner's position.
    zx::Object* copy = scene().findRoot("Crate(Clone)");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->position(), zx::Vec2(3, 4));

    zx::Object& pick = scene().create("pick");
    pick.setPosition({10, 0});
    pick.add<zx::Body>().setType(zx::BodyType::Static);
    zx::Object& load = scene().create("load");
    load.setPosition({2, 0});
    load.add<zx::Body>();
    load.add<zx::DistanceJoint>();
    auto& winch = load.add<pulling>();
    run(0.1);
    ASSERT_TRUE(winch.dist);
    // The winch is handed no reference to the pick. It finds it by itself and measures 10 - 2 = 8
    // as the full length of the rope.
    EXPECT_FLOAT_EQ(winch.distanse, 8);
    engine.system<zx::Input>().keyDown("M");
    run(pulling::kWinchSeconds / 2);
    EXPECT_FALSE(winch.flag);
    EXPECT_NEAR(winch.dist->distance(), 4, 0.3f) << "halfway in, half the rope";
    // One and a half winch times have now passed since the key press. The length must stop at 0
    // and not run on below it.
    run(pulling::kWinchSeconds);
    EXPECT_FLOAT_EQ(winch.dist->distance(), 0);
}

TEST_F(ObjectsTest, AChassisBoostShowsTheOneThatFitsTheCarsChassis) {
    Car2DController& car = raceCar();
    // There are four boosts, Boost_0 to Boost_3. Types 0 and 2 show their own, and type 4 lies
    // past the end and must fall back to Boost_3.
    for (int type : {0, 2, 4}) {
        SCOPED_TRACE(type);
        car.carHolder->ChassieType = type;
        // A new set is made each round, after the chassis type is set and the former set is
        // destroyed, so no round can pass on what the previous one left shown.
        zx::Object& boosts = make("chassis_boost", {20, 0});
        boosts.get<ChassieBoostSwitcher>()->onTriggerEnter(
            touchBy(*car.object().findChild("Hull_0")));
        run(0.1);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(boosts.findChild(fmt::format("Boost_{}", i))->activeSelf(),
                      i == std::min(type, 3));
        boosts.destroy();
        run(0.05);
    }
}

TEST_F(ObjectsTest, AForceFieldKeepsTheGroundInViewWhileTheCarFliesFromIt) {
    Car2DController& car = raceCar({-20, 1.3f});
    zx::Object& cam = scene().create("Main Camera");
    cam.setTag("MainCamera");
    cam.add<zx::Camera>();
    auto& follow = cam.add<zx::FollowCamera>();
    follow.addTarget(car.object());
    zx::Object& field = make("force_field", {0, 0});
    engine.frame();
    EXPECT_EQ(follow.targets.size(), 1u) << "the car has not come yet";

    // Thrown up from the field, over the pit beyond it, the camera also follows the field's foot.
    for (zx::Vec2 at : {zx::Vec2{0, 2}, zx::Vec2{18, 20}, zx::Vec2{30, 6}}) {
        // The car is placed by hand and a single frame follows, so the field must judge the car's
        // position anew in that frame.
        car.object().setPosition(at);
        engine.frame();
        EXPECT_TRUE(follow.hasTarget(field)) << at.x << ", " << at.y;
    }
    car.object().setPosition({60, 1});
    engine.frame();
    EXPECT_FALSE(follow.hasTarget(field)) << "landed and gone on";

    car.object().setPosition({10, 8});
    engine.frame();
    ASSERT_TRUE(follow.hasTarget(field));
    field.setActive(false);
    // No frame runs after the field is switched off. The release must come from the disabling
    // itself, because an inactive object gets no further updates in which to let the camera go.
    EXPECT_FALSE(follow.hasTarget(field)) << "streamed out, it lets the camera go";
}
