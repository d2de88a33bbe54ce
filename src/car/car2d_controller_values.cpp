// The player car's values: the start values of its chassis, the upgrades bought for it, the
// health of the race's difficulty and the kind of bomb it carries.
#include "car/car2d_controller.h"

#include "car/car_race_link.h"
#include "car/look/car_holder.h"
#include "core/config/level_difficulty_manager.h"
#include "core/config/level_difficulty_settings.h"
#include "core/config/shop_manager.h"
#include "core/save/progress.h"
#include "platform/device/log.h"
#include "race/missions/missions_config.h"

namespace game {

// Copies one start record into the car's modules. It overwrites gauges and engine values, so
// upgrades have to be applied after it. With no record it returns before touching a module. The
// record's turbo RestoreTime and its _ai part are not copied here.
void Car2DController::GetModulesReferences(int id) {
    // For a cool car the passed id is ignored and the chassis picks the record: ChassieType 2
    // reads record 12.
    if (IsCoolCar) id = ChassieType + 10;
    // Keeps the mass the car had before any record was added. With a template of 5 and record
    // masses of 13 the total is 18 on each call; adding to totalMass itself would give 31 on the
    // second.
    if (!templateMassKept_) {
        templateMass_ = totalMass;
        templateMassKept_ = true;
    }
    const CarsValues::StartData* record = CarsValues::StartData::GetCarSettings(id);
    if (!record) {
        zx::log::warn("Car2DController: no start values for car {}; the car keeps its own", id);
        return;
    }
    Car2DHealthModule& health = HealthModule();
    health.BaseValue = record->_health.BaseValue;
    health.gauge().MaxValue = record->_health.BaseValue;
    health.gauge().setValue(record->_health.BaseValue);

    Car2DTurboModule& turbo = TurboModule();
    turbo.Angle = record->_turbo.Angle;
    turbo.Power = record->_turbo.Power;
    // The record holds turbo amounts in units of 100 gauge points, so a MaxValue of 1.5 becomes
    // 150. Value and UsageValue need the same factor, or the drain would not match the tank.
    turbo.gauge().MaxValue = record->_turbo.MaxValue * 100.0f;
    turbo.gauge().setValue(record->_turbo.Value * 100.0f);
    turbo.gauge().UsageValue = record->_turbo.UsageValue * 100.0f;

    const CarsValues::Suspansion& s = record->_suspansion;
    // The masses count once, however often the values are applied (every revive applies them).
    totalMass = templateMass_ + s.BodyMass + s.WheelMass + s.SpringMass;
    Car2DSuspensionModuleBase& m = SuspensionModule();
    m.BodyMass = s.BodyMass, m.WheelMass = s.WheelMass, m.SpringMass = s.SpringMass;
    m.SpringDistance = s.SpringDistance, m.Distance = s.Distance;
    m.DistanceSecond = s.DistanceSecond, m.Frequency = s.Frequency, m.Damping = s.Damping;
    m.WheelsFriction = s.WheelsFriction, m.RotationAcceleration = s.RotationAcceleration;
    m.RotationAccelerationAir = s.RotationAccelerationAir;
    m.HubAngularDrag = s.HubAngularDrag, m.HubLinearDrag = s.HubLinearDrag;
    m.HubGravityScale = s.HubGravityScale;
    m.MinShake = s.MinShake, m.MaxShake = s.MaxShake, m.ShakeStep = s.ShakeStep;
    m.carController = *this;

    EngineModule().MaxSpeed = record->_engine.MaxSpeed;
    EngineModule().Torque = record->_engine.Torque;

    // The record's _rockets part feeds the bomb module.
    Car2DWeaponModuleBase& bomb = BombModule();
    bomb.Distance = record->_rockets.Distance;
    bomb.StartPower = record->_rockets.StartPower;
    bomb.PauseTime = record->_rockets.PauseTime;
    bomb.gauge().MaxValue = record->_rockets.MaxValue;
    bomb.gauge().setValue(record->_rockets.Value);
}

namespace {

/// The entry for upgrade level L (1..3), or none when the table is short.
const float* level(const std::vector<float>& table, int L, std::string_view what) {
    // Level 0 means nothing was bought, so it passes without a warning, unlike a level the table
    // lacks. With two entries, level 2 gives table[1] and level 3 warns and gives nullptr. The
    // pointer leads into the table itself, not to a copy.
    if (L <= 0) return nullptr;
    if (L > int(table.size())) {
        zx::log::warn("Car2DController: no {} for upgrade level {}; the car keeps its value", what,
                      L);
        return nullptr;
    }
    return &table[size_t(L - 1)];
}

}  // namespace

// Puts the bought upgrades over the start values, then derives the health for the difficulty. Each
// upgrade is looked up on its own, so a missing entry leaves just that value as it was.
void Car2DController::SetCarUpgrades() {
    const int chassis = ChassieType + 10;
    const CarsValues::Data* table = CarsValues::Data::GetCarSettings(chassis);
    save::Shop::CarData& data = Progress::shop().carData;
    const save::Shop::CarShop* car = data.CurrentCar();
    if (table && car) {
        if (const float* v = level(table->ArmorUpgrades.Health, car->armorLevel, "armour"))
            HealthModule().UpdateModuleValue(*v);
        if (const float* v = level(table->TurboUpgrades.MaxValue, car->turboLevel, "turbo"))
            TurboModule().UpdateModuleValue(*v);
        // One engine level drives three tables: speed, wheel grip and torque. They may differ in
        // length, and a short one does not hold back the other two.
        const CarsValues::EngineUpgrade& e = table->EngineUpgrades;
        if (const float* v = level(e.MaxSpeed, car->engineLevel, "engine speed"))
            EngineModule().MaxSpeed = *v;
        if (const float* v = level(e.WheelsFriction, car->engineLevel, "wheel grip"))
            SuspensionModule().SetFrictionCoeficient(*v, 0.5f);
        if (const float* v = level(e.Torque, car->engineLevel, "engine torque"))
            EngineModule().Torque = *v;
    } else if (!table) {
        zx::log::warn("Car2DController: no upgrade table {}; the car keeps its values",
                      CarsValues::Data::assetName(chassis));
    }

    // Weapon damage does not depend on the chassis table, so guns and bombs get their upgrades
    // even when that table is missing.
    if (const CarsValues::WeaponData* weapons = CarsValues::WeaponData::GetWeaponSettings()) {
        const save::Shop::CarElement* gun = data.CurrentGun();
        if (gun && !gun->Name.empty() && gun->LevelOfUpgrade > 0) {
            const CarsValues::Gun* row = weapons->gun(gun->Name);
            if (!row)
                zx::log::warn("Car2DController: no damage row for the gun \"{}\"", gun->Name);
            else if (const float* d = level(row->Damage, gun->LevelOfUpgrade, "gun damage"))
                if (carHolder) carHolder->SetGunUpgrade(*d);
        }
        const save::Shop::CarElement* bomb = data.CurrentBomb();
        if (bomb && !bomb->Name.empty() && bomb->LevelOfUpgrade > 0) {
            const CarsValues::Bomb* row = weapons->bomb(bomb->Name);
            if (!row) {
                zx::log::warn("Car2DController: no damage row for the bomb \"{}\"", bomb->Name);
            } else if (const float* d = level(row->Damage, bomb->LevelOfUpgrade, "bomb damage")) {
                // The flag is set only together with a damage value from the table, so BombDamage
                // is filled whenever this branch raises it.
                BombIsUpgraded = true;
                BombDamage = *d;
            }
        }
    }
    // Taken after the armour upgrade and before the difficulty factor. ApplyDifficultyHealth
    // multiplies this kept number, not the current gauge, so repeated calls do not compound: 200
    // at a factor of 1.5 gives 300 each time, not 450 on the second.
    upgradedHealth_ = HealthModule().gauge().Value();
    ApplyDifficultyHealth();
}

// Gives 1 for difficulties other than Hard and Hightmare. For those two the row's number is the
// multiplier as it stands, with no division by 100, whatever "Percent" in its name suggests.
float Car2DController::difficultyFactor() const {
    const LevelDifficult d = LevelDifficultyManager::instance().currentLevelDifficult();
    if (d != LevelDifficult::Hard && d != LevelDifficult::Hightmare) return 1.0f;
    const CarRaceLink& link = CarRaceLink::current();
    // The running race names its own pack and level; without a race link the active ones from the
    // saved progress are used.
    const auto [pack, lvl] = link.packAndLevel ? link.packAndLevel()
                                               : std::pair(Progress::levels().active_pack,
                                                           Progress::levels().active_level);
    const MissionsConfig::PersetHeathForLevels& row =
        MissionsConfig::instance().healthPercents(pack, lvl);
    return d == LevelDifficult::Hightmare ? row.NightmareHealthPercent : row.HardHealthPercent;
}

void Car2DController::ApplyDifficultyHealth() {
    HealthModule().UpdateModuleValue(difficultyFactor() * upgradedHealth_);
}

// Stores the bomb's place in the shop catalogue counted from 1, so the third entry gives 3. 0
// stands for no bomb or one the catalogue lacks. The number follows the catalogue's order, so
// reordering that list changes it.
void Car2DController::resolveBombType() {
    bombType = 0;
    const save::Shop::CarElement* bomb = Progress::shop().carData.CurrentBomb();
    if (!bomb) return;
    const auto& bombs = ShopManager::instance().bombs;
    for (size_t i = 0; i < bombs.size(); ++i)
        if (bombs[i].name == bomb->Name) {
            bombType = int(i) + 1;
            return;
        }
    zx::log::warn("Car2DController: the bomb \"{}\" is not in the catalogue", bomb->Name);
}

}  // namespace game
