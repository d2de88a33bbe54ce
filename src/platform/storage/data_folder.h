// The player's data folder: where the settings store, the services file and downloads live.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zx {

/// `$XDG_DATA_HOME/zorbix2`, or `~/.local/share/zorbix2` when that is unset or not absolute.
std::filesystem::path defaultDataFolder();

/// Makes the folder (and its parents) and checks that a file can be written in it. Returns a
/// one-line reason, fit to print before exiting, when it cannot be used.
std::optional<std::string> prepareDataFolder(const std::filesystem::path& folder);

/// The folder in use for this run (set once at start-up, from `--data-dir` or the default).
const std::filesystem::path& dataFolder();
void setDataFolder(std::filesystem::path folder);

}  // namespace zx
