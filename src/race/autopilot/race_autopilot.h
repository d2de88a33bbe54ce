// Plays a race as a fair player would, with the controls of the HUD only: tilts to keep the car
// level with the ground under it, holds turbo while the level car is slow, and throws a bomb back
// at an enemy that closes in from behind. It uses no cheat and takes no revive.
#pragma once

#include "platform/scene/component.h"

namespace game {

class RaceAutopilot : public zx::Component {
public:
    static constexpr const char* objectName = "_autopilot";

    float levelTolerance = 14;   ///< Degrees off the ground's slope that are left alone.
    float turboBelowSpeed = 14;  ///< Units a second under which turbo is held on a level car.
    float bombReach = 9;         ///< Units behind the car within which an enemy draws a bomb.
    float bombPause = 1.5f;      ///< Seconds of game time between two bombs.

    /// Switches the autopilot on or off for every race from now on.
    static void setOn(bool on);
    static bool isOn();

    /// How far the car leans off the slope of the ground under its floor, in degrees (nose up is
    /// positive); in the air or over a pit, off the horizontal.
    static float leanOf(const zx::Object& car);
    /// Whether ground lies under the car's floor.
    static bool onGround(const zx::Object& car);

    void fields(zx::Fields& f) override {
        f("levelTolerance", levelTolerance)("turboBelowSpeed", turboBelowSpeed)(
            "bombReach", bombReach)("bombPause", bombPause);
    }
    void update() override;

private:
    enum class Tilt { None, Left, Right };
    void steer(Tilt tilt, bool turbo);
    /// Whether a live enemy is close behind the car, on the side its bombs are thrown to.
    bool enemyBehind(const zx::Object& car) const;
    double nextBomb_ = 0;  ///< Game time from which a bomb may be thrown again.
    Tilt tilt_ = Tilt::None;
    bool turbo_ = false;
};

}  // namespace game
