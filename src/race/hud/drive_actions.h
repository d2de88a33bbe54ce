// The actions a race binds to its drive controls, once: the live messenger and its older twin
// both keep them.
#pragma once

#include <functional>
#include <string_view>

namespace game {

struct DriveActions {
    using Action = std::function<void()>;

    Action onRotateLeft, onRotateRight, onRotateStop, onPower, onPowerStop, onFire, onFireStop,
        onTopRightButton;
    bool init = false;

    /// Stores the seven actions the first time; a later call is logged under `owner` and keeps
    /// the first ones. True when they were stored.
    bool bindActions(std::string_view owner, Action rotateLeft, Action rotateRight,
                     Action rotateStop, Action turbo, Action turboStop, Action fire,
                     Action topRight);
};

}  // namespace game
