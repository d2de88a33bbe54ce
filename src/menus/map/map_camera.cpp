/*
 * Moves the map strip to the active cell, switches the banners at its ends and shifts a background
 * against it. The strip is placed twice: forMap does it on enabling, and PositionReset does it
 * again by another formula after its start-up steps. Both do nothing while the view has no active
 * cell or content. Positions pass through mapX and setMapPosition, which convert between canvas
 * and map units.
 */
#include "menus/map/map_camera.h"

#include "menus/map/cell_container.h"
#include "menus/map/map_view.h"
#include "platform/anim/animation.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace game {

namespace {

constexpr int kFixSteps = 30;
constexpr int kCameraBlinkStep = 15;
constexpr int kBannerCheckFrames = 15;
constexpr int kParallaxIdleFrames = 3;
constexpr double kBannerHideSeconds = 0.5;
constexpr const char* kBannerHideClip = "promo_ZBX1_hide";

zx::Vec2 canvasMiddle(const zx::RectTransform& rt) {
    const zx::Canvas* canvas = rt.canvas();
    return canvas ? canvas->size() * 0.5f : zx::Vec2(0.0f);
}

// The active cell of the map, or null when the map has none yet.
zx::Object* activeCellObject(const zx::Ref<MapView>& view) {
    if (!view || !view->activeCell) return nullptr;
    return &view->activeCell->object();
}

zx::Object* content(const zx::Ref<MapView>& view) {
    return view ? view->CameraPos.get() : nullptr;
}

}  // namespace

// A cell at 700 moves the strip to -250; cells left of 500 leave it at 0.
zx::Vec2 forMapPlacement(float x) {
    return x < 500 ? zx::Vec2(0, 0) : zx::Vec2(450 - x, 0);
}

// A cell at 1000 gives -1400. Cells beyond either limit get a fixed position instead of the
// formula.
zx::Vec2 positionResetPlacement(float x) {
    if (x > 2350) return {-2805, -220};
    if (x < 0) return {-470, -220};
    return {-400 - x, -220};
}

// On a canvas 2000 wide, an element at canvas x 1200 has map x 200. An object without a
// RectTransform gives its plain position.
float mapX(const zx::Object& o) {
    const auto* rt = o.get<zx::RectTransform>();
    if (!rt) return o.position().x;
    return rt->canvasPosition().x - canvasMiddle(*rt).x;
}

void setMapPosition(zx::Object& o, zx::Vec2 p) {
    auto* rt = o.get<zx::RectTransform>();
    if (!rt) {
        o.setPosition(p);
        return;
    }
    // The reverse of mapX: the half canvas size subtracted there is added back here.
    rt->setCanvasPosition(p + canvasMiddle(*rt));
}

void forMap::onEnable() {
    zx::Object* cell = activeCellObject(view);
    zx::Object* strip = content(view);
    if (!cell || !strip) return;
    setMapPosition(*strip, forMapPlacement(mapX(*cell)));
}

void PositionReset::fields(zx::Fields& f) {
    f("view", view)("rect", rect)("camera", camera)("cros", cros)("crosZBX3", crosZBX3)(
        "Zbx1Anim", Zbx1Anim)("Zbx3Anim", Zbx3Anim)("i", i)("flagCorutOn", flagCorutOn);
}

void PositionReset::onEnable() {
    start(startupFix());
}

void PositionReset::resetAnchor() {
    if (auto* own = object().get<zx::RectTransform>()) own->anchoredPosition = zx::Vec2(0.0f);
}

// Holds the component's own anchor at zero on each step before the 30th, then places the strip
// through On. At step 15 the camera is off for one frame, which adds a frame to the total.
zx::Routine PositionReset::startupFix() {
    resetAnchor();
    co_await zx::nextFrame();
    for (int s = 1;; ++s) {
        if (s >= kFixSteps) {
            On();
            co_return;
        }
        if (s == kCameraBlinkStep && camera) {
            camera->setActive(false);
            co_await zx::nextFrame();
            camera->setActive(true);
        }
        resetAnchor();
        co_await zx::nextFrame();
    }
}

void PositionReset::On() {
    zx::Object* cell = activeCellObject(view);
    zx::Object* strip = content(view);
    if (!cell || !strip) return;
    setMapPosition(*strip, positionResetPlacement(mapX(*cell)));
}

// Fifteen calls only count, and the next one tests the strip, so the banners are checked on one
// frame in 16.
void PositionReset::update() {
    if (i < kBannerCheckFrames) {
        ++i;
        return;
    }
    i = 0;
    if (!rect) return;
    if (rect->anchoredPosition.x >= kLeftEnd) {
        if (cros && !cros->activeSelf()) cros->setActive(true);
    } else if (cros && cros->activeSelf() && !flagCorutOn) {
        start(DelayToOff(true));
    }
    if (rect->anchoredPosition.x <= kRightEnd) {
        if (crosZBX3 && !crosZBX3->activeSelf()) crosZBX3->setActive(true);
    } else if (crosZBX3 && crosZBX3->activeSelf() && !flagCorutOn) {
        start(DelayToOff(false));
    }
}

// The clip gets half a second before the banner is switched off. If the strip comes back to that
// end meanwhile, the banner still goes off and a later check shows it again.
zx::Routine PositionReset::DelayToOff(bool zbx1) {
    flagCorutOn = true;
    const zx::Ref<zx::Animation>& anim = zbx1 ? Zbx1Anim : Zbx3Anim;
    if (anim) anim->play(kBannerHideClip);
    co_await zx::seconds(kBannerHideSeconds);
    const zx::Ref<zx::Object>& banner = zbx1 ? cros : crosZBX3;
    if (banner) banner->setActive(false);
    flagCorutOn = false;
}

// The counter is never reset here, so after three idle frames the image follows on every frame.
// With the strip at -1000 and count 0.3, its x is -150 + 300 = 150; y is kept.
void MapParallax::update() {
    if (i < kParallaxIdleFrames) {
        ++i;
        return;
    }
    if (!image || !scrollRect) return;
    const zx::Vec2 own = image->localPosition();
    image->setLocalPosition({-150 - scrollRect->localPosition().x * count, own.y});
}

ZX_COMPONENT(forMap);
ZX_COMPONENT(PositionReset);
ZX_COMPONENT(MapParallax);

}  // namespace game
