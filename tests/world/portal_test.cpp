// The finish and start portals: who fires the finish, how the car is drawn up, and how the start
// holds the car and lets it go.
#include "world/portals/portal.h"
#include "car/car2d_controller.h"
#include "car/look/car_holder.h"
#include "core/save/progress.h"
#include "platform/physics/body.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/follow_camera.h"
#include "platform/scene/scene_fixture.h"
#include "platform/storage/resources.h"
#include "race/controller/race_logic.h"

namespace game {
namespace {

// Puts a real player car, a follow camera and the race logic into a scene, then takes the car
// through either portal. The finish is fired by calling its trigger handler directly with a
// made-up contact; after that, running the engine plays the rocking and the pull upward. The start
// portal is left to find the car by itself and hold it until the race logic's play callback is
// called. Both tests watch the camera's target list, because the portals change whom it follows.
struct PortalTest : zx::testing::SceneTest {
    PortalTest() {
        engine.system<zx::Resources>();
        zx::PhysicsWorld::current();
        zx::Object& cam = scene().create("Main Camera");
        // The tag and both camera components are in place before the object is switched on.
        cam.setActive(false);
        cam.setTag("MainCamera");
        cam.add<zx::Camera>();
        camera = &cam.add<zx::FollowCamera>();
        cam.setActive(true);
        car = engine.system<zx::Resources>().instantiate("PlayerCar");
        car->setName("PlayerCar");
        car->setPosition({0, 1});
        auto* controller = car->get<Car2DController>();
        if (controller->carHolder) controller->carHolder->Setup();
        // A default CarInfo stands in when the shop has no current car, so Init gets a valid
        // object either way.
        save::Shop::CarInfo info;
        if (const save::Shop::CarInfo* saved = Progress::shop().Car()) info = *saved;
        controller->Init(info);
        RaceLogic::instance().car = controller;
        camera->addTarget(*car);
        engine.frame();
    }
    Portal& finish() {
        zx::Object& o = scene().create("FinishPortal");
        o.setPosition({2, 0});
        o.setActive(false);
        auto& p = o.add<Portal>();
        // FinishPoint is set while the object is off. Its local (0, 9) under a portal at (2, 0) is
        // (2, 9) in the world, where the car must end up.
        p.FinishPoint = &o.addChild("Top");
        p.FinishPoint->setLocalPosition({0, 9});
        o.setActive(true);
        return p;
    }
    // Only other is filled in, so a handler run through this contact can rely on nothing else in
    // it.
    static zx::Contact touch(zx::Object& other) {
        zx::Contact c;
        c.other = other;
        return c;
    }
    zx::FollowCamera* camera = nullptr;
    zx::Object* car = nullptr;
};

TEST_F(PortalTest, TheCarFiresTheFinishOnceAndIsDrawnUpIntoIt) {
    Portal& portal = finish();
    zx::Object& enemy = scene().create("enemy_04_smarty");
    enemy.setTag("CarEnemy");
    portal.onTriggerEnter(touch(enemy));
    EXPECT_FALSE(portal.isActivated) << "an enemy does not finish the race";

    zx::Object& part = car->addChild("Wheel");
    part.setTag("CarMainChild");
    // The car starts tilted, so the later upright check proves that the portal turned it.
    car->setRotation(10);
    portal.onTriggerEnter(touch(part));
    ASSERT_TRUE(portal.isActivated) << "a part of the car fires it as the body does";
    EXPECT_FALSE(camera->hasTarget(*car));
    ASSERT_TRUE(portal.mockTransform);
    EXPECT_TRUE(camera->hasTarget(*portal.mockTransform));
    EXPECT_EQ(portal.mockTransform->name(), "_cameraMockObject");
    // Kept to compare identity: a second touch that built a new camera dummy would change the
    // pointer.
    const zx::Object* dummy = portal.mockTransform.get();
    portal.onTriggerEnter(touch(*car));
    EXPECT_EQ(portal.mockTransform.get(), dummy) << "a second touch does nothing";

    float lowest = 0;
    for (int i = 0; i < 40; ++i) {
        engine.frame();
        // The remainder brings the angle into -180..180, so a rotation stored as 350.9 counts as
        // -9.1 and the minimum finds the swing below zero.
        lowest = std::min(lowest, std::remainder(car->rotation(), 360.0f));
    }
    EXPECT_NEAR(car->position().x, 2, 1e-3) << "pulled to the portal's middle";
    EXPECT_NEAR(lowest, -9.1f, 0.2f) << "the first rock";
    engine.run(0.9);
    EXPECT_NEAR(std::remainder(car->rotation(), 360.0f), 0, 0.3f) << "upright after the rocking";
    engine.run(1.6);
    EXPECT_NEAR(car->position().y, 9, 1e-3) << "drawn up to the point above the gate";
    // The car leaves squeezed to a quarter of its width and stretched to twice its height.
    EXPECT_NEAR(car->localScale().x, 0.25f, 1e-3);
    EXPECT_NEAR(car->localScale().y, 2, 1e-3);
    EXPECT_EQ(zx::log::errorCount(), 0);
}

TEST_F(PortalTest, TheStartHoldsTheCarUntilTheRaceBegins) {
    zx::Object& o = scene().create("StartPortal");
    auto& portal = o.add<StartPortal>();
    engine.frame();
    engine.frame();
    ASSERT_TRUE(portal.isActivated);
    EXPECT_TRUE(car->get<Car2DController>()->isKinematic());
    EXPECT_EQ(car->get<zx::Body>()->type(), zx::BodyType::Static);
    // Nothing in this test sets the callback, so it must have been installed by now; it is checked
    // before being called.
    ASSERT_TRUE(RaceLogic::instance().OnPlayClickAct);
    RaceLogic::instance().OnPlayClickAct();
    engine.run(0.1);
    EXPECT_FALSE(car->get<Car2DController>()->isKinematic());
    EXPECT_EQ(car->get<zx::Body>()->type(), zx::BodyType::Dynamic) << "the car drives out";
    // The fixture already made the car a target. Clearing the list means the final check can pass
    // only if the car is added again after this point.
    camera->removeAllTargets();
    engine.run(1.3);
    EXPECT_TRUE(camera->hasTarget(*car)) << "the camera takes the car";
}

}  // namespace
}  // namespace game
