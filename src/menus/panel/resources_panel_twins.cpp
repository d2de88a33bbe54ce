/*
 * Shows the ruby and fuel counts on two light panels and opens the rubies-and-fuel window from
 * their plus button. A panel subscribes when enabled and unsubscribes when disabled; in between,
 * an event or a click runs the shared base methods, which read the save afresh. The two panels
 * differ in the events they follow: the shop one also listens to the map panel's refresh event,
 * the other only to its own pair.
 */
#include "menus/panel/resources_panel_twins.h"

#include "core/audio/audio.h"
#include "core/save/progress.h"
#include "garage/lab/lab_view.h"
#include "garage/wallet/shop_window_openers.h"
#include "menus/panel/resources_pane_mv.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

#include <string>

namespace game {

void ResourcesPanelTwin::fields(zx::Fields& f) {
    f("PanelRuby", PanelRuby)("PanelFuel", PanelFuel)("icoInfinity", icoInfinity)(
        "buttonBuyForRealMoney", buttonBuyForRealMoney)("PanelRealMoney", PanelRealMoney);
}

// Reads the save at each call, so change the save first and raise the event after. With 12 units
// of fuel the panel shows 12; with infinite fuel the number is hidden and the sign stands in its
// place.
void ResourcesPanelTwin::RubyAndFuel() {
    if (PanelRuby) PanelRuby->text = std::to_string(Progress::shop().currency);
    const bool infinite = Progress::gameEnergy().isInfinite;
    if (PanelFuel) {
        PanelFuel->text = std::to_string(Progress::gameEnergy().energy);
        PanelFuel->object().setActive(!infinite);
    }
    if (icoInfinity) icoInfinity->setActive(infinite);
}

void ResourcesPanelTwin::OnNotEnoughtMoney(bool money) {
    // The redraw runs later, at the window's opening and close, so it goes through a Ref tested at
    // that moment instead of a bare this.
    zx::Ref<ResourcesPanelTwin> self = refAs<ResourcesPanelTwin>();
    ResourcesPaneMV::OpenBuyWindow(*this, PanelRealMoney, money, [self] {
        if (self) self->RubyAndFuel();
    });
    RubyAndFuel();
}

void ResourcesPanelTwin::OnButtonBuyForRealMoneyClick() {
    LabView::OnClickAct();
    Audio::PlayAsync("gui_button_02_sn");
    OnNotEnoughtMoney(true);
}

void ResourcesPanelTwin::bindButton() {
    if (buttonBuyForRealMoney)
        clickListener_ =
            buttonBuyForRealMoney->clicked.add([this] { OnButtonBuyForRealMoneyClick(); }, this);
}

void ResourcesPanelTwin::unbindButton() {
    if (buttonBuyForRealMoney) buttonBuyForRealMoney->clicked.remove(clickListener_);
    clickListener_ = 0;
}

void ResourcesPanelMVForShop::onEnable() {
    bindButton();
    ResourcesPaneMV::RubyAndFuelAct.add(this, &ResourcesPanelTwin::RubyAndFuel);
    RubyAndFuelAct.add(this, &ResourcesPanelTwin::RubyAndFuel);
    NotEnoughMoney.add(this, &ResourcesPanelTwin::OnNotEnoughtMoney);
    RubyAndFuel();
}

// Undoes each subscription of onEnable. The events are static and outlive the panel, so the two
// lists must stay matched.
void ResourcesPanelMVForShop::onDisable() {
    unbindButton();
    ResourcesPaneMV::RubyAndFuelAct.remove(this, &ResourcesPanelTwin::RubyAndFuel);
    RubyAndFuelAct.remove(this, &ResourcesPanelTwin::RubyAndFuel);
    NotEnoughMoney.remove(this, &ResourcesPanelTwin::OnNotEnoughtMoney);
}

void ResourcesPanelMVForotherPanel::onEnable() {
    bindButton();
    RubyAndFuelAct.add(this, &ResourcesPanelTwin::RubyAndFuel);
    NotEnoughMoney.add(this, &ResourcesPanelTwin::OnNotEnoughtMoney);
    RubyAndFuel();
}

void ResourcesPanelMVForotherPanel::onDisable() {
    unbindButton();
    RubyAndFuelAct.remove(this, &ResourcesPanelTwin::RubyAndFuel);
    NotEnoughMoney.remove(this, &ResourcesPanelTwin::OnNotEnoughtMoney);
}

ZX_COMPONENT(ResourcesPanelMVForShop);
ZX_COMPONENT(ResourcesPanelMVForotherPanel);

}  // namespace game
