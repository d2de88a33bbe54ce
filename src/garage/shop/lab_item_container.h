// One card of the lab's Upgrades, Bombs and Guns tabs: the item's name and pictures, its level
// pips, its price and one of three panes (buy or upgrade, maximum, equip), switched with a hide
// and show animation. The owning tab holds the rules and passes the actions in.
#pragma once

#include "garage/shop/card_panes.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

#include <functional>
#include <string>
#include <vector>

namespace zx {
class Animation;
class Button;
class Text;
}  // namespace zx

namespace game {

class LabItemContainer : public zx::Component {
public:
    static constexpr const char* HIDE_PANEL = "hide_funcPane";
    static constexpr const char* SHOW_PANEL = "funcPane_show";
    static constexpr int MaxUpgradeLevel = 3;
    /// Real seconds after an accepted buy or upgrade click in which a second one is a double tap.
    static constexpr double doubleTapGap = 0.35;

    using ItemType = CardPictures;

    std::vector<ItemType> types;
    std::vector<zx::Ref<zx::Object>> upgradeLevelsObjects;
    zx::Ref<zx::Object> funcPanelUpgrade, funcPanelMaximum, funcPanelEquip;
    zx::Ref<zx::Button> buttonBuy, buttonUpgrade, buttonEquip, buttonUnequip;
    zx::Ref<zx::Text> textMaximum, textPrice, textName, textButton;
    zx::Ref<zx::Animation> animFuncPane;

    std::function<void()> onBuyAction, onEquipAction;
    std::string currentItemType;
    bool isUpgradesOrMax = false;
    bool isEquip = false;
    bool IsNamed = false;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    /// Called by the tab on every refresh; the panes change only when `changeMaxPanels`.
    void Init(bool isBought, bool isActive, int price, int levelOfUpgrade, bool changeMaxPanels,
              std::function<void()> onBuyCallback, std::function<void()> onEquipCallback);
    void SetType(const std::string& type, bool isAvailableForSale);
    void SetMaxStateAfterBuy();
    void SetEquipAfterBuy();
    void SetUpgradesAfterEquip(int levelOfUpgrade);
    bool IsPlaying() const;
    void Show(bool enable);

    void OnButtonClick();
    void OnButtonEquipClick();

private:
    void SetState(bool isBought);
    void SwitchWindows(std::function<void()> change);

    double lastClick_ = -1;
    std::vector<std::pair<zx::Ref<zx::Button>, int>> listeners_;
};

}  // namespace game
