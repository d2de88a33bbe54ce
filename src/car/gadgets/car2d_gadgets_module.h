// The older gadget switcher of the player's car: makes the shield, ram, turbo regeneration and
// magnet objects from their templates, fits them on the car, and keeps the bought ones active.
// The race fits gadgets through the car's visual assembly instead.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <array>
#include <string_view>

namespace game {

class Car2DGadgetsModule : public zx::Component {
public:
    enum class Gadgets { shield = 0, ram = 1, turboregen = 2, magnet = 3, bombregen = 4 };

    /// In the order magnet, ram, turbo regeneration, shield, bomb regeneration.
    static constexpr std::array<Gadgets, 5> kBoughtOrder = {
        Gadgets::magnet, Gadgets::ram, Gadgets::turboregen, Gadgets::shield, Gadgets::bombregen};
    /// Seconds in which the turbo regeneration fills an empty gauge.
    static constexpr float kTurboRestoreTime = 25;

    zx::Ref<zx::Object> Shield, Ram, Turbo, Magnet;
    std::array<bool, 5> BoughtGadgets{};
    bool Inited = false;

    bool Enabled() const { return enabled_; }
    /// True re-activates the bought gadgets once the switcher has been set up.
    void setEnabled(bool on);

    void fields(zx::Fields& f) override;

    void Init(const std::array<bool, 5>& bought);
    void ActivateGadget();
    void ActivateGadget(const std::array<bool, 5>& bought);
    /// Stores one flag (in the bought order) and activates the bought gadgets again; a cleared
    /// flag removes nothing.
    void ActivateGadget(int index, bool on);
    void ActivateGadget(Gadgets kind);
    void DisactivateGadget(int) {}

private:
    /// The gadget object made once from its template, at the car and turned with it.
    zx::Object* made(zx::Ref<zx::Object>& cache, std::string_view templateName);
    /// Fits an object on the car at a local point; true when it was inactive and is shown now.
    bool fit(zx::Object& gadget, zx::Vec2 local);

    bool enabled_ = false;
};

}  // namespace game
