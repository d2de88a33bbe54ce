// The promotion plugin's counterpart on the other phone platform: the same shape, and nothing
// to show here. Its messages still reach the game by name on "__QuorvelCPWrapper".
#pragma once

#include "platform/scene/component.h"

#include <functional>
#include <string>

namespace game {

class QuorvelCPWrapperIOS : public zx::Component {
public:
    static constexpr const char* objectName = "__QuorvelCPWrapper";

    std::function<void()> OnAdClosed;
    std::function<void()> OnRewardGranted;
    std::function<void(const std::string&)> OnDownloadBtn;

    static QuorvelCPWrapperIOS& Instance();

    void Init(const std::string&, const std::string&) {}
    void RequestVideo() {}
    void ShowRewardAd() {}
    void ShowInterstitial() {}
    bool VideoIsReady() const { return false; }
    bool VideoShowRateReady() const { return false; }

    void handlers(zx::Handlers& h) override;
    void onDestroy() override;
};

}  // namespace game
