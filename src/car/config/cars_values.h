// The numbers of every car: start values by car id or enemy name, upgrade tables by chassis and
// the weapon damage table, read from XML text assets and kept once read.
#pragma once

#include "platform/scene/component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class CarsValues : public zx::Component {
public:
    struct Health {
        float BaseValue = 0;
        void fields(zx::Fields& f) { f("BaseValue", BaseValue); }
    };
    struct Turbo {
        float Power = 0, Angle = 0, MaxValue = 0, Value = 0, UsageValue = 0, RestoreTime = 0;
        void fields(zx::Fields& f) {
            f("Power", Power)("Angle", Angle)("MaxValue", MaxValue)("Value", Value)(
                "UsageValue", UsageValue)("RestoreTime", RestoreTime);
        }
    };
    struct Engine {
        float MaxSpeed = 0, Torque = 0;
        void fields(zx::Fields& f) { f("MaxSpeed", MaxSpeed)("Torque", Torque); }
    };
    struct Suspansion {
        float BodyMass = 0, WheelMass = 0, SpringMass = 0, SpringDistance = 0, Distance = 0,
              DistanceSecond = 0, Frequency = 0, Damping = 0, WheelsFriction = 0,
              RotationAcceleration = 0, RotationAccelerationAir = 0, HubAngularDrag = 0,
              HubLinearDrag = 0, HubGravityScale = 0, MinShake = 0, MaxShake = 0, ShakeStep = 0;
        void fields(zx::Fields& f);
    };
    struct Rockets {
        float Distance = 0, MaxValue = 0, Value = 0, StartPower = 0, PauseTime = 0;
        void fields(zx::Fields& f) {
            f("Distance", Distance)("MaxValue", MaxValue)("Value", Value)("StartPower", StartPower)(
                "PauseTime", PauseTime);
        }
    };
    struct AISettings {
        float EatDamage = 0, eat_delay = 0, Explosive = 0, InvisibleSpeed = 0;
        int Reward = 0;
        void fields(zx::Fields& f) {
            f("EatDamage", EatDamage)("eat_delay", eat_delay)("Explosive", Explosive)(
                "InvisibleSpeed", InvisibleSpeed)("Reward", Reward);
        }
    };

    /// The start values of one car: the player's by car id, an enemy's by its name.
    struct StartData {
        static constexpr std::string_view typeName = "StartData";
        Health _health;
        Turbo _turbo;
        Engine _engine;
        Suspansion _suspansion;
        Rockets _rockets;
        AISettings _ai;

        void fields(zx::Fields& f) {
            f("_health", _health)("_turbo", _turbo)("_engine", _engine)("_suspansion", _suspansion)(
                "_rockets", _rockets)("_ai", _ai);
        }

        /// "CarStartValue_" and the id; nullptr (logged once) when the asset is missing or bad.
        static const StartData* GetCarSettings(int id);
        /// "AISettings_" and the enemy name.
        static const StartData* GetCurrentAISettings(std::string_view name);
    };

    struct ArmorUpgrade {
        std::vector<float> Health;
        void fields(zx::Fields& f) { f("Health", Health); }
    };
    struct TurboUpgrade {
        std::vector<float> MaxValue;  ///< The gauge maximum divided by 100.
        void fields(zx::Fields& f) { f("MaxValue", MaxValue); }
    };
    struct EngineUpgrade {
        std::vector<float> MaxSpeed, Torque, WheelsFriction;
        void fields(zx::Fields& f) {
            f("MaxSpeed", MaxSpeed)("Torque", Torque)("WheelsFriction", WheelsFriction);
        }
    };

    /// The upgrade tables of one chassis, indexed by upgrade level minus 1.
    struct Data {
        static constexpr std::string_view typeName = "Data";
        ArmorUpgrade ArmorUpgrades;
        TurboUpgrade TurboUpgrades;
        EngineUpgrade EngineUpgrades;

        void fields(zx::Fields& f) {
            f("ArmorUpgrades", ArmorUpgrades)("TurboUpgrades", TurboUpgrades)("EngineUpgrades",
                                                                              EngineUpgrades);
        }

        /// "CarSettings_" and the number, except that 10 reads "CarSettings_01".
        static const Data* GetCarSettings(int number);
        static std::string assetName(int number);
    };

    /// One weapon's damage by upgrade level minus 1; `Name` is its shop item name.
    struct WeaponRow {
        std::string Name;
        std::vector<float> Damage;
        void fields(zx::Fields& f) { f("Name", Name)("Damage", Damage); }
    };
    struct Gun : WeaponRow {
        static constexpr std::string_view typeName = "Gun";
    };
    struct Bomb : WeaponRow {
        static constexpr std::string_view typeName = "Bomb";
    };

    /// Gun and bomb damage by upgrade level minus 1.
    struct WeaponData {
        static constexpr std::string_view typeName = "WeaponData";
        std::vector<Gun> _Guns;
        std::vector<Bomb> _Bombs;
        void fields(zx::Fields& f) { f("_Guns", _Guns)("_Bombs", _Bombs); }

        /// "CarWeaponSettings"; asked for again while it has no record.
        static const WeaponData* GetWeaponSettings();
        const Gun* gun(std::string_view name) const;
        const Bomb* bomb(std::string_view name) const;
    };

    /// The enemy names whose settings are read ahead, in order.
    static const std::vector<std::string_view>& enemyNames();
};

}  // namespace game
