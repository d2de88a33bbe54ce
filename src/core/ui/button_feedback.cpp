/*
 * Implements the press and click feedback of both UI kits as one template, which each kit's
 * component feeds from its own events. The static current marks a running handler, so a call that
 * leads back into the same class is dropped.
 */
#include "core/ui/button_feedback.h"

#include "core/audio/audio.h"
#include "platform/scene/registry.h"

#include <any>

namespace game {
namespace {

constexpr const char* kButtonSound = "gui_button_02_sn";

}  // namespace

template <class Self, class Target>
void ButtonFeedback<Self, Target>::press(bool pressed) {
    if (current || !isActiveAndEnabled()) return;
    current = static_cast<Self*>(this);
    // A press may come before onStart, and the rest scale has to be read before the first tween
    // changes it.
    begin();
    const zx::Vec2 to = pressed ? mScale * pressedScale : mScale;
    tween_.stop();
    tween_ =
        zx::tween::scaleTo(target(), to, {.duration = scaleDuration, .ease = zx::Ease::InOutQuad});
    current = nullptr;
}

template <class Self, class Target>
void ButtonFeedback<Self, Target>::click() {
    if (current) return;
    current = static_cast<Self*>(this);
    zx::invokeAll(onClick);
    if (sound) Audio::PlayAsync(kButtonSound);
    current = nullptr;
}

// The template's bodies are in this source, so both pairs are instantiated here for other sources
// to link against.
template class ButtonFeedback<ButtonClickEvent, zx::Object>;
template class ButtonFeedback<ButtonPressTween, zx::RectTransform>;

void ButtonClickEvent::handlers(zx::Handlers& h) {
    h("OnPress", [this](const std::any& a) {
        // Another type, or no value, gives a null pointer and counts as a release.
        const bool* pressed = std::any_cast<bool>(&a);
        press(pressed && *pressed);
    });
    h("OnClick", [this] { click(); });
}

void ButtonPressTween::onPointerDown(const zx::PointerEvent&) {
    press(true);
}

void ButtonPressTween::onPointerUp(const zx::PointerEvent&) {
    press(false);
}

void ButtonPressTween::onPointerClick(const zx::PointerEvent&) {
    click();
}

void ButtonPush::handlers(zx::Handlers& h) {
    h("OnClick", [this] { OnClick(); });
}

void ButtonPush::OnClick() {
    Audio::PlayAsync(kButtonSound);
}

ZX_COMPONENT(ButtonClickEvent);
ZX_COMPONENT(ButtonPressTween);
ZX_COMPONENT(ButtonPush);

}  // namespace game
