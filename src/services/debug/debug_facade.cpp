/*
 * Makes the debug panel's object at most once through Init, and resets the static state at
 * shutdown, so that cheat mode does not carry over to a later engine.
 */
#include "services/debug/debug_facade.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace game {

void DebugFacade::Init() {
    if (!CheatsEnabled || instance_) return;
    zx::engine().scenes().persistent().create(objectName).add<DebugFacade>();
}

void DebugFacade::awake() {
    instance_ = this;
    zx::engine().atShutdown([] {
        instance_ = nullptr;
        CheatsEnabled = false;
        CustomAction = [] {};
    });
}

void DebugFacade::onDestroy() {
    // Destroying an older copy must not clear the pointer to a newer one.
    if (instance_ == this) instance_ = nullptr;
}

ZX_COMPONENT(DebugFacade);

}  // namespace game
