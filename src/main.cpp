// Zorbix 2: starts the game.
#include "game_version.h"
#include "platform/device/app.h"

int main(int argc, char** argv) {
    return zx::App::main(argc, argv, game::info());
}
