// A scroll view: content dragged inside a clipping viewport, gliding on and springing back.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"

namespace zx {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    /// The visible window; this object's rectangle when unset. Give it a RectMask to clip.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    /// Seconds the content takes to spring back inside the viewport.
    float elasticity = 0.1f;
    /// The content glides on after the finger leaves it.
    bool inertia = true;
    /// Share of the speed left after one second of gliding.
    float decelerationRate = 0.135f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    /// The normalised position after every change.
    Event<Vec2> valueChanged;

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;
    void onPointerDown(const PointerEvent& e) override;

    /// Canvas units per second.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }
    /// 0..1 on each axis: (0, 0) shows the content's bottom left, (0, 1) its top left.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float y);
    void setHorizontalNormalizedPosition(float x);

private:
    RectTransform* view() const;
    /// How far the content must move to sit inside the viewport (after `delta`), canvas units.
    Vec2 offset(Vec2 delta) const;
    void moveContent(Vec2 canvasDelta);
    void updateScrollbars();
    void scrollbarMoved(bool verticalBar, float value);

    bool dragging_ = false;
    Vec2 pointerStart_{0.0f};
    Vec2 contentStart_{0.0f};  ///< Content pivot on the canvas when the drag began.
    Vec2 velocity_{0.0f};
    Vec2 lastPosition_{0.0f};
    Vec2 springSpeed_{0.0f};
    bool updatingBars_ = false;
    int horizontalBarListener_ = 0;
    int verticalBarListener_ = 0;
};

}  // namespace zx

ZX_ENUM_NAMES(zx::ScrollRect::Movement, {"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2});
