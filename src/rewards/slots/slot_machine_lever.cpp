// The slot machine's lever: a drag poses the arm, a pull far enough starts or stops a spin.
#include "rewards/slots/slot_machine_camera_controller.h"

#include "core/save/progress.h"
#include "platform/ui/slider.h"
#include "rewards/slots/slot_machine_shared.h"

#include <cmath>

namespace game {

using namespace slots;

namespace {

/// Lever clip time at which a pull counts.
constexpr float kPullAt = 0.25f;
/// Game seconds a lever left part-way waits before it swings back, and the pause after a pull.
constexpr double kLeverRest = 0.5;

}  // namespace

void SlotMachineCameraController::update() {
    // The back key reaches the window through QuitGame::OnQuitAction (OnQuit).
    if (del_ || !Sld || !Lever) return;
    if (!Sld->interactable) {
        // A finger still dragging a lever that is switched off moves nothing.
        Sld->setValueQuietly(0);
        lastTime = 0;
        return;
    }
    const bool backwards = Lever->isPlaying(kLeverDown) && Lever->speed(kLeverDown) < 0;
    if (backwards && Lever->time(kLeverDown) <= 0.05f) {
        Lever->setTime(kLeverDown, 0);
        Lever->setSpeed(kLeverDown, 1);
        Lever->stop(kLeverDown);
    }
    const float value = Sld->value();
    if (value == lastTime || backwards) return;
    if (follow_.running()) follow_.stop();
    follow_ = start(followLever(value));
    if (return_.running()) return_.stop();
    return_ = start(returnLever());
    // The pull counts where the finger posed the arm; a clip that ran to its end earlier does not.
    if (Lever->time(kLeverDown) >= kPullAt && numDown <= 1) {
        ++numDown;
        if (return_.running()) return_.stop();
        del_ = true;
        Sld->setValueQuietly(0);
        if (follow_.running()) follow_.stop();
        Lever->play(kLeverDown);
        Lever->setTime(kLeverDown, kPullAt);
        lastTime = 0;
        OnButtonSpinClick();
        Sld->interactable = false;
        start(leverPause());
    }
}

zx::Routine SlotMachineCameraController::followLever(float value) {
    Lever->play(kLeverDown);
    Lever->setTime(kLeverDown, std::nearbyint(value * 100) / 100);
    Lever->sample();
    lastTime = value;
    co_await zx::nextFrame();
    // The arm keeps its pose.
    if (Lever && Lever->speed(kLeverDown) > 0 && !del_) Lever->stop(kLeverDown);
}

zx::Routine SlotMachineCameraController::returnLever() {
    co_await zx::seconds(kLeverRest);
    if (!Sld || Sld->value() == 0) co_return;
    Lever->play(kLeverDown);
    Lever->setTime(kLeverDown, lastTime);
    Lever->setSpeed(kLeverDown, -1);
    lastTime = 0;
    Sld->setValueQuietly(0);
}

zx::Routine SlotMachineCameraController::leverPause() {
    co_await zx::seconds(kLeverRest);
    del_ = false;
    // The lever comes back only where it may start or stop a spin.
    if (Sld) Sld->interactable = Progress::shop().spins > 0 && !stopRequested_ && !winShowing_;
}

}  // namespace game
