// Prices and amounts of fuel, videos, spins and timers.
#pragma once

#include "platform/scene/fields.h"

#include <string_view>

namespace game {

struct PriceConfig {
    static constexpr std::string_view assetName = "PriceConfigSettings";
    static constexpr std::string_view typeName = "PriceConfig";

    struct Currency {
        int coinsPack1 = 0;  ///< Rubies of the free-rubies video.
        /// Rubies per free-rubies video by the furthest pack whose level 1 is open.
        int loc1 = 0, loc2 = 0, loc3 = 0, loc4 = 0;
        void fields(zx::Fields& f) {
            f("coinsPack1", coinsPack1)("loc1", loc1)("loc2", loc2)("loc3", loc3)("loc4", loc4);
        }
    };
    struct Energy {
        int RestorVideoTimeFuel = 0;  ///< Minutes between two free-fuel videos.
        int fuelPack1 = 0, fuelPack2 = 0, fuelPack3 = 0, fuelPack4 = 0;  ///< Units.
        int fuelPack1Price = 0, fuelPack2Price = 0, fuelPack3Price = 0, fuelPack4Price = 0;
        int eachStart = 0;    ///< Units a race costs.
        int restoreTime = 0;  ///< Minutes per refilled unit.
        int maxValue = 0;     ///< Maximum before the tank upgrade.
        void fields(zx::Fields& f) {
            f("RestorVideoTimeFuel", RestorVideoTimeFuel)("fuelPack1", fuelPack1)(
                "fuelPack2", fuelPack2)("fuelPack3", fuelPack3)("fuelPack4", fuelPack4)(
                "fuelPack1Price", fuelPack1Price)("fuelPack2Price", fuelPack2Price)(
                "fuelPack3Price", fuelPack3Price)("fuelPack4Price", fuelPack4Price)(
                "eachStart", eachStart)("restoreTime", restoreTime)("maxValue", maxValue);
        }
    };
    struct FortuneWheel {
        int rubiesForOneAddictionalSpin = 0;
        void fields(zx::Fields& f) {
            f("rubiesForOneAddictionalSpin", rubiesForOneAddictionalSpin);
        }
    };
    struct Timer {
        float TimerForLab = 0;  ///< The garage's crafting timer setting.
        void fields(zx::Fields& f) { f("TimerForLab", TimerForLab); }
    };

    Currency currency;
    Energy energy;
    FortuneWheel fortuneWheel;
    Timer timerz;

    static PriceConfig& instance();
    void fields(zx::Fields& f) {
        f("currency", currency)("energy", energy)("fortuneWheel", fortuneWheel)("timerz", timerz);
    }
};

}  // namespace game
