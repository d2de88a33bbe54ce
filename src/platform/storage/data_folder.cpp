/*
 * Works out where the player's files go and tests that place before the run relies on it. The path
 * in use sits in one function-local static that starts as the default; prepareDataFolder tests
 * just the folder it is handed and neither reads nor changes that choice.
 */
#include "platform/storage/data_folder.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace zx {

namespace {

std::filesystem::path& currentFolder() {
    // Built on the first call, so later changes to the environment have no effect on it.
    static std::filesystem::path folder = defaultDataFolder();
    return folder;
}

}  // namespace

std::filesystem::path defaultDataFolder() {
    // The base directory rules ask to ignore relative values of these variables.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "zorbix2";
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = home && home[0] ? home : ".";
    return base / ".local" / "share" / "zorbix2";
}

std::optional<std::string> prepareDataFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return fmt::format("Cannot make the data folder {}: {}", folder.string(), ec.message());
    if (!std::filesystem::is_directory(folder, ec))
        return fmt::format("The data folder {} is not a folder", folder.string());
    const std::filesystem::path probe = folder / ".write-test";
    // Opening a real file is what proves that writing works; O_CREAT with O_TRUNC also accepts a
    // probe left by an earlier run.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return fmt::format("Cannot write in the data folder {}: {}", folder.string(),
                           std::strerror(errno));
    ::close(fd);
    std::filesystem::remove(probe, ec);
    return std::nullopt;
}

const std::filesystem::path& dataFolder() {
    return currentFolder();
}

void setDataFolder(std::filesystem::path folder) {
    currentFolder() = std::move(folder);
}

}  // namespace zx
