// The slot machine's two wall-clock timers: the free spins that come some time after the counter
// ran empty, and the cooldown of the spins-for-a-video offer. Both count from start times kept in
// the save, so they run on while the game is closed.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace zx {
class Button;
class Text;
}  // namespace zx

namespace game {

class ButtonAnimatorController;
class SlotMachineCameraController;

/// The free-spin timer, with its countdown label.
class TimerForSpins : public zx::Component {
public:
    zx::Ref<SlotMachineCameraController> smcc;
    float SecondTimeSpin = 3600;  ///< Seconds from the start of the wait to the grant.
    zx::Ref<zx::Text> SecondToSpin;
    int spinsForTimer = 3;

    void fields(zx::Fields& f) override;
    void update() override;

    /// Starts the wait now: the spin stamp, its check flag and the time of the last check.
    static void CraftItem();
    double GetTimeElapsed() const;
    float GetTimeLeft() const;
};

/// The cooldown after spins were watched for with none left: the video offer rests meanwhile.
class TimerForVideo : public zx::Component {
public:
    zx::Ref<zx::Text> vatchvideo, price, count, SecondToTimer;
    zx::Ref<zx::Button> btnVideo;
    zx::Ref<ButtonAnimatorController> btnAnimationVideo;
    zx::Ref<SlotMachineCameraController> smcc;
    float SecondTimeForVideo = 600;

    void fields(zx::Fields& f) override;
    void update() override;

    static void startTimerForVideo();
    double GetTimeElapsed() const;
    float GetTimeLeft() const;
};

}  // namespace game
