// The follow camera, its zoom zones, its shake and the backgrounds that follow it, run through
// real frames.
#include "platform/render/follow_camera.h"
#include "platform/device/log.h"
#include "platform/physics/body.h"
#include "platform/render/parallax.h"
#include "platform/render/zoom_zone.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace zx;

namespace {

struct CameraTest : zx::testing::SceneTest {
    void SetUp() override {
        camObject = &scene().create("Main Camera");
        camObject->add<Camera>();
        cam = &camObject->add<FollowCamera>();
        car = &scene().create("Car");
    }
    float camX() const { return camObject->position().x; }

    Object* camObject = nullptr;
    FollowCamera* cam = nullptr;
    Object* car = nullptr;
};

}  // namespace

TEST_F(CameraTest, AtConstantSpeedLeadsSteadilyWithoutPassingTheGoal) {
    cam->lookAheadMax = 3;
    cam->lookAheadTime = 0.5f;
    cam->addTarget(*car);
    const float perFrame = 0.2f;  // 12 units a second
    std::vector<float> xs, leads;
    for (int i = 0; i < 400; ++i) {
        car->setPosition({car->position().x + perFrame, 0});
        engine.frame();
        xs.push_back(camX());
        leads.push_back(camX() - car->position().x);
    }
    // The car sets off at full speed, so the camera falls behind at first; from there the lead
    // grows to the full look-ahead and settles: it never swings past and back.
    const auto lowest = size_t(std::min_element(leads.begin(), leads.end()) - leads.begin());
    EXPECT_LT(lowest, 30u);
    for (size_t i = lowest + 1; i < leads.size(); ++i)
        EXPECT_GE(leads[i], leads[i - 1] - 1e-4f) << i;
    EXPECT_NEAR(leads.back(), 3, 0.1f);
    // Settled, the camera moves exactly as the car does.
    for (size_t i = xs.size() - 60; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i] - xs[i - 1], perFrame, 1e-3f) << "judder at frame " << i;
}

TEST_F(CameraTest, FollowsABodyOnItsDrawnPosesWithoutJudder) {
    // Physics steps at 50 a second and frames run at 60: the camera must see the interpolated
    // pose of each frame, or it would jump by one step's travel in some frames and none in others.
    auto& body = car->add<Body>();
    body.setType(BodyType::Kinematic);
    body.setVelocity({6, 0});
    cam->addTarget(*car);
    engine.run(3);
    std::vector<float> steps;
    float last = camX();
    for (int i = 0; i < 60; ++i) {
        engine.frame();
        steps.push_back(camX() - last);
        last = camX();
    }
    for (float step : steps) EXPECT_NEAR(step, 6.0f / 60, 2e-3f);
}

TEST_F(CameraTest, ApproachesAMovedTargetWithoutOvershoot) {
    cam->lookAheadMax = 0;
    cam->addTarget(*car);
    engine.frame();
    car->setPosition({10, -4});  // a respawn far away
    float lastX = camX(), lastY = camObject->position().y;
    for (int i = 0; i < 240; ++i) {
        engine.frame();
        const Vec2 p = camObject->position();
        EXPECT_GE(p.x, lastX - 1e-5f);
        EXPECT_LE(p.x, 10 + 1e-4f);
        EXPECT_LE(p.y, lastY + 1e-5f);
        EXPECT_GE(p.y, -4 - 1e-4f);
        lastX = p.x, lastY = p.y;
    }
    EXPECT_NEAR(lastX, 10, 1e-2f);
    EXPECT_NEAR(lastY, -4, 1e-2f);
}

TEST_F(CameraTest, FrameHeightHoldsTheTargetLowInTheViewAtEveryZoom) {
    cam->lookAheadMax = 0;
    cam->frameHeight = 0.35f;
    cam->setCurrentSize(8);
    cam->addTarget(*car);
    car->setPosition({0, 2});
    engine.frame();
    EXPECT_NEAR(camObject->position().y, 2 + 0.35f * 8, 1e-4f);  // placed at once, not swooping
    cam->setCurrentSize(12);
    car->setPosition({0, -1});
    for (int i = 0; i < 300; ++i) engine.frame();
    EXPECT_NEAR(camObject->position().y, -1 + 0.35f * 12, 1e-2f);
}

TEST_F(CameraTest, ReachHoldsAFastClimbOrDropWithinItsBand) {
    cam->lookAheadMax = 0;
    cam->frameHeight = 0.35f;
    cam->reachAbove = 0.4f;
    cam->reachBelow = 0.8f;
    cam->setCurrentSize(9);
    cam->addTarget(*car);
    engine.frame();
    // Thrown up at 30 units a second, then dropped as fast: the lagging camera would leave the
    // car far off its centre, but the car never stands beyond its reach on either side.
    float highest = -1e9f, lowest = 1e9f;
    for (int i = 0; i < 120; ++i) {
        const float dy = i < 60 ? 0.5f : -0.5f;
        car->setPosition({0, car->position().y + dy});
        engine.frame();
        const float off = car->position().y - camObject->position().y;
        highest = std::max(highest, off), lowest = std::min(lowest, off);
    }
    EXPECT_NEAR(highest, 0.4f * 9, 1e-3f);  // reached, and held
    EXPECT_GE(lowest, -0.8f * 9 - 1e-3f);
    // At rest the car settles back where the frame height puts it.
    for (int i = 0; i < 300; ++i) engine.frame();
    EXPECT_NEAR(camObject->position().y, car->position().y + 0.35f * 9, 1e-2f);
}

TEST_F(CameraTest, TargetsBlendInAndInfluenceEachAxis) {
    cam->lookAheadMax = 0;
    cam->smoothTime = {0.01f, 0.01f};
    cam->addTarget(*car);
    engine.frame();
    Object& dummy = scene().create("_camera");
    dummy.setPosition({20, 8});
    cam->addTarget(dummy, 1, 0, 1.0f);  // pulls on x only, over one second
    engine.frame();
    EXPECT_LT(cam->focus().x, 2);
    for (int i = 0; i < 90; ++i) engine.frame();
    EXPECT_NEAR(cam->focus().x, 10, 1e-3f);  // two equal weights
    EXPECT_NEAR(cam->focus().y, 0, 1e-3f);   // the dummy has no vertical say

    cam->removeTarget(*car);
    EXPECT_FALSE(cam->hasTarget(*car));
    for (int i = 0; i < 30; ++i) engine.frame();
    EXPECT_NEAR(cam->focus().x, 20, 1e-3f);
    cam->removeAllTargets();
    const Vec2 held = camObject->position();
    for (int i = 0; i < 30; ++i) engine.frame();
    EXPECT_EQ(camObject->position(), held);

    // A destroyed target drops out by itself.
    cam->addTarget(*car);
    car->destroy();
    engine.frame();
    engine.frame();
    EXPECT_TRUE(cam->targets.empty());
}

TEST_F(CameraTest, PausedGameFreezesTheCamera) {
    cam->addTarget(*car);
    for (int i = 0; i < 10; ++i) {
        car->setPosition({car->position().x + 0.2f, 0});
        engine.frame();
    }
    engine.time().setTimeScale(0);
    const Vec2 held = camObject->position();
    car->setPosition({car->position().x + 3, 0});
    for (int i = 0; i < 20; ++i) engine.frame();
    EXPECT_EQ(camObject->position(), held);
}

TEST_F(CameraTest, SpeedZoomWidensWithSpeedOnlyWhileOn) {
    cam->size = 6;
    cam->zoomMaxSize = 9;
    cam->addTarget(*car);
    const auto drive = [&](int frames, float perFrame) {
        for (int i = 0; i < frames; ++i) {
            car->setPosition({car->position().x + perFrame, 0});
            engine.frame();
        }
    };
    drive(200, 0.5f);  // 30 units a second
    EXPECT_FLOAT_EQ(cam->currentSize(), 6);
    cam->setSpeedZoom(true);
    drive(400, 0.5f);
    EXPECT_NEAR(cam->currentSize(), 9, 0.05f);
    drive(400, 0);
    EXPECT_NEAR(cam->currentSize(), 6, 0.05f);
}

TEST_F(CameraTest, ZoneZoomsAndRaisesItsCompletionOnceTheSizeIsBack) {
    cam->size = 6;
    Object& zoneObject = scene().create("Zone");
    zoneObject.setPosition({20, 0});
    auto& zone = zoneObject.add<ZoomZone>();
    zone.area = {10, 10};
    zone.targetSize = 10;
    zone.zoomTime = 0.5f;
    zone.restoreTime = 0.5f;
    zone.setCamera(cam);
    int entered = 0, completed = 0;
    float sizeAtCompletion = 0;
    zone.entered.add([&] { ++entered; });
    zone.completed.add([&] {
        ++completed;
        sizeAtCompletion = cam->currentSize();
    });
    cam->addTarget(*car);
    const auto moveTo = [&](float x, int frames) {
        for (int i = 0; i < frames; ++i) {
            car->setPosition({x, 0});
            engine.frame();
        }
    };
    moveTo(0, 10);
    EXPECT_EQ(entered, 0);
    moveTo(20, 60);
    EXPECT_EQ(entered, 1);
    EXPECT_NEAR(cam->currentSize(), 10, 1e-4f);
    moveTo(40, 10);  // left, and coming back
    EXPECT_EQ(completed, 0);
    moveTo(21, 5);  // back in before the size was restored: no completion yet
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(completed, 0);
    moveTo(40, 60);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(sizeAtCompletion, 6);
    moveTo(40, 60);
    EXPECT_EQ(completed, 1);

    // Switched off mid-visit, the zone gives the size back and still completes.
    moveTo(20, 20);
    EXPECT_GT(cam->currentSize(), 6.5f);
    zoneObject.setActive(false);
    EXPECT_EQ(completed, 2);
    EXPECT_FLOAT_EQ(cam->currentSize(), 6);
    moveTo(20, 20);
    EXPECT_FLOAT_EQ(cam->currentSize(), 6);
}

TEST_F(CameraTest, ZoneHoldsTheSizeAgainstTheSpeedZoom) {
    cam->setSpeedZoom(true);
    Object& zoneObject = scene().create("Zone");
    auto& zone = zoneObject.add<ZoomZone>();
    zone.targetSize = 4;
    zone.setCamera(cam);
    cam->addTarget(*car);
    for (int i = 0; i < 120; ++i) {
        car->setPosition({-4 + 0.05f * float(i % 2), 0});  // jittering fast inside
        engine.frame();
    }
    EXPECT_NEAR(cam->currentSize(), 4, 1e-4f);
}

TEST_F(CameraTest, ZonesAlongALongRoadActWhereverTheTargetIs) {
    cam->size = 6;
    // Zones every 30 units, each with its own size; the camera looks only at those near the car.
    std::vector<ZoomZone*> zones;
    for (int i = 0; i < 200; ++i) {
        Object& o = scene().create("Zone");
        o.setPosition({30.0f * float(i), 0});
        auto& zone = o.add<ZoomZone>();
        zone.area = {10, 10};
        zone.targetSize = 8 + 0.01f * float(i);
        zone.zoomTime = zone.restoreTime = 0.1f;
        zone.setCamera(cam);
        zones.push_back(&zone);
    }
    cam->addTarget(*car);
    const auto stayAt = [&](Vec2 at) {
        for (int i = 0; i < 30; ++i) {
            car->setPosition(at);
            engine.frame();
        }
        return cam->currentSize();
    };
    EXPECT_NEAR(stayAt({30 * 150, 0}), 9.5f, 1e-4f);
    EXPECT_NEAR(stayAt({30 * 150 + 15, 0}), 6, 1e-4f);  // between two zones
    EXPECT_NEAR(stayAt({30 * 3 + 4, 4}), 8.03f, 1e-4f);
    // A zone moved after it was listed is found where it is now, turned as its object is.
    zones[7]->object().setPosition({9000, 0});
    zones[7]->object().setRotation(90);
    zones[7]->area = {2, 20};
    zones[7]->setCamera(nullptr);
    zones[7]->setCamera(cam);
    EXPECT_NEAR(stayAt({30 * 7, 0}), 6, 1e-4f);
    EXPECT_NEAR(stayAt({9008, 0.5f}), 8.07f, 1e-4f);
    zones[7]->object().setPosition({-500, 0});
    EXPECT_NEAR(stayAt({-492, 0.5f}), 8.07f, 1e-4f);
}

TEST_F(CameraTest, ShakeDiesAwayAndRepeatsWithTheSeed) {
    const auto run = [&](uint64_t seed) {
        engine.cosmeticRandom().seed(seed);
        cam->removeAllTargets();
        cam->addTarget(*car);
        cam->snap();
        engine.frame();
        cam->shake(0.5f, 0.5f, 2);
        std::vector<Vec2> offsets;
        for (int i = 0; i < 45; ++i) {
            engine.frame();
            offsets.push_back(camObject->position() - car->position());
        }
        return offsets;
    };
    const auto a = run(7), b = run(7);
    EXPECT_EQ(a, b);
    float early = 0, late = 0;
    for (int i = 0; i < 10; ++i) early = std::max(early, glm::length(a[size_t(i)]));
    for (int i = 20; i < 29; ++i) late = std::max(late, glm::length(a[size_t(i)]));
    EXPECT_GT(early, 0.2f);
    EXPECT_LT(late, early * 0.4f);
    EXPECT_LE(early, 0.5f * std::sqrt(2.0f));
    EXPECT_EQ(a.back(), Vec2(0, 0));  // over after half a second

    // Buttons and clips start the camera's own shake by message.
    EXPECT_TRUE(camObject->sendMessage("Shake"));
    engine.frame();
    EXPECT_GT(glm::length(camObject->position() - car->position()), 0.01f);
}

TEST_F(CameraTest, ParallaxLayersTravelWithTheirShareAndCoverTheView) {
    cam->size = 5;
    cam->lookAheadMax = 0;
    cam->smoothTime = {0.001f, 0.001f};
    Object& bg = scene().create("parallax_1");
    auto& root = bg.add<ParallaxRoot>();
    cam->parallaxRoot = Ref<ParallaxRoot>(root);
    cam->setParallaxRootHeight(2);
    EXPECT_FLOAT_EQ(root.height, 2);
    Object& hillsObject = bg.addChild("Hills");
    hillsObject.setLocalPosition({0, -1});
    auto& hills = hillsObject.add<ParallaxLayer>();
    hills.motion = {0.5f, 0.25f};
    hills.tileSize = {3, 2};
    hills.fade = 0.5f;
    hills.color = Color::rgba(0, 0, 0);
    hills.sprites = {"bg/hills_a", "bg/hills_b"};
    auto& store = engine.system<TextureStore>();
    Texture& page = store.create("bg", 256, 4, std::vector<uint32_t>(1024, 0xffffffffu));
    store.addSprite({.name = "bg/hills_a", .texture = &page, .uvMax = {0.5f, 1}, .size = {2, 4}});
    store.addSprite({.name = "bg/hills_b", .texture = &page, .uvMin = {0.5f, 0}, .size = {2, 4}});

    cam->addTarget(*car);
    car->setPosition({40, 6});
    engine.frame();
    EXPECT_NEAR(hillsObject.position().x, 20, 1e-3f);
    EXPECT_NEAR(hillsObject.position().y, -1 + 0.25f * (6 - 2), 1e-3f);
    const Color t = hills.tint();
    EXPECT_NEAR(t.r, root.skyColor.r * 0.5f, 1e-4f);

    DrawList list;
    hills.draw(list);
    ASSERT_FALSE(list.vertices().empty());
    float minX = 1e9f, maxX = -1e9f;
    for (const Vertex& v : list.vertices())
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    const float halfWidth = 5 * 16.0f / 9;  // the camera draws into 1280 x 720 by default
    EXPECT_LE(minX, 40 - halfWidth);
    EXPECT_GE(maxX, 40 + halfWidth);
    // Tiles alternate their pictures, counted from the layer's own x.
    ASSERT_EQ(list.vertices().size() % 4, 0u);
    for (size_t i = 0; i < list.vertices().size(); i += 4) {
        const Vertex& corner = list.vertices()[i];
        const int k = int(std::lround((corner.position.x - 20) / 3));
        EXPECT_NEAR(corner.position.x, 20 + 3.0f * float(k), 1e-3f);
        EXPECT_NEAR(corner.uv.x, k % 2 == 0 ? 0.0f : 0.5f, 0.01f) << "tile " << k;
    }
}
