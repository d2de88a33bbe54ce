// The game's version, as the device's app package information reports it, and its first scene.
#include "game_version.h"

namespace game {
extern const char* const kVersionName = "0.1.0";
extern const int kVersionCode = 1;

zx::GameInfo info() {
    zx::GameInfo game;
    game.firstScene = "PreSplash";
    game.package = {kVersionName, kVersionCode, "zorbix2"};
    return game;
}
}  // namespace game
