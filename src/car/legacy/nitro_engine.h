// An engine with a nitro gauge: it spins the wheels with torque toward a top speed, and while the
// nitro burns it pushes every body of the car and raises that top speed.
#pragma once

#include "car/modules/car2d_module_base.h"
#include "platform/physics/body.h"
#include "platform/scene/event.h"

#include <functional>
#include <vector>

namespace game::Modules {

class Engine : public Car2DModuleBase {
public:
    float Speed = 0;     ///< Spin of the first wheel at the last Move, degrees per second.
    float MaxSpeed = 0;  ///< Wheel spin limit, degrees per second.
    float Torque = 0;
    float LocalDirection = 1;  ///< +1 or -1: which way the car faces.
    std::vector<zx::Ref<zx::Body>> Wheels;
    std::vector<zx::Ref<zx::Body>> Bodies;  ///< Pushed by the nitro; the module's own body if none.
    float NOSPower = 0;
    float NOSAngle = 0;  ///< Push direction in steps of 30 degrees from the car's up axis.
    float NOSMaxValue = 0;
    float NOSUsageValue = 0;  ///< Burnt per second.
    bool NOSIsRestore = false;
    float NOSRestoreTime = 0;
    float nosspeedpercent = 50;  ///< Percent the top speed rises while the nitro burns.
    bool isTurbo = false;
    std::function<void(float)> OnNOSUsingCallback;
    std::function<void()> OnNOSChangeCallback;
    zx::Event<bool> OnNOSUsingEvent;  ///< true as the nitro starts burning, false as it stops.

    void fields(zx::Fields& f) override;

    Barrel& gauge() { return gaugeOf(gauge_, "Engine"); }

    void Init(std::vector<zx::Ref<zx::Body>> wheels);
    void Init(std::vector<zx::Ref<zx::Body>> wheels, std::vector<zx::Ref<zx::Body>> bodies);
    void UpdateModuleValue(float maxSpeed);
    void Break(bool on);
    void Move(float direction);
    void NOS(float direction);
    float Radian() const { return NOSAngle * 30.0f; }
    void IncreaseNOS(float percent) { gauge().Increase(percent); }
    void IncreaseNOS(int count) { gauge().Increase(count); }

    void onModuleInited() override {}

private:
    zx::Ref<Barrel> gauge_;
};

}  // namespace game::Modules
