// Attribution tracking. The game runs no attribution service, so every report is dropped; the
// calls stay where the game makes them.
#pragma once

namespace game {

class AttributionWrapper {
public:
    static AttributionWrapper& instance() {
        static AttributionWrapper wrapper;
        return wrapper;
    }

    void Init() {}
    void OnAdImoression() {}
    void TrackTutorialComplete() {}
    void TrackTutorialSkipped() {}
    void TrackRegister() {}
    void TrackSocialShare() {}
    void TrackInviteFriends() {}
    void TrackLevelComplete_1() {}
    void TrackLevelComplete_2() {}
    void TrackLevelComplete_3() {}
    void TrackLevelComplete_4() {}
};

}  // namespace game
