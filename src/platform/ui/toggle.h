// On-off switches (music, sound, a tab) and the groups that keep one of them on.
#pragma once

#include "platform/ui/selectable.h"

namespace zx {

class ToggleGroup;

class Toggle : public Selectable {
public:
    /// Shown while the toggle is on (a tick, a lit tab).
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    /// Calls the scene sets; a call without an argument gets the new state.
    std::vector<PersistentCall> onValueChanged;
    /// For code.
    Event<bool> valueChanged;

    void fields(Fields& f) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void onPointerClick(const PointerEvent& e) override;

    bool isOn() const { return on_; }
    /// Changes the state and tells the listeners when it changed.
    void setOn(bool on);
    /// Changes the state silently (a screen restoring what was saved, without side effects).
    void setOnQuietly(bool on);

private:
    void set(bool on, bool notify);
    void showState();
    bool on_ = false;
    friend class ToggleGroup;
};

class ToggleGroup : public Component {
public:
    /// Whether the last toggle that is on may be switched off.
    bool allowSwitchOff = false;

    void fields(Fields& f) override;
    /// Every toggle of the group, on or off.
    std::vector<Toggle*> toggles() const;
    /// The first toggle that is on, or nullptr.
    Toggle* active() const;

private:
    friend class Toggle;
    void turnedOn(Toggle& t);
    bool mayTurnOff(const Toggle& t) const;
    std::vector<Ref<Toggle>> members_;
};

}  // namespace zx
