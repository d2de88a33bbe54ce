/*
 * Switches a slot's gadget objects by name and plays its slide and clear-button clips. While
 * enabled, the slot listens to its clear button; a click runs the clear routine, which waits for
 * the press clip, hands the gadget's name to the stored callback and then empties the slot.
 */
#include "garage/lab/slot_container.h"

#include "platform/anim/animation.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"

namespace game {

ZX_COMPONENT(SlotContainer);

namespace {

/// Plays a clip from its start and holds it posed at `seconds` (past the end: its last frame).
void pose(const zx::Ref<zx::Animation>& anim, const char* clip, float seconds) {
    if (!anim) return;
    anim->play(clip);
    anim->setTime(clip, seconds);
    anim->sample();
    anim->stop();
}

void play(const zx::Ref<zx::Animation>& anim, const char* clip) {
    if (anim) anim->play(clip);
}

}  // namespace

void SlotContainer::fields(zx::Fields& f) {
    f("buttonClear", buttonClear)("anim", anim)("animClear", animClear)(
        "animButtonPush", animButtonPush)("types", types)("currentItemType", currentItemType)(
        "isBought", isBought)("IsClearActive", IsClearActive)("isWaiting", isWaiting);
}

void SlotContainer::onEnable() {
    if (buttonClear) clearBinding_ = buttonClear->clicked.add([this] { OnClearClick(); }, this);
    pose(animClear, BTN_HIDE, 1.0f);
}

void SlotContainer::onDisable() {
    // Paired with the add in onEnable, so that enabling the slot again does not leave two handlers
    // on the button.
    if (buttonClear) buttonClear->clicked.remove(clearBinding_);
    clearBinding_ = 0;
}

void SlotContainer::SetType(std::string_view type) {
    currentItemType = std::string(type);
    for (ItemType& t : types)
        for (auto& o : t.objects)
            if (o) o->setActive(false);
    // A second pass, after everything is hidden, so that an object listed under two types stays on
    // if either matches. A name that no type has leaves all of them hidden.
    for (ItemType& t : types)
        if (t.name == type)
            for (auto& o : t.objects)
                if (o) o->setActive(true);
}

void SlotContainer::Show() {
    play(anim, SLOT_SHOW);
}

void SlotContainer::HideAnim() {
    play(anim, SLOT_HIDE);
}

void SlotContainer::Init(bool /*isAvailable*/, bool bought) {
    isBought = bought;
    // Starts from the end of the hide clip, so that a later Show slides the slot in.
    pose(anim, SLOT_HIDE, 1.0f);
}

void SlotContainer::ShowClearSlotButton(bool enable,
                                        std::function<void(const std::string&)> onClear) {
    IsClearActive = enable;
    callback = std::move(onClear);
    play(animClear, enable ? BTN_SHOW : BTN_HIDE);
}

void SlotContainer::ClearSlotAnim(bool enable) {
    play(animClear, enable ? BTN_SHOW : BTN_HIDE);
}

void SlotContainer::OnClearClick() {
    start(clear());
}

zx::Routine SlotContainer::clear() {
    if (animButtonPush) {
        animButtonPush->play(BTN_PRESS);
        while (animButtonPush && animButtonPush->isPlaying()) co_await zx::nextFrame();
    }
    // Offered no longer (another click withdrew the buttons meanwhile): nothing to clear.
    if (!callback) co_return;
    // Runs a copy, because the handler may call ShowClearSlotButton and replace the callback while
    // it is running.
    const std::function<void(const std::string&)> run = callback;
    // Must come before Hide, which resets currentItemType.
    run(currentItemType);
    Hide();
    IsClearActive = false;
}

}  // namespace game
