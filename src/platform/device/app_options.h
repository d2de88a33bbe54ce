// The command lines of the game and of the test driver, parsed into options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zx {

/// How the app runs: a window paced to the display, or the driver's offscreen run at full speed.
enum class AppMode { Window, Headless };

struct AppOptions {
    AppMode mode = AppMode::Window;
    bool windowed = false;  ///< Leave full screen.
    std::string scene;      ///< The scene to start in; empty for the game's first.
    std::string dataDir;    ///< The player's data folder; empty for the default one.
    bool devKeys = false;   ///< Let the developer keys through, and F12 for the three-finger swipe.
    std::optional<uint64_t> seed;
    /// Start of the wall clock, seconds since 1970 UTC (the driver); unset for the system clock.
    std::optional<double> now;
    int width = 1280;  ///< Window or offscreen size, pixels.
    int height = 720;
};

/// What the driver runs, besides the app's options.
struct DriveOptions {
    AppOptions app;
    std::string script;  ///< A file, "-" for standard input, or the name of a built-in run.
    std::vector<std::string> arguments;  ///< Words after the script (a built-in run's options).
};

/// A parse: the options, or a message and the exit status to leave with (0 after --help).
template <class Options>
struct Parsed {
    std::optional<Options> options;
    std::string message;
    int exitCode = 0;
};

Parsed<AppOptions> parseAppOptions(int argc, const char* const* argv);
Parsed<DriveOptions> parseDriveOptions(int argc, const char* const* argv);

/// "2026-12-26T12:00:00" (UTC; a trailing "Z" allowed) as seconds since 1970; nullopt when not so.
std::optional<double> parseTimestamp(const std::string& text);

}  // namespace zx
