// The revive offer of the HUD: a token or a video puts the car back, the countdown ends the race,
// and a press counts once and only while the countdown runs.
#include "../race_ui_fixture.h"
#include "core/save/progress.h"
#include "platform/ui/text.h"
#include "race/hud/gui_container.h"
#include "race/windows/rewive_controler.h"
#include "services/adverts/ads_network.h"
#include "services/adverts/advert_wrapper.h"
#include "services/promotion/plugin_andoid_cross_promo.h"

#include <memory>
#include <string>

using namespace game;
using namespace game::testing;

namespace {

/// Stands for the race controller: counts the outcomes the offer reports.
struct RaceOutcomes : zx::Component {
    // Both counts live on a component that SetUp creates afresh for each test, so they start at
    // zero and an expected 1 means exactly one message since then.
    int continued = 0, over = 0;
    void handlers(zx::Handlers& h) override {
        h("GameContinue", [this] { ++continued; });
        h("GameOver", [this] { ++over; });
    }
};

/// A video network that shows at once and answers as told.
class OneVideo : public AdsNetwork {
public:
    bool ready = true;
    void init(const std::string&, bool) override {}
    bool isRewardedVideoAvailable() override { return ready; }
    // The reward is reported before the close, and both inside this call, so the offer has its
    // answer before the tap that started the video returns. Either callback may be unset and is
    // then skipped.
    void showRewardedVideo(const std::string& placement) override {
        if (rewarded) rewarded(placement);
        if (closed) closed();
    }
    void loadInterstitial() override {}
    bool isInterstitialReady() override { return false; }
    void showInterstitial() override {}
};

struct Revive : RaceUiTest {
    void SetUp() override {
        Progress::setShop({});
        open("HUD");
        PluginAndoidCrossPromo::plugin = {};
        // The raw pointer is taken before the move, because net is empty afterwards. The wrapper
        // owns the network from then on, so video may be used only while the wrapper keeps it.
        auto net = std::make_unique<OneVideo>();
        video = net.get();
        AdvertWrapper::instance().useNetwork(std::move(net));
        // The outcome counter goes into the active scene, so this has to follow open().
        race = &engine.scenes().active()->create("_raceLogic").add<RaceOutcomes>();
        offer = get<GuiContainer>("HUD").interface_rewive.get();
        ASSERT_NE(offer, nullptr);
    }
    zx::Object& button() { return at("HUD/Revive/Panel/Button"); }
    RaceOutcomes* race = nullptr;
    rewiveControler* offer = nullptr;
    OneVideo* video = nullptr;
};

TEST_F(Revive, ATokenPutsTheCarBackOnceAndTheCountdownStops) {
    Progress::shop().rewive = 2;
    offer->Started();
    engine.run(0.5);
    EXPECT_TRUE(at("HUD/Revive/Panel/Button/Token").activeSelf());
    EXPECT_FALSE(at("HUD/Revive/Panel/Button/Video").activeSelf());
    EXPECT_EQ(get<zx::Text>("HUD/Revive/Panel/Button/Token/Count/Count").text, "2");
    tap(button());
    // No frame passes between the two taps, so the first has to close the offer to further presses
    // by itself. A second count would leave 0 tokens and continued at 2.
    tap(button());
    EXPECT_EQ(Progress::shop().rewive, 1);
    EXPECT_EQ(race->continued, 1);
    // Six seconds outlast the five-second countdown, so one that was still running would have
    // reported its end by now.
    engine.run(6.0);
    EXPECT_EQ(race->over, 0) << "the countdown was stopped by the press";
    EXPECT_FALSE(at("HUD/Revive/Panel").activeSelf());
}

TEST_F(Revive, TheCountdownRunsOutAndEndsTheRace) {
    offer->Started();
    engine.run(2.6);
    const std::string shown = get<zx::Text>("HUD/Revive/Panel/Timer").text;
    // Five seconds less 2.6 leaves 2.40, shown as seconds and hundredths. The two neighbouring
    // texts allow for the size of the frame steps.
    EXPECT_TRUE(shown == "2:40" || shown == "2:38" || shown == "2:39") << shown;
    engine.run(2.5);
    EXPECT_EQ(get<zx::Text>("HUD/Revive/Panel/Timer").text, "0:00");
    EXPECT_EQ(race->over, 1);
    // The token is granted only now, so a tap wrongly accepted after the end would show twice: in
    // continued and in the token count.
    Progress::shop().rewive = 1;
    tap(button());
    EXPECT_EQ(race->continued, 0) << "a press during the hide clip revives nothing";
    EXPECT_EQ(Progress::shop().rewive, 1);
}

TEST_F(Revive, WithoutTokensAVideoRevivesOrItsFailureEndsTheRace) {
    offer->Started();
    engine.run(0.5);
    EXPECT_TRUE(at("HUD/Revive/Panel/Button/Video").activeSelf());
    tap(button());
    engine.run(1.5);
    EXPECT_EQ(race->continued, 1);
    engine.run(5.0);
    EXPECT_EQ(race->over, 0);

    // The same offer is started again after a revive. Only 2 seconds run before the check, less
    // than the countdown needs, so the one GameOver comes from the video that is not available.
    video->ready = false;
    offer->Started();
    engine.run(0.5);
    tap(button());
    engine.run(1.5);
    EXPECT_EQ(race->over, 1);
    EXPECT_EQ(race->continued, 1);
}

}  // namespace
