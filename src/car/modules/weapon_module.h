// A launcher of projectile bodies with its ammunition in a gauge: the player's bomb dropper and
// the turrets on a car; it also finds the nearest of its targets in range.
#pragma once

#include "car/modules/car2d_module_base.h"
#include "platform/physics/body.h"

#include <functional>
#include <optional>
#include <vector>

namespace game {

class Car2DWeaponModuleBase : public Car2DModuleBase {
public:
    zx::Ref<zx::Object> Body;  ///< The muzzle; the player's bomb dropper uses the car's root.
    float Distance = 40;       ///< Range of Target().
    float StartPower = 400;    ///< Launch force when the caller gives none.
    float PauseTime = 1;
    std::function<void(zx::Object&)> ShootCallback;
    std::vector<zx::Ref<zx::Object>> Targets;
    zx::Ref<zx::Object> MainCar;
    bool isAI = false;

    Barrel& gauge() { return gaugeOf(gauge_, "Weapon"); }

    void fields(zx::Fields& f) override;

    void Init(zx::Ref<zx::Object> muzzle, std::function<void()> callback,
              std::function<void(zx::Object&)> shootCallback);
    void InitAI(zx::Ref<zx::Object> body, int type, float radius, zx::Ref<zx::Object> car,
                std::function<void()> callback);
    /// Adds ammunition, only while the gauge is enabled and never past its maximum.
    void Increase(int count) { gauge().Increase(count); }
    void AddTarget(zx::Object& target) { Targets.emplace_back(target); }
    void RemoveTarget(const zx::Object& target);
    /// The nearest target within Distance, the earlier one on a tie; nullptr when none.
    zx::Object* Target() const;

    /// One launch from the muzzle point along `direction`.
    void Fire(zx::Body& projectile, zx::Vec2 muzzle, zx::Vec2 direction,
              std::optional<float> force = std::nullopt);
    /// The projectiles one after another, `shotsPerSecond` of them a second of game time.
    void Fire(std::vector<zx::Ref<zx::Body>> projectiles, float shotsPerSecond, zx::Vec2 muzzle,
              zx::Vec2 direction, std::optional<float> force = std::nullopt);

    void onModuleEnable() override { gauge().Enable = true; }
    void onModuleInited() override {}

private:
    zx::Routine volley(std::vector<zx::Ref<zx::Body>> projectiles, float shotsPerSecond,
                       zx::Vec2 muzzle, zx::Vec2 direction, std::optional<float> force);

    zx::Ref<Barrel> gauge_;
};

}  // namespace game
