/*
 * Fetches the text of the price tables and reports the two ways reading them can fail: a missing
 * asset as a warning, an unreadable document as an error.
 */
#include "garage/shop/shop_data.h"

#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/resources.h"

namespace game::shop_data {

std::optional<std::string> text() {
    std::optional<std::string> t = zx::engine().system<zx::Resources>().text(assetName);
    if (!t) zx::log::warn("the price tables \"{}\" are missing; the lab shows zeros", assetName);
    return t;
}

void logUnreadable(std::string_view reason) {
    zx::log::error("{}: {}", assetName, reason);
}

}  // namespace game::shop_data
