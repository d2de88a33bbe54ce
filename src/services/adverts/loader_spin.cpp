/*
 * Turns the object each frame by its speed times unscaled time: 240 degrees per second over 0.1 s
 * gives -24 degrees.
 */
#include "services/adverts/loader_spin.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(LoaderSpin);

void LoaderSpin::update() {
    const float step = -degreesPerSecond * engine().time().unscaledDeltaTime();
    object().setLocalRotation(object().localRotation() + step);
}

}  // namespace game
