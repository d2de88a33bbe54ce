/*
 * Both setters store the new state before raising the event, so handlers read the new value and
 * repeated calls raise nothing.
 */
#include "platform/device/app_state.h"

namespace zx {

void AppState::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    pauseChanged(paused);
}

void AppState::raiseQuit() {
    if (quitRaised_) return;
    quitRaised_ = true;
    quitting();
}

}  // namespace zx
