#include "platform/net/reachability.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace zx {

bool networkReachable() {
    const std::filesystem::path interfaces = "/sys/class/net";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(interfaces, ec)) {
        if (entry.path().filename() == "lo") continue;
        std::ifstream state(entry.path() / "operstate");
        std::string word;
        // "unknown" is what many virtual and tunnel interfaces report while they carry traffic.
        if (state >> word && (word == "up" || word == "unknown")) return true;
    }
    return false;
}

}  // namespace zx
