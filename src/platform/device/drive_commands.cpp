// The driver's own commands; the game and the other platform parts add theirs beside them.
#include "platform/device/drive.h"

#include "platform/scene/scene.h"
#include "platform/storage/content_check.h"
#include "platform/storage/resources.h"

#include <fmt/format.h>

namespace zx {
namespace {

// The parser has already enforced the argument counts given at registration, so the functions here
// index args without checking its size.
DriveResult waitSeconds(Driver& d, const std::vector<std::string>& args) {
    const auto seconds = driveNumber(args[0]);
    if (!seconds || *seconds < 0) return DriveResult::fail("not a number of seconds");
    d.runSeconds(*seconds);
    return {};
}

DriveResult until(Driver& d, const std::vector<std::string>& args) {
    const DriveCondition* condition = DriveCondition::find(args[0]);
    // The parser knows commands but not condition kinds, so an unknown kind shows up only when its
    // line is reached.
    if (!condition) return DriveResult::fail(fmt::format("no condition {}", args[0]));
    double limit = Driver::kUntilLimit;
    if (args.size() == 3) {
        const auto given = driveNumber(args[2]);
        if (!given || *given < 0) return DriveResult::fail("the limit is not a number of seconds");
        limit = *given;
    }
    const std::string argument = args[1];
    // The lambda refers to locals, which works because runUntil calls it only before returning.
    return d.runUntil([&] { return condition->holds(d, argument); }, limit,
                      fmt::format("{} {}", args[0], argument));
}

// Press and release are a frame apart, so the game runs one frame with the key down, and another
// after the release before the next command.
DriveResult key(Driver& d, const std::vector<std::string>& args) {
    d.app().keyEvent(args[0], true);
    d.runFrames(1);
    d.app().keyEvent(args[0], false);
    d.runFrames(1);
    return {};
}

/// A key held down over the frames that follow, as a thumb on it would, until `key-up`.
DriveResult keyDown(Driver& d, const std::vector<std::string>& args) {
    d.app().keyEvent(args[0], true);
    d.runFrames(1);
    return {};
}

// Sends the release whether or not a key-down came before it.
DriveResult keyUp(Driver& d, const std::vector<std::string>& args) {
    d.app().keyEvent(args[0], false);
    d.runFrames(1);
    return {};
}

// Unlike wait, this runs no frames and accepts a negative number, which is passed on as it is.
DriveResult clock(Driver& d, const std::vector<std::string>& args) {
    const auto seconds = driveNumber(args[0]);
    if (!seconds) return DriveResult::fail("not a number of seconds");
    d.engine().moveClock(*seconds);
    return {};
}

DriveResult open(Driver& d, const std::vector<std::string>& args) {
    SceneManager& scenes = d.engine().scenes();
    if (!scenes.exists(args[0]))
        return DriveResult::fail(fmt::format("no scene named {}", args[0]));
    scenes.load(args[0]);
    // One frame runs after the load request before the next command gets its turn.
    d.runFrames(1);
    return {};
}

DriveResult kill(Driver& d, const std::vector<std::string>&) {
    // Driver::kill does not return, so no result is needed here, the remaining lines are not run
    // and finish prints no verdict.
    d.kill();
}

DriveResult check(Driver& d, const std::vector<std::string>&) {
    ContentCheck content(d.engine().system<Resources>());
    const LoadProblems problems = content.run();
    // Each problem goes on its own line of the output, ahead of the verdict, which carries only
    // the count.
    for (const LoadProblem& p : problems) d.out() << p.text() << "\n";
    if (problems.empty()) return {};
    return DriveResult::fail(fmt::format("{} problem{} in the content", problems.size(),
                                         problems.size() == 1 ? "" : "s"));
}

// Constructing these constants is what registers the commands. The two numbers are the least and
// most arguments: until takes 2, or 3 with a limit.
const DriveCommand kWait{"wait", "wait SECONDS", 1, 1, waitSeconds};
const DriveCommand kUntil{"until", "until scene|state|visible NAME [LIMIT]", 2, 3, until};
const DriveCommand kKey{"key", "key NAME", 1, 1, key};
const DriveCommand kKeyDown{"key-down", "key-down NAME", 1, 1, keyDown};
const DriveCommand kKeyUp{"key-up", "key-up NAME", 1, 1, keyUp};
const DriveCommand kClock{"clock", "clock SECONDS", 1, 1, clock};
const DriveCommand kOpen{"open", "open SCENE", 1, 1, open};
const DriveCommand kKill{"kill", "kill", 0, 0, kill};
const DriveCommand kCheck{"check", "check", 0, 0, check};

const DriveCondition kSceneLoaded{
    "scene", [](Driver& d, const std::string& name) { return d.engine().scenes().isLoaded(name); }};

}  // namespace
}  // namespace zx
