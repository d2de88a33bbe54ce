/*
 * Presents one shop card and forwards its clicks, without knowing prices or rules. The owner calls
 * Init on each refresh with the item's state and two callbacks, which the button handlers later
 * run. Panes change either at once, inside Init, or behind the hide and show clips through
 * SwitchWindows. The flags isUpgradesOrMax and isEquip record which pane is up, so that a card
 * already in the wanted state does not animate again.
 */
#include "garage/shop/lab_item_container.h"

#include "core/localization/localization_manager.h"
#include "garage/lab/lab_view.h"
#include "platform/anim/animation.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {
void show(const zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}
void show(const zx::Ref<zx::Button>& b, bool on) {
    if (b) b->object().setActive(on);
}
std::string upper(std::string s) {
    // The unsigned char parameter matters: toupper is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}
}  // namespace

void LabItemContainer::fields(zx::Fields& f) {
    f("types", types)("upgradeLevelsObjects", upgradeLevelsObjects)(
        "funcPanelUpgrade", funcPanelUpgrade)("funcPanelMaximum", funcPanelMaximum)(
        "funcPanelEquip", funcPanelEquip)("buttonBuy", buttonBuy)("buttonUpgrade", buttonUpgrade)(
        "buttonEquip", buttonEquip)("buttonUnequip", buttonUnequip)("textMaximum", textMaximum)(
        "textPrice", textPrice)("textName", textName)("textButton", textButton)("animFuncPane",
                                                                                animFuncPane);
}

// Each listener is kept with its button, so onDisable can remove exactly these and a later enable
// does not make one click fire twice.
void LabItemContainer::onEnable() {
    auto bind = [this](const zx::Ref<zx::Button>& b, void (LabItemContainer::*handler)()) {
        if (b)
            listeners_.emplace_back(b,
                                    b->clicked.add([this, handler] { (this->*handler)(); }, this));
    };
    bind(buttonBuy, &LabItemContainer::OnButtonClick);
    bind(buttonUpgrade, &LabItemContainer::OnButtonClick);
    bind(buttonEquip, &LabItemContainer::OnButtonEquipClick);
}

void LabItemContainer::onDisable() {
    for (auto& [button, id] : listeners_)
        if (button) button->clicked.remove(id);
    listeners_.clear();
}

void LabItemContainer::SetState(bool isBought) {
    show(buttonBuy, !isBought);
    show(buttonUpgrade, isBought);
    if (!textButton) return;
    const auto& db = LocalizationManager::instance().currentlyLanguageDatabase();
    // The label's own text, in upper case, serves as the key; a text that is not in the database
    // stays as it is.
    auto it = db.find(upper(textButton->text));
    if (it != db.end()) textButton->text = it->second;
}

void LabItemContainer::Init(bool isBought, bool isActive, int price, int levelOfUpgrade,
                            bool changeMaxPanels, std::function<void()> onBuyCallback,
                            std::function<void()> onEquipCallback) {
    SetState(isBought);
    onBuyAction = std::move(onBuyCallback);
    onEquipAction = std::move(onEquipCallback);
    if (textPrice) textPrice->text = std::to_string(price);
    // At most one pane is chosen. An unbought item at level 0 gets the upgrade pane with its buy
    // button; a bought one gets the equip pane unless active, and an active one gets the upgrade
    // pane below level 3 and the maximum pane at 3. When the flag is false, panes and flags stay
    // put for the animated switches.
    if (changeMaxPanels) {
        const bool upgrade = levelOfUpgrade != MaxUpgradeLevel && (!isBought || isActive);
        const bool maximum = levelOfUpgrade == MaxUpgradeLevel && isActive;
        const bool equip = isBought && !isActive;
        show(funcPanelUpgrade, upgrade);
        show(funcPanelMaximum, maximum);
        show(funcPanelEquip, equip);
        isUpgradesOrMax = upgrade || maximum;
        isEquip = equip;
    }
    // Level 2 lights the first two pips and turns the rest off.
    for (size_t i = 0; i < upgradeLevelsObjects.size(); ++i)
        show(upgradeLevelsObjects[i], int(i) < levelOfUpgrade);
}

void LabItemContainer::SetType(const std::string& type, bool isAvailableForSale) {
    // The name is written on the first call alone, so later refreshes do not overwrite the text.
    if (!IsNamed) {
        if (textName) textName->text = type;
        IsNamed = true;
    }
    currentItemType = type;
    CardPictures::show(types, type, isAvailableForSale);
}

void LabItemContainer::SwitchWindows(std::function<void()> change) {
    start(switchCardPanes(animFuncPane, HIDE_PANEL, SHOW_PANEL, std::move(change)));
}

// The flags need no change, as isUpgradesOrMax covers both panes involved.
void LabItemContainer::SetMaxStateAfterBuy() {
    SwitchWindows([this] {
        show(funcPanelUpgrade, false);
        show(funcPanelMaximum, true);
    });
}

void LabItemContainer::SetEquipAfterBuy() {
    if (isEquip) return;
    SwitchWindows([this] {
        show(funcPanelUpgrade, false);
        show(funcPanelMaximum, false);
        show(funcPanelEquip, true);
        // The flags change together with the panes, in the middle of the switch, so until the hide
        // clip ends they still describe the old pane.
        isUpgradesOrMax = false;
        isEquip = true;
    });
}

void LabItemContainer::SetUpgradesAfterEquip(int levelOfUpgrade) {
    if (isUpgradesOrMax) return;
    SwitchWindows([this, levelOfUpgrade] {
        show(funcPanelUpgrade, levelOfUpgrade != MaxUpgradeLevel);
        show(funcPanelMaximum, levelOfUpgrade == MaxUpgradeLevel);
        show(funcPanelEquip, false);
        isUpgradesOrMax = true;
        isEquip = false;
    });
}

bool LabItemContainer::IsPlaying() const {
    return animFuncPane && animFuncPane->isPlaying();
}

void LabItemContainer::Show(bool enable) {
    if (animFuncPane) animFuncPane->play(enable ? SHOW_PANEL : HIDE_PANEL);
}

void LabItemContainer::OnButtonClick() {
    // A double tap asks for one purchase; the second tap would buy the next level unasked.
    const double now = engine().time().unscaledTime();
    // After a click accepted at 10.0 s, one at 10.2 s is dropped and one at 10.4 s passes. Dropped
    // clicks do not move lastClick_, so steady tapping cannot block the button for good; the
    // initial -1 lets the first click through.
    if (lastClick_ >= 0 && now - lastClick_ < doubleTapGap) return;
    lastClick_ = now;
    LabView::OnClickAct();
    if (onBuyAction) onBuyAction();
}

void LabItemContainer::OnButtonEquipClick() {
    LabView::OnClickAct();
    if (onEquipAction) onEquipAction();
}

ZX_COMPONENT(LabItemContainer);

}  // namespace game
