/*
 * Both parsers bind CLI11 options to the fields of a local struct, let CLI11 fill them, and return
 * either that struct or a message with an exit status. On failure the options stay unset, which is
 * what callers test. The driver's parser also takes apart the words CLI11 leaves over and checks
 * the time and size texts itself.
 */
#include "platform/device/app_options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <ctime>
#include <regex>

namespace zx {
namespace {

// CLI11 keeps references to these fields and writes them during parse(), so o must outlive that
// call.
void addShared(CLI::App& cli, AppOptions& o) {
    cli.add_option("--data-dir", o.dataDir, "Folder of the player's data")->type_name("DIR");
    cli.add_option("--seed", o.seed, "Seed of the random generator")->type_name("N");
}

template <class Options>
Parsed<Options> failed(const CLI::App& cli, const CLI::ParseError& e) {
    Parsed<Options> p;
    // A usage error leaves with 2, as command-line tools do.
    p.exitCode = e.get_exit_code() == 0 ? 0 : 2;
    // CLI11 reports --help as an exception too, with exit code 0, so help text also comes through
    // here.
    if (p.exitCode == 0)
        p.message = cli.help();
    else
        p.message = fmt::format("{}: {} (try --help)", cli.get_name(), e.what());
    return p;
}

// The whole text must match: "1280x720" gives 1280 and 720, while "5x720" fails and leaves both
// numbers untouched. Five digits at most keep stoi within int.
bool parseSize(const std::string& text, int& width, int& height) {
    static const std::regex form(R"((\d{2,5})x(\d{2,5}))");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return false;
    width = std::stoi(m[1]);
    height = std::stoi(m[2]);
    return true;
}

}  // namespace

std::optional<double> parseTimestamp(const std::string& text) {
    static const std::regex form(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})Z?)");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return std::nullopt;
    std::tm t{};
    // Years count from 1900 and months from 0, so 2026-12-26 is stored as 126, 11 and 26.
    t.tm_year = std::stoi(m[1]) - 1900;
    t.tm_mon = std::stoi(m[2]) - 1;
    t.tm_mday = std::stoi(m[3]);
    t.tm_hour = std::stoi(m[4]);
    t.tm_min = std::stoi(m[5]);
    t.tm_sec = std::stoi(m[6]);
    // Second 60 is let through for leap seconds; timegm carries it into the next minute.
    if (t.tm_mon > 11 || t.tm_mday < 1 || t.tm_mday > 31 || t.tm_hour > 23 || t.tm_min > 59 ||
        t.tm_sec > 60)
        return std::nullopt;
    return double(timegm(&t));
}

Parsed<AppOptions> parseAppOptions(int argc, const char* const* argv) {
    AppOptions o;
    CLI::App cli("Zorbix 2", "zorbix");
    cli.add_flag("--windowed", o.windowed, "Play in a window instead of full screen");
    cli.add_option("--scene", o.scene, "Start in this scene")->type_name("NAME");
    cli.add_flag("--dev-keys", o.devKeys,
                 "Let the developer keys through; F12 swipes three fingers");
    addShared(cli, o);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return failed<AppOptions>(cli, e);
    }
    return {o, "", 0};
}

Parsed<DriveOptions> parseDriveOptions(int argc, const char* const* argv) {
    DriveOptions d;
    d.app.mode = AppMode::Headless;
    d.app.windowed = true;
    // Every key reaches the game: scripts press developer keys too.
    d.app.devKeys = true;
    std::string now, size;
    CLI::App cli("Runs the game with no display or sound device, from a script", "zorbix-drive");
    addShared(cli, d.app);
    cli.add_option("--now", now, "Start of the wall clock (UTC)")->type_name("2026-12-26T12:00:00");
    cli.add_option("--size", size, "Screen size in pixels")->type_name("1280x720");
    // Parsing stops at the first word CLI11 does not know and leaves it and the rest in
    // remaining(). "--seed 7 run.txt a b" gives the script "run.txt" with the arguments "a" and
    // "b", so the driver's own options must come before the script.
    cli.prefix_command();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return failed<DriveOptions>(cli, e);
    }
    Parsed<DriveOptions> p;
    // Set ahead for the error returns below; success returns its own 0.
    p.exitCode = 2;
    std::vector<std::string> rest = cli.remaining();
    if (rest.empty()) {
        p.message = "zorbix-drive: no script given (a file, - or check; try --help)";
        return p;
    }
    // An unknown option is left over like a script name, so it is caught here. A lone "-" has
    // length 1 and passes as standard input.
    if (rest.front().size() > 1 && rest.front().front() == '-') {
        p.message = fmt::format("zorbix-drive: unknown option {} (try --help)", rest.front());
        return p;
    }
    if (now.empty()) {
        // The script's clock moves with its frames and with `clock` from the moment it starts.
        d.app.now =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
                .count();
    } else {
        d.app.now = parseTimestamp(now);
        if (!d.app.now) {
            p.message =
                fmt::format("zorbix-drive: --now {}: not a time like 2026-12-26T12:00:00", now);
            return p;
        }
    }
    if (!size.empty() && !parseSize(size, d.app.width, d.app.height)) {
        p.message = fmt::format("zorbix-drive: --size {}: not a size like 1280x720", size);
        return p;
    }
    d.script = rest.front();
    d.arguments.assign(rest.begin() + 1, rest.end());
    return {d, "", 0};
}

}  // namespace zx
