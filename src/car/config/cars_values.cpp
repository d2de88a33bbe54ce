/*
 * Loads car records by asset name and hands out pointers to the kept copies. Each record type has
 * a cache of its own; the first request for start values or upgrade tables also reads a known set
 * of assets ahead. Lookups build the asset name, ask the cache and return nullptr when there is no
 * record. The pointers stay good until the engine shuts down, when the caches are emptied.
 */
#include "car/config/cars_values.h"

#include "core/config/configs.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <fmt/format.h>
#include <optional>

ZX_COMPONENT_NAMED(game::CarsValues, "CarsValues", CarsValues);

namespace game {

namespace {

/// A cache of records by asset name; a name that gave no record keeps giving none without a
/// second try. Emptied when the engine goes, so that each run reads the assets afresh.
template <class T>
struct Cache {
    // A std::map does not move its entries when others are added, so pointers given out by get
    // survive later loads. An empty optional marks a name that was tried and failed.
    std::map<std::string, std::optional<T>, std::less<>> entries;
    bool preloaded = false;

    // Loads on the first request and stores the result either way. Callers have to check for
    // nullptr and must not keep the pointer past shutdown.
    const T* get(std::string_view assetName) {
        auto it = entries.find(assetName);
        if (it == entries.end())
            it = entries.emplace(std::string(assetName), Configs::Load<T>(assetName)).first;
        return it->second ? &*it->second : nullptr;
    }
    /// Reads ahead only what is there; a missing asset is reported when it is first asked for.
    void preload(std::string_view assetName) {
        if (!entries.contains(assetName) && configs_detail::assetText(assetName)) get(assetName);
    }
};

// Each T gets its own pair of statics, so start values, upgrade tables and weapon data never share
// a map.
template <class T>
Cache<T>& cache() {
    static Cache<T> c;
    static bool hooked = false;
    if (!hooked) {
        // The hook is registered once per engine run. Shutdown clears the flag along with the
        // cache, so the next run registers again; otherwise its records would outlive it.
        hooked = true;
        zx::engine().atShutdown([] {
            c = Cache<T>();
            hooked = false;
        });
    }
    return c;
}

Cache<CarsValues::StartData>& startCache() {
    auto& c = cache<CarsValues::StartData>();
    if (!c.preloaded) {
        // Set before the loop, so the read-ahead happens once per run even if some of the assets
        // are absent. The shutdown reset clears it with the rest of the cache.
        c.preloaded = true;
        for (int id : {0, 10, 11, 12, 13}) c.preload(fmt::format("CarStartValue_{}", id));
        for (std::string_view name : CarsValues::enemyNames())
            c.preload(fmt::format("AISettings_{}", name));
    }
    return c;
}

Cache<CarsValues::Data>& dataCache() {
    auto& c = cache<CarsValues::Data>();
    if (!c.preloaded) {
        c.preloaded = true;
        for (int n : {0, 10, 11, 12, 13}) c.preload(fmt::format("CarSettings_{}", n));
    }
    return c;
}

}  // namespace

void CarsValues::Suspansion::fields(zx::Fields& f) {
    f("BodyMass", BodyMass)("WheelMass", WheelMass)("SpringMass", SpringMass)(
        "SpringDistance", SpringDistance)("Distance", Distance)("DistanceSecond", DistanceSecond)(
        "Frequency", Frequency)("Damping", Damping)("WheelsFriction", WheelsFriction)(
        "RotationAcceleration", RotationAcceleration)(
        "RotationAccelerationAir", RotationAccelerationAir)("HubAngularDrag", HubAngularDrag)(
        "HubLinearDrag", HubLinearDrag)("HubGravityScale", HubGravityScale)("MinShake", MinShake)(
        "MaxShake", MaxShake)("ShakeStep", ShakeStep);
}

const CarsValues::StartData* CarsValues::StartData::GetCarSettings(int id) {
    return startCache().get(fmt::format("CarStartValue_{}", id));
}

// Enemy records share the cache and type of the player's start values; the name's prefix keeps
// them apart.
const CarsValues::StartData* CarsValues::StartData::GetCurrentAISettings(std::string_view name) {
    return startCache().get(fmt::format("AISettings_{}", name));
}

std::string CarsValues::Data::assetName(int number) {
    return number == 10 ? "CarSettings_01" : fmt::format("CarSettings_{}", number);
}

const CarsValues::Data* CarsValues::Data::GetCarSettings(int number) {
    return dataCache().get(assetName(number));
}

const CarsValues::WeaponData* CarsValues::WeaponData::GetWeaponSettings() {
    auto& c = cache<WeaponData>();
    constexpr std::string_view kName = "CarWeaponSettings";
    // Drops a failed entry so that get tries the asset again, which the cache otherwise never
    // does. A loaded record is left alone, so pointers to it stay valid.
    if (auto it = c.entries.find(kName); it != c.entries.end() && !it->second) c.entries.erase(it);
    return c.get(kName);
}

namespace {
// Names must match exactly, including case. The first match wins when a name occurs twice, and the
// pointer leads into the given vector.
template <class Row>
const Row* named(const std::vector<Row>& rows, std::string_view name) {
    for (const Row& r : rows)
        if (r.Name == name) return &r;
    return nullptr;
}
}  // namespace

const CarsValues::Gun* CarsValues::WeaponData::gun(std::string_view name) const {
    return named(_Guns, name);
}

const CarsValues::Bomb* CarsValues::WeaponData::bomb(std::string_view name) const {
    return named(_Bombs, name);
}

// The list only steers the read-ahead: an enemy not named here still loads when its settings are
// first asked for. Each name has to equal the asset name after "AISettings_".
const std::vector<std::string_view>& CarsValues::enemyNames() {
    static const std::vector<std::string_view> names = {"BOS_01_Driller",
                                                        "BOS_02_Saw",
                                                        "BOS_03_Mammoth",
                                                        "BOS_04_theTwins",
                                                        "BOS_05_Airship",
                                                        "enemy_01_gator",
                                                        "enemy_02_oldMatt",
                                                        "enemy_03_schoolBus",
                                                        "enemy_04_smarty",
                                                        "enemy_05_bombCar",
                                                        "enemy_05_mineCar",
                                                        "enemy_06_spike",
                                                        "enemy_07_BuritoCar_chili",
                                                        "enemy_07_BuritoCar_ketchup",
                                                        "enemy_07_BuritoCar_mustard",
                                                        "enemy_07_BuritoCar_wasbi",
                                                        "enemy_08_stinger",
                                                        "enemy_09_bigFoot",
                                                        "enemy_10_Copter",
                                                        "miniBOS_01_harvester",
                                                        "miniBOS_02_compactor",
                                                        "miniBOS_03_archiver",
                                                        "miniBOS_04_chewer",
                                                        "miniBOS_05_tank",
                                                        "miniBOS_06_omNomNom"};
    return names;
}

}  // namespace game
