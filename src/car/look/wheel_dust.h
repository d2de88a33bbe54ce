// Dust thrown up behind a wheel: the particle system beside it lets dust out only while the wheel
// spins on something solid, so that a car hanging in the start beam, flying over a jump or
// standing still throws none. Dust already out lives its life.
#pragma once

#include "platform/render/particle_system.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace game {

class WheelDust : public zx::Component {
public:
    zx::Ref<zx::Object> wheel;  ///< The wheel whose contact lets the dust out.
    float minSpin = 90.0f;      ///< Degrees a second the wheel turns at least to throw dust.

    void fields(zx::Fields& f) override { f("wheel", wheel)("minSpin", minSpin); }
    void awake() override;
    void update() override;

private:
    zx::Ref<zx::ParticleSystem> dust_;
};

}  // namespace game
