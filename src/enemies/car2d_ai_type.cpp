/*
 * Exposes an enemy body's behaviour kind as a scene field, which Car2DConstructor::SetBody copies
 * to the controller.
 */
#include "enemies/car2d_ai_type.h"

#include "platform/scene/registry.h"

namespace game {

void Car2DAiType::fields(zx::Fields& f) {
    f("AiType", AiType);
}

ZX_COMPONENT(Car2DAiType);

}  // namespace game
