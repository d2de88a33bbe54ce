// Starts the publisher facade before the first scene, on its long-lived object "GevoSDK", so that
// the catalogue's prices and the player's publisher data are there for every screen.
#include "platform/device/app.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "services/publisher/gevo.h"

namespace game {
namespace {

const bool registered = [] {
    zx::App::addSetup([](zx::App& app) {
        zx::SceneManager& scenes = app.engine().scenes();
        if (!scenes.find(sdk::Gevo::objectName, true))
            scenes.persistent().create(sdk::Gevo::objectName).add<sdk::Gevo>();
    });
    return true;
}();

}  // namespace
}  // namespace game
