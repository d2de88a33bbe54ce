// A video network for the race's window tests: it shows a video at once and pays for it or not,
// as the test says.
#pragma once

#include "services/adverts/ads_network.h"

#include <string>

namespace game::testing {

class AnsweringVideo : public AdsNetwork {
public:
    bool pays = true;
    void init(const std::string&, bool) override {}
    bool isRewardedVideoAvailable() override { return true; }
    void showRewardedVideo(const std::string& placement) override {
        if (pays && rewarded) rewarded(placement);
        if (closed) closed();
    }
    void loadInterstitial() override {}
    bool isInterstitialReady() override { return false; }
    void showInterstitial() override {}
};

}  // namespace game::testing
