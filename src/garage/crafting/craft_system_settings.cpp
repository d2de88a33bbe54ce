#include "garage/crafting/craft_system_settings.h"

#include "core/config/price_config.h"
#include "platform/scene/registry.h"
#include "services/publisher/gevo_helper_wrapper.h"

namespace game {

void CraftSystemSettings::fields(zx::Fields& f) {
    f("bluePrints", bluePrints)("minusTimeForAdvert", minusTimeForAdvert)("reward", reward)(
        "probability", probability);
}

void CraftSystemSettings::awake() {
    if (!GevoHelperWrapper::bluePrints.empty()) bluePrints = GevoHelperWrapper::bluePrints;
    // A craft started in an earlier run is skipped by the same length as one started now, which
    // is what the skip button's caption promises.
    minusTimeForAdvert = PriceConfig::instance().timerz.TimerForLab;
}

ZX_COMPONENT(CraftSystemSettings);

}  // namespace game
