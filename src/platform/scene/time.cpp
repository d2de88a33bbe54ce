#include "platform/scene/time.h"

#include <algorithm>

namespace zx {

int Time::beginFrame() {
    ++frames_;
    unscaledTime_ += kFrame;
    time_ += kFrame * scale_;
    int steps = 0;
    // Steps are due while the physics clock lags the game clock; a tiny epsilon keeps the 3:5
    // rhythm of 60 frames to 50 steps exact.
    while (fixedTime_ + double(steps + 1) * kFixedStep <= time_ + 1e-9) ++steps;
    return steps;
}

void Time::beginFixedStep() {
    inFixedStep_ = true;
}

void Time::endFixedStep() {
    fixedTime_ += kFixedStep;
    inFixedStep_ = false;
}

float Time::interpolation() const {
    return float(std::clamp((time_ - fixedTime_) / kFixedStep, 0.0, 1.0));
}

}  // namespace zx
