// Plays a race as a fair player would, with the controls of the HUD only: tilts to keep the car
// level with the ground under it and holds turbo while the level car is slow. It uses no cheat
// and takes no revive.
#pragma once

#include "platform/scene/component.h"

namespace game {

class RaceAutopilot : public zx::Component {
public:
    static constexpr const char* objectName = "_autopilot";

    float levelTolerance = 14;   ///< Degrees off the ground's slope that are left alone.
    float turboBelowSpeed = 14;  ///< Units a second under which turbo is held on a level car.

    /// Switches the autopilot on or off for every race from now on.
    static void setOn(bool on);
    static bool isOn();

    void fields(zx::Fields& f) override {
        f("levelTolerance", levelTolerance)("turboBelowSpeed", turboBelowSpeed);
    }
    void update() override;

private:
    enum class Tilt { None, Left, Right };
    void steer(Tilt tilt, bool turbo);
    Tilt tilt_ = Tilt::None;
    bool turbo_ = false;
};

}  // namespace game
