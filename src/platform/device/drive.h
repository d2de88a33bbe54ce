// The test driver: runs the game from a script of commands, headless and as fast as it can, and
// reports whether every command held and no error was logged.
#pragma once

#include "platform/device/app.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

/// One command of a script, as written.
struct DriveLine {
    int number = 0;                  ///< 1-based line in the script.
    std::vector<std::string> words;  ///< The command and its arguments.
    std::string text() const;
};

/// A script split into commands: one a line, `#` to the end of the line is a comment, and double
/// quotes keep a word with spaces ("_audio controller"). `error` names the first bad line.
struct DriveScript {
    std::vector<DriveLine> lines;
    std::string error;
};
DriveScript parseDriveScript(std::string_view text);

/// What a command came to: nothing, or why it failed.
struct DriveResult {
    std::string error;
    bool ok() const { return error.empty(); }
    static DriveResult fail(std::string why) { return {std::move(why)}; }
};

class Driver;

/// A command of the script language. Game code adds its own from a static initialiser:
///   static const zx::DriveCommand reg{"get", "get FIELD", 1, 1, &getField};
struct DriveCommand {
    using Run = std::function<DriveResult(Driver&, const std::vector<std::string>& args)>;
    DriveCommand(std::string name, std::string usage, int minArgs, int maxArgs, Run run);
    std::string name;
    std::string usage;
    int minArgs = 0;
    int maxArgs = 0;
    Run run;

    static const DriveCommand* find(std::string_view name);
};

/// A condition of `until KIND ARGUMENT [LIMIT]`, added the same way:
///   static const zx::DriveCondition reg{"state", &stateIs};
struct DriveCondition {
    using Holds = std::function<bool(Driver&, const std::string& argument)>;
    DriveCondition(std::string kind, Holds holds);
    std::string kind;
    Holds holds;

    static const DriveCondition* find(std::string_view kind);
};

class Driver {
public:
    /// Seconds of game frames an `until` runs before it gives up.
    static constexpr double kUntilLimit = 60;

    /// Starts the game headless, on a temporary data folder unless one is given.
    Driver(DriveOptions options, GameInfo game, std::ostream& out);
    ~Driver();

    App& app() { return *app_; }
    Engine& engine() { return app_->engine(); }
    std::ostream& out() { return out_; }

    /// Ends the process at once with status 0, with no quit handling (the `kill` command).
    [[noreturn]] void kill();

    /// Runs frames; stops early when the game quits.
    void runFrames(long long frames);
    void runSeconds(double seconds) { runFrames(std::llround(seconds / Time::kFrame)); }
    /// Runs frames until `holds` is true, checking before each; fails after `limit` seconds.
    DriveResult runUntil(const std::function<bool()>& holds, double limit, std::string_view what);

    /// Runs a script to its end or to the first failure, quits the game as a player would, and
    /// prints the verdict as the last line. Returns the exit status.
    int run(std::string_view text, std::string_view source);

private:
    DriveResult execute(const DriveLine& line);
    int finish(const std::string& failure, int commands);

    std::ostream& out_;
    std::filesystem::path tempData_;
    std::unique_ptr<App> app_;
    int logSink_ = 0;
    std::string firstError_;
};

/// The paths of everything a tap would press now, as `ls` prints them.
std::vector<std::string> tappableNow(Driver& d);

/// Reads a number argument; nullopt when it is not one.
std::optional<double> driveNumber(std::string_view word);

}  // namespace zx
