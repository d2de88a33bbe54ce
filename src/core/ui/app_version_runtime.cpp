/*
 * Answers version questions from the engine's package information, keeping the version name and
 * code in static members while the package name is looked up on each call.
 */
#include "core/ui/app_version_runtime.h"

#include "platform/device/app_state.h"
#include "platform/scene/engine.h"

namespace game {

const std::string& AppVersionRuntime::GetVersionName() {
    if (!versionName) versionName = zx::engine().system<zx::AppState>().package().versionName;
    return *versionName;
}

const std::string& AppVersionRuntime::GetPackageName() {
    return zx::engine().system<zx::AppState>().package().packageName;
}

int AppVersionRuntime::GetVersionCode() {
    if (versionCode <= 0) versionCode = zx::engine().system<zx::AppState>().package().versionCode;
    return versionCode;
}

}  // namespace game
