/*
 * Converts between world units and output pixels for one camera. The conversions build on each
 * other: outputSize() gives the pixel area, pixelViewport() cuts the camera's part out of it, and
 * aspect(), worldBounds() and worldToPixels() derive from that part and the object's position and
 * rotation. Nothing is cached, so a changed field or a resized window counts from the next call.
 */
#include "platform/render/camera.h"

#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

#include <algorithm>

ZX_ENUM_NAMES(zx::CameraClear, {"Color", 0}, {"Nothing", 1});

namespace zx {

ZX_COMPONENT(Camera);

void Camera::fields(Fields& f) {
    f("orthographicSize", orthographicSize)("background", background)("clear", clear)(
        "cullingMask", cullingMask)("depth", depth)("viewportMin", viewportMin)(
        "viewportMax", viewportMax)("targetTexture", targetTexture)("targetWidth", targetWidth)(
        "targetHeight", targetHeight);
}

void Camera::activeChanged(bool active) {
    auto& system = engine().system<RenderSystem>();
    if (active)
        system.add(*this);
    else
        system.remove(*this);
}

Camera* Camera::main() {
    if (!Engine::exists()) return nullptr;
    return zx::engine().system<RenderSystem>().mainCamera();
}

// A target texture wins over the display. Without either, the default window size of
// DisplayOptions stands in, so the conversions still have an area to work with.
glm::ivec2 Camera::outputSize() const {
    if (!targetTexture.empty()) return {std::max(1, targetWidth), std::max(1, targetHeight)};
    if (auto* display = engine().findSystem<Display>(); display && display->isOpen())
        return display->pixelSize();
    return {1280, 720};
}

// The viewport counts y upwards and pixels count it downwards, so min and max swap roles: y from
// 0.5 to 1 of a 720 high output becomes rows 0 to 360.
Rect Camera::pixelViewport() const {
    const Vec2 size = Vec2(outputSize());
    return {{viewportMin.x * size.x, (1.0f - viewportMax.y) * size.y},
            {viewportMax.x * size.x, (1.0f - viewportMin.y) * size.y}};
}

float Camera::aspect() const {
    const Vec2 size = pixelViewport().size();
    return size.y > 0 ? size.x / size.y : 1.0f;
}

Rect Camera::worldBounds() const {
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    // The scale is fixed at 1, so scaling the object does not zoom the view.
    const Affine view = Affine::trs(object().position(), object().rotation(), Vec2(1.0f));
    Rect r{view.apply({-halfW, -halfH}), view.apply({-halfW, -halfH})};
    for (Vec2 corner : {Vec2(halfW, -halfH), Vec2(halfW, halfH), Vec2(-halfW, halfH)}) {
        const Vec2 p = view.apply(corner);
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

Affine Camera::worldToPixels() const {
    const Rect vp = pixelViewport();
    // Half height 5 on 720 pixels gives 72 pixels a unit. With a 1280x720 viewport and the camera
    // unrotated at the origin, world (1, 2) lands on pixel (712, 216).
    const float scale = orthographicSize > 0 ? vp.size().y / (2.0f * orthographicSize) : 1.0f;
    const Affine toView =
        Affine::trs(object().position(), object().rotation(), Vec2(1.0f)).inverse();
    Affine toPixels;
    toPixels.m = glm::mat2(scale, 0.0f, 0.0f, -scale);
    toPixels.t = vp.center();
    return toPixels * toView;
}

}  // namespace zx
