// The suspension of a car: builds a sprung hub for every wheel at run time, applies the masses,
// springs and wheel grip, tilts the body on command and trembles it like a running engine.
#pragma once

#include "car/modules/car2d_module_base.h"
#include "platform/physics/body.h"
#include "platform/physics/joint.h"

#include <string_view>
#include <vector>

namespace game {

class Car2DController;

class Car2DSuspensionModuleBase : public Car2DModuleBase {
public:
    static constexpr std::string_view kWheelMaterial = "InstanceWheelMaterilal";

    float MinShake = 0, MaxShake = 0;  ///< Range of the idle shake's random height.
    float ShakeStep = 0.015f;          ///< Anchor height change per physics step of the shake.
    float HubGravityScale = 0;         ///< Gravity scale of an enemy's hubs.
    float BodyMass = 0;
    float WheelMass = 0;       ///< All wheels together.
    float SpringMass = 0;      ///< All hubs together.
    float SpringDistance = 0;  ///< Rest length of each spring.
    float Distance = 0;        ///< Slider travel below the body.
    float DistanceSecond = 0;
    float Frequency = 0;
    float MaxFriquency = 20;  ///< The spring frequency applied, hertz.
    int Dir = 0;
    float Damping = 0;
    float WheelsFriction = 0.5f;
    float RotationAcceleration = 300;     ///< Tilt rate on the ground, degrees per second.
    float RotationAccelerationAir = 300;  ///< Tilt rate of the player's car in the air.
    float HubLinearDrag = 0, HubAngularDrag = 0;

    std::vector<zx::Ref<zx::SpringJoint>> Springs;
    std::vector<zx::Ref<zx::Object>> Hubs;
    zx::Ref<zx::Body> Body;
    std::vector<zx::Ref<zx::Body>> Wheels;
    zx::Ref<Car2DController> carController;
    float direction = 0;  ///< Tilt command: -1, 0 or +1.
    int Difficult = 1;
    zx::Ref<zx::Body> rearwheel, frontwheel;
    bool IsConfigured = false;
    bool isAI = false;

    void fields(zx::Fields& f) override;
    void fixedUpdate() override;

    virtual void Init(zx::Ref<zx::Body> body, std::vector<zx::Ref<zx::Body>> wheels);
    void InitAI(zx::Ref<zx::Body> body, std::vector<zx::Ref<zx::Body>> wheels, int difficulty);
    virtual void UpdateSettings();
    /// Gives the wheels a fresh material of that friction; the bounciness is always 0.5.
    virtual void SetFrictionCoeficient(float friction, float bounciness);
    virtual void ChangeDifficult(int level);
    virtual void Rotate(float dir) { direction = dir; }

    float RotationSpeed() const;
    void setRotationSpeed(float degreesPerSecond);

    /// Starts the idle shake again (after a revive ended the routines).
    void startShake();
    bool shaking() const { return shaking_; }

    void onModuleEnable() override;
    void onModuleInited() override {}

private:
    void buildHubs();
    zx::Routine springLength();
    zx::Routine idleShake();
    zx::Routine selfRighting();
    float tiltRate() const;

    float shakeHeight_ = 0;
    bool up_ = true;
    bool shaking_ = true;
};

}  // namespace game
