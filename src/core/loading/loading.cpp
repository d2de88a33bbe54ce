/*
 * Loads an object template in the background behind an overlay and hands the result to a callback.
 * The coroutine runs on the overlay's own component, which destroys its object once the callback
 * returns.
 */
#include "core/loading/loading.h"

#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/storage/resources.h"

ZX_COMPONENT_NAMED(game::Loading, "Loading", Loading);
ZX_COMPONENT_NAMED(game::OnGarageLoaded, "OnGarageLoaded", OnGarageLoaded);

namespace game {

void Loading::LoadResource(const std::string& resourceName, OnLoad onLoad) {
    zx::Resources& resources = zx::engine().system<zx::Resources>();
    zx::Object* overlay = resources.instantiate(overlayTemplate);
    if (!overlay) {
        // With no overlay the load still happens, only unseen.
        zx::log::warn("no {} overlay; loading {} without it", overlayTemplate, resourceName);
        overlay = &zx::engine().scenes().active()->create("Loading");
    }
    Loading& loading = overlay->getOrAdd<Loading>();
    loading.start(loading.load(resourceName, std::move(onLoad)));
}

zx::Routine Loading::load(std::string resourceName, OnLoad onLoad) {
    // Waiting one frame lets the overlay appear before the load begins.
    co_await zx::nextFrame();
    auto request = zx::engine().system<zx::Resources>().loadTemplateAsync(resourceName);
    while (!request->done()) co_await zx::nextFrame();
    // The callback runs before the overlay goes, so the copies it makes are there when the screen
    // is uncovered.
    if (onLoad) onLoad(request->result());
    object().destroy();
}

void OnGarageLoaded::handlers(zx::Handlers& h) {
    h("EndLoad", [this] { EndLoad(); });
}

void OnGarageLoaded::EndLoad() {
    object().destroy();
}

zx::Routine OnGarageLoaded::DestroyOnLoad() {
    // Real time is used so that a time scale of 0 cannot hold the overlay.
    co_await zx::realSeconds(kDestroyDelay);
    object().destroy();
}

}  // namespace game
