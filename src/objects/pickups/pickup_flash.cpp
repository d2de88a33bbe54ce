/*
 * Checks the pickups below this object every frame and emits one burst for each that has become
 * collected. onEnable builds the list with each item's present state, and update marks an entry as
 * taken so that it does not flash again.
 */
#include "objects/pickups/pickup_flash.h"

#include "objects/pickups/collectible_item.h"
#include "platform/render/particle_system.h"
#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(PickupFlash);

void PickupFlash::fields(zx::Fields& f) {
    f("flash", flash)("count", count);
}

void PickupFlash::onEnable() {
    // Items taken while this object was away flash no more.
    watched_.clear();
    for (CollectibleItem* item : object().getAllInChildren<CollectibleItem>(true))
        watched_.push_back({zx::Ref<CollectibleItem>(item), item->collected});
}

void PickupFlash::update() {
    for (Watched& w : watched_) {
        if (w.taken || !w.item || !w.item->collected) continue;
        w.taken = true;
        if (!flash) continue;
        // The item has switched itself off by now, but its object still gives the place.
        flash->object().setPosition(w.item->object().position());
        flash->emit(count);
    }
}

}  // namespace game
