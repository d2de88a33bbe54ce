/*
 * Keeps its object alive across scene loads when it has no parent, and answers every ShowAd with
 * false, leaving the callback uncalled.
 */
#include "services/adverts/ads_manager.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"

namespace game {

void ADSManager::onStart() {
    if (!object().parent()) engine().scenes().keepAcrossLoads(object());
}

bool ADSManager::ShowAd(const std::function<void(bool)>&, bool) {
    return false;
}

ZX_COMPONENT(ADSManager);

}  // namespace game
