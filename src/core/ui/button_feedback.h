// Press and click feedback for buttons of both UI kits: the button squashes while held and, on a
// click, runs its calls and plays the button sound. ButtonPush only plays the sound.
#pragma once

#include "platform/anim/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

#include <vector>

namespace game {

/// The shared behaviour of ButtonClickEvent and ButtonPressTween; `Target` is what `scaleTarget`
/// names in that kit, `Self` the class whose `current` guards against re-entry.
template <class Self, class Target>
class ButtonFeedback : public zx::Component {
public:
    /// The object to squash; its own object when empty.
    zx::Ref<Target> scaleTarget;
    zx::Vec2 pressedScale{0.95f, 0.95f};
    float scaleDuration = 0.05f;  ///< Seconds.
    bool sound = true;
    std::vector<zx::PersistentCall> onClick;
    zx::Vec2 mScale{1.0f};
    bool mStarted = false;

    /// The component whose handler runs now; while set, every component of the class is deaf.
    static inline Self* current = nullptr;

    void fields(zx::Fields& f) override {
        f("scaleTarget", scaleTarget)("pressedScale", pressedScale)("scaleDuration", scaleDuration)(
            "sound", sound)("onClick", onClick);
    }
    void onStart() override { begin(); }

protected:
    void press(bool pressed);
    void click();

private:
    zx::Object& target() {
        if (!scaleTarget) return object();
        if constexpr (std::is_same_v<Target, zx::Object>)
            return *scaleTarget;
        else
            return scaleTarget->object();
    }
    void begin() {
        if (mStarted) return;
        mStarted = true;
        mScale = target().localScale();
    }
    zx::Tween tween_;
};

/// The older kit's feedback, on the "OnPress" and "OnClick" messages of its widgets.
class ButtonClickEvent : public ButtonFeedback<ButtonClickEvent, zx::Object> {
public:
    void handlers(zx::Handlers& h) override;
};

/// The retained-mode kit's feedback, on pointer down, up and click.
class ButtonPressTween : public ButtonFeedback<ButtonPressTween, zx::RectTransform> {
public:
    void onPointerDown(const zx::PointerEvent& e) override;
    void onPointerUp(const zx::PointerEvent& e) override;
    void onPointerClick(const zx::PointerEvent& e) override;
};

/// Plays the button sound when a button's "OnClick" call reaches it.
class ButtonPush : public zx::Component {
public:
    void handlers(zx::Handlers& h) override;
    void OnClick();
};

}  // namespace game
