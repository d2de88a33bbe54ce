// The pull of the gravity bomb, on its pooled effect: the enemy cars of the blast rise with their
// engines off, fall again, and take the bomb's damage when they land.
#pragma once

#include "platform/physics/body.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

#include <vector>

namespace game {

class Car2DAIController;

class GravityBomb : public zx::Component {
public:
    std::vector<zx::Ref<zx::Body>> targets;  ///< The blast's bodies, set before Init.
    float damageGravity = 0;                 ///< Dealt to each pulled enemy when it comes down.
    float timeNeeded = 2;                    ///< Seconds of the pull.
    float pullSpeed = 2;                     ///< Units a second upward.
    std::vector<zx::Ref<Car2DAIController>> enemies;

    void fields(zx::Fields& f) override;
    /// Switched off before the pulled cars have come down, the effect lets them go.
    void onDisable() override;
    /// Starts the pull of the enemies among `targets`.
    void Init();

private:
    zx::Routine pull();
    zx::Routine fall(zx::Ref<Car2DAIController> enemy);
    /// Whether an entry still takes part: there, and neither dead nor put away.
    static bool alive(const zx::Ref<Car2DAIController>& enemy);
    /// The entries lifted and not yet down.
    std::vector<zx::Ref<Car2DAIController>> held_;
};

}  // namespace game
