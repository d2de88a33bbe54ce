/*
 * Runs advert requests through the shared AdvertWrapper and answers them by hand, as an advert
 * network would. A test makes a request, calls the wrapper's reward, close or failure handlers
 * itself, then runs frames, because most answers reach the game some frames later. The request's
 * answers land in results and its "no video" calls in noVideo, so the two ways of ending are never
 * confused. The wrapper, the promotion plugin and the no-video panel keep static state, which the
 * fixture sets anew before each test.
 */
#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "services/adverts/advert_wrapper.h"
#include "services/adverts/no_video_available.h"
#include "services/promotion/plugin_andoid_cross_promo.h"
#include "services/services_fixture.h"

namespace game::testing {
namespace {

/// A network whose answers the test gives by hand.
class ScriptedNetwork : public AdsNetwork {
public:
    // The defaults let a rewarded request reach the network, while an interstitial finds nothing
    // ready.
    bool videoReady = true;
    bool interstitialReady = false;
    // Placements in the order they were asked for, with "interstitial" for the other kind. Its
    // size tells how many requests reached the network and were not taken by the promotion.
    std::vector<std::string> shown;

    void init(const std::string&, bool) override {}
    bool isRewardedVideoAvailable() override { return videoReady; }
    void showRewardedVideo(const std::string& placement) override { shown.push_back(placement); }
    void loadInterstitial() override {}
    bool isInterstitialReady() override { return interstitialReady; }
    void showInterstitial() override { shown.push_back("interstitial"); }
};

struct AdvertsTest : ServicesTest {
    AdvertsTest() {
        // Both are static and would carry a value from one test into the next.
        PluginAndoidCrossPromo::plugin = {};
        NoVideoAvailable::IsActive = false;
        if (!engine.findSystem<zx::Input>()) engine.addSystem(std::make_unique<zx::Input>());
        auto n = std::make_unique<ScriptedNetwork>();
        // The raw pointer is taken before ownership moves to the wrapper. It is good only while
        // the wrapper keeps this network, so don't use net after another useNetwork().
        net = n.get();
        AdvertWrapper::instance().useNetwork(std::move(n));
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // no sound card needed, and none complains
        // Music has to be playing before a request, or there would be nothing to pause and
        // gameRunning() could not hold afterwards.
        engine.system<zx::AudioSystem>().playMusic("music/music_interface.ogg");
    }
    // The plugin's callbacks may capture a test's local variables by reference, so they must not
    // outlive the test.
    ~AdvertsTest() override { PluginAndoidCrossPromo::plugin = {}; }

    AdvertWrapper& ads() { return AdvertWrapper::instance(); }
    // Counts 60 frames to a second and drops a fraction: run(0.1) is 6 frames and run(1.5) is 90.
    void run(double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) engine.frame();
    }
    void request() {
        ads().ShowGevoVideo(
            true, "GUIRewive", [this](bool ok) { results.push_back(ok); }, [this] { ++noVideo; });
        run(0.1);
    }
    /// The game runs on with its music: what every request must come back to.
    bool gameRunning() {
        return engine.time().timeScale() == 1 &&
               engine.system<zx::AudioSystem>().musicState() == zx::SoundState::Playing;
    }
    bool loaderUp() {
        zx::Object* o = engine.scenes().find(AdvertWrapper::loaderName);
        return o != nullptr;
    }

    ScriptedNetwork* net = nullptr;
    std::vector<bool> results;
    int noVideo = 0;
};

TEST_F(AdvertsTest, EveryOutcomeEndsTheRequestOncePayingOnlyForAReward) {
    struct Case {
        const char* name;
        std::function<void(AdvertWrapper&)> outcome;
        std::vector<bool> expected;
    };
    // The second case settles the order of messages: the close comes first, yet the result must be
    // true. The wrapper therefore can't report false the moment a video closes; it has to leave
    // time for a late reward.
    const std::vector<Case> cases{
        {"reward then close",
         [](AdvertWrapper& a) { a.GrantedReward("p"), a.RewardClosed(); },
         {true}},
        {"close then a late reward",
         [](AdvertWrapper& a) { a.RewardClosed(), a.GrantedReward("p"); },
         {true}},
        {"closed early", [](AdvertWrapper& a) { a.RewardClosed(); }, {false}},
        {"show failed", [](AdvertWrapper& a) { a.RewardShowFailed(); }, {false}},
        {"repeated messages",
         [](AdvertWrapper& a) {
             a.GrantedReward("p"), a.GrantedReward("p"), a.RewardClosed(), a.RewardClosed();
         },
         {true}},
    };
    for (const Case& c : cases) {
        results.clear();
        // Set again for each case, since every outcome, paid or not, must clear it.
        AdvertWrapper::AdvertRevive = true;
        request();
        ASSERT_EQ(net->shown.back(), "GUIRewive");
        EXPECT_TRUE(loaderUp()) << c.name;
        EXPECT_EQ(engine.system<zx::AudioSystem>().musicState(), zx::SoundState::Paused);
        c.outcome(ads());
        run(1.5);
        EXPECT_EQ(results, c.expected) << c.name;
        EXPECT_FALSE(loaderUp()) << c.name;
        EXPECT_FALSE(AdvertWrapper::AdvertRevive) << c.name;
        EXPECT_FALSE(ads().requestIsInProgress) << c.name;
        EXPECT_TRUE(gameRunning()) << c.name;
        ads().GrantedReward("p");  // after the end: pays nothing more
        run(1);
        EXPECT_EQ(results, c.expected) << c.name;
    }
    // A video that was shown and then failed or was closed reports false; it does not count as "no
    // video".
    EXPECT_EQ(noVideo, 0);
}

TEST_F(AdvertsTest, SuccessWaitsForGameTime) {
    request();
    // With game time stopped, 120 frames pass without the callback although the loader is already
    // gone. Only the payment waits, and it arrives once the scale is back at 1.
    engine.time().setTimeScale(0);
    ads().GrantedReward("p");
    run(2);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(loaderUp());
    engine.time().setTimeScale(1);
    run(1);
    EXPECT_EQ(results, std::vector{true});
}

TEST_F(AdvertsTest, NothingReadyOpensThePanelAndTheBackKeyClosesIt) {
    // With no video ready the request ends through the noVideo callback, and the result callback
    // is not called at all.
    net->videoReady = false;
    request();
    run(0.1);
    EXPECT_EQ(noVideo, 1);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(NoVideoAvailable::IsActive);
    EXPECT_TRUE(engine.scenes().find(NoVideoAvailable::sceneName));
    EXPECT_FALSE(loaderUp());
    EXPECT_TRUE(gameRunning());
    engine.system<zx::Input>().keyDown("Escape");
    run(0.1);
    EXPECT_FALSE(NoVideoAvailable::IsActive);
    EXPECT_FALSE(engine.scenes().find(NoVideoAvailable::sceneName));
    EXPECT_EQ(zx::log::errorCount(), 0);
}

TEST_F(AdvertsTest, AVideoThatNeverComesOnScreenEndsTheRequestAfterTenSeconds) {
    AdvertWrapper::AdvertRevive = true;
    request();
    // With the 0.1 seconds inside request() this makes 9.6 seconds, just short of the limit; the
    // next second takes it to 10.6.
    run(9.5);
    EXPECT_TRUE(loaderUp());
    EXPECT_EQ(noVideo, 0);
    // Stopping game time shows that the limit runs on regardless of the time scale. gameRunning()
    // below then needs a scale of 1, so ending the request must also restore it.
    engine.time().setTimeScale(0);
    run(1);
    EXPECT_EQ(noVideo, 1);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(loaderUp());
    EXPECT_FALSE(AdvertWrapper::AdvertRevive);
    EXPECT_FALSE(ads().requestIsInProgress);
    EXPECT_TRUE(gameRunning());
    ads().GrantedReward("p");  // too late: pays nothing
    run(1);
    EXPECT_TRUE(results.empty());

    // A video that is on screen may take as long as it takes.
    request();
    // Reporting the video as opened lifts the limit: 12 seconds later noVideo is still 1, from the
    // first request.
    net->opened();
    run(12);
    EXPECT_EQ(noVideo, 1);
    EXPECT_TRUE(ads().requestIsInProgress);
    ads().GrantedReward("p");
    ads().RewardClosed();
    run(1);
    EXPECT_EQ(results, std::vector{true});
}

TEST_F(AdvertsTest, ANewRequestTakesOver) {
    request();
    // This callback stores the opposite of its argument, so the stored value tells which callback
    // ran. A true reaching the first request would be stored as true, one reaching the second as
    // false.
    ads().ShowGevoVideo(true, "Lab", [this](bool ok) { results.push_back(!ok); }, {});
    run(0.1);
    ads().GrantedReward("Lab");
    run(1);
    EXPECT_EQ(results, std::vector{false});  // the second request's callback, with true
}

TEST_F(AdvertsTest, ThePromotionTakesEveryThirdRequestAtShowRateTwo) {
    int promos = 0;
    // At rate 2 requests 1 and 2 go to the network and 3 to the promotion, then the count
    // restarts: 4 and 5 go to the network and 6 is due for the promotion. That gives one promotion
    // and five network videos.
    PluginAndoidCrossPromo::plugin.ShowRate = 2;
    PluginAndoidCrossPromo::plugin.IsReadyVideo = true;
    PluginAndoidCrossPromo::plugin.show = [&] { ++promos; };
    for (int i = 1; i <= 6; ++i) {
        request();
        if (i == 3) PluginAndoidCrossPromo::plugin.IsReadyVideo = false;  // request 6 falls back
        // Both sources report success for each request, whichever showed the video, and still only
        // one result per request may come out.
        PluginAndoidCrossPromo::Instance().InvokeRewardSuccess();
        ads().GrantedReward("p");
        run(1);
    }
    EXPECT_EQ(promos, 1);
    EXPECT_EQ(net->shown.size(), 5u);
    EXPECT_EQ(results, std::vector<bool>(6, true));
}

TEST_F(AdvertsTest, InterstitialContinuesExactlyOnce) {
    int continued = 0;
    ads().ShowInterstitial([&] { ++continued; }, "Result_WinNext");
    EXPECT_EQ(continued, 1);  // nothing ready: at once
    // With one ready, the continuation has to wait for the closing event, and a repeated event
    // must not run it again.
    net->interstitialReady = true;
    ads().ShowInterstitial([&] { ++continued; }, "Result_WinNext");
    EXPECT_EQ(continued, 1);
    ads().InterstitialAdClosedEvent();
    ads().InterstitialAdClosedEvent();
    EXPECT_EQ(continued, 2);
}

TEST_F(AdvertsTest, HouseCardPaysAfterThreeSecondsUnlessClosed) {
    ads().useNetwork(std::make_unique<HouseAdverts>(HouseAdverts::Mode::Ready));
    request();
    EXPECT_TRUE(engine.scenes().find("HouseAdvert(Clone)"));
    // The card has been up for 3.6 seconds by now, counting the 0.1 in request(). The next one is
    // closed after 1.1 seconds and so gives false.
    run(3.5);
    EXPECT_EQ(results, std::vector{true});
    EXPECT_FALSE(engine.scenes().find("HouseAdvert(Clone)"));

    request();
    run(1);
    engine.scenes().find("HouseAdvert(Clone)")->sendMessage("Close");
    run(1);
    EXPECT_EQ(results, (std::vector{true, false}));

    // In this mode the request is answered with false; the earlier results stay in the list, hence
    // three entries.
    ads().useNetwork(std::make_unique<HouseAdverts>(HouseAdverts::Mode::Failed));
    request();
    run(1);
    EXPECT_EQ(results, (std::vector{true, false, false}));
    EXPECT_EQ(zx::log::errorCount(), 0);
}

}  // namespace
}  // namespace game::testing
