// The health of a car: points in a gauge that hits take and pickups restore; the player's car
// adds a boost pool that takes every hit first.
#pragma once

#include "car/modules/car2d_module_base.h"

#include <functional>

namespace game {

class Car2DHealthModuleBase : public Car2DModuleBase {
public:
    /// Told the remaining health in percent after every change made by ChangeHealth.
    std::function<void(float)> DetailDamage;
    float BaseValue = 100;  ///< Becomes the gauge maximum on Init.

    Barrel& gauge() { return gaugeOf(gauge_, "Health"); }

    void fields(zx::Fields& f) override { f("BaseValue", BaseValue); }
    /// Answers the message "ChangeHealth" with a float delta, negative for damage.
    void handlers(zx::Handlers& h) override;

    virtual void Init(std::function<void(float)> detailDamage, std::function<void()> callback);
    /// Base, maximum and value all become `points`.
    void UpdateModuleValue(float points);
    /// A value left below 0.05 becomes 0, so that no car is left alive with a sliver.
    virtual void OnHealthChange();
    virtual void IncreaseHealth(float percent);
    virtual void ChangeHealth(float delta);

    void onModuleEnable() override;
    void onModuleDisable() override { gauge().Enable = false; }
    void onModuleInited() override {}

protected:
    void changeBaseHealth(float delta);

private:
    zx::Ref<Barrel> gauge_;
};

/// The player's health, with the boost.
class Car2DHealthModule : public Car2DHealthModuleBase {
public:
    std::function<void()> boosterCallback;

    float HealthBoost() const { return boost_; }
    void setHealthBoost(float points);

    /// Ignored while the boost lasts.
    void IncreaseHealth(float percent) override;
    /// While the boost is above 0 the whole delta goes to it, even past its end.
    void ChangeHealth(float delta) override;
    /// Raises the boost to `target` points over a third of a second.
    void startBoostRamp(float target);

private:
    float boost_ = 0;
};

}  // namespace game
