// A game engine on a fixed wall clock with a small garage catalogue, for the core's tests.
#pragma once

#include "core/config/price_config.h"
#include "core/config/shop_manager.h"
#include "core/util/date_time.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "race/missions/missions_config.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game::testing {

/// 2026-12-26 12:00:00 UTC; the fixed clock's offset is 0, so local time is the same.
inline constexpr double kStart = 1798286400.0;

inline zx::EngineOptions fixedClock(double now = kStart) {
    zx::EngineOptions o;
    o.fixedNow = now;
    return o;
}

struct CoreTest : ::testing::Test {
    explicit CoreTest(double now = kStart) : engine(fixedClock(now)) {
        zx::log::resetErrorCount();
        engine.scenes().addBuiltIn("Empty", [](zx::Scene&) { return true; });
        engine.scenes().load("Empty");
        engine.frame();
    }

    /// Five cars, three gadgets, two guns and two bombs; two mission packs.
    static void smallCatalogue() {
        ShopManager& shop = ShopManager::instance();
        shop.cars = {{"Bettlee"}, {"Sportcar"}, {"Tank"}, {"BigFoot"}, {"Car5"}};
        shop.gadgets = {{"Magnet"}, {"Shield"}, {"RedButton"}};
        shop.guns = {{"Gun1"}, {"Gun2"}};
        shop.bombs = {{"Bomb1"}, {"Bomb2"}};
        MissionsConfig::instance().Levels = {{"Pack1"}, {"Pack2"}};
    }

    static void fuelTuning(int maximum = 50, int eachStart = 5, int restoreMinutes = 3) {
        PriceConfig::Energy& e = PriceConfig::instance().energy;
        e.maxValue = maximum;
        e.eachStart = eachStart;
        e.restoreTime = restoreMinutes;
        e.fuelPack1 = 10, e.fuelPack2 = 30, e.fuelPack3 = 60, e.fuelPack4 = 120;
    }

    zx::Engine engine;
};

}  // namespace game::testing
