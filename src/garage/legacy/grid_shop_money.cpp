/*
 * Forwards two LabView events to ResourcesPanelMVForShop while the component is enabled; onEnable
 * subscribes both handlers and onDisable removes them.
 */
#include "garage/legacy/grid_shop_money.h"

#include "garage/lab/lab_view.h"
#include "menus/panel/resources_panel_twins.h"
#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(GridShopMoney);

void GridShopMoney::onEnable() {
    LabView::OnNotEnoughtMoneyAct.add(this, &GridShopMoney::notEnough);
    LabView::RubyAndFuelAct.add(this, &GridShopMoney::redraw);
}

// The removals must mirror onEnable, or a disabled component would stay subscribed.
void GridShopMoney::onDisable() {
    LabView::OnNotEnoughtMoneyAct.remove(this, &GridShopMoney::notEnough);
    LabView::RubyAndFuelAct.remove(this, &GridShopMoney::redraw);
}

void GridShopMoney::notEnough(bool money) {
    ResourcesPanelMVForShop::NotEnoughMoney(money);
}

void GridShopMoney::redraw() {
    ResourcesPanelMVForShop::RubyAndFuelAct();
}

}  // namespace game
