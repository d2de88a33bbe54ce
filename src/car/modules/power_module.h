// The turbo of a car: while on it pushes every body of the car along a direction fixed to the
// car body and drains its gauge; the player's turbo adds a boost pool that is spent first.
#pragma once

#include "car/modules/car2d_module_base.h"
#include "platform/physics/body.h"

#include <functional>
#include <vector>

namespace game {

class Car2DPowerModuleBase : public Car2DModuleBase {
public:
    zx::ForceMode forceMode = zx::ForceMode::Force;
    float Power = 0;  ///< Each push is Power x body mass x frame time.
    /// Push direction in steps of 30 degrees from the car's up axis toward its front (3 = ahead).
    float Angle = 0;
    int Dir = 1;  ///< +1 or -1: the sign of the push, from the driving direction.
    bool isUsed = false;
    std::vector<zx::Ref<zx::Body>> Body;
    int Difficult = 1;
    bool IsConfigured = false;
    bool isAI = false;

    Barrel& gauge() { return gaugeOf(gauge_, "Turbo"); }

    void fields(zx::Fields& f) override;
    void update() override { frameStep(); }

    virtual void Init(std::vector<zx::Ref<zx::Body>> bodies, std::function<void()> callback);
    void InitAI(std::vector<zx::Ref<zx::Body>> bodies, std::function<void()> callback,
                int difficulty);
    /// Gauge maximum and value become 100 times x.
    void UpdateModuleValue(float x);
    virtual void UsePower(bool on);
    /// One push of every body.
    virtual void UsePowerImmediately();
    virtual void Increase(float percent);
    void ChangeDifficult(int level);

    zx::Vec2 PowerDirection() const;
    float _angle() const { return Angle * 30.0f; }

    void onModuleEnable() override;
    void onModuleDisable() override { gauge().Enable = false; }
    void onModuleInited() override {}

protected:
    virtual void frameStep();
    void baseFrameStep();
    void baseUsePower(bool on);

private:
    zx::Routine enemyTurboRule();

    zx::Ref<Barrel> gauge_;
};

/// The player's turbo, with the boost.
class Car2DTurboModule : public Car2DPowerModuleBase {
public:
    std::function<void()> boosterCallback;
    bool boostUsed = false;

    float TurboBoost() const { return boost_; }
    void setTurboBoost(float amount);

    void UsePower(bool on) override;
    void Increase(float percent) override;
    /// Raises the boost to `target` over a third of a second.
    void startBoostRamp(float target);

protected:
    void frameStep() override;

private:
    float boost_ = 0;
};

}  // namespace game
