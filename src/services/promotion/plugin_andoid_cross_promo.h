// The studio's promotion plugin, which shows promo videos in place of some adverts. The desktop
// build has no plugin: its video is never ready, so every advert goes to the ads network.
#pragma once

#include "platform/scene/component.h"

#include <functional>
#include <string>

namespace game {

/// What the plugin reports; a platform with the plugin fills these in.
struct CrossPromoPlugin {
    int ShowRate = 0;
    bool IsReadyVideo = false;
    /// Whether the next video is shown as an interstitial (skippable) or as a rewarded one.
    std::function<void(bool interstitial)> setInterstitial;
    std::function<void()> show;  ///< Shows the prepared video.
    std::function<void()> load;  ///< Prepares the next one.
    /// Hands over the addresses of the promo video list and of the show-rate document.
    std::function<void(const std::string& videos, const std::string& percents)> init;
};

class PluginAndoidCrossPromo : public zx::Component {
public:
    static constexpr const char* objectName = "_Cross";
    static constexpr const char* pluginName = "com.quorvel.promo.Promo";

    using Plugin = CrossPromoPlugin;
    static inline Plugin plugin;

    /// Requests declined since the last promo attempt, rewarded and interstitial alike.
    int currentshowRate = 0;
    std::function<void()> CloseCross;
    std::function<void()> RewardSuccess;

    static PluginAndoidCrossPromo& Instance();
    /// Starts the plugin on the addresses of its two documents, the promo video list and the
    /// video weights with the show rate.
    void Init(const std::string& IDVideo, const std::string& IDPercent) {
        if (plugin.init) plugin.init(IDVideo, IDPercent);
    }

    int ShowRate() const { return plugin.ShowRate; }
    bool IsReady() const { return plugin.IsReadyVideo; }

    /// Declines `ShowRate` requests, then tries the promo on the next one.
    bool ShowRewardShowRate() { return countDown() && ShowRewardForce(); }
    bool ShowInterShowRate() { return countDown() && ShowInterForce(); }
    bool ShowRewardForce() { return showNow(false); }
    bool ShowInterForce() { return showNow(true); }
    /// Shows the prepared video; with none ready it logs the error and shows nothing.
    void Show();

    void InvokeCloseCross();
    void InvokeRewardSuccess();
    void handlers(zx::Handlers& h) override;

private:
    bool countDown();
    bool showNow(bool interstitial);
    zx::Routine loadNext();
};

}  // namespace game
