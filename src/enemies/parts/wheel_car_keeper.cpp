/*
 * Looks up the controller among the object's parents once, at awake, unless one was already
 * assigned.
 */
#include "enemies/parts/wheel_car_keeper.h"

#include "enemies/car2d_ai_controller.h"
#include "platform/scene/registry.h"

namespace game {

void WheelCarKeeper::fields(zx::Fields& f) {
    f("aiController", aiController);
}

void WheelCarKeeper::awake() {
    if (!aiController) aiController = object().getInParent<Car2DAIController>();
}

ZX_COMPONENT(WheelCarKeeper);

}  // namespace game
