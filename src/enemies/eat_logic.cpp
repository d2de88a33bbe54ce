/*
 * On every physics step, has the controller look at its target, drive if it is enabled, and then
 * run EatDelay, which is called even when driving is held back.
 */
#include "enemies/eat_logic.h"

#include "car/modules/engine_module.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace game {

void EatLogic::fields(zx::Fields& f) {
    f("aiController", aiController)("angle", angle)("rotateDelay", rotateDelay);
}

void EatLogic::awake() {
    if (!aiController) aiController = object().get<Car2DAIController>();
}

void EatLogic::fixedUpdate() {
    if (!aiController) return;
    delay -= engine().time().fixedDeltaTime();
    aiController->LookAtTarget();
    // An enemy waiting for the start, or dead, does not drive.
    if (aiController->Enabled()) aiController->EngineModule().Move();
    aiController->EatDelay();
}

void EatLogic::Rotate() {
    if (!aiController) return;
    zx::Object& root = aiController->object();
    // The turn is added to the present rotation in one go: at 60 degrees, a root at 10 goes to -50
    // with isAhead set and to 70 without.
    root.setRotation(root.rotation() + (aiController->isAhead ? -angle : angle));
    delay = rotateDelay;
}

ZX_COMPONENT(EatLogic);

}  // namespace game
