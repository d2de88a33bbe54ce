/*
 * Passes web and mail addresses to the system through SDL, or to a replacement opener when one is
 * set. The prefix check comes first, so a replacement sees accepted addresses only.
 */
#include "platform/device/url.h"

#include "platform/device/log.h"

#include <SDL.h>

#include <array>
#include <string>

namespace zx {

namespace {

std::function<bool(std::string_view)>& opener() {
    static std::function<bool(std::string_view)> fn;
    return fn;
}

bool accepted(std::string_view url) {
    constexpr std::array<std::string_view, 3> kSchemes{"http://", "https://", "mailto:"};
    for (std::string_view scheme : kSchemes)
        if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) return true;
    return false;
}

}  // namespace

bool openUrl(std::string_view url) {
    if (!accepted(url)) {
        log::warn("not opening an address that is not a web page or a mail address");
        return false;
    }
    if (opener()) return opener()(url);
    return SDL_OpenURL(std::string(url).c_str()) == 0;
}

void setUrlOpener(std::function<bool(std::string_view)> fn) {
    opener() = std::move(fn);
}

}  // namespace zx
