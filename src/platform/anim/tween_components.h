// Tweens set up in scenes: a component that eases one property of its object between two values
// when enabled or when told, once, in a loop or to and fro, and says when it has finished.
#pragma once

#include "platform/anim/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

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

/// Alpha of the object's canvas group, or of its graphic when it has no group.
class AlphaTween : public PropertyTween {
public:
    float from = 0.0f, to = 1.0f;
    void fields(Fields& f) override;

protected:
    void apply(float t) override;
};

class ScaleTween : public PropertyTween {
public:
    Vec2 from{1.0f}, to{1.0f};
    void fields(Fields& f) override;

protected:
    void apply(float t) override;
};

/// Local position; a UI element's anchored position.
class PositionTween : public PropertyTween {
public:
    Vec2 from{0.0f}, to{0.0f};
    void fields(Fields& f) override;

protected:
    void apply(float t) override;
};

class ColorTween : public PropertyTween {
public:
    Color from, to;
    void fields(Fields& f) override;

protected:
    void apply(float t) override;
};

class RotationTween : public PropertyTween {
public:
    float from = 0.0f, to = 0.0f;
    void fields(Fields& f) override;

protected:
    void apply(float t) override;
};

}  // namespace zx

ZX_ENUM_NAMES(zx::PropertyTween::Style, {"Once", 0}, {"Loop", 1}, {"PingPong", 2});
