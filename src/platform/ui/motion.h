// The kit's small motions: windows that slide in when they open, and counters that count up to
// their number.
#pragma once

#include "platform/anim/tween.h"
#include "platform/scene/component.h"

namespace zx {

class Text;

/// Slides its element in from below (or any side) and fades it in each time it is shown.
class SlideIn : public Component {
public:
    /// Where the element starts, in canvas units from its resting place.
    Vec2 from{0.0f, -160.0f};
    float duration = 0.35f;
    float delay = 0.0f;

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

private:
    Vec2 rest_{0.0f};
    bool resting_ = false;
    Tween move_, fade_;
};

/// Shows a whole number on the label of its object, counting up (or down) to each new value.
class CountUp : public Component {
public:
    /// Seconds a count takes, however far it goes.
    float duration = 0.6f;
    /// Put before the number ("x", "+").
    std::string prefix;

    void fields(Fields& f) override;
    /// Starts from the number the label shows.
    void onStart() override;

    /// Counts from the number shown to `value`.
    void setValue(long long value);
    long long value() const { return target_; }
    long long shown() const { return shown_; }

private:
    void show(long long v);
    long long target_ = 0;
    long long shown_ = 0;
    Tween count_;
};

}  // namespace zx
