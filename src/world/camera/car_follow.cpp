/*
 * Moves the main camera after a car by setting its size and its position once per late update.
 * Zoom picks a target size from speed and ground contact and eases towards it; Offset keeps a
 * horizontal lead and a height that are added to or taken from the car's position. Both hold their
 * own references to car and camera, which StartFollow fills in, and neither does anything before
 * that.
 */
#include "world/camera/car_follow.h"

#include "platform/physics/body.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Closes the share dt of the gap: 2 towards 4 with 0.5 gives 3. The clamp keeps a long frame from
// overshooting.
float toward(float a, float b, float dt) {
    return a + (b - a) * std::clamp(dt, 0.0f, 1.0f);
}

/// World point of a screen point given from the bottom left, as the band and the lead are.
zx::Vec2 fromBottomLeft(const zx::Camera& camera, float px, float py, float height) {
    return camera.screenToWorld({px, height - py});
}

}  // namespace

void FollowSystem::Values::fields(zx::Fields& f) {
    f("ActivateSpeed", ActivateSpeed)("JumpHeight", JumpHeight)("targetX", targetX)(
        "player", player)("MainCamera", MainCamera);
}

// Vertical motion counts too, so a car falling straight down at 8 units a second is fast under the
// default threshold of 6.
float FollowSystem::Values::SpeedX() const {
    const zx::Body* body = player ? player->get<zx::Body>() : nullptr;
    return body ? glm::length(body->velocity()) : 0.0f;
}

// The probe runs straight down the world's y axis, however the car is tilted. Without a player the
// answer is false, the same as on the ground.
bool FollowSystem::Values::JumpProcessing() const {
    if (!player) return false;
    auto& world = zx::PhysicsWorld::current();
    const zx::Vec2 from = player->position();
    return !world.linecast(from, from - zx::Vec2{0, JumpHeight}, world.mask({"Ground"}));
}

void FollowSystem::Zoom::fields(zx::Fields& f) {
    Values::fields(f);
    f("CameraMoveSpeedZoom", CameraMoveSpeedZoom)("ZoomOnSpeed", ZoomOnSpeed)("Enabled", Enabled)(
        "currentZoom", currentZoom);
}

void FollowSystem::Zoom::Start(zx::Object& follow, zx::Camera& camera) {
    player = follow;
    MainCamera = camera;
    Enabled = true;
}

void FollowSystem::Zoom::step(float dt) {
    if (!Enabled || !ready()) return;
    const float v = SpeedX();
    const bool inAir = JumpProcessing();
    // The later tests override the earlier ones, so being in the air wins. With the defaults the
    // target is 7 when fast, 4 below 5.7 on the ground and 7.1 in the air; between 5.7 and 6 on
    // the ground it stays as it was, which stops the zoom from flickering around the threshold.
    if (v > ActivateSpeed) currentZoom = ZoomOnSpeed;
    if (v < ActivateSpeed - 0.3f && !inAir) currentZoom = ZoomOnSpeed - 3;
    if (inAir) currentZoom = ZoomOnSpeed + 0.1f;
    float& size = MainCamera->orthographicSize;
    size += (currentZoom - size) * std::clamp(CameraMoveSpeedZoom * dt, 0.0f, 1.0f);
}

void FollowSystem::Offset::fields(zx::Fields& f) {
    Values::fields(f);
    f("xOffsetMax", xOffsetMax)("CameraMoveSpeedOffset", CameraMoveSpeedOffset)(
        "MinYDistance", MinYDistance)("MaxYDistance", MaxYDistance)("Enabled", Enabled)(
        "xOffset", xOffset)("yOffset", yOffset)("pixelWidth", pixelWidth)("pixelHeight",
                                                                          pixelHeight);
}

void FollowSystem::Offset::Start(zx::Object& follow, zx::Camera& camera) {
    player = follow;
    MainCamera = camera;
    Enabled = true;
    // The output size is read only here, so a later change of it is not noticed until the follow
    // is started again.
    const glm::ivec2 pixels = camera.outputSize();
    pixelWidth = float(pixels.x);
    pixelHeight = float(pixels.y);
    yOffset = follow.position().y;
    if (MinYDistance > MaxYDistance) MinYDistance = MaxYDistance = 0.5f;
}

void FollowSystem::Offset::step(float dt) {
    if (!Enabled || !ready()) return;
    const float v = SpeedX();
    zx::Object& cam = MainCamera->object();
    const zx::Vec2 car = player->position();
    // With xOffsetMax 0.7 and a width of 1000, the point is pixel 350, 150 left of the centre. The
    // lead eases to the world length of those 150 pixels, which puts the car left of the centre.
    if (v > ActivateSpeed) {
        const float lead =
            fromBottomLeft(*MainCamera, pixelWidth * 0.5f * xOffsetMax, 0, pixelHeight).x;
        xOffset = toward(xOffset, std::abs(lead - cam.position().x), dt);
        const float top = fromBottomLeft(*MainCamera, 0, pixelHeight * MaxYDistance, pixelHeight).y;
        const float bottom =
            fromBottomLeft(*MainCamera, 0, pixelHeight * MinYDistance, pixelHeight).y;
        // Outside the band the height jumps at once, just enough to put the car on the edge:
        // camera at 10, top at 12 and car at 13 give 11. Inside the band it stays.
        if (car.y > top)
            yOffset = car.y - (top - cam.position().y);
        else if (car.y < bottom)
            yOffset = car.y - (bottom - cam.position().y);
    } else if (v < ActivateSpeed - 3) {
        // Slow cars are centred again. Between the two speeds, 3 and 6 by default, lead and height
        // hold still while x keeps following the car.
        xOffset = toward(xOffset, 0, dt);
        yOffset = toward(yOffset, car.y, dt);
    }
    targetX = car.x + xOffset;
    cam.setPosition({targetX, yOffset});
}

void CarFollow::lateUpdate() {
    // The band correction and the final placement are not scaled by the frame time, so a zero step
    // alone would not keep the camera still while time is stopped.
    if (zx::engine().time().timeScale() == 0) return;
    const float dt = zx::engine().time().deltaTime();
    // Zoom goes first, so the camera size is already updated when Offset converts screen points to
    // world points.
    zoom.step(dt);
    offset.step(dt);
}

void CarFollow::StartFollow(zx::Object& car) {
    zx::Camera* camera = zx::Camera::main();
    if (!camera) return;
    zoom.Start(car, *camera);
    offset.Start(car, *camera);
}

// The references and the camera's last place and size are kept; only the stepping ends.
void CarFollow::Stop() {
    zoom.Enabled = false;
    offset.Enabled = false;
}

ZX_COMPONENT(CarFollow);

}  // namespace game
