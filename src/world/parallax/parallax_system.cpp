/*
 * Keeps decor strips scrolling against the camera. At start the component moves onto the camera
 * and becomes its child, loads the decor set for its location and takes over that set's strips,
 * measuring each one before laying a twin beside it. Late updates then read the camera's motion
 * once, and the horizontal and vertical passes share that reading.
 */
#include "world/parallax/parallax_system.h"

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"

#include <algorithm>
#include <cmath>

namespace game {

void ParallaxSystem::DecorPart::fields(zx::Fields& f) {
    f("Decor", Decor)("DecorSpeed", DecorSpeed)("CameraHeight", CameraHeight)(
        "DecorYOffestMax", DecorYOffestMax)("DecorYOffestMin", DecorYOffestMin)(
        "StartHeight", StartHeight)("distanceLeft", distanceLeft)("distanceRight", distanceRight);
}

void ParallaxSystem::fields(zx::Fields& f) {
    f("LocationComponent", LocationComponent)("mainCamera", mainCamera)("location", location);
}

zx::Object* ParallaxSystem::cameraObject() const {
    if (mainCamera) return &mainCamera->object();
    zx::Camera* main = zx::Camera::main();
    return main ? &main->object() : nullptr;
}

void ParallaxSystem::onStart() {
    if (!mainCamera) mainCamera = zx::Camera::main();
    zx::Object* cam = cameraObject();
    if (!cam) return;
    object().setPosition(cam->position());
    object().setParent(cam, true);
    // Seeds the motion reading; otherwise the first update would take the camera's distance from
    // the origin for one frame's movement.
    lastPosition = cam->position();
    const std::string name = "decors_" + std::to_string(location);
    auto& resources = zx::engine().system<zx::Resources>();
    // A location without a set is no failure: strips already listed in LocationComponent stay as
    // they are and still scroll.
    if (!resources.hasTemplate(name)) return;
    zx::Object* set = resources.instantiate(name, &object());
    if (!set) return;
    set->setName(name);
    set->setLocalPosition({0, 0});
    auto* info = set->get<ParallaxInformation>();
    if (!info) return;
    LocationComponent = info->LocationComponent;
    for (DecorPart& strip : LocationComponent) {
        GetSideDistances(strip);
        AddDecorCopy(strip);
        strip.StartHeight = set->position().y;
    }
}

void ParallaxSystem::GetSideDistances(DecorPart& strip) {
    if (strip.Decor.empty() || !strip.Decor[0]) return;
    zx::Object& piece = *strip.Decor[0];
    const float x = piece.position().x;
    for (auto* r : piece.getAllInChildren<zx::SpriteRenderer>(true)) {
        const float rx = r->object().position().x;
        const float width = r->bounds().size().x;
        // Distance from the piece's x back to the sprite's left edge: a piece at 10 with a sprite
        // 8 wide centred on it gives 4, so distanceLeft drops from 0 to -4. That sign is why later
        // sums take its absolute value.
        const float p = x - (rx - 0.5f * width);
        if (rx <= x && strip.distanceLeft > -p) strip.distanceLeft = -p;
        if (p > strip.distanceRight) strip.distanceRight = p;
    }
}

void ParallaxSystem::AddDecorCopy(DecorPart& strip) {
    if (strip.Decor.empty() || !strip.Decor[0]) return;
    zx::Object& piece = *strip.Decor[0];
    zx::Object& copy = zx::engine().instantiate(piece, piece.parent());
    copy.setName(piece.name());
    copy.setLocalScale(piece.localScale());
    copy.setPosition({piece.position().x + strip.distanceRight + std::abs(strip.distanceLeft),
                      piece.position().y});
    // Grows a one-piece list but never shortens a longer one; whatever sat in slot 1 is replaced.
    if (strip.Decor.size() < 2) strip.Decor.resize(2);
    strip.Decor[1] = copy;
}

void ParallaxSystem::lateUpdate() {
    if (!cameraObject()) return;
    // Must run first and once a frame: it overwrites lastPosition, so a second call would read
    // zero motion.
    UpdateCameInf();
    UpdateHorizontal();
    UpdateVertical();
}

void ParallaxSystem::UpdateCameInf() {
    const zx::Vec2 now = cameraObject()->position();
    speedX = now.x - lastPosition.x;
    speedY = now.y - lastPosition.y;
    lastPosition = now;
}

float ParallaxSystem::leftEdgeX() const {
    if (mainCamera) return mainCamera->worldBounds().min.x;
    zx::Camera* main = zx::Camera::main();
    return main ? main->worldBounds().min.x : 0.0f;
}

void ParallaxSystem::UpdateHorizontal() {
    const float left = leftEdgeX();
    for (DecorPart& strip : LocationComponent) {
        const int n = int(strip.Decor.size());
        for (int j = 0; j < n; ++j) {
            zx::Object* piece = strip.Decor[size_t(j)].get();
            if (!piece) continue;
            zx::Vec2 p = piece->position();
            // The parent camera has already carried the piece along, so this takes back a share:
            // if the camera moves 2 and the share is 0.25, the piece gains 1.5 in the world.
            p.x -= speedX * strip.DecorSpeed.x;
            piece->setPosition(p);
            const float rightPoint = p.x + strip.distanceRight;
            zx::Object* next = strip.Decor[size_t(n - 1 - j)].get();
            // Pieces jump ahead only while the camera moves right.
            if (next && rightPoint < left && speedX >= 0)
                piece->setPosition({next->position().x + std::abs(strip.distanceRight) +
                                        std::abs(strip.distanceLeft) - strip.DecorSpeed.x * speedX,
                                    p.y});
        }
    }
}

void ParallaxSystem::UpdateVertical() {
    const float camY = cameraObject()->position().y;
    for (DecorPart& strip : LocationComponent)
        for (auto& ref : strip.Decor) {
            zx::Object* piece = ref.get();
            if (!piece) continue;
            zx::Vec2 p = piece->position();
            p.y -= strip.DecorSpeed.y * speedY;
            // With the default bounds and the camera at y 5, the piece is held between 5 and 123.
            // std::clamp requires DecorYOffestMin not to exceed DecorYOffestMax plus CameraHeight.
            p.y = std::clamp(p.y, camY + strip.DecorYOffestMin,
                             camY + strip.DecorYOffestMax + strip.CameraHeight);
            piece->setPosition(p);
        }
}

ZX_COMPONENT(ParallaxSystem);
ZX_COMPONENT(ParallaxInformation);

}  // namespace game
