/*
 * Moves an amount up and down and reports it to the owner. Changes made by the methods pass
 * through set, which stores first, so the callback reads the new value.
 */
#include "car/modules/barrel.h"

#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <algorithm>

ZX_COMPONENT_NAMED(game::Barrel, "Barrel", Barrel);

namespace game {

void Barrel::fields(zx::Fields& f) {
    f("Type", Type)("Enable", Enable)("MaxValue", MaxValue)("Value", value_)(
        "UsageValue", UsageValue)("Restore", Restore)("RestoreTime", RestoreTime);
}

// Does not compare with the old value: a full gauge that restores still runs the callback every
// frame.
void Barrel::set(float value) {
    value_ = value;
    if (callback) callback();
}

void Barrel::setValue(float value) {
    set(value);
}

void Barrel::Use(float amount) {
    set(std::clamp(value_ - amount, 0.0f, std::max(MaxValue, 0.0f)));
}

void Barrel::Use() {
    Use(UsageValue * zx::engine().time().deltaTime());
}

void Barrel::Increase(float percent) {
    set(std::min(MaxValue, value_ + MaxValue / 100.0f * percent));
}

// The argument type picks the overload: with MaxValue 200, Increase(10) adds 10, while
// Increase(10.0f) adds 20.
void Barrel::Increase(int count) {
    if (!Enable) return;
    set(std::clamp(value_ + float(count), 0.0f, std::max(MaxValue, 0.0f)));
}

void Barrel::update() {
    if (!Enable) return;
    if (inUse_) {
        Use();
        return;
    }
    // With MaxValue 100 and RestoreTime 4, a frame of 0.02 s adds 0.5.
    if (!Restore) return;
    // A gauge with no refill time refills at once rather than dividing by zero.
    const float rate =
        RestoreTime > 0 ? MaxValue / RestoreTime * zx::engine().time().deltaTime() : MaxValue;
    set(std::clamp(value_ + rate, 0.0f, std::max(MaxValue, 0.0f)));
}

}  // namespace game
