// `steady SECONDS`: a player's thumbs on the tilt keys. For that long, or until the race is over,
// it holds Right while the car's nose is up and Left while it dips, through the keys themselves,
// and lets go once the car is level again. Turbo and bombs stay the script's own keys.
#include "car/car2d_controller.h"
#include "core/game/game.h"
#include "platform/device/drive.h"
#include "race/autopilot/race_autopilot.h"
#include "race/controller/race_logic.h"

#include <cmath>

namespace game {
namespace {

constexpr float kPressAt = 25;    ///< Degrees of lean at which a thumb goes down.
constexpr float kReleaseAt = 10;  ///< Degrees of lean at which it comes up again.

zx::DriveResult steady(zx::Driver& d, const std::vector<std::string>& args) {
    const auto seconds = zx::driveNumber(args[0]);
    if (!seconds || *seconds < 0) return zx::DriveResult::fail("not a number of seconds");
    std::string held;
    const auto hold = [&](const std::string& key) {
        if (key == held) return;
        if (!held.empty()) d.app().keyEvent(held, false);
        if (!key.empty()) d.app().keyEvent(key, true);
        held = key;
    };
    const long long frames = std::llround(*seconds / zx::Time::kFrame);
    for (long long done = 0; done < frames && d.app().running(); ++done) {
        if (Game::currentState() != Game::gameState::Race || !RaceLogic::HasInstance()) break;
        const RaceLogic& race = RaceLogic::instance();
        if (race.car && race.car->object().activeInHierarchy()) {
            const float lean = RaceAutopilot::leanOf(race.car->object());
            if (lean > kPressAt)
                hold("Right");
            else if (lean < -kPressAt)
                hold("Left");
            else if (std::abs(lean) < kReleaseAt)
                hold("");
        }
        d.runFrames(1);
    }
    hold("");
    d.runFrames(1);
    return {};
}

const zx::DriveCommand steadyCommand{"steady", "steady SECONDS", 1, 1, &steady};

}  // namespace
}  // namespace game
