// The scene of the older race widgets: the booster panel before the start (turbo and health for
// rubies or owned boosts), the 3-2-1 countdown, then a run along the progress bar under the older
// gauges and drive buttons, with the turbo's bonus timer tinting the world, the bomb recharger
// refilling bombs, and the older pause window.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace game {

class BoostTimer;
class GUIBoosters;
class GUICarInfoFields;
class GUIColorTint;
class GUIControllsMessenger;
class GUIPause;
class GUIPositionBar;
class GUIStartCouner;

class OlderHudScene : public zx::Component {
public:
    /// Units a second the marker runs once the race is on, and the run's length.
    static constexpr float kSpeed = 3.0f, kLength = 90.0f;
    /// Seconds the booster offer stays, and the turbo's bonus time.
    static constexpr float kOfferSeconds = 6.0f, kTurboSeconds = 3.0f;
    /// Boost prices: the turbo gauge's maximum, twice the health gauge's maximum.
    static constexpr int kTurboPrice = 100, kHealthPrice = 200;

    zx::Ref<GUIBoosters> boosters;
    zx::Ref<GUIStartCouner> counter;
    zx::Ref<GUICarInfoFields> info;
    zx::Ref<GUIControllsMessenger> messenger;
    zx::Ref<GUIPositionBar> bar;
    zx::Ref<GUIPause> pauseWindow;
    zx::Ref<BoostTimer> timer;
    zx::Ref<GUIColorTint> tint;
    /// What the progress bar follows.
    zx::Ref<zx::Object> runner, rival;

    void fields(zx::Fields& f) override;
    void onStart() override;
    void update() override;

private:
    void offerBoosts();
    void refreshOffer();
    void buyTurbo();
    void buyHealth();
    /// Uses an owned boost, or pays for one; false when neither can be done.
    bool takeBoost(int& owned, int price);
    void startRace();
    void openPause();

    bool racing_ = false, turboBought_ = false, healthBought_ = false, turboHeld_ = false;
    int bombs_ = 3;
    float turbo_ = 1, health_ = 1, lean_ = 0;
};

}  // namespace game
