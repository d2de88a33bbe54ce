/*
 * Starts and stops the particle system on its own object by the contact and spin of the assigned
 * wheel's body.
 */
#include "car/look/wheel_dust.h"

#include "platform/physics/body.h"
#include "platform/scene/registry.h"

#include <cmath>

namespace game {

ZX_COMPONENT(WheelDust);

void WheelDust::awake() {
    dust_ = zx::Ref<zx::ParticleSystem>(object().get<zx::ParticleSystem>());
}

void WheelDust::update() {
    if (!dust_) return;
    const zx::Body* body = wheel ? wheel->get<zx::Body>() : nullptr;
    // The absolute value counts both rolling directions: with minSpin 90, -120 throws dust.
    const bool throwing =
        body && body->isTouching() && std::abs(body->angularVelocity()) >= minSpin;
    if (throwing)
        dust_->play();
    else if (dust_->isPlaying())
        dust_->stop();
}

}  // namespace game
