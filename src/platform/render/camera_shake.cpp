#include "platform/render/camera_shake.h"

#include "platform/scene/engine.h"

#include <algorithm>
#include <cmath>

namespace zx {

namespace {
constexpr float kTwoPi = 6.2831853f;
/// The vertical swing runs at another rate than the horizontal one, so the path never repeats
/// as a line.
constexpr float kVerticalRate = 1.37f;
}  // namespace

float CameraShake::envelope() const {
    if (!active()) return 0;
    return amplitude_ * std::pow(1 - elapsed_ / duration_, decay_);
}

void CameraShake::start(const CameraShake& shake, Random& random) {
    if (shake.duration <= 0 || shake.amplitude <= 0) return;
    if (envelope() > shake.amplitude) return;
    amplitude_ = shake.amplitude;
    duration_ = shake.duration;
    decay_ = std::max(shake.decay, 0.0f);
    frequency_ = shake.frequency;
    elapsed_ = 0;
    phase_ = {random.range(0.0f, kTwoPi), random.range(0.0f, kTwoPi)};
}

Vec2 CameraShake::step(float dt) {
    if (!active()) return {0, 0};
    elapsed_ = std::min(elapsed_ + dt, duration_);
    const float e = envelope();
    const float w = kTwoPi * frequency_ * elapsed_;
    return {e * std::sin(w + phase_.x), e * std::sin(w * kVerticalRate + phase_.y)};
}

}  // namespace zx
