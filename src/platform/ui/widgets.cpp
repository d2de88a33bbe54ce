/*
 * Turns pointer callbacks into named messages, draws a bounded value into an image, gives a screen
 * root its canvas and starts legacy clips with an end callback. WidgetEvents keeps two flags, held
 * and inside, and the drag messages come out of their combination. Every change of a ProgressBar
 * value ends in show(), which is the one place that touches the image.
 */
#include "platform/ui/widgets.h"

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <memory>

namespace zx {

ZX_COMPONENT(WidgetEvents);
ZX_COMPONENT(ProgressBar);
ZX_COMPONENT(WidgetRoot);

void WidgetEvents::onPointerDown(const PointerEvent&) {
    // A press also counts as being inside, so an enter that follows it sends no "OnDragOver" until
    // an exit has come between.
    pressed_ = inside_ = true;
    object().sendMessage("OnPress", true);
}

void WidgetEvents::onPointerUp(const PointerEvent&) {
    // A release with no press before it is dropped, so "OnPress" false only follows a true.
    if (!pressed_) return;
    pressed_ = false;
    object().sendMessage("OnPress", false);
}

void WidgetEvents::onPointerClick(const PointerEvent&) {
    object().sendMessage("OnClick");
}

void WidgetEvents::onPointerEnter(const PointerEvent&) {
    if (pressed_ && !inside_) object().sendMessage("OnDragOver");
    inside_ = true;
}

void WidgetEvents::onPointerExit(const PointerEvent&) {
    if (pressed_ && inside_) object().sendMessage("OnDragOut");
    inside_ = false;
}

void ProgressBar::fields(Fields& f) {
    f("foreground", foreground)("inverted", inverted)("value", value_);
}

void ProgressBar::onEnable() {
    // A value set through fields() bypasses setValue(), so it is drawn here.
    show();
}

void ProgressBar::setValue(float v) {
    value_ = std::clamp(v, 0.0f, 1.0f);
    show();
}

// A filled image takes the value as its fill and keeps its anchors. Otherwise the anchors span the
// value: 0.25 gives x from 0 to 0.25, or from 0.75 to 1 when inverted, with the vertical anchors
// kept.
void ProgressBar::show() {
    Image* fg = foreground.get();
    if (!fg) return;
    if (fg->type == Image::Type::Filled) {
        fg->fillAmount = value_;
        fg->fillOrigin = inverted ? 1 : 0;
        return;
    }
    RectTransform& rt = fg->rectTransform();
    const Vec2 min = rt.anchorMin, max = rt.anchorMax;
    if (inverted)
        rt.setAnchors({1.0f - value_, min.y}, {1.0f, max.y});
    else
        rt.setAnchors({0.0f, min.y}, {value_, max.y});
    // The width must come from the anchors alone, so any size or offset left from the layout is
    // cleared.
    rt.sizeDelta.x = 0.0f;
    rt.anchoredPosition.x = 0.0f;
    rt.sync();
}

void WidgetRoot::fields(Fields& f) {
    f("manualWidth", manualWidth)("manualHeight", manualHeight);
}

void WidgetRoot::awake() {
    object().getOrAdd<Canvas>();
}

bool AnimationDriver::play(Animation& player, std::string_view clip, PlayDirection direction,
                           std::function<void()> onFinished) {
    player.realTime = true;
    // A clip that does not start returns false, and onFinished is then never registered.
    if (!player.play(clip, direction)) return false;
    if (!onFinished) return true;
    // One listener per play, removed when its clip ends (or when another play replaces it).
    auto id = std::make_shared<int>(0);
    // An empty clip name stands for the player's own clip, whose name is what the end event is
    // compared with.
    const std::string name(clip.empty() ? player.clip : std::string(clip));
    Ref<Animation> self(&player);
    *id = player.ended.add(
        [self, id, name, onFinished = std::move(onFinished)](const std::string& ended) {
            if (ended != name) return;
            if (self) self->ended.remove(*id);
            onFinished();
        },
        &player);
    return true;
}

}  // namespace zx
