// Two buttons of a screen that grant fuel and rubies for a rewarded video, each hidden behind a
// countdown while its wall-clock cooldown runs.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

#include <string>

namespace zx {
class Button;
class Text;
}  // namespace zx

namespace game {

class LevelsVideoNew : public zx::Component {
public:
    static constexpr const char* timeFormat = "mm:ss";
    /// Seconds of the rubies cooldown, counted as the countdown shows it.
    static constexpr int coinsCooldownLeft = 3599;

    int FuelPrize = 5;  ///< Units per fuel video; the configured pack 1 once enabled.
    zx::Ref<zx::Button> FuelBtn, CoinsBtn;
    zx::Ref<zx::Text> FuelButText, CoinsButText, FuelTimerText, CoinsTimerText;
    double dt = -1;  ///< Real time of the last accepted video request.

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    /// Builds the look again from the save.
    void CheckState();
    void PressFuel();
    void PressCoins();

    /// Seconds left of each cooldown; 0 or fewer means available.
    static int fuelSecondsLeft();
    static int coinsSecondsLeft();

private:
    zx::Routine countdown(bool fuel);
    void runCountdown(bool fuel);
    void request(bool fuel);
    void reward(bool fuel);

    zx::RoutineRef _fuelTimer, _coinsTimer;
    int fuelListener_ = 0, coinsListener_ = 0;
};

}  // namespace game
