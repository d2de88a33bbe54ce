// The only way the game shows adverts: a rewarded video that pays the caller once, and an
// interstitial that always ends in the caller's continuation. A loading overlay stands over the
// game and the sound is paused until the advert ends.
#pragma once

#include "platform/scene/component.h"
#include "services/adverts/ads_network.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

class AdvertWrapper : public zx::Component {
public:
    static constexpr const char* objectName = "AdvertWrapper";
    static constexpr const char* loaderScene = "Loader";
    static constexpr const char* loaderName = "LoaderCanvas";
    /// Seconds of game time from a reward to the caller's success call.
    static constexpr double successDelay = 0.5;
    /// Seconds of real time a close waits for a reward that the network reports after it.
    static constexpr double lateRewardWait = 0.5;
    /// Seconds of real time within which a rewarded video must come on screen; a request that
    /// hears nothing by then ends as if no video were there.
    static constexpr double answerTimeout = 10;

    /// Raised by the revive offer just before its video; lowered when the request ends.
    static inline bool AdvertRevive = false;

    bool requestIsInProgress = false;

    static AdvertWrapper& instance();
    /// Replaces the advertising network (a platform's own, or a test's).
    void useNetwork(std::unique_ptr<AdsNetwork> network);
    AdsNetwork& network() { return *network_; }

    /// Starts the network with the setting "ads.appKey" and the player's consent.
    void Init();

    /// `onVideoSucess(true)` runs once, `successDelay` after a reward; a request that ends with
    /// no reward (closed early, failed, the promo closed) calls `onVideoSucess(false)`. With no
    /// video anywhere, `onNoVideo` runs at once and the no-video panel opens.
    void ShowGevoVideo(bool showNoVideo, const std::string& zona,
                       std::function<void(bool)> onVideoSucess, std::function<void()> onNoVideo,
                       std::function<void()> onNoVideoSkip = {});
    /// `act` runs exactly once, when the advert closed or at once when none can be shown.
    void ShowInterstitial(std::function<void()> act, const std::string& zona);

    // What the network reports.
    void GrantedReward(const std::string& placement);
    void RewardClosed();
    void RewardShowFailed();
    void InterstitialAdClosedEvent();

    void ShowMoreApps() {}
    void HideLoader();
    /// Game time running, the no-video panel up, and `onNoVideo` run.
    void GevoVideoIsNotAvailable(const std::function<void()>& onNoVideo);

    void handlers(zx::Handlers& h) override;

private:
    struct Request {
        std::function<void(bool)> onVideoSucess;
        std::function<void()> onNoVideo;
        bool rewarded = false;
        bool ended = false;
        /// A video came on screen (or the promotion took the request).
        bool answered = false;
    };

    zx::Routine showLoaderThenChoose(std::shared_ptr<Request> request, std::string zona);
    zx::Routine callLater(std::shared_ptr<Request> request, bool success);
    zx::Routine waitForLateReward(std::shared_ptr<Request> request);
    zx::Routine waitForAnswer(std::shared_ptr<Request> request);
    void opened();
    void reward(const std::shared_ptr<Request>& request);
    /// Ends a request once: overlay down, sound back, the caller told.
    void end(const std::shared_ptr<Request>& request, bool success);
    void noVideo(const std::shared_ptr<Request>& request);
    void pauseSound(bool paused);

    std::unique_ptr<AdsNetwork> network_;
    std::shared_ptr<Request> current_;
    std::function<void()> interstitialClosed_;
    zx::Ref<zx::Object> loaderRef_;
};

}  // namespace game
