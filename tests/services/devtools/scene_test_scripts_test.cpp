// The developers' test-scene components: the spinner, the camera that runs along, the spring
// hub and the keyboard drive of a body.
#include "services/devtools/scene_test_scripts.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "services/services_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

struct TestScripts : testing::ServicesTest {
    zx::Object& make(const std::string& name) { return engine.scenes().active()->create(name); }
};

TEST_F(TestScripts, TheSpinnerTurnsAndTheCameraRunsAlongWithItsObject) {
    zx::Object& spinner = make("Sign");
    spinner.add<PivotRotation>().rotationSpeed = 50;
    zx::Object& camera = make("Main Camera");
    camera.setTag("MainCamera");
    camera.add<zx::Camera>();
    zx::Object& runner = make("Runner");
    runner.add<run_camera>();
    engine.frame();
    // The runner is given no reference to the camera, so the component has to find it by itself.
    runner.setPosition({4, 3});
    for (int i = 0; i < 10; ++i) engine.frame();
    // One frame before the move and ten after it, 0.02 seconds each, at a speed of 50 give 11 * 50
    // * 0.02 = 11.
    EXPECT_NEAR(spinner.localRotation(), 11 * 50 * 0.02f, 1e-3f);
    EXPECT_NEAR(camera.position().x, 4, 1e-4f);
    EXPECT_NEAR(camera.position().y, 0, 1e-4f) << "along x only";
}

TEST_F(TestScripts, TheHubHangsFromASpringOfLengthFive) {
    // The test creates the bench alone; "Hub", with its body and its spring, is made by the
    // component.
    make("Bench").add<ccc>();
    engine.frame();
    zx::Object* hub = engine.scenes().find("Hub");
    ASSERT_TRUE(hub);
    ASSERT_TRUE(hub->get<zx::SpringJoint>());
    EXPECT_EQ(hub->get<zx::SpringJoint>()->distance(), 5);
    EXPECT_TRUE(hub->get<zx::Body>());
}

TEST_F(TestScripts, TheKeyboardDriveBrakesHarderTheLongerItIsHeldAndSpinsTheBody) {
    zx::Input& input = engine.system<zx::Input>();
    zx::Object& barrel = make("Barrel");
    zx::Body& body = barrel.add<zx::Body>();
    body.setType(zx::BodyType::Dynamic);
    // Without gravity the fall adds nothing to the velocity, so the change measured below comes
    // from the drive.
    body.setGravityScale(0);
    barrel.add<zx::CircleCollider>();
    push& drive = barrel.add<push>();
    engine.frame();
    body.setVelocity({3, 0});
    input.keyDown("Down");
    for (int i = 0; i < 4; ++i) engine.frame();
    // The brake starts at 0 and grows by 0.05 a step, so three steps take 0.15 and 3 falls to
    // 2.85. More braking passes too, but it may only stop the body, not send it backwards.
    EXPECT_LT(body.velocity().x, 3 - (0.0f + 0.05f + 0.10f) + 1e-3f);
    EXPECT_GE(body.velocity().x, 0);
    input.keyUp("Down");
    engine.frame();
    engine.frame();
    // Letting go clears the brake, so the next press starts from 0 again.
    EXPECT_EQ(drive.power_break, 0);

    input.keyDown("U");
    input.keyDown("Left");
    for (int i = 0; i < 4; ++i) engine.frame();
    EXPECT_GT(drive.krut_moment, 20);
    EXPECT_GT(body.angularVelocity(), 0) << "left spins it anticlockwise";
}

}  // namespace
}  // namespace game
