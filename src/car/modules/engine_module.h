// The engine of a car: spins its wheel bodies with torque every physics step, up to a spin
// limit, and brakes them.
#pragma once

#include "car/modules/car2d_module_base.h"
#include "platform/physics/body.h"

#include <vector>

namespace game {

class Car2DEngineModuleBase : public Car2DModuleBase {
public:
    /// Spin of the first wheel, degrees per second, refreshed while a direction is set.
    float Speed = 0;
    float MaxSpeed = 0;  ///< Wheel spin limit, degrees per second.
    float Torque = 0;    ///< Added to each driven wheel every physics step.
    /// Applied by the enemies to torque and spin limit when the race boss swallows the car.
    float SpeedCarWhenCallOnOmnomnom = 1;
    std::vector<zx::Ref<zx::Body>> Wheels;
    int Difficult = 1;
    bool IsConfigured = false;
    bool isAI = false;
    int Dir = 1;  ///< Direction of Move() without an argument.

    /// At most this many wheels are driven.
    static constexpr size_t kDrivenWheels = 4;
    /// Nose-up tilt, degrees, past which the player's engine eases off while its rear wheel is on
    /// something, and where it gives none.
    static constexpr float kWheelieTilt = 40.0f;
    static constexpr float kWheelieCutOff = 65.0f;

    void fields(zx::Fields& f) override;
    void fixedUpdate() override;

    virtual void Init(std::vector<zx::Ref<zx::Body>> wheels);
    void InitAI(std::vector<zx::Ref<zx::Body>> wheels, int difficulty);
    virtual void UpdateModuleValue(float value) { MaxSpeed = value; }
    /// Level 1 raises spin limit and torque by 10 %, level 2 by 20 %.
    virtual void ChangeDifficult(int level);
    /// Freezes or frees the wheels' rotation.
    virtual void Break(bool on);
    virtual void Move(float direction);
    void Move() { Move(float(Dir)); }
    /// The catch-up burst of the enemy behaviours: up to 30 unlimited torque passes at once.
    void WheelsSpeed(float speed, float direction);

    float direction() const { return direction_; }

    void onModuleEnable() override;
    void onModuleInited() override;

private:
    zx::Routine difficultyStep();
    void refreshSpeed();
    /// The share of its torque the engine gives when driving `direction`: less the further the
    /// player's car stands nose-up past `kWheelieTilt` on its rear wheel.
    float wheelieGrip(float direction) const;
    /// The driven wheel nearest the ground: the one a car standing nose-up rests on.
    const zx::Body* lowestWheel() const;

    float direction_ = 0;
};

}  // namespace game
