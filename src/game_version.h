// What the game tells the app shell about itself: its first scene and version.
#pragma once

#include "platform/device/app.h"

namespace game {

zx::GameInfo info();

}  // namespace game
