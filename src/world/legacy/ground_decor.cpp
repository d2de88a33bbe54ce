/*
 * Registers GroundDecor as a component; its settings live in the header.
 */
#include "world/legacy/ground_decor.h"

#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(GroundDecor);

}  // namespace game
