/*
 * Runs one promo from request to closing on an overlay made from a template. Show() stores the
 * caller's callbacks and starts the showing() routine, which waits for the documents, picks a
 * video, prepares the player, counts down and ends on the banner. The buttons steer it through
 * shared members: the skip sets a flag that the countdown polls, and the sound button changes the
 * volume. Each run ends in ClosePress() or NoVideo(), and both go through close(), which destroys
 * the overlay, so the next request builds a fresh one.
 */
#include "services/promotion/video_show_on_canvas.h"

#include "core/audio/audio.h"
#include "core/audio/audio_manager.h"
#include "platform/anim/animator.h"
#include "platform/device/log.h"
#include "platform/device/url_opener.h"
#include "platform/net/http_client.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"
#include "platform/storage/resources.h"
#include "services/analytics/analytics_manager.h"
#include "services/promotion/video_controller.h"

#include <memory>

namespace game {

namespace {

/// Store and web addresses only: a downloaded link never opens anything else.
bool storeOrWeb(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://", "market://"})
        if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) return true;
    return false;
}

/// Fetches a picture and logs how it went; the picture stays empty here either way, as the
/// pictures of addresses are not drawn by this build.
zx::Routine fetchPicture(std::string url, std::string loaded, std::string failed) {
    auto request = zx::engine().system<zx::HttpClient>().get(url);
    while (!request->done()) co_await zx::nextFrame();
    if (request->reply().ok)
        zx::log::info("{}", loaded);
    else
        zx::log::info("{}{}", failed, request->reply().error);
}

}  // namespace

void Video_ShowOnCanvas::fields(zx::Fields& f) {
    f("ContainerObj", ContainerObj)("PreloaderObj", PreloaderObj)("RawForVideo", RawForVideo)(
        "Video", Video)("CloseBut", CloseBut)("GoToBanerBut", GoToBanerBut)("TimerText", TimerText)(
        "TimerFill", TimerFill)("SoundBut", SoundBut)("SoundIco_ON", SoundIco_ON)(
        "SoundIco_OFF", SoundIco_OFF)("VideoDownload", VideoDownload)(
        "VideoDownloadIco", VideoDownloadIco)("VideoDownloadAnim", VideoDownloadAnim)(
        "BanerObj", BanerObj)("BanerDownloadBut", BanerDownloadBut)("BanerImg", BanerImg)(
        "BanerIco", BanerIco)("BunerNameText", BunerNameText)("BunerQuorvelText", BunerQuorvelText)(
        "ColorElements", ColorElements)("ColorPikerList", ColorPikerList);
}

// The component may sit anywhere in the template's tree, so the whole tree is searched and the
// first one found is used. Throws when the template is missing or holds no such component.
Video_ShowOnCanvas& Video_ShowOnCanvas::instance() {
    if (!instance_) {
        zx::Object* made = zx::engine().system<zx::Resources>().instantiate(templateName);
        Video_ShowOnCanvas* overlay = nullptr;
        if (made)
            made->forEachInTree([&](zx::Object& o) {
                if (!overlay) overlay = o.get<Video_ShowOnCanvas>();
            });
        if (!overlay) throw std::runtime_error("the promotion video's overlay cannot be made");
        instance_ = overlay;
        zx::engine().atShutdown([] { instance_ = nullptr; });
    }
    return *instance_;
}

void Video_ShowOnCanvas::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void Video_ShowOnCanvas::Show(bool interstitional, std::function<void()> act,
                              std::function<void()> noVideoAct) {
    Interstitional = interstitional;
    _rewardAction = std::move(act);
    noVideo = std::move(noVideoAct);
    for (auto& image : ColorPikerList)
        if (image) image->color = ColorElements;
    start(showing());
}

void Video_ShowOnCanvas::analytics(const std::string& what) const {
    AnalyticsManager::LogEvent("cross_promotion", Interstitional ? "interstitial" : "rewarded",
                               what, -1);
}

// Each co_await gives control back to the engine, so members can change between steps, while
// locals such as `video` keep their values.
zx::Routine Video_ShowOnCanvas::showing() {
    const auto bind = [this](zx::Ref<zx::Button>& b, void (Video_ShowOnCanvas::*press)()) {
        if (b) b->clicked.add([this, press] { (this->*press)(); }, &object());
    };
    bind(CloseBut, &Video_ShowOnCanvas::ClosePress);
    bind(GoToBanerBut, &Video_ShowOnCanvas::GoToBanerPress);
    bind(SoundBut, &Video_ShowOnCanvas::SoundPress);
    bind(BanerDownloadBut, &Video_ShowOnCanvas::DownloadPress);
    bind(VideoDownload, &Video_ShowOnCanvas::DownloadPress);
    for (auto* o : {&BanerObj, &SoundIco_OFF})
        if (*o) (*o)->setActive(false);
    if (CloseBut) CloseBut->object().setActive(false);
    if (GoToBanerBut) GoToBanerBut->object().setActive(false);
    for (auto* o : {&SoundIco_ON, &PreloaderObj})
        if (*o) (*o)->setActive(true);
    co_await zx::seconds(0.1);

    Video_Controller& controller = Video_Controller::instance();
    for (const bool videos : {true, false}) {
        // Each list gets its own limit of kTimeout seconds, so waiting for both can take up to
        // about 20 seconds of game time.
        const double since = engine().time().time();
        while (
            (videos ? controller.VideosInfoList.empty() : controller.VideosPercentList.empty())) {
            if (engine().time().time() - since > kTimeout) {
                NoVideo();
                co_return;
            }
            co_await zx::nextFrame();
        }
    }
    const int sum = controller.weightSum();
    // choose() expects a number below the sum. With no positive sum, 0 is passed and its fallback
    // decides.
    const int r = sum > 0 ? engine().random().range(0, sum) : 0;
    const VideoInfo* chosen = controller.choose(r);
    if (!chosen) {
        NoVideo();
        co_return;
    }
    // Copied because `chosen` points into the controller's list, which the loader may extend while
    // this routine is suspended; growth could move the entries.
    const VideoInfo video = *chosen;
    videoSec_ = video.VideoSec;
    _downloadLink = video.DownloadLink;
    if (Video) {
        Video->url = video.VideoLink;
        Video->Prepare();
    }
    // Unscaled time lets the wait run out even while game time stands still. With no player the
    // loop has nothing to become ready and ends in NoVideo() after the same limit.
    const double asked = engine().time().unscaledTime();
    while (!Video || !Video->isPrepared()) {
        if (engine().time().unscaledTime() - asked > kTimeout) {
            NoVideo();
            co_return;
        }
        co_await zx::nextFrame();
    }
    co_await zx::seconds(0.1);

    analytics("start");
    if (RawForVideo) {
        // The picture shows the video from its first frame on.
        if (!Video->poster.empty()) RawForVideo->sprite = Video->poster;
        RawForVideo->color = RawForVideo->color.withAlpha(1);
    }
    // Applies a sound choice made while the preloader was still up, since SoundPress() works from
    // the start.
    Video->SetVolume(_soundOn ? 1.0f : 0.0f);
    Video->Play();
    co_await zx::seconds(0.01);
    // The countdown starts only once this request has finished, whether it succeeded or not; the
    // video is already playing by then.
    co_await fetchPicture(video.IcoLink, "img2 load", "img2 error ");
    if (PreloaderObj) PreloaderObj->setActive(false);
    // The setting must be read before the mute on the next line, because ClosePress() restores
    // this value.
    soundInGame = QVLK::AudioManager::instance().soundEnabled();
    Audio::setSoundEnabled(false);

    remaining_ = videoSec_;
    // The count includes zero: a 15-second video shows 15 down to 0, which is 16 passes of about
    // one second each.
    while (remaining_ >= 0) {
        if (TimerText) TimerText->text = std::to_string(remaining_);
        // A video of no length has nothing left to count: its fill stands empty.
        if (TimerFill)
            TimerFill->fillAmount = videoSec_ > 0 ? float(remaining_) / float(videoSec_) : 0;
        --remaining_;
        // Repeated on every pass, so music that starts during the video is paused again within
        // about a second.
        QVLK::AudioManager::instance().Pause();
        QVLK::AudioManager::instance().PauseBackgroundMusic();
        const double secondStarted = engine().time().time();
        while (engine().time().time() - secondStarted < 1) {
            // Setting -1 ends the outer loop as well, so a skip goes straight on to the banner.
            if (_interstOff) {
                remaining_ = -1;
                break;
            }
            co_await zx::nextFrame();
        }
        // The count has already been lowered, so for 15 seconds this holds after the fifth pass,
        // when 10 remain. A video of three seconds or less ends before reaching it.
        if (videoSec_ - remaining_ == kSkipAfter) {
            if (VideoDownloadAnim) VideoDownloadAnim->setBool("is_ON", true);
            if (Interstitional && GoToBanerBut) GoToBanerBut->object().setActive(true);
        }
    }

    if (Video) Video->SetVolume(0);
    co_await zx::nextFrame();
    co_await zx::nextFrame();
    zx::log::info("Video STOP dowm");
    co_await zx::nextFrame();
    co_await zx::nextFrame();
    co_await fetchPicture(video.BanerLink, "img1 load", "img1 error ");
    zx::log::info("img update");
    if (BunerNameText) BunerNameText->text = video.NameText;
    if (BunerQuorvelText) BunerQuorvelText->text = video.QuorvelText;
    // The close button appears only together with the banner, so a rewarded action cannot run from
    // it before the countdown has ended.
    if (BanerObj) BanerObj->setActive(true);
    if (CloseBut) CloseBut->object().setActive(true);
}

// Taking the action out of its member before the call means that a second press finds it empty and
// cannot grant the reward twice.
void Video_ShowOnCanvas::ClosePress() {
    Audio::setSoundEnabled(soundInGame);
    if (auto act = std::exchange(_rewardAction, {})) act();
    analytics("finish");
    close();
}

// An interstitial also runs its main action, so a caller waiting for the advert to end can carry
// on; a rewarded request gets only the no-video callback and no reward. showing() calls this only
// before it mutes the game, so there is no sound setting to restore.
void Video_ShowOnCanvas::NoVideo() {
    if (auto act = std::exchange(noVideo, {})) act();
    if (Interstitional)
        if (auto act = std::exchange(_rewardAction, {})) act();
    close();
}

// The pointer is cleared first, so instance() no longer hands out this overlay once it is closing.
// The topmost parent is destroyed because this component may sit deep in the template, and
// destroying its own object alone would leave the rest behind.
void Video_ShowOnCanvas::close() {
    if (instance_ == this) instance_ = nullptr;
    if (ContainerObj) ContainerObj->setActive(false);
    // The stand-in player stops at once, so the overlay can go with it.
    if (Video) Video->Stop();
    zx::Object* root = &object();
    while (root->parent()) root = root->parent();
    root->destroy();
}

void Video_ShowOnCanvas::SoundPress() {
    _soundOn = !_soundOn;
    if (Video) Video->SetVolume(_soundOn ? 1.0f : 0.0f);
    if (SoundIco_OFF) SoundIco_OFF->setActive(!_soundOn);
    if (SoundIco_ON) SoundIco_ON->setActive(_soundOn);
}

// The press is logged even when the link is then refused.
void Video_ShowOnCanvas::DownloadPress() {
    analytics("download");
    if (storeOrWeb(_downloadLink))
        zx::openUrl(_downloadLink);
    else
        zx::log::warn("A promotion's store link that is not a web or store address stays closed");
}

void VideoScene_forTests::handlers(zx::Handlers& h) {
    h("Press", [this] { Press(); });
    h("PressInterst", [this] { PressInterst(); });
}

// `mast` is false, so test presses obey the show rate too: at the default rate of 1 the first
// press shows nothing.
void VideoScene_forTests::Press() {
    Video_Controller::instance().Show(false, TestCallback, {}, false);
}

void VideoScene_forTests::PressInterst() {
    Video_Controller::instance().Show(true, {}, {}, false);
}

void VideoScene_forTests::TestCallback() {
    zx::log::info("!!!!!!!!!!!!!!!!!!!!!!!!!!");
}

ZX_COMPONENT(Video_ShowOnCanvas);
ZX_COMPONENT(VideoScene_forTests);

}  // namespace game
