// The enemy turret of the levels: a fixed barrel that fires at the player's car whenever the car
// is within range, except while the boss mini game runs.
#pragma once

#include "enemies/turrets/turel_shooter.h"

namespace game {

class TurelAIScript : public TurelShooter {
public:
    float MaxDistance = 15;  ///< Firing range, units.

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    /// The player's car, looked up until it exists and then kept.
    zx::Object* TargetCar();
    void Shoot();

protected:
    bool firedByEnemy() const override { return true; }

private:
    zx::Routine CheckTarget();
    zx::Ref<zx::Object> targetCar_;
};

/// Turrets stay inert in the level map, which shows cars for choosing.
bool turretsStayInert();

}  // namespace game
