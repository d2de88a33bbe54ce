/*
 * Turns pointer events into the look of a pressable element and runs a button's handlers. The
 * events only set flags; applyTint compares the resulting state with what is shown and changes
 * tint and scale on a difference. Clicks go through click, which runs the scene's calls by name
 * and then the code listeners.
 */
#include "platform/ui/selectable.h"

#include "platform/device/log.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

#include <charconv>

namespace zx {

ZX_COMPONENT(Button);

void Selectable::fields(Fields& f) {
    f("interactable", interactable)("targetGraphic", targetGraphic)("pressedTint", pressedTint)(
        "disabledTint", disabledTint)("pressedScale", pressedScale);
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return object().get<Graphic>();
}

bool Selectable::isInteractable() const {
    if (!interactable) return false;
    // Walks from this object up to the root. Disabled groups are skipped, and a group with
    // ignoreParentGroups still has its own say before the walk ends.
    for (const Object* o = &object(); o; o = o->parent())
        if (const CanvasGroup* g = o->get<CanvasGroup>(); g && g->isActiveAndEnabled()) {
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
    return true;
}

void Selectable::onEnable() {
    restScale_ = object().localScale();
    applyTint();
}

void Selectable::onDisable() {
    // A button hidden while held comes back unpressed and at its own size.
    squashTween_.stop();
    // The tween is stopped first so that it cannot write over the restored scale.
    if (shownPressed_) object().setLocalScale(restScale_);
    pressed_ = inside_ = shownPressed_ = false;
    if (Graphic* g = graphic()) g->tint = Color{};
    shownDisabled_ = false;
}

void Selectable::lateUpdate() {
    // Checked every frame because interactable, here or on a group above, can change without any
    // event reaching this element.
    applyTint();
}

void Selectable::applyTint() {
    const bool disabled = !isInteractable();
    const bool pressed = isPressed() && !disabled;
    // Must run before shownPressed_ is updated, since the difference is what starts the squash.
    // Disabled wins over pressed, so switching off a held element also releases it.
    if (pressed != shownPressed_) squash(pressed);
    if (pressed == shownPressed_ && disabled == shownDisabled_) return;
    shownPressed_ = pressed;
    shownDisabled_ = disabled;
    if (Graphic* g = graphic()) g->tint = disabled ? disabledTint : pressed ? pressedTint : Color{};
}

void Selectable::squash(bool down) {
    if (pressedScale == 1.0f) return;
    // A running tween means the scale is somewhere in between. Saving 0.95 from a release still
    // under way would make the next rest size 0.95, and quick taps would shrink the element.
    if (down && !squashTween_.running()) restScale_ = object().localScale();
    squashTween_.stop();
    if (down)
        squashTween_ =
            tween::scaleTo(object(), restScale_ * pressedScale,
                           {.duration = 0.06f, .ease = Ease::OutQuad, .time = TweenTime::Real});
    else
        squashTween_ =
            tween::scaleTo(object(), restScale_,
                           {.duration = 0.18f, .ease = Ease::OutBack, .time = TweenTime::Real});
}

void Selectable::onPointerDown(const PointerEvent&) {
    if (!isInteractable()) return;
    pressed_ = inside_ = true;
    applyTint();
}

void Selectable::onPointerUp(const PointerEvent&) {
    // Sliding off only clears inside_, so a held finger that comes back shows the press again
    // until this.
    pressed_ = false;
    applyTint();
}

void Selectable::onPointerEnter(const PointerEvent&) {
    inside_ = true;
    applyTint();
}

void Selectable::onPointerExit(const PointerEvent&) {
    inside_ = false;
    applyTint();
}

bool PersistentCall::invoke(const std::any& value) const {
    Object* o = target.get();
    if (!o) {
        log::error("click handler \"{}\" has no target", handler);
        return false;
    }
    std::any arg;
    switch (kind) {
        case Kind::None:
            arg = value;
            break;
        case Kind::Bool:
            arg = argument == "true" || argument == "1";
            break;
        case Kind::Int: {
            // Text that does not parse, or a number too large, leaves 0.
            int v = 0;
            std::from_chars(argument.data(), argument.data() + argument.size(), v);
            // std::any keeps the exact type, so a handler reading a float would not find this int.
            arg = v;
            break;
        }
        case Kind::Float: {
            float v = 0;
            std::from_chars(argument.data(), argument.data() + argument.size(), v);
            arg = v;
            break;
        }
        case Kind::String:
            arg = argument;
            break;
    }
    if (o->sendMessage(handler, arg)) return true;
    log::error("{}: no component answers \"{}\"", o->path(), handler);
    return false;
}

void invokeAll(const std::vector<PersistentCall>& calls, const std::any& value) {
    // Copied: a handler may change the list (a window rebinding its buttons).
    const auto copy = calls;
    // Results are ignored: a call that fails does not hold back the rest.
    for (const PersistentCall& c : copy) c.invoke(value);
}

void Button::fields(Fields& f) {
    Selectable::fields(f);
    f("onClick", onClick);
}

void Button::onPointerClick(const PointerEvent&) {
    click();
}

void Button::click() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    // A scene call may destroy this button, so self is tested before the member clicked is
    // touched.
    Ref<Button> self(this);
    invokeAll(onClick);
    if (self) clicked();
}

}  // namespace zx
