/*
 * Sets the effect object's active state from the older garage's check whenever the component is
 * enabled.
 */
#include "race/legacy/shop_effect.h"

#include "garage/legacy/shop_settings.h"
#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(ShopEffect);

void ShopEffect::SetButton() {
    if (Effect) Effect->setActive(olderGarageHasAffordable());
}

}  // namespace game
