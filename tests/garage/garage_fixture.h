// The garage's screens loaded from their files on a fixed wall clock, with the shipped catalogue
// in a publisher recorder, an advert network that answers as told, pointers and keys.
#pragma once

#include "core/config/configs.h"
#include "core/fuel/game_energy_logic.h"
#include "core/save/progress.h"
#include "platform/input/input.h"
#include "platform/render/atlas_loader.h"
#include "platform/render/draw.h"
#include "platform/scene/scene_fixture.h"
#include "platform/ui/ui_system.h"
#include "services/adverts/advert_wrapper.h"
#include "services/promotion/plugin_andoid_cross_promo.h"
#include "services/services_fixture.h"

#include <memory>
#include <string>

namespace game::testing {

/// 2026-12-26 12:00:00 local (the fixed clock's offset is 0).
inline constexpr double kGarageNow = 1798286400.0;

/// A video network that shows at once and pays or not, as told.
class TestVideos : public AdsNetwork {
public:
    // A test changes these flags through the fixture's `videos` pointer before the video is asked
    // for.
    bool ready = true;
    bool pays = true;
    int shown = 0;
    void init(const std::string&, bool) override {}
    bool isRewardedVideoAvailable() override { return ready; }
    // Both callbacks run before this returns, the reward first and then the closing. With `pays`
    // off only the closing comes, as when a player leaves a video early. Each is checked first
    // because it may not be set.
    void showRewardedVideo(const std::string& placement) override {
        ++shown;
        if (pays && rewarded) rewarded(placement);
        if (closed) closed();
    }
    void loadInterstitial() override {}
    bool isInterstitialReady() override { return false; }
    void showInterstitial() override {}
};

struct GarageTest : ::testing::Test, zx::testing::SceneLookup {
    GarageTest() : engine(options()) {
        // The count is global, so errors logged by an earlier test would otherwise fail this one
        // in TearDown.
        zx::log::resetErrorCount();
        engine.addSystem(std::make_unique<zx::Resources>());
        zx::loadBakedArt(engine.system<zx::TextureStore>());
        input = &engine.system<zx::Input>();
        ui = &engine.system<zx::UiSystem>();
        input->setScreenSize(1280, 720);
        zx::testing::loadEmptyScene(engine);
        // Progress is static and outlives each test, so every part is emptied first. The starting
        // data goes in last, or these resets would wipe it.
        Progress::setShop({});
        Progress::setSettings({});
        Progress::setLevels({});
        Progress::gameEnergy() = {};
        Progress::notifications() = {};
        Progress::SetupStartingProgressData();
        auto r = std::make_unique<RecordingGevo>();
        r->gameData = engine.system<zx::Resources>().text("DefaultGameData");
        r->wallet = "{}";
        r->inventory = "{}";
        // The plain pointer is taken before ownership moves to Gevo, so that tests can still read
        // the recorded changes.
        gevo = r.get();
        sdk::Gevo::UseImplementation(std::move(r));
        engine.scenes().active()->create("Publisher").add<sdk::Gevo>();
        PluginAndoidCrossPromo::plugin = {};
        auto v = std::make_unique<TestVideos>();
        videos = v.get();
        AdvertWrapper::instance().useNetwork(std::move(v));
        GameEnergyLogic::Init();
        engine.frame();
    }
    void TearDown() override { EXPECT_EQ(zx::log::errorCount(), 0); }

    // Static because the constructor calls it to build `engine`, before the fixture's members
    // exist.
    static zx::EngineOptions options() {
        zx::EngineOptions o;
        o.fixedNow = kGarageNow;
        return o;
    }

    // The object must have a screen rectangle, as its centre is used unchecked. Press and release
    // fall in separate frames, so the UI sees one and then the other.
    void tap(const zx::Object& o) {
        const zx::Vec2 c = ui->screenRect(o)->center();
        input->pointerDown(1, c);
        engine.frame();
        input->pointerUp(1, c);
        engine.frame();
    }
    void run(double seconds) {
        // Counts 60 frames to the second and drops any fraction: 0.5 gives 30 frames, 0.01 gives
        // none.
        for (int i = 0; i < int(seconds * 60); ++i) engine.frame();
    }
    /// The ruby changes mirrored to the publisher wallet, signed.
    std::vector<int> walletChanges() const {
        // Keeps the order of the changes and skips other kinds such as "inventory+"; a "wallet-"
        // of 30 comes out as -30.
        std::vector<int> out;
        for (const RecordingGevo::Change& c : gevo->changes)
            if (c.kind == "wallet+")
                out.push_back(c.amount);
            else if (c.kind == "wallet-")
                out.push_back(-c.amount);
        return out;
    }

    zx::Engine engine;
    // These pointers own nothing: the first two point into `engine`, the others into objects
    // handed over in the constructor.
    zx::Input* input = nullptr;
    zx::UiSystem* ui = nullptr;
    RecordingGevo* gevo = nullptr;
    TestVideos* videos = nullptr;
};

}  // namespace game::testing
