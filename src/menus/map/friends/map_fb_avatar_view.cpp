/*
 * Registers a component that adds nothing to its base.
 */
#include "menus/map/friends/map_fb_avatar_view.h"

#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(MapFBavatarView);

}  // namespace game
