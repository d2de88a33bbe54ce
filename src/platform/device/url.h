// Opens a web page or a mail address in the system's browser or mail program.
#pragma once

#include <functional>
#include <string_view>

namespace zx {

/// Opens http, https and mailto addresses through the system, never through a shell; any other
/// kind of address, and an empty one, is refused. False when nothing was opened.
bool openUrl(std::string_view url);

/// Replaces what opens an accepted address (tests and the driver, which open nothing); an empty
/// function restores the system's.
void setUrlOpener(std::function<bool(std::string_view)> opener);

}  // namespace zx
