/*
 * Keeps one settings copy for the whole process: later calls return the same object without
 * another load, until engine shutdown empties it.
 */
#include "services/devtools/debug_settings.h"

#include "core/config/configs.h"
#include "platform/scene/engine.h"

#include <optional>

namespace game {

const DebugSettings& DebugSettings::Instance() {
    static std::optional<DebugSettings> settings;
    if (!settings) {
        settings = Configs::Load<DebugSettings>("DebugSettings").value_or(DebugSettings{});
        zx::engine().atShutdown([] { settings.reset(); });
    }
    return *settings;
}

}  // namespace game
