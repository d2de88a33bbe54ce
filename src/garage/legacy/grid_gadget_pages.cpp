/*
 * Runs the gadgets and slots pages as two model and view pairs: the models turn a card click into
 * a decision, the views show panels and update cards. The pages are tied by callbacks that
 * GadgetView::Setup installs, so a click on either one first clears both. An owned gadget's name
 * waits in SlotModel::activeGadget until a click on an empty bought slot writes it to the saved
 * slot, after which a stored callback updates the gadget's card. Positions count from 1 in rows of
 * four, indexes from 0. Each click must read the old state before it runs OnClick, which wipes it.
 */
#include "garage/legacy/grid_gadget_pages.h"

#include "core/config/shop_manager.h"
#include "core/save/progress.h"
#include "garage/crafting/craft_system.h"
#include "garage/crafting/gadget_craft_panels.h"
#include "garage/lab/lab_view.h"
#include "garage/lab/shop_car_logic.h"
#include "garage/lab/slot_container.h"
#include "garage/legacy/grid_buy_panels.h"
#include "garage/legacy/skin_container.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"

#include <any>

namespace game {

ZX_COMPONENT(GadgetModel);
ZX_COMPONENT(GadgetView);
ZX_COMPONENT(SlotModel);
ZX_COMPONENT(SlotView);

namespace {

using Slots = std::vector<Progress::Shop::SlotElement>;

Slots* currentSlots() {
    return Progress::shop().carData.Slots();
}

// Gives null for an index out of range or a car without slots. The pointer leads into the saved
// vector, so writing through it changes the record itself.
Progress::Shop::SlotElement* slotAt(int index) {
    Slots* slots = currentSlots();
    return slots && index >= 0 && index < int(slots->size()) ? &(*slots)[size_t(index)] : nullptr;
}

// Turns an unset name into an empty string, so callers need one test for a free slot.
std::string gadgetIn(const Progress::Shop::SlotElement& slot) {
    return slot.GadgetName ? *slot.GadgetName : std::string();
}

bool isFitted(const std::string& gadget) {
    if (Slots* slots = currentSlots())
        for (const Progress::Shop::SlotElement& s : *slots)
            if (!gadget.empty() && gadgetIn(s) == gadget) return true;
    return false;
}

template <class Panel>
Panel* rowOf(const std::vector<zx::Ref<Panel>>& panels, int row) {
    // A row without a panel gives null, and the callers then skip the panel but still update their
    // flag.
    return row >= 0 && row < int(panels.size()) ? panels[size_t(row)].get() : nullptr;
}

template <class Panel>
void hideAll(const std::vector<zx::Ref<Panel>>& panels) {
    for (const zx::Ref<Panel>& panel : panels)
        if (panel) panel->object().setActive(false);
}

}  // namespace

// ---- the gadgets model ----

void GadgetModel::fields(zx::Fields& f) {
    f("view", view)("indexes", indexes);
}

void GadgetModel::Init(GadgetView& v) {
    view = v.refAs<GadgetView>();
    v.Setup();
}

void GadgetModel::OnContainerClick(const std::string& containerName, const std::string& type) {
    if (!view) return;
    const int p = positionOf(containerName);
    if (p < 1) return;
    // Position 4 is in row 0 and position 5 starts row 1.
    const int row = (p - 1) / 4;
    // Must be worked out before OnClick, which resets these three flags. A second click on a card
    // whose panel is open passes show as false, and the Show call then just closes it.
    const bool closing =
        p == prevClickIndex && (view->isCraftPanelActive || view->isCraftInProcessPanelActive ||
                                view->isCraftReadyPanelActive);
    if (view->OnClick) view->OnClick();
    const Progress::Shop::CarGadget* record = Progress::shop().carData.Gadgets[type];
    // A gadget without a record counts as neither bought, crafting nor ready, so it ends at the
    // craft panel.
    const bool bought = record && record->IsBought;
    if (bought) {
        if (p == curAvailableGadget) {
            // The same owned card again: the placing is called off.
            if (view->slotView) view->slotView->ClearAllPanels();
            curAvailableGadget = -1;
        } else {
            // OnClick above has already ended any earlier wait and preview, so this gadget is the
            // one left waiting.
            view->OnAvailableGadgetClick(p, type);
            curAvailableGadget = p;
        }
    } else if (record && record->IsCrafting) {
        view->ShowCraftInProcessPanel(p, row, type, !closing);
    } else if (record && record->IsReady) {
        view->ShowCraftReadyPanel(p, row, type, !closing);
    } else {
        view->ShowCraftPanel(p, row, type, !closing);
    }
    prevClickIndex = p;
}

// ---- the gadgets view ----

void GadgetView::fields(zx::Fields& f) {
    f("model", model)("shopCarLogic", shopCarLogic)("slotView", slotView)("containers", containers)(
        "isCraftPanelActive", isCraftPanelActive)("isCraftInProcessPanelActive",
                                                  isCraftInProcessPanelActive)(
        "isCraftReadyPanelActive", isCraftReadyPanelActive)("craftSystem", craftSystem)(
        "panelsFor2", panelsFor2)("panelsFor3", panelsFor3)("panelsFor4", panelsFor4)(
        "craftInProcessPanels", craftInProcessPanels)("craftReadyPanels", craftReadyPanels)(
        "oldGadgetPreviewType", oldGadgetPreviewType);
}

void GadgetView::onEnable() {
    Setup();
}

SkinContainer* GadgetView::card(int index) const {
    return index >= 0 && index < int(containers.size()) ? containers[size_t(index)].get() : nullptr;
}

void GadgetView::Setup() {
    if (model) model->view = refAs<GadgetView>();
    const std::vector<ShopManager::Item>& list = ShopManager::instance().gadgets;
    // Stops at the shorter of the two lists: with 8 cards and 6 gadgets, the last two cards keep
    // the type they had. The types must be set before the record lookups below, which go by
    // currentItemType.
    for (size_t k = 0; k < containers.size() && k < list.size(); ++k)
        if (containers[k]) containers[k]->SetType(list[k].name, true);
    zx::Ref<GadgetModel> m = model;
    // The callbacks capture references and test them when they run, so a click does nothing once
    // the model is gone.
    for (auto& c : containers)
        if (c)
            c->Init([m](const std::string& name, const std::string& type) {
                if (m) m->OnContainerClick(name, type);
            });
    zx::Ref<GadgetView> self = refAs<GadgetView>();
    // Shared by both views, so that a click on a slot also closes the craft panels and a click on
    // a gadget also ends the waiting of the slots.
    const auto clear = [self] {
        if (self) self->ClearPanels();
    };
    OnClick = clear;
    if (slotView) {
        slotView->OnClick = clear;
        slotView->OnSlotRemove = [self](const std::string& type) {
            if (self) self->OnSlotRemoveAct(type);
        };
    }
    for (auto& c : containers) {
        if (!c) continue;
        const Progress::Shop::CarGadget* record =
            Progress::shop().carData.Gadgets[c->currentItemType];
        const bool bought = record && record->IsBought;
        c->SetBought(bought);
        c->SetAvailable(!bought);
        // A gadget already in a slot of the current car cannot be clicked, which keeps it from
        // being placed twice. OnSlotRemoveAct makes the card clickable again.
        if (isFitted(c->currentItemType)) {
            c->SetEquiped(true);
            c->MakeInteractable(false);
        }
    }
}

void GadgetView::choose(int p, const std::string& type) {
    if (SkinContainer* c = card(p - 1)) c->SetChoosenState(true);
    showPreview(type);
}

void GadgetView::ShowCraftPanel(int p, int row, const std::string& type, bool show) {
    // Clearing comes before choose(), since it would otherwise undo the new choice and preview,
    // and before the flag is set at the end, which it resets.
    ClearAllPanels();
    const CraftSystemSettings::BluePrint* bluePrint =
        craftSystem ? craftSystem->GetBluePrint(type) : nullptr;
    const size_t packs = bluePrint ? bluePrint->packs.size() : 0;
    // Two packs pick panelsFor2 and three pick panelsFor3; any other count, including the 0 of a
    // missing blueprint, falls to panelsFor4.
    const std::vector<zx::Ref<GadgetCraftPanel>>& panels = packs == 2   ? panelsFor2
                                                           : packs == 3 ? panelsFor3
                                                                        : panelsFor4;
    if (show) {
        choose(p, type);
        if (GadgetCraftPanel* panel = rowOf(panels, row)) {
            panel->object().setActive(true);
            zx::Ref<GadgetView> self = refAs<GadgetView>();
            // Once the craft starts its card shows the running timer.
            panel->Setup(type, bluePrint, [self, p, row, type] {
                if (self) self->ShowCraftInProcessPanel(p, row, type, true);
            });
        }
    }
    isCraftPanelActive = show;
}

void GadgetView::ShowCraftInProcessPanel(int p, int row, const std::string& type, bool show) {
    ClearAllPanels();
    if (show) {
        choose(p, type);
        if (GadgetCraftInProcessPanel* panel = rowOf(craftInProcessPanels, row)) {
            // The gadget is set before the panel is activated, so anything that runs on activation
            // finds the new one instead of the last one shown.
            panel->SetItem(type);
            panel->object().setActive(true);
        }
    }
    // Set even when the row has no panel, so the next click on the same card still counts as
    // closing.
    isCraftInProcessPanelActive = show;
}

void GadgetView::ShowCraftReadyPanel(int p, int row, const std::string& type, bool show) {
    ClearAllPanels();
    if (show) {
        choose(p, type);
        if (GadgetCraftReadyPanel* panel = rowOf(craftReadyPanels, row)) {
            panel->gadgetName = type;
            panel->object().setActive(true);
        }
    }
    isCraftReadyPanelActive = show;
}

void GadgetView::showPreview(const std::string& type) {
    // Overwrites the remembered name without taking the former gadget off the car, so callers
    // clear the previous preview first.
    oldGadgetPreviewType = type;
    if (shopCarLogic) shopCarLogic->SetGadget(type, true);
}

void GadgetView::resetPreview() {
    // An empty name means that nothing is previewed, which makes repeated clearing harmless.
    if (oldGadgetPreviewType.empty()) return;
    if (shopCarLogic) shopCarLogic->SetGadget(oldGadgetPreviewType, false);
    oldGadgetPreviewType.clear();
}

void GadgetView::OnAvailableGadgetClick(int p, const std::string& type) {
    showPreview(type);
    if (!slotView) return;
    zx::Ref<GadgetView> self = refAs<GadgetView>();
    // Runs later, when a slot has taken the gadget. That slot click first cleared the panels and
    // so took the previewed gadget off the car; SetGadget puts it back. It is called directly and
    // not through showPreview, so the next clearing does not remove a gadget that is now fitted.
    slotView->OnAvailableGadgetClick(type, [self, p, type] {
        if (!self) return;
        if (SkinContainer* c = self->card(p - 1)) {
            c->SetEquiped(true);
            c->MakeInteractable(false);
        }
        if (self->shopCarLogic) self->shopCarLogic->SetGadget(type, true);
    });
}

// Reverses what fitting did: the card can be clicked again, drops its equipped mark and stays
// bought, and the gadget leaves the car.
void GadgetView::OnSlotRemoveAct(const std::string& type) {
    for (auto& c : containers) {
        if (!c || c->currentItemType != type) continue;
        c->MakeInteractable(true);
        c->SetEquiped(false);
        c->SetBought(true);
    }
    if (shopCarLogic) shopCarLogic->SetGadget(type, false);
}

// Clears both pages, while ClearAllPanels leaves the slots page alone. The Show methods use the
// narrower one.
void GadgetView::ClearPanels() {
    ClearAllPanels();
    if (slotView) slotView->ClearAllPanels();
}

void GadgetView::ClearAllPanels() {
    resetPreview();
    for (auto& c : containers)
        if (c) c->SetChoosenState(false);
    hideAll(panelsFor2);
    hideAll(panelsFor3);
    hideAll(panelsFor4);
    hideAll(craftInProcessPanels);
    hideAll(craftReadyPanels);
    isCraftPanelActive = false;
    isCraftInProcessPanelActive = false;
    isCraftReadyPanelActive = false;
}

// ---- the slots model ----

void SlotModel::fields(zx::Fields& f) {
    f("view", view)("indexes", indexes)("activeGadget", activeGadget);
}

void SlotModel::handlers(zx::Handlers& h) {
    h("OnContainerClick", zx::Handlers::Fn([this](const std::any& arg) {
          // The pointer form of any_cast gives null for an argument that is not a std::string, so
          // such a call is ignored instead of throwing.
          if (const auto* name = std::any_cast<std::string>(&arg)) OnContainerClick(*name);
      }));
}

void SlotModel::Init(SlotView& v) {
    view = v.refAs<SlotView>();
}

void SlotModel::OnContainerClick(const std::string& containerName) {
    if (!view) return;
    const int p = positionOf(containerName);
    if (p < 1) return;
    // One flag covers both the buy and the remove panel, so a second click closes whichever is
    // open.
    const bool closing = p == prevClickIndex && view->isBuyPanelActive;
    // Copied before OnClick, which empties activeGadget through the slots view; without the copy
    // no gadget could ever be fitted.
    const std::string g = activeGadget;
    if (view->OnClick) view->OnClick();
    const int row = (p - 1) / 4;
    // An unbought slot offers the purchase, a full one the removal, and an empty bought one takes
    // the waiting gadget. With nothing waiting, a click on an empty bought slot changes nothing
    // but prevClickIndex.
    if (Progress::Shop::SlotElement* slot = slotAt(p - 1)) {
        const std::string held = gadgetIn(*slot);
        if (!slot->IsBought) {
            view->ShowBuyPanel(p, row, !closing);
        } else if (!held.empty()) {
            view->ShowGadgetRemovePanel(p, row, held, !closing);
        } else if (!g.empty()) {
            const Progress::Shop::CarGadget* record = Progress::shop().carData.Gadgets[g];
            slot->GadgetName = record ? record->Name : g;
            view->SetGadgetInSlot(p, g);
            // Runs after the record and the slot's card have been updated. A cancelled wait leaves
            // the callback stored, but activeGadget is then empty and this branch is not reached.
            if (view->OnSlotClickCallback) view->OnSlotClickCallback();
        }
    }
    prevClickIndex = p;
}

// ---- the slots view ----

void SlotView::fields(zx::Fields& f) {
    f("model", model)("containers", containers)("slotBuyPanels", slotBuyPanels)(
        "isBuyPanelActive", isBuyPanelActive)("currentEquipedIndex", currentEquipedIndex);
}

void SlotView::onEnable() {
    if (model) model->view = refAs<SlotView>();
    for (size_t k = 0; k < containers.size(); ++k) {
        // Restores the cards from the saved slots. Empty, unbought or missing slots are skipped,
        // so their cards keep what they show.
        const Progress::Shop::SlotElement* slot = slotAt(int(k));
        if (containers[k] && slot && slot->IsBought && !gadgetIn(*slot).empty())
            containers[k]->SetType(gadgetIn(*slot));
    }
}

void SlotView::onDisable() {
    // Can leave the callback empty while the page lives on, which is why the slot click tests it
    // first.
    OnSlotClickCallback = nullptr;
}

SlotBuyPanel* SlotView::panel(int row) const {
    return rowOf(slotBuyPanels, row);
}

void SlotView::OnAvailableGadgetClick(const std::string& type, std::function<void()> callback) {
    // Name and callback are set together, so the callback that runs belongs to the gadget being
    // fitted.
    if (model) model->activeGadget = type;
    OnSlotClickCallback = std::move(callback);
    for (size_t k = 0; k < containers.size(); ++k) {
        const Progress::Shop::SlotElement* slot = slotAt(int(k));
        // Bought and empty slots alone start waiting, the same condition under which a click fits
        // the gadget.
        if (containers[k] && slot && slot->IsBought && gadgetIn(*slot).empty())
            containers[k]->StartGadgetWaiting();
    }
}

void SlotView::ShowBuyPanel(int p, int row, bool show) {
    // Hides the panels of all rows, so at most one is open. It must precede the flag below, which
    // it resets.
    ClearAllPanels();
    if (SlotBuyPanel* buy = panel(row)) {
        buy->object().setActive(show);
        zx::Ref<SlotView> self = refAs<SlotView>();
        if (show)
            buy->SetItemBuy(p, row, [self](int position, const std::string& name) {
                if (self) self->OnBuy(position, name);
            });
    }
    isBuyPanelActive = show;
}

void SlotView::ShowGadgetRemovePanel(int p, int row, const std::string& name, bool show) {
    ClearAllPanels();
    if (SlotBuyPanel* buy = panel(row)) {
        buy->object().setActive(show);
        zx::Ref<SlotView> self = refAs<SlotView>();
        if (show)
            buy->SetItemRemove(p, row, name, [self](int position, const std::string& gadget) {
                if (self) self->OnRemove(position, gadget);
            });
    }
    // Shares the buy panel's flag, since both modes use the same panel object.
    isBuyPanelActive = show;
}

// The panel has already taken the payment and marked the slot before it calls this, so closing is
// all that remains.
void SlotView::OnBuy(int /*p*/, const std::string& /*name*/) {
    ClearAllPanels();
}

void SlotView::OnRemove(int p, const std::string& name) {
    // The saved slot was emptied by the panel before this call; here the card follows. The gadgets
    // page is told last, once the slots page is settled.
    SetGadgetInSlot(p, {});
    ClearAllPanels();
    if (OnSlotRemove) OnSlotRemove(name);
}

void SlotView::ClearAllPanels() {
    // Forgetting the gadget is what cancels a wait; StopGadgetWaiting below merely tells the
    // cards.
    if (model) model->activeGadget.clear();
    for (auto& c : containers)
        if (c) c->StopGadgetWaiting();
    hideAll(slotBuyPanels);
    isBuyPanelActive = false;
}

void SlotView::SetItemType(int k, const std::string& type) {
    if (k >= 0 && k < int(containers.size()) && containers[size_t(k)])
        containers[size_t(k)]->SetType(type);
}

void SlotView::SetGadgetInSlot(int p, const std::string& name) {
    // Converts a position to an index: position 3 sets card 2. An empty name is passed when a
    // gadget is taken out.
    SetItemType(p - 1, name);
}

}  // namespace game
