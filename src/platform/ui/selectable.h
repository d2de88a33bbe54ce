// Elements the player presses: the shared press squash and tint, and buttons.
#pragma once

#include "platform/anim/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"

#include <string>
#include <vector>

namespace zx {

class Graphic;

/// Base of buttons, toggles and sliders: interactable switch, tint of a target graphic and the
/// squash of the object while it is held.
class Selectable : public Component {
public:
    bool interactable = true;
    /// Tinted while pressed or disabled; the graphic on the same object when unset.
    Ref<Graphic> targetGraphic;
    Color pressedTint = Color::rgba(0xd8, 0xd0, 0xe0);
    Color disabledTint = Color::rgba(0x9a, 0x92, 0xa6, 0xd0);
    /// Scale while held, as a share of the resting scale; 1 for none.
    float pressedScale = 0.92f;

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerEnter(const PointerEvent& e) override;
    void onPointerExit(const PointerEvent& e) override;

    /// Interactable, and no canvas group above switches taps off.
    bool isInteractable() const;
    bool isPressed() const { return pressed_ && inside_; }

protected:
    Graphic* graphic() const;

private:
    void applyTint();
    void squash(bool down);

    bool pressed_ = false;
    bool inside_ = false;
    bool shownPressed_ = false;
    bool shownDisabled_ = false;
    Vec2 restScale_{1.0f};
    Tween squashTween_;
};

/// A handler called by name on a target object when a button is clicked, as scenes set it.
struct PersistentCall {
    static constexpr std::string_view typeName = "PersistentCall";
    enum class Kind { None, Bool, Int, Float, String };

    Ref<Object> target;
    std::string handler;
    Kind kind = Kind::None;
    std::string argument;

    void fields(Fields& f) {
        f("target", target)("handler", handler)("kind", kind)("argument", argument);
    }
    /// Sends the handler's message to the target; false (and an error logged) when nothing took
    /// it. A call without an argument of its own passes `value` (a toggle's state, a slider's
    /// number).
    bool invoke(const std::any& value = {}) const;
};

/// Runs a list of persistent calls in order.
void invokeAll(const std::vector<PersistentCall>& calls, const std::any& value = {});

class Button : public Selectable {
public:
    /// The calls the scene sets, in order, then `clicked`.
    std::vector<PersistentCall> onClick;
    /// For code: listeners added at run time.
    Event<> clicked;

    void fields(Fields& f) override;
    void onPointerClick(const PointerEvent& e) override;
    /// Clicks as a tap would (keys standing in for on-screen buttons).
    void click();
};

}  // namespace zx

ZX_ENUM_NAMES(zx::PersistentCall::Kind, {"None", 0}, {"Bool", 1}, {"Int", 2}, {"Float", 3},
              {"String", 4});
