// The turret gun on the player's car: it takes the nearest enemy from a weapon module of its own,
// turns its barrel toward it within its allowed angles and fires at it.
#pragma once

#include "enemies/turrets/turel_shooter.h"

namespace game {

class Car2DWeaponModuleBase;

class TurelScript : public TurelShooter {
public:
    static constexpr float kRange = 25;  ///< Units.
    static constexpr int kAmmo = 15;

    bool FixAngleByBody = false;  ///< The barrel keeps its template rotation and scale.
    float ForvardAngle = 180;     ///< Degrees of the forward arc.
    float BackAngle = 180;        ///< Degrees of the backward arc.
    float AngularSpeed = 5;
    zx::Vec2 dir{1.0f, 0.0f};  ///< Last aim, pivot to target.
    float angle = 0;           ///< Last raw aiming angle, degrees.

    TurelScript() {
        Damage = 150;
        Force = 45;
    }

    void fields(zx::Fields& f) override;
    void onEnable() override;

    /// The turret's own weapon module, made on first use.
    Car2DWeaponModuleBase& TurelModule();
    void Aim();
    /// Mirrors the barrel when it points backwards (d < 0).
    void Turn(float d);
    /// The aim for a raw angle, held within the forward and backward arcs; degrees.
    float clampedAim(float raw) const;

protected:
    bool firedByEnemy() const override { return false; }
    bool dropsInactiveShells() const override { return true; }

private:
    zx::Routine CheckTarget();
    zx::Ref<Car2DWeaponModuleBase> module_;
};

}  // namespace game
