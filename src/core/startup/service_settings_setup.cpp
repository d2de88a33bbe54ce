// Reads the online services' addresses and keys from the player's data folder before the first
// scene, so that every service that starts finds them.
#include "platform/device/app.h"
#include "platform/device/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/service_settings.h"

namespace game {
namespace {

const bool registered = [] {
    zx::App::addSetup([](zx::App& app) {
        zx::ServiceSettings& settings = app.engine().system<zx::ServiceSettings>();
        if (auto problem = settings.load(zx::dataFolder())) zx::log::warn("{}", *problem);
    });
    return true;
}();

}  // namespace
}  // namespace game
