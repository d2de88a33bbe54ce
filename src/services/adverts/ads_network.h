// The advertising network as the adverts facade sees it, and the stand-in that the desktop build
// uses: a three-second house card that pays its reward unless it is closed early.
#pragma once

#include "platform/scene/component.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

class AdsNetwork {
public:
    virtual ~AdsNetwork() = default;

    virtual void init(const std::string& appKey, bool consent) = 0;
    virtual bool isRewardedVideoAvailable() = 0;
    virtual void showRewardedVideo(const std::string& placement) = 0;
    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() = 0;
    virtual void showInterstitial() = 0;
    virtual void onApplicationPause(bool /*paused*/) {}

    // What the network reports, on the main loop.
    /// A rewarded video is on screen.
    std::function<void()> opened;
    std::function<void(const std::string& placement)> rewarded;
    std::function<void()> closed;
    std::function<void()> showFailed;
    std::function<void()> interstitialClosed;
};

/// The house card. The setting "ads.standIn" makes it report "none" (nothing ready) or "failed"
/// (every show fails); interstitials are never ready, so nobody sits through a card unasked.
class HouseAdverts : public AdsNetwork {
public:
    enum class Mode { Ready, None, Failed };
    static constexpr const char* cardTemplate = "services/HouseAdvert";
    static constexpr double seconds = 3;

    explicit HouseAdverts(Mode mode) : mode_(mode) {}
    /// The mode the settings ask for.
    static Mode configuredMode();

    void init(const std::string&, bool) override {}
    bool isRewardedVideoAvailable() override { return mode_ != Mode::None; }
    void showRewardedVideo(const std::string& placement) override;
    void loadInterstitial() override {}
    bool isInterstitialReady() override { return false; }
    void showInterstitial() override {}

private:
    Mode mode_;
};

/// The card on screen: counts down in real time, then pays; its close button ends it early.
class HouseAdvertCard : public zx::Component {
public:
    std::string placement;
    std::function<void(bool watched)> finished;

    void onStart() override;
    void handlers(zx::Handlers& h) override;
    void Close();

private:
    zx::Routine countDown();
    void end(bool watched);
    bool ended_ = false;
};

}  // namespace game
