// The test driver's `until state NAME`: the game manager's state by its name ("Levels", "Race").
#include "core/game/game.h"
#include "platform/device/drive.h"

namespace game {
namespace {

bool stateIs(zx::Driver&, const std::string& name) {
    return Game::nameOf(Game::currentState()) == name;
}

const zx::DriveCondition stateCondition{"state", &stateIs};

}  // namespace
}  // namespace game
