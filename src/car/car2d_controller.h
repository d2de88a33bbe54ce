// The player's car: owns its modules, builds their values from the car records and the saved
// loadout, turns the HUD's inputs into drive, tilt, turbo and bomb commands every frame, and
// reports health, turbo and bombs through six events; handles death, revive, the harpoon and the
// debuff meter that opens the boss mini game.
#pragma once

#include "car/config/cars_values.h"
#include "car/modules/engine_module.h"
#include "car/modules/health_module.h"
#include "car/modules/power_module.h"
#include "car/modules/suspension_module.h"
#include "car/modules/weapon_module.h"
#include "core/save/shop.h"
#include "platform/anim/animation.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <functional>
#include <vector>

namespace game {

class CarHolder;
class Car2DAnimatorSkiner;
class Car2DGadgetsModule;
class CarRespawner;
class EatSensor;

class Car2DController : public zx::Component {
public:
    using DieDelegate = zx::Event<>;
    using ValueChangedDelegate = zx::Event<float>;

    /// The bullet kind of an enemy gun that fills the debuff meter.
    static constexpr int kDebuffBullet = 2;

    float rotationUse = 0;               ///< Tilt input of the HUD: -1, 0 or +1.
    bool turboUse = false;               ///< Turbo input of the HUD.
    static inline bool AutoMove = true;  ///< The car drives by itself.
    zx::Ref<CarHolder> carHolder;
    bool IsCoolCar = false;  ///< Set by the assembly: the start values are chosen by chassis.
    int ChassieType = 0;
    float BombDamage = 0;
    bool BombIsUpgraded = false;
    int bombType = 0;  ///< 1-based place of the equipped bomb in the catalogue; 0 when not there.
    float percentDebuff = 0;
    bool acceleration = false;
    bool OnOmnomnom = false;
    float totalMass = 0;  ///< The car's configured masses, read by weight-sensitive objects.
    bool InWater = false;
    int WaterOnCounter = 0;
    bool isFollowing = false;
    bool IsGrounded = true;
    bool can_eat = true;     ///< The bite's cooldown is over.
    zx::Ref<EatSensor> Eat;  ///< The mouth, found by FindRam().
    bool respawn = false;
    bool end = false;
    zx::Ref<CarRespawner> respawner;  ///< The revive placement, found when first needed.
    std::function<void(bool)> turboAvailable, fireAvailable;
    bool spawn = false;

    DieDelegate OnDie;
    ValueChangedDelegate OnHeathChanged, OnTurboChanged, OnWeaponChanged, OnBoostHealthChanged,
        OnBoostTurboChanged;

    Car2DEngineModuleBase& EngineModule();
    Car2DSuspensionModuleBase& SuspensionModule();
    Car2DHealthModule& HealthModule();
    Car2DTurboModule& TurboModule();
    Car2DWeaponModuleBase& BombModule();
    Car2DGadgetsModule& GadgetModule();
    Car2DAnimatorSkiner& AnimationSkiner();

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onEnable() override;
    void update() override;
    void onDestroy() override { ClearEventListeners(); }

    /// Builds the car for the current loadout (`id` is the active car index).
    void Init(const save::Shop::CarInfo& car);
    /// A level started again.
    void Restart(const save::Shop::CarInfo& car);
    /// A revive: the car comes back with full health and turbo, put back on the level by its
    /// respawner.
    void Respawn(const save::Shop::CarInfo& car);

    virtual void Accelerate(float direction) { EngineModule().Move(direction); }
    virtual void Rotate(float direction);
    virtual void Turbo(bool use);
    virtual void Jump(bool) {}
    virtual void Fire();

    void SetCallbackControll(std::function<void(bool)> turbo, std::function<void(bool)> fire);
    void AddExtraTurbo(float percent);
    void AddExtraHealth(float percent);
    /// Sets the health for the difficulty chosen now, from the upgraded health: however often it
    /// runs, the difficulty counts once.
    void ApplyDifficultyHealth();
    void OnEnemyBullet(int bulletType);
    /// Finds the mouth and listens to it; once, however often the car is built or revived.
    void FindRam();
    /// The bite of whatever is in the mouth: an enemy car or an edible prop, once per cooldown.
    void Eating(zx::Object& bitten);
    void SetHarpoon(bool caught);
    void Death();

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool on);

    const std::vector<zx::Ref<zx::Body>>& WheelsRigitbodies();
    std::vector<zx::Ref<zx::Body>> BodyRegitBodyes() const;
    /// The wheels that carry their own body, by their objects.
    std::vector<zx::Ref<zx::Object>> WheelsTransforms() const;
    void CheckForGround() {}
    std::vector<Car2DWeaponModuleBase*> AllWeapons() const;
    /// Shows or hides the car's turret guns: every object with a `TurelScript` and no sprite of
    /// its own, inactive ones included.
    void ShowTurel() { setTurrets(true); }
    void HideTurel() { setTurrets(false); }
    void ClearEventListeners();

private:
    /// Faces the car the other way where it stands.
    void turnRound(zx::Vec2 scale);
    template <class T>
    T& module(zx::Ref<T>& cache);
    void GetModulesReferences(int id);
    void SetCarUpgrades();
    void resolveBombType();
    void SpawnCar();
    /// Counts the respawner's layer countdown down and, once it has run out, gives the car its
    /// own layers back when no object lies next to it.
    void returnLayers();
    CarRespawner* findRespawner();
    bool objectsAround() const;
    void HealthChanged();
    void setTurrets(bool shown);
    /// The body's damage look for the health left: 60 % and more, 30 % and more, less.
    void SetDamageState();
    void stopTurboSound();
    void TurboChanged();
    void WeaponChanged();
    void BombShoot(zx::Object& bomb);
    float difficultyFactor() const;
    zx::Routine debuffDelay();
    zx::Routine biteDelay();
    /// The clips of the shown body's jaw, when it shows.
    zx::Animation* jaw();
    zx::Routine glowType();

    zx::Ref<Car2DEngineModuleBase> engine_;
    zx::Ref<Car2DSuspensionModuleBase> suspension_;
    zx::Ref<Car2DHealthModule> health_;
    zx::Ref<Car2DTurboModule> turbo_;
    zx::Ref<Car2DWeaponModuleBase> bomb_;
    zx::Ref<Car2DGadgetsModule> gadgets_;
    zx::Ref<Car2DAnimatorSkiner> skiner_;
    std::vector<zx::Ref<zx::Body>> wheels_;
    bool wheelsFound_ = false;
    bool enabled_ = false;
    bool kinematic_ = true;
    bool dead_ = false;
    /// The template's own mass, before the configured masses are added.
    float templateMass_ = 0;
    bool templateMassKept_ = false;
    /// The health after the armour upgrade, before the difficulty.
    float upgradedHealth_ = 0;
};

}  // namespace game
