// The game's own promotion video: the documents, the weighted pick, the show-rate counter and
// the overlay's countdown, skip, banner and store link.
#include "platform/anim/animator.h"
#include "platform/device/url_opener.h"
#include "platform/scene/object.h"
#include "services/promotion/video_controller.h"
#include "services/promotion/video_show_on_canvas.h"
#include "services_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

VideoInfo video(int id, int seconds) {
    VideoInfo v;
    v.Id = id;
    v.VideoSec = seconds;
    return v;
}

// Links go to a list instead of the system, so a test can see exactly which addresses were let
// through.
struct PromoVideo : testing::ServicesTest {
    PromoVideo() {
        // The opener is global and captures this fixture, so the destructor has to replace it
        // before the fixture is gone.
        zx::setUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~PromoVideo() override { zx::setUrlOpener({}); }

    Video_Controller& withVideo(int seconds, std::string link = "https://store.example/zbx3") {
        Video_Controller& c = Video_Controller::instance();
        VideoInfo v = video(0, seconds);
        v.DownloadLink = std::move(link);
        v.VideoLink = "clip";
        v.NameText = "ZORBIX 3";
        v.QuorvelText = "Out now";
        c.VideosInfoList = {v};
        // The only weight belongs to the only video, so any draw gives this one and the tests
        // don't depend on chance.
        c.VideosPercentList = {{0, 100}};
        return c;
    }
    bool skipShown() {
        auto& o = Video_ShowOnCanvas::instance();
        // The pointer is tested first, so an overlay whose button isn't set counts as not showing
        // it.
        return o.GoToBanerBut && o.GoToBanerBut->object().activeSelf();
    }
    bool bannerShown() {
        auto& o = Video_ShowOnCanvas::instance();
        return o.BanerObj && o.BanerObj->activeSelf();
    }

    std::vector<std::string> opened;
};

TEST_F(PromoVideo, TheDocumentsReadIntoVideosAndWeights) {
    const auto videos = Video_Controller::parseVideos(
        R"({"Videos": [{"Id": 1, "VideoSec": 15, "NameText": "ZORBIX 4"}, {"Id": 2}]})");
    ASSERT_EQ(videos.size(), 2u);
    EXPECT_EQ(videos[0].VideoSec, 15);
    EXPECT_EQ(videos[0].NameText, "ZORBIX 4");
    EXPECT_EQ(videos[1].VideoLink, "") << "missing texts read as empty";
    int rate = 7;
    const auto weights = Video_Controller::parseWeights(
        R"({"Percents": [{"IdVideo_1": 100, "IdVideo_0": 0, "ShowRate": 2}, {"IdVideo_3": 5}]})",
        rate);
    ASSERT_EQ(weights.size(), 3u);
    // The document names IdVideo_1 before IdVideo_0, yet id 0 comes out first. Objects keep their
    // own order, so the 5 from the second object is last.
    EXPECT_EQ(weights[0].Id, 0) << "within an object the digits go from 0 to 9";
    EXPECT_EQ(weights[2].Percent, 5);
    // Each object sets the rate, so the 2 from the first is overwritten, and so is the 7 passed
    // in.
    EXPECT_EQ(rate, 0) << "the last object has no show rate";
}

TEST_F(PromoVideo, TheWeightsPickTheVideoAndAWeightWithoutAVideoPicksTheFirst) {
    Video_Controller& c = Video_Controller::instance();
    // Id 4 stands first on purpose: falling back to the first video can then be told from picking
    // id 0.
    c.VideosInfoList = {video(4, 5), video(0, 5), video(1, 5)};
    c.VideosPercentList = {{0, 0}, {1, 100}};
    // A weight of 0 covers no draw, so even r = 0 passes over id 0 and lands on id 1, which covers
    // 0 to 99.
    for (int r : {0, 50, 99}) EXPECT_EQ(c.choose(r)->Id, 1) << r;
    // The draw falls on id 7, which has no video, so the first in the list, id 4, is shown.
    c.VideosPercentList = {{7, 10}};
    EXPECT_EQ(c.choose(3)->Id, 4);
    c.VideosPercentList = {{1, 0}};
    EXPECT_EQ(c.choose(0)->Id, 0) << "weights that sum to 0 show the video with id 0";
}

TEST_F(PromoVideo, AShowRateOfOneDeclinesEveryOtherRequest) {
    withVideo(3);
    Video_Controller& c = Video_Controller::instance();
    // Requests alternate, beginning with a declined one; the return value tells the caller whether
    // a video was shown.
    EXPECT_FALSE(c.Show(false, {}, {}, false));
    EXPECT_TRUE(c.Show(false, {}, {}, false));
    EXPECT_FALSE(c.Show(false, {}, {}, false));
    EXPECT_TRUE(c.Show(false, {}, {}, true)) << "a must-show bypasses the counter";
}

TEST_F(PromoVideo, AnInterstitialSkippedAfterFiveSecondsRunsItsContinuationAtTheClose) {
    // Eight seconds leave room to skip: the checks fall at 4 and 6.5 seconds, either side of the
    // fifth and before the countdown ends.
    withVideo(8);
    int continued = 0;
    Video_ShowOnCanvas::instance().Show(true, [&] { ++continued; }, {});
    zx::Animator* store = Video_ShowOnCanvas::instance().VideoDownloadAnim.get();
    ASSERT_TRUE(store);
    engine.run(4);
    EXPECT_FALSE(skipShown());
    EXPECT_EQ(store->currentState(), "waiting");
    engine.run(2.5);
    ASSERT_TRUE(skipShown());
    EXPECT_EQ(store->currentState(), "calling") << "the store button calls from the fifth second";
    Video_ShowOnCanvas::instance().GoToBanerBut->click();
    engine.run(0.5);
    EXPECT_TRUE(bannerShown());
    EXPECT_EQ(continued, 0) << "not at the skip";
    Video_ShowOnCanvas::instance().BanerDownloadBut->click();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/zbx3"}));
    Video_ShowOnCanvas::instance().CloseBut->click();
    // The continuation runs inside the click itself; the overlay is gone only after the next
    // frame.
    EXPECT_EQ(continued, 1);
    engine.frame();
    EXPECT_FALSE(Video_ShowOnCanvas::exists());
}

TEST_F(PromoVideo, AShortVideoNeverOffersTheSkipAndItsCountdownEndsOnTheBanner) {
    withVideo(3);
    Video_ShowOnCanvas::instance().Show(true, {}, {});
    // The checks run to the sixth second, past both the end of the video and the moment when a
    // longer one would offer the skip.
    for (int i = 0; i < 6; ++i) {
        engine.run(1);
        EXPECT_FALSE(skipShown()) << i;
    }
    EXPECT_TRUE(bannerShown());
    EXPECT_EQ(Video_ShowOnCanvas::instance().BunerNameText->text, "ZORBIX 3");
}

TEST_F(PromoVideo, AVideoOfNoLengthAndALinkThatIsNoStoreAreHandledSafely) {
    withVideo(0, "file:///etc/passwd");
    Video_ShowOnCanvas::instance().Show(false, {}, {});
    engine.run(0.5);
    // A fill worked out as time over length would divide by 0 here and give a value that isn't
    // finite.
    EXPECT_TRUE(std::isfinite(Video_ShowOnCanvas::instance().TimerFill->fillAmount));
    Video_ShowOnCanvas::instance().DownloadPress();
    EXPECT_TRUE(opened.empty()) << "only web and store addresses open";
}

TEST_F(PromoVideo, WithoutDocumentsTheCallersNoVideoActionAndContinuationRun) {
    int noVideo = 0, continued = 0;
    Video_ShowOnCanvas::instance().Show(
        true, [&] { ++continued; }, [&] { ++noVideo; });
    // The overlay waits before giving up: nothing has happened at 9 seconds, and both actions have
    // run once by 10.5.
    engine.run(9);
    EXPECT_EQ(noVideo, 0);
    engine.run(1.5);
    EXPECT_EQ(noVideo, 1);
    EXPECT_EQ(continued, 1) << "an interstitial's continuation always runs";
    engine.frame();
    EXPECT_FALSE(Video_ShowOnCanvas::exists());
}

}  // namespace
}  // namespace game
