/*
 * Keeps the first set of drive actions it is given: `init` turns true with them, and from then on
 * a call changes nothing and returns false.
 */
#include "race/hud/drive_actions.h"

#include "platform/device/log.h"

namespace game {

bool DriveActions::bindActions(std::string_view owner, Action rotateLeft, Action rotateRight,
                               Action rotateStop, Action turbo, Action turboStop, Action fire,
                               Action topRight) {
    if (init) {
        zx::log::warn("{} already is inited but you try do that!", owner);
        return false;
    }
    onRotateLeft = std::move(rotateLeft);
    onRotateRight = std::move(rotateRight);
    onRotateStop = std::move(rotateStop);
    onPower = std::move(turbo);
    onPowerStop = std::move(turboStop);
    onFire = std::move(fire);
    // onFireStop has no parameter here and keeps whatever it held.
    onTopRightButton = std::move(topRight);
    init = true;
    return true;
}

}  // namespace game
