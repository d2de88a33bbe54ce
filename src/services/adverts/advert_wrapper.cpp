/*
 * Takes a rewarded-video request from paused sound and loading overlay to at most one answer for
 * its caller. ShowGevoVideo stores the request in current_ and starts two routines: one picks the
 * promotion or the network, the other gives up after the timeout. Later reports are checked
 * against current_ and the request's flags, so late or repeated ones change nothing. Interstitials
 * take a shorter path through interstitialClosed_. A network must be set before any show, which
 * instance() sees to.
 */
#include "services/adverts/advert_wrapper.h"

#include "core/save/progress.h"
#include "platform/audio/audio_system.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/storage/service_settings.h"
#include "services/adverts/no_video_available.h"
#include "services/promotion/plugin_andoid_cross_promo.h"

namespace game {

ZX_COMPONENT(AdvertWrapper);

namespace {

// Cleared at shutdown, so that an engine started later in the same process gets a new object, not
// a dangling pointer.
AdvertWrapper* current = nullptr;

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    zx::log::info("[ads] {}", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace

AdvertWrapper& AdvertWrapper::instance() {
    if (!current) {
        zx::Object& o = zx::engine().scenes().persistent().create(objectName);
        current = &o.add<AdvertWrapper>();
        current->requestIsInProgress = false;
        current->useNetwork(std::make_unique<HouseAdverts>(HouseAdverts::configuredMode()));
        zx::engine().atShutdown([] {
            current = nullptr;
            AdvertRevive = false;
        });
    }
    return *current;
}

void AdvertWrapper::useNetwork(std::unique_ptr<AdsNetwork> network) {
    // Destroys the earlier network. The report callbacks are fields of the network object, so each
    // new one has to be wired again.
    network_ = std::move(network);
    network_->opened = [this] { opened(); };
    network_->rewarded = [this](const std::string& p) { GrantedReward(p); };
    network_->closed = [this] { RewardClosed(); };
    network_->showFailed = [this] { RewardShowFailed(); };
    network_->interstitialClosed = [this] { InterstitialAdClosedEvent(); };
}

void AdvertWrapper::Init() {
    // Consent counts only when the stored value is exactly "1".
    const bool consent = Progress::settings().GDPRads == "1";
    const zx::ServiceSettings* settings = engine().findSystem<zx::ServiceSettings>();
    network_->init(settings ? settings->get("ads.appKey") : std::string(), consent);
    Log("Need to request reward");
    Log("Need to request interstitial");
    network_->loadInterstitial();
}

void AdvertWrapper::pauseSound(bool paused) {
    zx::AudioSystem* audio = engine().findSystem<zx::AudioSystem>();
    if (!audio) return;
    if (paused) {
        audio->pauseMusic();
        audio->pauseAll();
    } else {
        audio->resumeAll();
        audio->resumeMusic();
    }
}

void AdvertWrapper::ShowGevoVideo(bool /*showNoVideo*/, const std::string& zona,
                                  std::function<void(bool)> onVideoSucess,
                                  std::function<void()> onNoVideo,
                                  std::function<void()> /*onNoVideoSkip*/) {
    pauseSound(true);
    // A new request takes over: the earlier one's callbacks are never called.
    auto request = std::make_shared<Request>();
    request->onVideoSucess = std::move(onVideoSucess);
    request->onNoVideo = std::move(onNoVideo);
    current_ = request;
    requestIsInProgress = true;
    PluginAndoidCrossPromo& promo = PluginAndoidCrossPromo::Instance();
    // Both hooks hold this request rather than read current_, so a wait started by its close
    // cannot end a newer request.
    promo.RewardSuccess = [this, request] { reward(request); };
    promo.CloseCross = [this, request] {
        Log("close cross promo");
        if (!request->rewarded) start(waitForLateReward(request));
    };
    start(showLoaderThenChoose(request, zona));
    start(waitForAnswer(request));
}

zx::Routine AdvertWrapper::waitForAnswer(std::shared_ptr<Request> request) {
    co_await zx::realSeconds(answerTimeout);
    // A video may run longer than the 10 s, so the timeout stands down once one is on screen, not
    // only when the request has ended.
    if (request != current_ || request->ended || request->answered) co_return;
    Log("no advert answered in {} s", answerTimeout);
    request->ended = true;
    requestIsInProgress = false;
    AdvertRevive = false;
    HideLoader();
    pauseSound(false);  // the game does not stay silent behind a video that never came
    if (request->onNoVideo) request->onNoVideo();
    engine().time().setTimeScale(1);
}

void AdvertWrapper::opened() {
    if (current_) current_->answered = true;
}

zx::Routine AdvertWrapper::showLoaderThenChoose(std::shared_ptr<Request> request,
                                                std::string zona) {
    if (!loaderRef_) {
        zx::SceneManager& scenes = engine().scenes();
        if (scenes.exists(loaderScene)) scenes.load(loaderScene, zx::LoadMode::Additive);
        co_await zx::nextFrame();
        if (zx::Object* o = scenes.find(loaderName)) loaderRef_ = zx::Ref<zx::Object>(o);
    } else {
        loaderRef_->setActive(true);
    }
    co_await zx::nextFrame();
    // A newer request may have taken over during the frames waited above, and no video should
    // start for a caller that has been replaced.
    if (request != current_ || request->ended) co_return;
    PluginAndoidCrossPromo& promo = PluginAndoidCrossPromo::Instance();
    // The order is the priority: ShowRewardShowRate, then a network video, then ShowRewardForce.
    // The promotion branches set answered themselves, because opened() is called only by the
    // network.
    if (promo.ShowRewardShowRate()) {
        request->answered = true;
        Log("show cross promo show rate");
    } else if (network_->isRewardedVideoAvailable()) {
        network_->showRewardedVideo(zona);
    } else if (promo.ShowRewardForce()) {
        request->answered = true;
        Log("show cross promo force");
    } else {
        noVideo(request);
        Log(" not Show crosspromo video because time scale 0");
    }
}

void AdvertWrapper::noVideo(const std::shared_ptr<Request>& request) {
    // Marked before the callback, so that the timeout still running for this request does not call
    // onNoVideo a second time.
    request->ended = true;
    requestIsInProgress = false;
    AdvertRevive = false;
    if (request->onNoVideo) request->onNoVideo();
    NoVideoAvailable::Show();  // resumes the sound
    HideLoader();
}

void AdvertWrapper::reward(const std::shared_ptr<Request>& request) {
    // Drops a reward that is repeated, belongs to a replaced request or comes too late: 0.7 s
    // after an early close the request has already ended with false.
    if (request != current_ || request->rewarded || request->ended) return;
    request->rewarded = true;
    end(request, true);
}

// Does not test ended itself; each caller does so first, and that keeps the answer single.
void AdvertWrapper::end(const std::shared_ptr<Request>& request, bool success) {
    request->ended = true;
    requestIsInProgress = false;
    AdvertRevive = false;
    HideLoader();
    pauseSound(false);
    if (request->onVideoSucess) start(callLater(request, success));
}

zx::Routine AdvertWrapper::callLater(std::shared_ptr<Request> request, bool success) {
    // Only success waits. The routine holds its own share of the request, so the callback survives
    // a newer request taking over current_.
    if (success) co_await zx::seconds(successDelay);
    request->onVideoSucess(success);
}

zx::Routine AdvertWrapper::waitForLateReward(std::shared_ptr<Request> request) {
    co_await zx::realSeconds(lateRewardWait);
    // If a reward came 0.3 s after the close, the request has already ended with true and nothing
    // happens here; with none by 0.5 s the caller gets false.
    if (request == current_ && !request->ended) end(request, false);
}

void AdvertWrapper::GrantedReward(const std::string& /*placement*/) {
    Log("Reward Granted");
    if (current_) reward(current_);
}

void AdvertWrapper::RewardClosed() {
    Log("Reward closed");
    if (current_ && !current_->ended) {
        // The overlay and the sound come back at once; the caller hears after a late reward
        // has had its chance.
        HideLoader();
        pauseSound(false);
        start(waitForLateReward(current_));
    }
}

void AdvertWrapper::RewardShowFailed() {
    Log("RewardedVideoAdShowFailedEvent");
    // A failed show answers onVideoSucess(false), not onNoVideo, and opens no panel.
    if (current_ && !current_->ended) end(current_, false);
}

void AdvertWrapper::ShowInterstitial(std::function<void()> act, const std::string& /*zona*/) {
    // Runs once, however many close reports arrive.
    auto pending = std::make_shared<std::function<void()>>(std::move(act));
    // interstitialClosed_ and the promotion's CloseCross are copies of one closure that share
    // pending, so the first report runs act and later ones find it null.
    interstitialClosed_ = [this, pending] {
        if (!*pending) return;
        // Emptied before the call, so that a close reported from inside act finds nothing left to
        // run.
        auto run = std::move(*pending);
        *pending = nullptr;
        pauseSound(false);
        run();
    };
    pauseSound(true);
    engine().time().setTimeScale(1);
    PluginAndoidCrossPromo& promo = PluginAndoidCrossPromo::Instance();
    promo.CloseCross = interstitialClosed_;
    if (promo.ShowInterShowRate()) {
        Log("show cross promo show rate");
    } else if (network_->isInterstitialReady()) {
        network_->showInterstitial();
    } else if (promo.ShowInterForce()) {
        Log("show cross promo force");
    } else {
        interstitialClosed_();
    }
}

void AdvertWrapper::InterstitialAdClosedEvent() {
    if (interstitialClosed_) interstitialClosed_();
}

void AdvertWrapper::HideLoader() {
    // The reference is still empty if the request ended before the overlay was found; a successful
    // search here keeps it for later calls.
    if (!loaderRef_)
        if (zx::Object* o = engine().scenes().find(loaderName)) loaderRef_ = zx::Ref<zx::Object>(o);
    if (loaderRef_) loaderRef_->setActive(false);
}

void AdvertWrapper::GevoVideoIsNotAvailable(const std::function<void()>& onNoVideo) {
    engine().time().setTimeScale(1);
    NoVideoAvailable::Show();
    if (onNoVideo) onNoVideo();
}

void AdvertWrapper::handlers(zx::Handlers& h) {
    h("OnApplicationPause", zx::Handlers::Fn([this](const std::any& arg) {
          // any_cast on a pointer gives null for an argument of another type, so a message without
          // a bool counts as not paused.
          const bool* paused = std::any_cast<bool>(&arg);
          Log("Pause{}", paused && *paused ? "True" : "False");
          network_->onApplicationPause(paused && *paused);
      }));
}

}  // namespace game
