#include "core/ui/running_line.h"

#include "platform/device/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

#include <algorithm>

namespace game {
namespace {

/// Bytes of the UTF-8 character that starts at `i`.
size_t charLength(const std::string& s, size_t i) {
    size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

/// Where the last UTF-8 character of a non-empty text starts.
size_t lastCharStart(const std::string& s) {
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}

}  // namespace

void RunningLine::onEnable() {
    if (!text || text->text.empty()) {
        zx::log::warn("{}: a running line needs a label with a text", object().path());
        return;
    }
    str = text->text;
    timer = 0;
    start(run());
}

zx::Routine RunningLine::run() {
    for (;;) {
        co_await zx::seconds(delay);
        co_await zx::endOfFrame();
        step();
    }
}

void RunningLine::step() {
    if (str.empty() || !text) return;
    // Whole characters move, so that a text outside ASCII never breaks apart.
    if (forward)
        std::rotate(str.begin(), str.begin() + long(lastCharStart(str)), str.end());
    else
        std::rotate(str.begin(), str.begin() + long(charLength(str, 0)), str.end());
    text->text = str;
}

ZX_COMPONENT(RunningLine);

}  // namespace game
