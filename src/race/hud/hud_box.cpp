/*
 * Switches the icon objects by type; a type with no entry hides them all.
 */
#include "race/hud/hud_box.h"

#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(HudBox);

void HudBox::SetState(BoxType type) {
    for (const BoxTypeContainer& c : types)
        if (c.obj) c.obj->setActive(c.type == type);
}

}  // namespace game
