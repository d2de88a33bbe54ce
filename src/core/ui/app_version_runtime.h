// The game's version as the device's app package information reports it, read once.
#pragma once

#include <optional>
#include <string>

namespace game {

struct AppVersionRuntime {
    /// None until first read.
    static inline std::optional<std::string> versionName;
    /// -1 until read; read again while it is 0 or less.
    static inline int versionCode = -1;

    static const std::string& GetVersionName();
    static int GetVersionCode();
    /// The name the app is installed under.
    static const std::string& GetPackageName();
};

}  // namespace game
