/*
 * Provides the shared bar settings and picks a bar's value by level: -1 reads stock and 5 reads
 * up3.
 */
#include "car/config/config_for_stats.h"

#include "core/config/config_object.h"

namespace game {

ConfigForStats& ConfigForStats::instance() {
    return configInstance<ConfigForStats>();
}

float ConfigForStats::Bar::at(int level) const {
    if (level <= 0) return stock;
    if (level == 1) return up1;
    if (level == 2) return up2;
    return up3;
}

}  // namespace game
