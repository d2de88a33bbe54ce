#include "services/devtools/input_handler.h"

#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

namespace game {

void InputHandler::onPointerDown(const zx::PointerEvent&) {
    pointerDown = true;
    if (pointerDownAction) pointerDownAction();
}

void InputHandler::onPointerUp(const zx::PointerEvent&) {
    if (!pointerDown) return;
    pointerDown = false;
    // The action may destroy what holds this component: run a copy.
    if (auto action = pointerUpAction) action();
}

ZX_COMPONENT(InputHandler);

}  // namespace game
