// The gauge of a car module, an enemy, a turret or a gadget: an amount that drains while in use,
// refills over time, and tells its owner of every change.
#pragma once

#include "platform/scene/component.h"

#include <functional>
#include <string>

namespace game {

class Barrel : public zx::Component {
public:
    std::string Type;  ///< "Health", "Turbo", "Weapon" or "Engine", set by the owning module.
    /// The per-frame drain and refill, and Increase(count), act only while set.
    bool Enable = false;
    float MaxValue = 0;
    float UsageValue = 1;   ///< Drained per second of game time while in use.
    bool Restore = false;   ///< Refills while not in use.
    float RestoreTime = 0;  ///< Seconds from empty to full.
    /// Runs after every change of the value made by the gauge or through setValue.
    std::function<void()> callback;

    float Value() const { return value_; }
    /// Stores the amount as it is, unclamped, and runs the callback.
    void setValue(float value);

    void Use(bool inUse) { inUse_ = inUse; }
    bool inUse() const { return inUse_; }
    /// Takes an amount off, clamped to 0..MaxValue.
    void Use(float amount);
    /// Takes one frame of UsageValue off.
    void Use();
    /// Adds a percent of MaxValue, capped at MaxValue but not clamped below.
    void Increase(float percent);
    /// Adds a count, clamped to 0..MaxValue; nothing while the gauge is not enabled.
    void Increase(int count);

    void fields(zx::Fields& f) override;
    void update() override;

private:
    void set(float value);

    float value_ = 0;
    bool inUse_ = false;
};

}  // namespace game
