// The lab's Gadgets tab: one card per catalogue gadget, showing its recipe to craft, its running
// timer with a video skip, the finished gadget to take, or the owned gadget to put on the car or
// take off it.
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

class CraftSystem;
class GadgetCraftInProcessPanel;
class GadgetCraftPanel;
class GadgetCraftReadyPanel;
class LabView;

/// One gadget's card.
class LabGadgetContainer : public zx::Component {
public:
    static constexpr const char* HIDE_PANEL = "gadgetFunc_hide";
    static constexpr const char* SHOW_PANEL = "gadgetFunc_show";

    using EquipAction = std::function<void(const std::string& name, bool equipped)>;
    using NoSlotAction = std::function<void(const std::string& name)>;

    using ItemType = CardPictures;

    std::vector<ItemType> types;
    zx::Ref<CraftSystem> craftSystem;
    zx::Ref<GadgetCraftPanel> craftPanel;
    zx::Ref<GadgetCraftInProcessPanel> craftInProcessPanel;
    zx::Ref<GadgetCraftReadyPanel> craftReadyPanel;
    zx::Ref<zx::Object> gadgetAvailablePanel;
    zx::Ref<zx::Button> buttonEquipGadget, buttonUnequipGadget;
    zx::Ref<zx::Object> gadgetEquipedObj;
    zx::Ref<zx::Text> textName;
    zx::Ref<zx::Animation> animFuncPane;

    EquipAction OnEquipAction;
    NoSlotAction OnNoSlotAction;
    std::string currentItemType;
    bool IsNamed = false;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    void Init(const std::string& type, bool isReady, bool isTaken, bool isCrafting, bool isEquiped,
              EquipAction onEquipAction, NoSlotAction onNoSlotAction);
    void SetType(const std::string& type, bool isAvailableForSale);
    bool IsPlaying() const;
    void Show(bool enable);

    void OnCraftStarted();
    void OnCraftComplete();
    void OnGadgetTaken();
    /// Some bought slot of the current car is free or holds this gadget.
    bool FindEmptySlot() const;
    void OnButtonEquipClick();
    void OnButtonUnequipClick();
    void OnGadgetEquip(bool enable);

    /// Puts the gadget into the first free bought slot of the current car, or asks for a slot
    /// to clear when all bought ones are full. Shared by the equip and take buttons.
    void equipOrAskForSlot();

private:
    void switchPanes(std::function<void()> change);
    void show(const zx::Ref<zx::Object>& o, bool on);
    std::vector<std::pair<zx::Ref<zx::Button>, int>> listeners_;
};

class GadgetCraftWindow : public zx::Component {
public:
    std::vector<zx::Ref<LabGadgetContainer>> containers;
    zx::Ref<LabView> labView;
    std::string currentCarType;
    int itemIndex = 0;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onEnable() override;

    /// The carousel stopped on car `car` of the catalogue.
    void RefreshContainers(int car);
    void RefreshContainers();
    void Init() { RefreshContainers(); }

    void OnCraftComplete(const std::string& name);
    void OnGadgetTaken(const std::string& name);
    void OnSlotCleared(const std::string& name);
    void OnButtonEquipClick(const std::string& gadgetName, bool enable);
    void OnNoSlot(const std::string& gadgetName);

private:
    LabGadgetContainer* card(const std::string& name) const;
};

}  // namespace game
