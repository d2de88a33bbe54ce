// The gunner among the burrito cars: it holds its place behind the player's car by setting it,
// weaves up and down there, and tilts its gun toward the car.
#pragma once

#include "enemies/behaviours/tailing_logic.h"
#include "platform/physics/physics_layers.h"

#include <vector>

namespace game {

class ShootingAILogic : public TailingLogic {
public:
    zx::LayerMask groundCheckLayerMask = 0;
    float offsetDifference = 0.05f;
    float offsetY = 0;
    float offsetDirection = 1;
    zx::Ref<zx::Object> guns;  ///< The tilted gun.
    float minAngle = -60, maxAngle = 0;
    zx::Ref<zx::Object> tar;
    std::vector<float> wheelRadiuses;
    float t = 0;
    bool et = true;
    float startv = 0;
    bool smooof = true;
    bool spawn = false;
    float w = 5;  ///< Length of the obstacle probes.

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;

    bool CheskObgect() override;
    void StartForvardConfig() override;
    void ShootingUnitLogic();
    void Forward();
    void Follows();
    void StartFollows();
    void Smooth();
    void Rotate();
    void SetWheels();

protected:
    bool& countingArmed() override { return et; }

private:
    zx::Routine findTarget();
    zx::Routine smo();
};

}  // namespace game
