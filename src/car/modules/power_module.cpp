/*
 * Turns a turbo command into pushes on the car's bodies and fuel drawn from a gauge. UsePower only
 * decides whether the turbo is on; the push and the gauge step follow in frameStep, once per
 * update. For enemies a routine started by InitAI or onModuleEnable issues the same command from
 * the gauge level. The turbo subclass puts a boost pool in front: while it holds anything,
 * commands switch the boost and refills are dropped.
 */
#include "car/modules/power_module.h"

#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <algorithm>
#include <cmath>

ZX_COMPONENT_NAMED(game::Car2DPowerModuleBase, "Car2DPowerModuleBase", Car2DPowerModuleBase);
ZX_COMPONENT_NAMED(game::Car2DTurboModule, "Car2DTurboModule", Car2DTurboModule);

namespace game {

void Car2DPowerModuleBase::fields(zx::Fields& f) {
    f("forceMode", forceMode)("Power", Power)("Angle", Angle)("Dir", Dir)("Difficult", Difficult);
}

void Car2DPowerModuleBase::Init(std::vector<zx::Ref<zx::Body>> bodies,
                                std::function<void()> callback) {
    Body = std::move(bodies);
    gauge().callback = std::move(callback);
    setModuleInited(true);
}

void Car2DPowerModuleBase::InitAI(std::vector<zx::Ref<zx::Body>> bodies,
                                  std::function<void()> callback, int difficulty) {
    gauge().callback = std::move(callback);
    isAI = true;
    Body = std::move(bodies);
    // Set before the routine starts, since that first scales Power and the gauge by this level.
    Difficult = difficulty;
    setModuleInited(true);
    if (object().activeInHierarchy()) start(enemyTurboRule());
}

void Car2DPowerModuleBase::UpdateModuleValue(float x) {
    gauge().MaxValue = x * 100.0f;
    gauge().setValue(x * 100.0f);
}

zx::Vec2 Car2DPowerModuleBase::PowerDirection() const {
    if (Body.empty() || !Body[0]) return {0.0f, 0.0f};
    float z = std::fmod(Body[0]->object().rotation(), 360.0f);
    if (z < 0) z += 360.0f;
    // The push angle runs clockwise from up and the body's rotation counter-clockwise, hence the
    // subtraction. With Angle 3 and Dir 1 a level car gives 90 degrees and (1, 0), straight ahead;
    // with its nose up at 90 it gives 0 and (0, 1).
    const float a = (_angle() - z) * 3.14159265f / 180.0f;
    return float(Dir) * zx::Vec2(std::sin(a), std::cos(a));
}

void Car2DPowerModuleBase::UsePowerImmediately() {
    const zx::Vec2 dir = PowerDirection();
    const float dt = zx::engine().time().deltaTime();
    for (auto& b : Body)
        if (b && b->object().activeInHierarchy())
            b->addForce(dir * Power * b->mass() * dt, forceMode);
}

void Car2DPowerModuleBase::UsePower(bool on) {
    baseUsePower(on);
}

void Car2DPowerModuleBase::baseUsePower(bool on) {
    if (!moduleEnabled() || !moduleInited()) return;
    isUsed = false;
    if (!on) return;
    if (Body.empty()) {
        zx::log::warn("{} no rigidBody!", typeName());
        return;
    }
    // A remainder such as 0.03 is emptied to exactly 0, a level at which enemyTurboRule gives no
    // command.
    if (std::abs(gauge().Value()) < 0.05f) {
        gauge().setValue(0.0f);
        return;
    }
    isUsed = true;
}

void Car2DPowerModuleBase::Increase(float percent) {
    gauge().Increase(percent);
}

void Car2DPowerModuleBase::frameStep() {
    baseFrameStep();
}

void Car2DPowerModuleBase::baseFrameStep() {
    if (isUsed) UsePowerImmediately();
    gauge().Use(isUsed);
}

// Repeated calls compound: level 2 takes Power 50 to 60, then to 72. IsConfigured keeps
// enemyTurboRule from applying the raise again each time it restarts.
void Car2DPowerModuleBase::ChangeDifficult(int level) {
    Barrel& g = gauge();
    if (level == 1) {
        Power += Power / 10.0f;
        g.MaxValue += g.MaxValue / 10.0f;
        g.UsageValue = std::min(g.UsageValue, g.MaxValue);
    } else if (level == 2) {
        Power += Power / 5.0f;
        g.MaxValue += g.MaxValue / 5.0f;
    }
    if ((level == 1 || level == 2) && g.Restore) g.RestoreTime -= g.RestoreTime / 100.0f * 20.0f;
    IsConfigured = true;
}

void Car2DPowerModuleBase::onModuleEnable() {
    if (isAI && object().activeInHierarchy()) start(enemyTurboRule());
    gauge().Enable = true;
}

// An enemy fires its turbo only from a full gauge and keeps it on until less than a second of
// fuel is left.
zx::Routine Car2DPowerModuleBase::enemyTurboRule() {
    if (!IsConfigured) ChangeDifficult(Difficult);
    bool firing = false;
    while (moduleEnabled()) {
        const Barrel& g = gauge();
        if (g.Value() != 0) {
            // With MaxValue 100 and UsageValue 20, firing starts at 100, holds while the value is
            // above 20 and stops below it; at exactly 20 nothing changes.
            if (g.Value() >= g.MaxValue && !firing) {
                firing = true;
                UsePower(true);
            } else if (firing && g.Value() > g.UsageValue) {
                UsePower(true);
            } else if (g.Value() < g.UsageValue) {
                UsePower(false);
                firing = false;
            }
        }
        co_await zx::nextPhysicsStep();
    }
}

void Car2DTurboModule::setTurboBoost(float amount) {
    boost_ = amount;
    if (boosterCallback) boosterCallback();
}

void Car2DTurboModule::UsePower(bool on) {
    if (!moduleEnabled()) return;
    if (boost_ > 0) {
        boostUsed = on;
        return;
    }
    boostUsed = false;
    baseUsePower(on);
}

void Car2DTurboModule::Increase(float percent) {
    if (boost_ > 0) return;
    Car2DPowerModuleBase::Increase(percent);
}

void Car2DTurboModule::frameStep() {
    if (!boostUsed) {
        baseFrameStep();
        return;
    }
    UsePowerImmediately();
    // Boost drains at UsageValue per second, so 20 takes 0.4 in a frame of 0.02 s, while the gauge
    // stays untouched. The setter also runs boosterCallback on each such frame.
    setTurboBoost(boost_ - gauge().UsageValue * zx::engine().time().deltaTime());
}

void Car2DTurboModule::startBoostRamp(float target) {
    Car2DModuleBase::startBoostRamp(target, [this](float v) { setTurboBoost(v); });
}

}  // namespace game
