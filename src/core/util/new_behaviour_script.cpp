// A component with no behaviour, which scenes may still carry.
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace game {
struct NewBehaviourScript : zx::Component {};
}  // namespace game

ZX_COMPONENT_NAMED(game::NewBehaviourScript, "NewBehaviourScript", NewBehaviourScript);
