// An engine with the game's assets on a fixed wall clock, for the reward games' tests.
#pragma once

#include "core/save/progress.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/storage/resources.h"
#include "platform/ui/selectable.h"
#include "services/adverts/advert_wrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::testing {

/// 2026-12-26 12:00:00 UTC; the fixed clock's offset is 0, so local time is the same.
inline constexpr double kRewardsStart = 1798286400.0;

/// An advert network whose videos the test finishes by hand.
class HandVideos : public AdsNetwork {
public:
    std::vector<std::string> shown;
    void init(const std::string&, bool) override {}
    bool isRewardedVideoAvailable() override { return true; }
    void showRewardedVideo(const std::string& placement) override { shown.push_back(placement); }
    void loadInterstitial() override {}
    bool isInterstitialReady() override { return false; }
    void showInterstitial() override {}
};

struct RewardsTest : ::testing::Test {
    RewardsTest() : engine(options()) {
        zx::log::resetErrorCount();
        engine.addSystem(std::make_unique<zx::Resources>());
        engine.scenes().addBuiltIn("Empty", [](zx::Scene&) { return true; });
        engine.scenes().load("Empty");
        engine.frame();
    }
    ~RewardsTest() override { EXPECT_EQ(zx::log::errorCount(), 0) << "the run logged errors"; }

    static zx::EngineOptions options() {
        zx::EngineOptions o;
        o.fixedNow = kRewardsStart;
        return o;
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame();
    }
    /// Runs frames for `s` seconds of game time.
    void run(double s) { frames(int(s * 60) + 1); }
    void openAdditive(const std::string& scene) {
        engine.scenes().load(scene, zx::LoadMode::Additive);
        frames(2);
    }
    /// Puts in the hand-driven advert network.
    HandVideos& videos() {
        auto n = std::make_unique<HandVideos>();
        HandVideos& ref = *n;
        AdvertWrapper::instance().useNetwork(std::move(n));
        return ref;
    }
    /// The video being shown pays its reward and closes.
    void watchVideo(const std::string& placement) {
        AdvertWrapper::instance().GrantedReward(placement);
        AdvertWrapper::instance().RewardClosed();
    }
    template <class T>
    T& find(const std::string& name) {
        zx::Object* o = engine.scenes().find(name, true);
        EXPECT_NE(o, nullptr) << name;
        T* t = o ? o->getInChildren<T>(true) : nullptr;
        EXPECT_NE(t, nullptr) << name;
        return *t;
    }

    zx::Engine engine;
};

}  // namespace game::testing
