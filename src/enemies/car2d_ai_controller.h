// The enemy car: the root component of every enemy and boss, whose object name is its enemy
// name ("enemy_04_smarty", "BOS_01_Driller"). It owns the shared car modules, loads the enemy's
// numbers, shows its health bar and damage looks, roars, turns toward the player, bites and dies.
#pragma once

#include "car/config/cars_values.h"
#include "enemies/car2d_ai_type.h"
#include "enemies/car2d_constructor.h"
#include "platform/physics/body.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/routine.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class Car2DEngineModuleBase;
class Car2DHealthModuleBase;
class Car2DSuspensionModuleBase;
class Car2DTurboModule;
class CarJawLogic;

class Car2DAIController : public zx::Component {
public:
    using ValueChangedDelegate = zx::Event<float>;
    using DieDelegate = zx::Event<>;

    /// The three joints that hold one wheel.
    struct Hub {
        zx::Ref<zx::Component> Spring, Slider, Hinge;
    };

    static constexpr const char* kPlayerTag = "CarMain";
    static constexpr const char* kPlayerPartTag = "CarMainChild";
    static constexpr const char* kGroundLayer = "Ground";
    static constexpr const char* kBiteSound = "actor_bite_01";

    Car2DAiType::CarAIType AiType = Car2DAiType::CarAIType::Eat;
    int reward = 0;  ///< Rubies paid for a kill.
    bool Freeze = false;
    int Morph = 0;
    zx::Ref<CarJawLogic> jaws;
    DieDelegate OnDie;
    ValueChangedDelegate OnHeathChanged, OnTurboChanged;
    zx::Event<> OnEat;         ///< Raised on every bite of the player car.
    bool for_tutorial = true;  ///< The reward flag of a death by health.
    zx::Ref<zx::Object> body;
    bool Sleep = true;
    bool IsSleeping = false;
    float TheTimeBetweenAGrowl = 5;  ///< Seconds between roars.
    std::string SoundAIVoise, SoundOfAi;
    float EatDamage = 1;     ///< Health taken from the player car per bite.
    float eat_delay = 0.5f;  ///< Seconds between bites.
    float Explosive = 0;     ///< 1: the bite blows up the enemy.
    bool StopAndDie = false;
    zx::Ref<zx::Object> target;
    float totalMass = 0;
    int TonelCountEnter = 0;
    std::vector<zx::Ref<zx::Object>> tonel;
    std::vector<zx::Ref<zx::Object>> damageStances;
    bool isAhead = false;  ///< Faces and drives toward decreasing x.
    float returntime = 1, timeleft = 0, offsetToRotate = 1, AngleToRotate = 20;
    bool isRotating = false;
    bool can_eat = true;
    float eatTime = 0;
    bool CanEat = true;
    float ExplosionForce = 2500;
    int id = 0;
    zx::Vec2 yOffset{0.0f};
    bool sound = true;
    zx::Ref<Car2DConstructor> constructor;

    void fields(zx::Fields& f) override;
    void awake() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;
    /// The message "TakeDamage" of contact damagers.
    void handlers(zx::Handlers& h) override;
    /// The player's car touching the enemy wakes it.
    void onCollisionEnter(const zx::Contact& c) override;

    // ---- modules, attached on first use ----
    Car2DEngineModuleBase& EngineModule();
    Car2DHealthModuleBase& HealthModule();
    Car2DSuspensionModuleBase& SuspensionModule();
    Car2DTurboModule& TurboModule();
    zx::Body* rigidBody();
    /// Every active, solid circle collider's body among the children, in hierarchy order.
    std::vector<zx::Ref<zx::Body>> WheelsRigitbodies() const;
    zx::Object* Target() const { return target.get(); }

    bool Enabled() const { return enabled_; }
    /// Off makes every body static and every module idle; on frees them.
    void setEnabled(bool on);
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool on);

    /// Prepares the enemy for a race against `target` (none: it stays off).
    void Init(zx::Object* target);
    void GetModulesValues();
    void RefreshData(const CarsValues::StartData& data);

    // ---- damage and death ----
    void TakeDamage(float amount);
    void SetDamage(float percent);
    void HealthChanged();
    void TurboChanged();
    /// The health module's report of damaged body details: enemies have none to show.
    void CheckBodyDetail(float /*rate*/) {}
    /// Kills the enemy at once; `withReward` credits the kill to the race.
    void Death(bool withReward);
    bool dead() const { return dead_; }
    zx::Routine SoundOff();
    void ClearEventListeners();

    // ---- health bar and damage looks ----
    zx::Object* HealthLabel();
    zx::Object* HealthLine();
    void ChangeLabelValue();
    void SetDamageState();
    static int GetDegreeDamage(float percent);

    // ---- turning ----
    /// One physics step of the turn rule; `callback` runs right after a turn.
    void LookAtTarget(std::function<void()> callback = {});
    void SaveWheels();
    /// The three module directions for the current facing.
    void applyDirections();

    // ---- biting ----
    void Eating(zx::Object& other);
    void EatDelay();

private:
    template <class T>
    T& module(zx::Ref<T>& cache);
    zx::Routine roar();
    zx::Routine WaitForRotation(std::function<void()> callback);
    zx::Routine saveWheels();
    void findDamageStances();
    /// A burrito enemy (enemy_07): the race keeps count of those alive.
    bool isBuritoCar() const;

    zx::Ref<Car2DEngineModuleBase> engine_;
    zx::Ref<Car2DHealthModuleBase> health_;
    zx::Ref<Car2DSuspensionModuleBase> suspension_;
    zx::Ref<Car2DTurboModule> turbo_;
    zx::Ref<zx::Body> body_;
    zx::Ref<zx::Object> healthBar_, healthLine_;
    zx::RoutineRef roar_, rotation_;
    bool enabled_ = false;
    bool kinematic_ = false;
    bool dead_ = false;
    float appliedMass_ = 0;
};

}  // namespace game
