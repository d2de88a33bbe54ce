/*
 * Keeps a car's points in a Barrel and sends hits and healing through the virtual ChangeHealth,
 * which the player's class diverts to its boost. Deltas reach the gauge only once the module is
 * both inited and enabled. Each one is clamped, reported to DetailDamage as a percentage, and then
 * passed to OnHealthChange.
 */
#include "car/modules/health_module.h"

#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <algorithm>
#include <any>

ZX_COMPONENT_NAMED(game::Car2DHealthModuleBase, "Car2DHealthModuleBase", Car2DHealthModuleBase);
ZX_COMPONENT_NAMED(game::Car2DHealthModule, "Car2DHealthModule", Car2DHealthModule);

namespace game {

void Car2DHealthModuleBase::handlers(zx::Handlers& h) {
    h("ChangeHealth", zx::Handlers::Fn([this](const std::any& arg) {
          // any_cast matches the exact type only, so each number type needs its own test; any
          // other argument is ignored.
          if (const float* delta = std::any_cast<float>(&arg)) ChangeHealth(*delta);
          if (const double* delta = std::any_cast<double>(&arg)) ChangeHealth(float(*delta));
          if (const int* delta = std::any_cast<int>(&arg)) ChangeHealth(float(*delta));
      }));
}

void Car2DHealthModuleBase::Init(std::function<void(float)> detailDamage,
                                 std::function<void()> callback) {
    DetailDamage = std::move(detailDamage);
    Barrel& g = gauge();
    // Set before the value, so the owner's callback already runs during Init, while moduleInited
    // may still be false.
    g.callback = std::move(callback);
    g.MaxValue = BaseValue;
    g.setValue(BaseValue);
    setModuleInited(true);
}

void Car2DHealthModuleBase::UpdateModuleValue(float points) {
    BaseValue = points;
    // The maximum goes first because setValue runs the callback, which could otherwise see the new
    // value against the old maximum.
    gauge().MaxValue = points;
    gauge().setValue(points);
    OnHealthChange();
}

void Car2DHealthModuleBase::OnHealthChange() {
    if (moduleEnabled() && gauge().Value() < 0.05f) gauge().setValue(0.0f);
}

void Car2DHealthModuleBase::IncreaseHealth(float percent) {
    ChangeHealth(gauge().MaxValue / 100.0f * percent);
}

void Car2DHealthModuleBase::ChangeHealth(float delta) {
    changeBaseHealth(delta);
}

void Car2DHealthModuleBase::changeBaseHealth(float delta) {
    if (!moduleInited() || !moduleEnabled()) return;
    Barrel& g = gauge();
    g.setValue(std::clamp(g.Value() + delta, 0.0f, std::max(g.MaxValue, 0.0f)));
    // Runs before OnHealthChange, so a remainder of 0.04 out of 100 is reported as 0.04 and only
    // then becomes 0.
    if (DetailDamage) DetailDamage(g.Value() / g.MaxValue * 100.0f);
    OnHealthChange();
}

void Car2DHealthModuleBase::onModuleEnable() {
    gauge().Enable = true;
    // A zero delta reports the current health at once; while a boost is up, it only runs
    // boosterCallback.
    ChangeHealth(0.0f);
}

void Car2DHealthModule::setHealthBoost(float points) {
    boost_ = points;
    if (boosterCallback) boosterCallback();
}

void Car2DHealthModule::IncreaseHealth(float percent) {
    // Without this return the base version would call the overridden ChangeHealth and add the
    // healing to the boost.
    if (boost_ > 0) return;
    Car2DHealthModuleBase::IncreaseHealth(percent);
}

void Car2DHealthModule::ChangeHealth(float delta) {
    if (boost_ > 0) {
        // A boost of 10 hit by -25 becomes -15 and the gauge loses nothing; the next hit goes to
        // the gauge.
        setHealthBoost(boost_ + delta);
        return;
    }
    changeBaseHealth(delta);
}

void Car2DHealthModule::startBoostRamp(float target) {
    Car2DModuleBase::startBoostRamp(target, [this](float v) { setHealthBoost(v); });
}

}  // namespace game
