/*
 * Registers the rope component, whose whole behaviour is inline in its header.
 */
#include "objects/markers/rope_line.h"

#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(RopeLine);

}  // namespace game
