// Canvases (the 1280 x 720 reference surface scaled to the screen) and canvas groups.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace zx {

/// A surface of UI elements drawn over the world. The reference size is kept whole on screen: at
/// 16:9 the canvas is 1280 x 720 units; wider screens add width (21:9 gives 1680 x 720), narrower
/// ones add height (4:3 gives 1280 x 960). Anchors place elements along the added room.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1280.0f, 720.0f};

    /// Canvases draw in ascending order; the highest takes taps first.
    int sortOrder = 0;

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    /// True when no canvas stands above this one in the hierarchy.
    bool isRoot() const;
    /// Canvas units on the current screen.
    Vec2 size() const;
    /// Screen pixels per canvas unit.
    float scale() const;

    /// Canvas size and scale for a screen in pixels.
    static Vec2 sizeFor(Vec2 screen);
    static float scaleFor(Vec2 screen);
};

/// Fades a branch of the UI and switches its taps off together.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    /// Elements below take taps (buttons, toggles, sliders).
    bool interactable = true;
    /// Elements below stop pointers at all; false lets taps through to what lies beneath.
    bool blocksRaycasts = true;
    /// A group ignores the groups above it.
    bool ignoreParentGroups = false;

    void fields(Fields& f) override;
};

}  // namespace zx
