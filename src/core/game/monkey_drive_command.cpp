// The test driver's `monkey SECONDS`: random presses all over the screen, drags, back keys, trips
// to the background and clock jumps, as a child with the phone would. It fails when a screen holds
// the monkey for longer than a player would put up with, or a count the player holds goes below
// nothing, and ends with a line of what it did:
//   monkey: 600.0 s on 14 screens, 23 races
// or, when the game was quit on the way, "... ; the game quit".
#include "core/game/game.h"
#include "core/save/progress.h"
#include "platform/device/drive.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

/// Seconds of game time one screen may stand still, with nothing that can be pressed changing,
/// while the monkey presses all over it. Every screen has a way out within a few hundred random
/// presses and back keys; the longest race ends well within this.
constexpr double kStuckLimit = 600;

/// What the player sees: the game's state, the top window and the scenes loaded.
std::string screenNow(zx::Driver& d) {
    std::string screen(Game::nameOf(Game::currentState()));
    if (Game::exists() && !Game::instance().innerStates.empty())
        screen += " [" + Game::instance().innerStates.back().inner_id + "]";
    for (const zx::Scene* scene : d.engine().scenes().loaded()) screen += " " + scene->name();
    return screen;
}

/// The first count the player holds that is below nothing, as "shop.currency -20".
std::string negativeBalance() {
    for (const Progress::Balance& b : Progress::balances())
        if (*b.value < 0) return fmt::format("{} {}", b.path, *b.value);
    return {};
}

zx::DriveResult monkey(zx::Driver& d, const std::vector<std::string>& args) {
    const auto seconds = zx::driveNumber(args[0]);
    if (!seconds || *seconds < 0) return zx::DriveResult::fail("not a number of seconds");
    constexpr int kFinger = 7;
    zx::Random& random = d.engine().random();
    zx::Input& input = d.engine().system<zx::Input>();
    const zx::Vec2 screen{float(input.screenWidth()), float(input.screenHeight())};
    const long long frames = (long long)(*seconds / zx::Time::kFrame);
    const long long stuckFrames = (long long)(kStuckLimit / zx::Time::kFrame);
    // Two back keys close together ask to quit; the monkey leaves a player's pause between them.
    constexpr long long kBackGap = 90;
    long long lastBack = -kBackGap;

    std::set<std::string> seen;
    std::string current = screenNow(d);
    std::vector<std::string> pressableSince;
    long long sinceFrame = 0;
    int races = 0;
    Game::gameState lastState = Game::currentState();
    long long done = 0;
    while (done < frames && d.app().running()) {
        const zx::Vec2 at{random.range(0.0f, screen.x), random.range(0.0f, screen.y)};
        const int roll = random.range(0, 100);
        if (roll < 60) {
            input.pointerDown(kFinger, at);
            d.runFrames(2);
            input.pointerUp(kFinger, at);
        } else if (roll < 75) {
            input.pointerDown(kFinger, at);
            const zx::Vec2 by{random.range(-300.0f, 300.0f), random.range(-200.0f, 200.0f)};
            for (int i = 1; i <= 6; ++i) {
                input.pointerMove(kFinger, at + by * (float(i) / 6));
                d.runFrames(1);
            }
            input.pointerUp(kFinger, at + by);
        } else if (roll < 85 && done - lastBack >= kBackGap) {
            lastBack = done;
            d.app().keyEvent("Escape", true);
            d.runFrames(1);
            d.app().keyEvent("Escape", false);
        } else if (roll < 93) {
            d.app().setFocus(false);
            d.runFrames(3);
            d.app().setFocus(true);
        } else if (roll >= 93) {
            d.engine().moveClock(random.range(-600.0f, 3600.0f));
        }
        const int pause = random.range(5, 30);
        d.runFrames(pause);
        done += pause + 4;

        if (const std::string below = negativeBalance(); !below.empty())
            return zx::DriveResult::fail(
                fmt::format("a count below nothing on {}: {}", current, below));
        const Game::gameState state = Game::currentState();
        if (state == Game::gameState::Race && lastState == Game::gameState::PreRace) ++races;
        lastState = state;
        // A screen holds the monkey when neither it nor anything on it that can be pressed
        // changes: on the map, a window opening and closing is a way out.
        const std::string now = screenNow(d);
        const std::vector<std::string> pressable = zx::tappableNow(d);
        if (now != current || pressable != pressableSince) {
            seen.insert(current);
            current = now;
            pressableSince = pressable;
            sinceFrame = done;
        } else if (done - sinceFrame > stuckFrames) {
            return zx::DriveResult::fail(
                fmt::format("no way out of {} in {:.0f} s", current, kStuckLimit));
        }
    }
    seen.insert(current);
    d.out() << fmt::format("monkey: {:.1f} s on {} screens, {} races{}\n",
                           double(done) * zx::Time::kFrame, seen.size(), races,
                           d.app().running() ? "" : "; the game quit");
    return {};
}

const zx::DriveCommand monkeyCommand{"monkey", "monkey SECONDS", 1, 1, &monkey};

}  // namespace
}  // namespace game
