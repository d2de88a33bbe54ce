// What is left of an older advertising service: it keeps its object across scene loads and shows
// nothing. Only the cheat menu still calls it.
#pragma once

#include "platform/scene/component.h"

#include <functional>

namespace game {

class ADSManager : public zx::Component {
public:
    /// The service's name, as the cheat menu's test buttons show it.
    static constexpr const char* serviceName = "ADS";

    void onStart() override;
    /// Would show an interstitial, or a rewarded video with `video`; shows nothing, and false.
    static bool ShowAd(const std::function<void(bool)>& rewards, bool video);
};

}  // namespace game
