// A value picked by dragging along a track (volume, a count), and the scroll bar of a scroll view.
#pragma once

#include "platform/ui/selectable.h"

namespace zx {

class RectTransform;

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// What sliders and scroll bars share: a value shown by a handle along the rectangle and moved by
/// a pointer.
class Track : public Selectable {
public:
    /// A track keeps its size under the finger: the value must stay where the finger points.
    Track() { pressedScale = 1.0f; }

    SlideDirection direction = SlideDirection::LeftToRight;
    /// Moves along the track; its parent's rectangle is the travel.
    Ref<RectTransform> handleRect;
    /// Calls the scene sets; a call without an argument gets the new value.
    std::vector<PersistentCall> onValueChanged;
    /// For code.
    Event<float> valueChanged;

    void fields(Fields& f) override;
    void onEnable() override;
    void onPointerDown(const PointerEvent& e) override;
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;

    float value() const { return value_; }
    /// Changes the value and tells the listeners when it changed.
    void setValue(float v);
    /// Changes the value silently (a screen restoring what was saved).
    void setValueQuietly(float v);

protected:
    bool vertical() const;
    bool reversed() const;
    /// Where a pointer stands along the track, 0..1 from the direction's start.
    float along(const PointerEvent& e, const RectTransform& area) const;
    /// Puts a rectangle's anchors over the part 0..1 from `from` to `to` along the track.
    void span(RectTransform& r, float from, float to) const;
    virtual void pointedAt(const PointerEvent& e) = 0;
    /// The nearest value the track can hold.
    virtual float allowed(float v) const = 0;
    virtual void show() = 0;

    float value_ = 0.0f;

private:
    void set(float v, bool notify);
};

class Slider : public Track {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    /// Stretches from the start to the value.
    Ref<RectTransform> fillRect;

    void fields(Fields& f) override;

    /// The value as a share of the range, 0..1.
    float normalizedValue() const;
    void setNormalizedValue(float t);

private:
    void pointedAt(const PointerEvent& e) override;
    float allowed(float v) const override;
    void show() override;
};

class Scrollbar : public Track {
public:
    /// The handle's share of the track, 0..1.
    float size = 0.2f;

    void fields(Fields& f) override;

    // The value runs 0..1 from the direction's start: with BottomToTop, 1 is the top of a list.

private:
    void pointedAt(const PointerEvent& e) override;
    float allowed(float v) const override;
    void show() override;
    float grab_ = 0.0f;  ///< Where along the handle the pointer took it.
};

}  // namespace zx

ZX_ENUM_NAMES(zx::SlideDirection, {"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2},
              {"TopToBottom", 3});
