// zorbix-drive: runs the game headless from a script and says whether it held.
#include "game_version.h"
#include "platform/device/drive.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

/// The script's text: a file, standard input, or a command run on its own ("check").
std::optional<std::string> scriptText(const zx::DriveOptions& options) {
    if (options.script == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
    std::ifstream file(options.script);
    if (file) return std::string(std::istreambuf_iterator<char>(file), {});
    if (!zx::DriveCommand::find(options.script)) return std::nullopt;
    std::string line = options.script;
    for (const auto& word : options.arguments) line += " " + word;
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = zx::parseDriveOptions(argc, argv);
    if (!parsed.options) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    const zx::DriveOptions& options = *parsed.options;
    const auto text = scriptText(options);
    if (!text) {
        std::fprintf(stderr, "zorbix-drive: cannot read the script %s\n", options.script.c_str());
        return 2;
    }
    try {
        zx::Driver driver(options, game::info(), std::cout);
        return driver.run(*text, options.script);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zorbix-drive: %s\n", e.what());
        return 1;
    }
}
