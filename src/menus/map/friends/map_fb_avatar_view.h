// Marks the avatar view of the level map's social panel; it has no behaviour of its own.
#pragma once

#include "platform/scene/component.h"

namespace game {

class MapFBavatarView : public zx::Component {};

}  // namespace game
