// Placing and dressing the level map's scrolled strip: the strip moves so that the active cell is
// in view when the map opens, the banners at its two ends show only while that end is in view,
// and a background follows the strip at a fraction of its speed.
//
// Positions are in map units: canvas units measured from the middle of the map's canvas.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"

namespace zx {
class Animation;
class Object;
class RectTransform;
}  // namespace zx

namespace game {

class MapView;

/// Where the strip's content goes for an active cell at map x, by the opening placement and by the
/// start-up fix's later one.
zx::Vec2 forMapPlacement(float cellX);
zx::Vec2 positionResetPlacement(float cellX);

/// The map x of an object: its canvas position from the middle of its canvas.
float mapX(const zx::Object& o);
/// Puts an element's pivot at a map position.
void setMapPosition(zx::Object& o, zx::Vec2 p);

class forMap : public zx::Component {
public:
    zx::Ref<MapView> view;

    void fields(zx::Fields& f) override { f("view", view); }
    void onEnable() override;
};

class PositionReset : public zx::Component {
public:
    /// Anchored x at or above which the strip is at its left end.
    static constexpr float kLeftEnd = -1;
    /// Anchored x at or below which the strip is at its right end.
    static constexpr float kRightEnd = -3110;

    zx::Ref<MapView> view;
    zx::Ref<zx::RectTransform> rect;
    zx::Ref<zx::Object> camera;
    zx::Ref<zx::Object> cros, crosZBX3;
    zx::Ref<zx::Animation> Zbx1Anim, Zbx3Anim;
    int i = 0;
    bool flagCorutOn = false;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;

    void On();

private:
    zx::Routine startupFix();
    zx::Routine DelayToOff(bool zbx1);
    void resetAnchor();
};

class MapParallax : public zx::Component {
public:
    zx::Ref<zx::Object> image;
    zx::Ref<zx::Object> scrollRect;
    /// Share of the strip's motion that the image takes back.
    float count = 0.3f;
    int i = 0;

    void fields(zx::Fields& f) override {
        f("image", image)("scrollRect", scrollRect)("count", count)("i", i);
    }
    void update() override;
};

}  // namespace game
