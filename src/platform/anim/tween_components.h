// Tweens set up in scenes: a component that eases one property of its object between two values
// when enabled or when told, once, in a loop or to and fro, and says when it has finished.
#pragma once

#include "platform/anim/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <type_traits>

namespace zx {

class PropertyTween : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    float duration = 0.3f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    Style style = Style::Once;
    /// Runs over a paused game.
    bool realTime = false;
    /// Plays forwards each time the object is enabled.
    bool playOnEnable = true;
    /// Raised when a pass that plays once ends.
    Event<> finished;

    void fields(Fields& f) override;
    void onEnable() override;

    /// Plays from `from` to `to` (or back when not forwards), from the start.
    void play(bool forwards = true);
    /// Puts the property at its start (or its end) without playing.
    void jump(bool toEnd);
    bool playing() const { return tween_.running(); }
    void stop() { tween_.stop(); }

protected:
    /// Writes the property at a share 0..1 of the way from `from` to `to`.
    virtual void apply(float t) = 0;

private:
    Tween tween_;
};

/// A tween between two values of one type.
template <class V>
class TweenBetween : public PropertyTween {
public:
    V from{}, to{};
    void fields(Fields& f) override {
        PropertyTween::fields(f);
        f("from", from)("to", to);
    }

protected:
    V at(float t) const {
        if constexpr (std::is_same_v<V, Color>)
            return lerp(from, to, t);
        else
            return from + (to - from) * t;
    }
};

/// Alpha of the object's canvas group, or of its graphic when it has no group.
class AlphaTween : public TweenBetween<float> {
public:
    AlphaTween() { to = 1.0f; }

protected:
    void apply(float t) override;
};

class ScaleTween : public TweenBetween<Vec2> {
public:
    ScaleTween() { from = to = Vec2(1.0f); }

protected:
    void apply(float t) override;
};

/// Local position; a UI element's anchored position.
class PositionTween : public TweenBetween<Vec2> {
protected:
    void apply(float t) override;
};

class ColorTween : public TweenBetween<Color> {
protected:
    void apply(float t) override;
};

class RotationTween : public TweenBetween<float> {
protected:
    void apply(float t) override;
};

}  // namespace zx

ZX_ENUM_NAMES(zx::PropertyTween::Style, {"Once", 0}, {"Loop", 1}, {"PingPong", 2});
