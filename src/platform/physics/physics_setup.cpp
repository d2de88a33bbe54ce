// Every app starts its physics world before the first scene, whose layers are named by it.
#include "platform/device/app.h"
#include "platform/physics/physics_world.h"

namespace {

const bool kPhysicsSetup = [] {
    zx::App::addSetup([](zx::App& app) { app.engine().system<zx::PhysicsWorld>(); });
    return true;
}();

}  // namespace
