// The garage's display values of each car: the speed, armour and turbo bars of the car pages, by
// the saved level of the matching part. The driving values come from the car records instead.
#pragma once

#include "platform/scene/fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct ConfigForStats {
    static constexpr std::string_view assetName = "ConfigForStats";
    static constexpr std::string_view typeName = "ConfigForStats";

    /// One bar: the value of the stock part and of upgrade levels 1 to 3, on a scale of 0 to 10.
    struct Bar {
        float stock = 0, up1 = 0, up2 = 0, up3 = 0;
        /// The value for a saved upgrade level: 0 is stock, 1 to 3 the upgrades; other levels
        /// read the nearest of those.
        float at(int level) const;
        void fields(zx::Fields& f) { f("stock", stock)("up1", up1)("up2", up2)("up3", up3); }
    };
    struct armor : Bar {};
    struct turbo : Bar {};
    struct speed : Bar {};

    struct stats {
        static constexpr std::string_view typeName = "stats";
        std::string NameCar;
        ConfigForStats::armor armor;
        ConfigForStats::turbo turbo;
        ConfigForStats::speed speed;
        void fields(zx::Fields& f) {
            f("NameCar", NameCar)("armor", armor)("turbo", turbo)("speed", speed);
        }
    };

    struct Currency {
        std::vector<stats> cars;  ///< In the order of the garage's car pages.
        void fields(zx::Fields& f) { f("cars", cars); }
    };

    Currency Cars;

    static ConfigForStats& instance();

    void fields(zx::Fields& f) { f("Cars", Cars); }
};

}  // namespace game
