// The gadgets and slots pages of the grid shop. A gadget card opens its craft panel, its running
// timer or its finished gadget under its row; an owned gadget card makes the current car's empty
// bought slots wait, and a click on one of them fits the gadget there. A full slot opens the panel
// that takes its gadget out, an unbought one the panel that sells it.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class CraftSystem;
class GadgetCraftInProcessPanel;
class GadgetCraftPanel;
class GadgetCraftReadyPanel;
class GadgetView;
class ShopCarLogic;
class SkinContainer;
class SlotBuyPanel;
class SlotContainer;
class SlotView;

class GadgetModel : public zx::Component {
public:
    zx::Ref<GadgetView> view;
    std::vector<int> indexes;
    int prevClickIndex = -1;
    /// Position of the owned gadget waiting for a slot; -1 when none.
    int curAvailableGadget = -1;

    void fields(zx::Fields& f) override;
    void Init(GadgetView& v);
    void OnContainerClick(const std::string& containerName, const std::string& type);
};

class GadgetView : public zx::Component {
public:
    zx::Ref<GadgetModel> model;
    zx::Ref<ShopCarLogic> shopCarLogic;
    zx::Ref<SlotView> slotView;
    std::vector<zx::Ref<SkinContainer>> containers;
    bool isCraftPanelActive = false, isCraftInProcessPanelActive = false,
         isCraftReadyPanelActive = false;
    std::function<void()> OnClick;
    zx::Ref<CraftSystem> craftSystem;
    /// One of each per row; the craft panels by the number of material packs of the recipe.
    std::vector<zx::Ref<GadgetCraftPanel>> panelsFor2, panelsFor3, panelsFor4;
    std::vector<zx::Ref<GadgetCraftInProcessPanel>> craftInProcessPanels;
    std::vector<zx::Ref<GadgetCraftReadyPanel>> craftReadyPanels;
    std::string oldGadgetPreviewType;

    void fields(zx::Fields& f) override;
    void onEnable() override;

    void Setup();
    void ShowCraftPanel(int p, int row, const std::string& type, bool show);
    void ShowCraftInProcessPanel(int p, int row, const std::string& type, bool show);
    void ShowCraftReadyPanel(int p, int row, const std::string& type, bool show);
    void OnAvailableGadgetClick(int p, const std::string& type);
    void OnSlotRemoveAct(const std::string& type);
    void OnCraft(int /*position*/) {}
    void ClearPanels();
    void ClearAllPanels();

private:
    SkinContainer* card(int index) const;
    /// Chooses card p - 1 and shows its gadget on the preview car.
    void choose(int p, const std::string& type);
    void showPreview(const std::string& type);
    void resetPreview();
};

class SlotModel : public zx::Component {
public:
    zx::Ref<SlotView> view;
    std::vector<int> indexes;
    /// The gadget waiting for a slot; empty when none.
    std::string activeGadget;
    int prevClickIndex = -1;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void Init(SlotView& v);
    void OnContainerClick(const std::string& containerName);
};

class SlotView : public zx::Component {
public:
    zx::Ref<SlotModel> model;
    std::vector<zx::Ref<SlotContainer>> containers;
    std::vector<zx::Ref<SlotBuyPanel>> slotBuyPanels;
    bool isBuyPanelActive = false;
    std::function<void()> OnClick;
    int currentEquipedIndex = -1;
    /// Runs once the waiting gadget has been fitted.
    std::function<void()> OnSlotClickCallback;
    /// Runs with the gadget taken out of a slot.
    std::function<void(const std::string&)> OnSlotRemove;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    void OnAvailableGadgetClick(const std::string& type, std::function<void()> callback);
    void ShowBuyPanel(int p, int row, bool show);
    void ShowGadgetRemovePanel(int p, int row, const std::string& name, bool show);
    void OnBuy(int p, const std::string& name);
    void OnRemove(int p, const std::string& name);
    void ClearAllPanels();
    void SetItemType(int k, const std::string& type);
    void SetGadgetInSlot(int p, const std::string& name);

private:
    SlotBuyPanel* panel(int row) const;
};

}  // namespace game
