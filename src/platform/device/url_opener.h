// Opening an address in the system's browser, store or mail program, and what the device is.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zx {

/// Opens `url` through the system (never a shell). Only http, https, the store's "market" and
/// "mailto" addresses are opened; anything else is refused with a warning that does not show the
/// address. True when the system took it.
bool openUrl(std::string_view url);

/// Whether `openUrl` would take the address, by its scheme alone.
bool openableUrl(std::string_view url);

/// Replaces what opens addresses (tests, which must not start a browser); none restores the
/// system's.
void setUrlOpener(std::function<bool(const std::string&)> opener);

/// The device's model name, as the firmware reports it ("Unknown device" when it does not).
std::string deviceModel();
/// The operating system's name and version ("Linux 6.1.0").
std::string operatingSystem();

}  // namespace zx
