// Cross-promotion: the weights document read whole, the weighted draw with both ends of a range
// inclusive, the first-show game, headers chosen within bounds and the promo tiles.
#include "core/save/progress.h"
#include "platform/device/url_opener.h"
#include "platform/net/http_client.h"
#include "platform/net/test_server.h"
#include "platform/storage/service_settings.h"
#include "platform/storage/temp_folder.h"
#include "services/promotion/config_results_cross.h"
#include "services/promotion/cross_promo_widgets.h"
#include "services/promotion/plugin_andoid_cross_promo.h"
#include "services/services_fixture.h"

#include <atomic>
#include <fstream>

namespace game::testing {
namespace {

using Weights = std::vector<std::pair<std::string, int>>;

// Makes plain pairs of the list, so that one comparison covers names, percents and order.
Weights weights(const std::vector<PercentCrossPromoResults>& list) {
    Weights out;
    for (const auto& p : list) out.emplace_back(p.namePrj, p.percent);
    return out;
}

TEST(CrossPromoDocument, ReadsWeightsAndFirstShowOrNothing) {
    // Shows how keys are read: 20.7 is cut to 20, a name inside a longer key still counts, and a
    // key naming two games gives its weight to both. The key "other" names no game, so its text
    // value does no harm.
    const auto doc = ConfigResultsCross::readDocument(
        R"({"ZBX1": 20.7, "weight_ZBX3": 5, "other": "x", "ZBX4ZBX5": 7, "FirstShow": "ZBX3"})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(weights(doc->weights),
              (Weights{{"ZBX1", 20}, {"ZBX3", 5}, {"ZBX4", 7}, {"ZBX5", 7}}));
    EXPECT_EQ(doc->firstShow, "ZBX3");
    // One bad value rejects the whole document, even where the rest could be read: a cut-off text,
    // a weight that is text, negative or too large, or a first game that is not text.
    for (const char* bad : {"", "[1, 2]", R"({"ZBX1": 20, )", R"({"ZBX1": "20"})",
                            R"({"ZBX1": -1})", R"({"ZBX1": 1e30})", R"({"FirstShow": 3})"})
        EXPECT_FALSE(ConfigResultsCross::readDocument(bad)) << bad;
}

TEST(CrossPromoDraw, BothEndsOfARangeBelongToTheEntry) {
    const std::vector<PercentCrossPromoResults> list{
        {"ZBX1", 15}, {"ZBX3", 15}, {"ZBX4", 15}, {"ZBX5", 55}};
    // The ranges are running sums with the upper end included: 0 to 15 is ZBX1, 16 to 30 ZBX3, 31
    // to 45 ZBX4, and the rest ZBX5. The first entry thus covers 16 draws for a weight of 15.
    const std::pair<int, const char*> cases[] = {{0, "ZBX1"},  {15, "ZBX1"}, {16, "ZBX3"},
                                                 {30, "ZBX3"}, {31, "ZBX4"}, {99, "ZBX5"}};
    for (const auto& [r, name] : cases) EXPECT_EQ(ConfigResultsCross::pickByWeight(list, r), name);
    // An entry with weight 0 still wins a draw of 0, because its upper end is 0 and belongs to it.
    EXPECT_EQ(ConfigResultsCross::pickByWeight({{"ZBX3", 0}, {"ZBX4", 5}}, 0), "ZBX3");
    // An empty list still has to name a game, and ZBX5 is the fallback.
    EXPECT_EQ(ConfigResultsCross::pickByWeight({}, 0), "ZBX5");
}

struct CrossPromoTest : ServicesTest {
    // The text in more goes in as it stands, below crossPromotion, so it must bring its own
    // indentation of two spaces and its line ends.
    void settings(const std::string& configService, const std::string& more = "") {
        std::ofstream(folder.path() / "services.yaml")
            << "crossPromotion:\n  configService: \"" << configService << "\"\n"
            << more;
        auto s = std::make_unique<zx::ServiceSettings>();
        s->load(folder.path());
        engine.addSystem(std::move(s));
    }
    /// Starts the download and runs frames until it has settled.
    ConfigResultsCross& download() {
        // The wait ends when the list has entries, so this helper suits only downloads that end
        // with weights. A reply that leaves the list empty would use up all 400 rounds, at least
        // two seconds.
        ConfigResultsCross& cross = ConfigResultsCross::instance();
        cross.Enable();
        for (int i = 0; i < 400 && cross.listPercents.empty(); ++i) {
            engine.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        engine.frame();
        return cross;
    }
    zx::test::TempFolder folder;
};

TEST_F(CrossPromoTest, TheDownloadedWeightsDecideAndTheFirstShowComesOnce) {
    zx::test::TestServer server([](const std::string&) {
        return zx::test::TestServer::reply(R"({"ZBX1": 0, "ZBX4": 100, "FirstShow": "ZBX1"})");
    });
    settings(server.url("/"));
    ConfigResultsCross& cross = download();
    EXPECT_EQ(weights(cross.listPercents), (Weights{{"ZBX1", 0}, {"ZBX4", 100}}));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(server.requests()[0].starts_with("GET /promo/header-weights.json "));
    EXPECT_TRUE(Progress::settings().showFirstCrossPromo);
    EXPECT_EQ(cross.GetRandomGameName(), "ZBX1");  // its weight is 0, and it still comes first
    // The flag lives in the saved settings and the first pick clears it, so the first-show game
    // gets its special turn once.
    EXPECT_FALSE(Progress::settings().showFirstCrossPromo);
    for (int i = 0; i < 20; ++i) EXPECT_NE(cross.GetRandomGameName(), "ZBX1");
}

TEST_F(CrossPromoTest, NoAnswerGivesTheFixedWeights) {
    ConfigResultsCross& cross = download();  // no address: fails at once, with no socket
    // The fixed weights add up to 100.
    EXPECT_EQ(weights(cross.listPercents),
              (Weights{{"ZBX1", 15}, {"ZBX3", 15}, {"ZBX4", 15}, {"ZBX5", 55}}));
}

TEST_F(CrossPromoTest, TruncatedWronglyTypedAndOversizedRepliesGiveNoWeights) {
    // The oversized reply must stay last, since the loop recognises it by its position.
    const std::vector<std::string> replies{"{\"ZBX1\": ", "{\"ZBX1\": true}", "",
                                           "{\"ZBX1\": " + std::string(100000, '7') + "}"};
    // Atomic because the server's handler reads it while the test's loop moves it on.
    std::atomic<size_t> next = 0;
    zx::test::TestServer server([&](const std::string&) {
        // The index is held to the last reply, because next equals the size once the loop has
        // ended.
        return zx::test::TestServer::reply(replies[std::min(next.load(), replies.size() - 1)]);
    });
    settings(server.url(""));
    ConfigResultsCross& cross = ConfigResultsCross::instance();
    // With the first show off, GetRandomGameName() goes straight to the weights.
    Progress::settings().showFirstCrossPromo = false;
    for (; next < replies.size(); ++next) {
        // An old entry is put in before each download, so an empty list afterwards proves that the
        // reply cleared it.
        cross.listPercents = {{"ZBX4", 1}};
        cross.Enable();
        // Waits for the request itself to finish, because an empty list is the expected outcome
        // here and can't serve as a signal.
        for (int i = 0; i < 300 && engine.system<zx::HttpClient>().pending() > 0; ++i) {
            engine.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        engine.frame();
        // The oversized one is a failed download, and gets the fixed weights.
        const bool oversized = next == replies.size() - 1;
        EXPECT_EQ(cross.listPercents.size(), oversized ? 4u : 0u) << next;
        if (!oversized) {
            // Without weights the draw falls back to ZBX5.
            EXPECT_EQ(cross.GetRandomGameName(), "ZBX5");
        }
        EXPECT_TRUE(cross.firstShow.empty());
    }
    EXPECT_EQ(zx::log::errorCount(), 0);
}

TEST_F(CrossPromoTest, HeadersAreChosenWithinTheScreensHeaders) {
    zx::Object& panel = engine.scenes().active()->create("Header");
    CrossPromoUIController& c = panel.add<CrossPromoUIController>();
    for (int i = 0; i < 5; ++i)
        c.headers.push_back({zx::Ref<zx::Object>(&panel.addChild("H")), "", ""});
    // The index is the number in the name less one, so five headers accept ZBX1 to ZBX5. Numbers
    // outside that, missing or non-numeric ones, and one too long for an integer must all give no
    // header.
    EXPECT_EQ(c.headerFor("ZBX3"), 2u);
    EXPECT_EQ(c.headerFor("ZBX5"), 4u);
    for (const char* none : {"ZBX9", "ZBX0", "ZBX-1", "ZBX", "ZBXx", "ZBX99999999999999"})
        EXPECT_EQ(c.headerFor(none), std::nullopt) << none;
}

TEST_F(CrossPromoTest, AHeaderOpensItsOwnAddressOrItsGamesStorePage) {
    // The page is stored under the game's name in lower case, while the weights use upper case.
    settings("", "  links:\n    zbx3: \"https://store.test/zbx3\"\n");
    std::vector<std::string> opened;
    zx::setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    zx::Object& panel = engine.scenes().active()->create("Header");
    CrossPromoUIController& c = panel.add<CrossPromoUIController>();
    for (const char* link : {"", "", "", "https://own.test/4", ""})
        c.headers.push_back({zx::Ref<zx::Object>(&panel.addChild("H")), "", link});
    // Index 2 has no link of its own and takes the page of ZBX3; index 3 uses its own link
    // although no page is set for ZBX4.
    for (const size_t chosen : {2u, 3u, 4u}) {
        c.selectGame = chosen;
        c.CrossPromoPress();
    }
    // The opener captures the local list by reference and must be taken out before the test
    // returns.
    zx::setUrlOpener({});
    // The fifth game has no page set: nothing opens.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.test/zbx3", "https://own.test/4"}));
}

TEST_F(CrossPromoTest, TilesShowFromLevelFourAndAOneTileListEnds) {
    Progress::levels().active_pack = 1;
    for (const int level : {3, 4}) {
        Progress::levels().active_level = uint8_t(level);
        zx::Object& o = engine.scenes().active()->create("Tiles");
        // The object is off while the component and its items are set up, so the enabling below
        // finds the list complete.
        o.setActive(false);
        CrossPromoRes& tiles = o.add<CrossPromoRes>();
        zx::Object& only = o.addChild("Tile");
        tiles.items = {zx::Ref<zx::Object>(&only)};
        o.setActive(true);
        // Below level 4 the object has to switch itself off while it is being enabled.
        EXPECT_EQ(o.activeSelf(), level == 4);
        EXPECT_EQ(only.activeInHierarchy(), level == 4);
    }
}

TEST_F(CrossPromoTest, ThePluginAlternatesAtShowRateOneAndShowsOnlyAReadyVideo) {
    using Plugin = PluginAndoidCrossPromo;
    std::vector<bool> shown;  // true for an interstitial
    bool interstitial = false;
    Plugin::plugin = {};
    Plugin::plugin.ShowRate = 1;
    Plugin::plugin.IsReadyVideo = true;
    // The kind is told to the plugin before the video is shown, so show can record the value last
    // set here.
    Plugin::plugin.setInterstitial = [&](bool inter) { interstitial = inter; };
    Plugin::plugin.show = [&] { shown.push_back(interstitial); };
    Plugin& cross = Plugin::Instance();
    // A braced list is evaluated from left to right, so the calls run in the order written. At
    // rate 1 the first request of each kind is passed over and the second shows a video, after
    // which the count starts again.
    EXPECT_EQ((std::vector{cross.ShowInterShowRate(), cross.ShowInterShowRate(),
                           cross.ShowRewardShowRate(), cross.ShowRewardShowRate()}),
              (std::vector{false, true, false, true}));
    EXPECT_EQ(shown, (std::vector{true, false}));
    // A request that finds no video ready still starts the count again.
    Plugin::plugin.IsReadyVideo = false;
    // The first of these two only counts; the second reaches the rate, finds no video and sets the
    // count back to 0, without logging an error.
    EXPECT_FALSE(cross.ShowInterShowRate());
    EXPECT_FALSE(cross.ShowInterShowRate());
    EXPECT_EQ(cross.currentshowRate, 0);
    EXPECT_EQ(zx::log::errorCount(), 0);
    // A direct Show() without a ready video does log an error, and still shows nothing.
    cross.Show();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(zx::log::errorCount(), 1);  // "Dont Load video"
    zx::log::resetErrorCount();
    // Drops the callbacks that refer to this test's local variables.
    Plugin::plugin = {};
}

TEST(CrossPromoScale, FallsInAStraightLineFromWideToNarrow) {
    EXPECT_FLOAT_EQ(CrossPromoScaler::scaleFor(2.4f, 1, 0.45f), 1);
    EXPECT_FLOAT_EQ(CrossPromoScaler::scaleFor(2.0f, 1, 0.45f), 1);
    // 0.725 lies halfway between 0.45 and 1. The scale is held at 1 for aspects above 2.0 and does
    // not fall below 0.45 at 1.0.
    EXPECT_NEAR(CrossPromoScaler::scaleFor(1.665f, 1, 0.45f), 0.725f, 1e-4);
    EXPECT_NEAR(CrossPromoScaler::scaleFor(1.0f, 1, 0.45f), 0.45f, 1e-6);
}

}  // namespace
}  // namespace game::testing
