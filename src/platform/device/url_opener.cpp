/*
 * Opens addresses whose scheme is on a short list, and names the device and its system. The scheme
 * check runs before either the replacement opener or SDL is reached, so both see the same filtered
 * addresses. The replacement is shared by the whole process.
 */
#include "platform/device/url_opener.h"

#include "platform/device/log.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <fstream>

namespace zx {

namespace {

std::function<bool(const std::string&)>& opener() {
    static std::function<bool(const std::string&)> current;
    return current;
}

std::string lowerScheme(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos) return {};
    std::string scheme(url.substr(0, colon));
    for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

}  // namespace

bool openableUrl(std::string_view url) {
    // A control character could end the address early in the program that receives it.
    if (std::any_of(url.begin(), url.end(), [](char c) { return std::iscntrl(uint8_t(c)); }))
        return false;
    const std::string scheme = lowerScheme(url);
    return scheme == "http" || scheme == "https" || scheme == "market" || scheme == "mailto";
}

bool openUrl(std::string_view url) {
    if (!openableUrl(url)) {
        log::warn("An address of a kind that is not opened was refused");
        return false;
    }
    // SDL needs a terminated string, which a string_view does not promise.
    const std::string text(url);
    if (opener()) return opener()(text);
    return SDL_OpenURL(text.c_str()) == 0;
}

void setUrlOpener(std::function<bool(const std::string&)> open) {
    opener() = std::move(open);
}

std::string deviceModel() {
    std::ifstream file("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    // A file that cannot be opened and an empty first line end the same way.
    if (!std::getline(file, model) || model.empty()) return "Unknown device";
    return model;
}

std::string operatingSystem() {
    utsname name{};
    // SDL's platform name, without a version, stands in when uname fails.
    if (uname(&name) != 0) return SDL_GetPlatform();
    return std::string(name.sysname) + " " + name.release;
}

}  // namespace zx
