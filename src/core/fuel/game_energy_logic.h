// The fuel meter: every race costs fuel, which refills one unit per period of wall-clock time
// while the meter is below its maximum, across runs of the game too.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class GameEnergyLogic : public zx::Component {
public:
    /// The meter itself. Volume above the maximum (from fuel packs) is kept apart.
    struct cBarrel {
        std::function<void(float fraction)> callback;
        float minVolume = 0;
        float maxVolume = 0;
        float volume = 0;
        float overVolume = 0;

        float Volume() const { return volume + overVolume; }
        void setVolume(float value);
        /// Takes `amount` off (adds when negative), keeping the meter within [0, maximum] and the
        /// rest above it.
        void Use(float amount);
        float fraction() const { return maxVolume > 0 ? volume / maxVolume : 0; }
    };

    /// The tuning read at set-up.
    struct GameEnergy {
        int maximum = 50;
        int eachStart = 5;    ///< Units per race.
        int restoreTime = 3;  ///< Minutes per unit.
        std::vector<int> values = std::vector<int>(5);
        std::vector<int> prices = std::vector<int>(5);
    };

    static constexpr const char* dateFormat = "dd.MM HH:mm:ss";
    static constexpr const char* notificationName = "BarrelNotification";

    cBarrel barrel;
    GameEnergy energyConfig;
    float restoreTime = 10;  ///< Seconds per unit.
    double timeSpan = 0;     ///< Seconds since the last refill, as of the last refill check.

    /// Raised after every addition with the stored units.
    static inline zx::Event<int> OnFuelRestored;

    static GameEnergyLogic& instance();
    static void Init() { instance(); }
    /// Destroys the meter and makes a new one, which reads its tuning again.
    static void Reset();

    /// Takes one race's fuel; false (and nothing changed) when there is too little.
    static bool GetFuelForRace();
    static bool isEnoughForRace();
    static bool isEnergyFull();
    /// Whole units, including those above the maximum.
    static int GetEnergy();
    int Energy() const;
    /// Sets the meter without storing it (the publisher's inventory sync).
    void setEnergy(int units) { barrel.setVolume(float(units)); }
    /// Adds fuel (takes it for a negative amount); returns the new whole units.
    static int AddFuel(int amount, const std::string& reason);
    static double GetTotalTime() { return instance().timeSpan; }
    static float GetRestoreTime() { return instance().restoreTime; }
    /// Time left until the next unit, "mm:ss".
    std::string FuelTimer() const;
    static std::string NextFuelTimer() { return instance().FuelTimer(); }
    static const std::vector<int>& Values() { return instance().energyConfig.values; }
    static const std::vector<int>& Prices() { return instance().energyConfig.prices; }

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    double lastRefill();
    void setLastRefill(double local);
    void store();
    void rescheduleNotification();
    bool full() const { return barrel.Volume() >= float(energyConfig.maximum); }

    std::optional<double> lastRefill_;
    static inline GameEnergyLogic* current_ = nullptr;
};

}  // namespace game
