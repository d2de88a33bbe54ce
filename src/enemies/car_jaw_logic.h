// The jaw of an enemy: chews on every bite and moves now and then in between.
#pragma once

#include "platform/anim/animation.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

#include <string>
#include <vector>

namespace game {

class Car2DAIController;

class CarJawLogic : public zx::Component {
public:
    zx::Ref<zx::Animation> jawAnim;  ///< The one on this object when not set.
    zx::Ref<Car2DAIController> carController;
    std::vector<std::string> idleAnimNames;
    std::string chewAnimName;
    float minDelay = 1, maxDelay = 2;  ///< Seconds between idle moves.

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    void OnEatAct();

private:
    zx::Routine idle();
    zx::Routine chew();

    zx::RoutineRef idle_;
};

}  // namespace game
