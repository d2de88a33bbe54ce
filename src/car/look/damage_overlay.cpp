/*
 * Each frame, follows the health gauge reached through the parent Car2DController and keeps one of
 * the three looks active.
 */
#include "car/look/damage_overlay.h"

#include "car/car2d_controller.h"
#include "platform/scene/registry.h"

#include <cmath>

ZX_COMPONENT_NAMED(game::damageForTurboForBug, "damageForTurboForBug", damageForTurboForBug);

namespace game {

void damageForTurboForBug::update() {
    const Car2DController* car = object().getInParent<Car2DController>();
    Car2DHealthModule* health = car ? car->object().get<Car2DHealthModule>() : nullptr;
    if (!health || !health->moduleInited()) return;
    const Barrel& gauge = health->gauge();
    const float p = gauge.Value() / gauge.MaxValue * 100.0f;
    // An empty gauge with a zero maximum gives 0 / 0; NaN would fail both comparisons below and
    // show State2.
    if (std::isnan(p)) return;
    // 50 points of 100 give 50 %, so state 1.
    const int state = p >= 60 ? 0 : p >= 30 ? 1 : 2;
    zx::Ref<zx::Object>* looks[] = {&State0, &State1, &State2};
    for (int i = 0; i < 3; ++i)
        if (*looks[i] && (*looks[i])->activeSelf() != (i == state))
            (*looks[i])->setActive(i == state);
}

}  // namespace game
