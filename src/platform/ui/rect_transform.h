// The rectangle of a UI element: anchors in its parent's rectangle, a pivot, a position and a size,
// all in reference canvas units (1280 x 720 at 16:9, origin bottom left).
#pragma once

#include "platform/render/draw.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace zx {

class Canvas;

class RectTransform : public Component {
public:
    /// Corners of the anchor box in the parent's rectangle, 0..1 from its bottom left.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// The point the element turns and scales about, 0..1 from its own bottom left.
    Vec2 pivot{0.5f};
    /// The pivot's offset from the anchor box's reference point, canvas units.
    Vec2 anchoredPosition{0.0f};
    /// Size beyond the anchor box (the whole size when both anchors meet), canvas units.
    Vec2 sizeDelta{100.0f, 100.0f};

    void fields(Fields& f) override;
    void awake() override;

    /// The rectangle relative to the pivot, in the element's own units.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    /// Sets sizeDelta so that the element has this size with its current anchors.
    void setSize(Vec2 size);
    void setAnchors(Vec2 min, Vec2 max);
    /// Stretches over the whole parent.
    void stretch();

    /// Maps the element's own units to its canvas's units (with the object's rotation and scale).
    Affine toCanvas() const;
    /// Axis-aligned bounds of the rectangle on the canvas.
    Rect canvasRect() const;
    /// The pivot on the canvas; setting it moves the element there.
    Vec2 canvasPosition() const { return toCanvas().t; }
    void setCanvasPosition(Vec2 p);

    /// The root canvas this element draws on, or nullptr.
    Canvas* canvas() const;
    /// The parent's rectangle transform, or nullptr at a canvas root.
    RectTransform* parentRect() const;

    /// Folds a position written straight to the object's transform into anchoredPosition and
    /// writes the laid-out position back (run by the UI system every frame).
    void sync();

private:
    Vec2 anchorReference() const;
    Vec2 localPivot() const;

    /// The object's local position as this component last wrote it; another value means the
    /// transform was moved by other code.
    /// What the tree around it says, kept while the tree keeps its shape: the parent's rectangle,
    /// and the canvas when this is a root canvas's own rectangle.
    struct Place {
        uint64_t version = ~uint64_t(0);
        RectTransform* parent = nullptr;
        const Canvas* rootCanvas = nullptr;
    };
    const Place& place() const;
    mutable Place place_;
    Vec2 lastLocal_{0.0f};
    bool synced_ = false;
};

}  // namespace zx
