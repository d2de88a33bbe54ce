/*
 * Holds an on-off flag, shows or hides a graphic's object to match it, and lets a group keep its
 * members exclusive. Both setters go through set(), which asks the group before switching off and
 * tells it after switching on. Toggles join the group's list when enabled and leave it when
 * disabled, so a disabled one does not count there.
 */
#include "platform/ui/toggle.h"

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/graphic.h"

#include <algorithm>

namespace zx {

ZX_COMPONENT(Toggle);
ZX_COMPONENT(ToggleGroup);

void Toggle::fields(Fields& f) {
    Selectable::fields(f);
    f("isOn", on_)("graphic", graphic)("group", group)("onValueChanged", onValueChanged);
}

void Toggle::awake() {
    showState();
}

void Toggle::onEnable() {
    Selectable::onEnable();
    if (ToggleGroup* g = group.get()) {
        // Removing itself first keeps one entry per toggle; dead references go in the same pass.
        std::erase_if(g->members_, [this](const Ref<Toggle>& t) { return !t || t.get() == this; });
        g->members_.emplace_back(this);
        if (on_) g->turnedOn(*this);
    }
    showState();
}

void Toggle::onDisable() {
    Selectable::onDisable();
    if (ToggleGroup* g = group.get())
        std::erase_if(g->members_, [this](const Ref<Toggle>& t) { return !t || t.get() == this; });
}

void Toggle::lateUpdate() {
    Selectable::lateUpdate();
    // Scenes set the state and the graphic after the toggle woke; keep them agreeing.
    showState();
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    setOn(!on_);
}

void Toggle::setOn(bool on) {
    set(on, true);
}

void Toggle::setOnQuietly(bool on) {
    set(on, false);
}

void Toggle::set(bool on, bool notify) {
    if (on == on_) return;
    ToggleGroup* g = group.get();
    if (!on && g && !g->mayTurnOff(*this)) return;
    // Written before turnedOn(), so that listeners of the toggles it switches off already see this
    // one on.
    on_ = on;
    if (on && g) g->turnedOn(*this);
    showState();
    if (!notify) return;
    // A listener may destroy this toggle, so valueChanged is reached only through a reference that
    // still holds.
    Ref<Toggle> self(this);
    invokeAll(onValueChanged, on);
    if (self) valueChanged(on);
}

void Toggle::showState() {
    if (Graphic* g = graphic.get(); g && g->object().activeSelf() != on_)
        g->object().setActive(on_);
}

void ToggleGroup::fields(Fields& f) {
    f("allowSwitchOff", allowSwitchOff);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& t : members_)
        if (t) out.push_back(t.get());
    return out;
}

Toggle* ToggleGroup::active() const {
    for (auto& t : members_)
        if (t && t->isOn()) return t.get();
    return nullptr;
}

void ToggleGroup::turnedOn(Toggle& on) {
    // toggles() returns a copy, so a listener that enables or disables a member does not disturb
    // this loop.
    for (Toggle* t : toggles())
        if (t != &on && t->isOn()) {
            t->on_ = false;
            t->showState();
            invokeAll(t->onValueChanged, false);
            t->valueChanged(false);
        }
}

bool ToggleGroup::mayTurnOff(const Toggle& t) const {
    if (allowSwitchOff) return true;
    // With two toggles on, either may go off; the one that remains is then refused.
    for (Toggle* other : toggles())
        if (other != &t && other->isOn()) return true;
    return false;
}

}  // namespace zx
