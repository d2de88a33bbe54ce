// The race camera's zoom zones, wired when the camera exists, and the game's own car follow.
#include "platform/render/camera.h"
#include "platform/device/log.h"
#include "platform/render/follow_camera.h"
#include "platform/render/zoom_zone.h"
#include "platform/scene/engine.h"
#include "race/entrance/entrance_script.h"
#include "world/camera/car_follow.h"
#include "world/camera/on_camera_triggers.h"

#include "platform/scene/scene_fixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Sets up a car, a zoom zone around x 50 and a level object whose triggers list that zone, but
// deliberately no camera. Each test calls makeCamera itself, because what happens before and after
// the camera exists is part of what is checked. Tests then move the car, advance the engine's time
// and read the camera's state.
struct RaceCameraTest : zx::testing::SceneTest {
    RaceCameraTest() {
        car = &scene().create("Car");
        zx::Object& zoneObject = scene().create("Zone");
        zoneObject.setPosition({50, 0});
        zone = &zoneObject.add<zx::ZoomZone>();
        zone->area = {10, 8};
        zone->zoomTime = zone->restoreTime = 0.2f;
        zx::Object& level = scene().create("Level");
        // The level object sleeps while its component is added and Triggers filled, so the
        // component wakes with its list complete.
        level.setActive(false);
        level.add<OnCameraTriggers>().Triggers = {zone};
        level.setActive(true);
    }
    zx::FollowCamera& makeCamera() {
        zx::Object& o = scene().create("Main Camera");
        // Kept inactive until the tag, the speed zoom and the target are set, so the follow
        // component does not start half configured.
        o.setActive(false);
        o.setTag("MainCamera");
        o.add<zx::Camera>();
        auto& follow = o.add<zx::FollowCamera>();
        follow.speedZoom = true;
        follow.addTarget(*car);
        o.setActive(true);
        return follow;
    }
    zx::Object* car = nullptr;
    zx::ZoomZone* zone = nullptr;
};

TEST_F(RaceCameraTest, ZonesWaitForTheRaceCameraAndHoldTheSpeedZoomOffInside) {
    EXPECT_FALSE(zone->object().activeSelf()) << "hidden until the race camera exists";
    zx::FollowCamera& camera = makeCamera();
    // Making the camera does not show the zones; this call does, so it has to come after
    // makeCamera.
    EntranceScript::OnCameraLoad();
    EXPECT_TRUE(zone->object().activeSelf());

    car->setPosition({50, 0});
    engine.run(0.5);
    EXPECT_FALSE(camera.speedZoomOn()) << "inside the zone the zone alone zooms";
    car->setPosition({120, 0});
    // 0.1 s is half of the zone's restoreTime of 0.2 s, so the size is still on its way back. The
    // full second that follows is more than enough.
    engine.run(0.1);
    EXPECT_FALSE(camera.speedZoomOn()) << "not back while the zone brings the size back";
    engine.run(1);
    EXPECT_TRUE(camera.speedZoomOn()) << "back once the zone has restored the size";
    EXPECT_EQ(zx::log::errorCount(), 0);
}

TEST_F(RaceCameraTest, TheCarFollowKeepsItsBandAndStandsStillInAPause) {
    // The platform's own follow is switched off so that only CarFollow moves the camera.
    makeCamera().setEnabled(false);
    zx::Object& o = scene().create("Follow");
    auto& follow = o.add<CarFollow>();
    // The pair is crossed on purpose, with the minimum above the maximum; StartFollow must bring
    // both to 0.5.
    follow.offset.MinYDistance = 0.7f;
    follow.offset.MaxYDistance = 0.4f;
    follow.StartFollow(*car);
    EXPECT_EQ(follow.offset.MinYDistance, 0.5f);
    EXPECT_EQ(follow.offset.MaxYDistance, 0.5f);
    EXPECT_TRUE(follow.zoom.Enabled && follow.offset.Enabled);

    zx::Object& cam = zx::Camera::main()->object();
    // With the time scale at 0 a frame still runs, so the camera's standing still comes from the
    // pause and not from a missing update.
    engine.time().setTimeScale(0);
    car->setPosition({30, 4});
    cam.setPosition({0, 0});
    engine.frame();
    EXPECT_EQ(cam.position(), zx::Vec2(0, 0)) << "no move while paused";
    engine.time().setTimeScale(1);
    engine.frame();
    EXPECT_EQ(cam.position().x, 30) << "a slow car: the camera stands on it";
    follow.Stop();
    // The car moves on by 30 after Stop, and the camera must stay where it last stood.
    car->setPosition({60, 4});
    engine.frame();
    EXPECT_EQ(cam.position().x, 30);
}

}  // namespace
}  // namespace game
