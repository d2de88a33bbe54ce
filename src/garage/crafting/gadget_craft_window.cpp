/*
 * Turns the saved state of the gadgets into cards and writes the player's equip choices back to
 * the save. GadgetCraftWindow pairs its cards with the catalogue by position and passes each one
 * its state through Init, then its name through SetType. A card changes the car's slots itself and
 * reports the result through the two callbacks it got from the window, which updates the buttons
 * and the LabView. When no slot is free, the window has the LabTransporter offer slots to clear,
 * and a cleared slot comes back as an unequip on the card that held it.
 */
#include "garage/crafting/gadget_craft_window.h"

#include "core/audio/audio.h"
#include "core/config/shop_manager.h"
#include "core/save/progress.h"
#include "garage/crafting/craft_system.h"
#include "garage/crafting/gadget_craft_panels.h"
#include "garage/lab/lab_transporter.h"
#include "garage/lab/lab_view.h"
#include "platform/anim/animation.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

#include <any>

namespace game {

namespace {

using Slots = std::vector<save::Shop::SlotElement>;

/// A bought slot that holds nothing, or a name no saved gadget has.
bool isFree(const save::Shop::SlotElement& slot) {
    // A name that no saved gadget answers to must count as free, or such a slot would stay
    // occupied by a gadget that no card can take off.
    return slot.IsBought && (!slot.GadgetName || slot.GadgetName->empty() || !slot.Gadget());
}

bool holds(const save::Shop::SlotElement& slot, const std::string& name) {
    // Compares the name alone. Callers that need a bought slot or an existing gadget test that
    // themselves, as FindEmptySlot and RefreshContainers do.
    return slot.GadgetName && *slot.GadgetName == name;
}

}  // namespace

// ---- the card ----

void LabGadgetContainer::fields(zx::Fields& f) {
    f("types", types)("craftSystem", craftSystem)("craftPanel", craftPanel)(
        "craftInProcessPanel", craftInProcessPanel)("craftReadyPanel", craftReadyPanel)(
        "gadgetAvailablePanel", gadgetAvailablePanel)("buttonEquipGadget", buttonEquipGadget)(
        "buttonUnequipGadget", buttonUnequipGadget)("gadgetEquipedObj", gadgetEquipedObj)(
        "textName", textName)("animFuncPane", animFuncPane);
}

void LabGadgetContainer::onEnable() {
    // The button is stored with its listener id, so onDisable removes the listener from the same
    // button even if the field has since been changed.
    if (buttonEquipGadget)
        listeners_.emplace_back(buttonEquipGadget, buttonEquipGadget->clicked.add(
                                                       [this] { OnButtonEquipClick(); }, this));
    if (buttonUnequipGadget)
        listeners_.emplace_back(buttonUnequipGadget, buttonUnequipGadget->clicked.add(
                                                         [this] { OnButtonUnequipClick(); }, this));
}

void LabGadgetContainer::onDisable() {
    for (auto& [button, id] : listeners_)
        if (button) button->clicked.remove(id);
    // Without clearing, the next disable would go through ids that have already been removed.
    listeners_.clear();
}

void LabGadgetContainer::show(const zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}

void LabGadgetContainer::Init(const std::string& type, bool isReady, bool isTaken, bool isCrafting,
                              bool isEquiped, EquipAction onEquipAction,
                              NoSlotAction onNoSlotAction) {
    // The name is written once, by whichever of Init and SetType runs first; a later call with
    // another type leaves the text alone.
    if (!IsNamed) {
        if (textName) textName->text = type;
        IsNamed = true;
    }
    OnEquipAction = std::move(onEquipAction);
    OnNoSlotAction = std::move(onNoSlotAction);
    // The saved flags pick the pane: none set gives the recipe, isCrafting the timer, isReady
    // without isTaken the finished gadget, and isTaken the owned gadget. The equip and unequip
    // buttons both need isTaken, and isEquiped decides between them.
    show(gadgetAvailablePanel, isTaken);
    if (craftInProcessPanel) craftInProcessPanel->object().setActive(isCrafting);
    if (craftPanel) craftPanel->object().setActive(!isTaken && !isCrafting && !isReady);
    if (craftReadyPanel) craftReadyPanel->object().setActive(isReady && !isTaken && !isEquiped);
    if (buttonEquipGadget) buttonEquipGadget->object().setActive(isTaken && !isEquiped);
    if (buttonUnequipGadget) buttonUnequipGadget->object().setActive(isTaken && isEquiped);
    show(gadgetEquipedObj, false);
    // The panes work with the card's crafting rules unless the scene gave them their own.
    if (craftPanel && !craftPanel->craftSystem) craftPanel->craftSystem = craftSystem;
    if (craftInProcessPanel && !craftInProcessPanel->craftSystem)
        craftInProcessPanel->craftSystem = craftSystem;
    if (craftReadyPanel && !craftReadyPanel->craftSystem)
        craftReadyPanel->craftSystem = craftSystem;
    // Setup is handed OnCraftStarted, so a successful click in the recipe pane switches this card
    // to its timer.
    if (craftPanel && craftSystem)
        craftPanel->Setup(type, craftSystem->GetBluePrint(type), [this] { OnCraftStarted(); });
    if (craftInProcessPanel) craftInProcessPanel->gadgetName = type;
    if (craftReadyPanel) {
        craftReadyPanel->gadgetName = type;
        craftReadyPanel->OnEquipAction = OnEquipAction;
        craftReadyPanel->OnNoSlotAction = OnNoSlotAction;
    }
}

void LabGadgetContainer::SetType(const std::string& type, bool isAvailableForSale) {
    if (!IsNamed) {
        if (textName) textName->text = type;
        IsNamed = true;
    }
    currentItemType = type;
    CardPictures::show(types, type, isAvailableForSale);
}

bool LabGadgetContainer::IsPlaying() const {
    return animFuncPane && animFuncPane->isPlaying();
}

void LabGadgetContainer::Show(bool enable) {
    if (animFuncPane) animFuncPane->play(enable ? SHOW_PANEL : HIDE_PANEL);
}

void LabGadgetContainer::switchPanes(std::function<void()> change) {
    // The change is passed along with both clips so that the panes are swapped as part of the
    // animated switch. Code after a call to switchPanes must not assume that the swap has already
    // happened.
    start(switchCardPanes(animFuncPane, HIDE_PANEL, SHOW_PANEL, std::move(change)));
}

void LabGadgetContainer::OnCraftStarted() {
    switchPanes([this] {
        if (craftPanel) craftPanel->object().setActive(false);
        if (craftInProcessPanel) craftInProcessPanel->object().setActive(true);
    });
}

void LabGadgetContainer::OnCraftComplete() {
    switchPanes([this] {
        if (craftInProcessPanel) craftInProcessPanel->object().setActive(false);
        if (craftReadyPanel) craftReadyPanel->object().setActive(true);
    });
}

void LabGadgetContainer::OnGadgetTaken() {
    switchPanes([this] {
        if (craftReadyPanel) craftReadyPanel->object().setActive(false);
        show(gadgetAvailablePanel, true);
        // Evaluated when the swap runs, after the take button has tried to fill a slot. If the
        // gadget went in, its own slot matches and unequip is shown; if all bought slots hold
        // others, equip is shown.
        const bool inSlot = FindEmptySlot();
        if (buttonUnequipGadget) buttonUnequipGadget->object().setActive(inSlot);
        if (buttonEquipGadget) buttonEquipGadget->object().setActive(!inSlot);
        show(gadgetEquipedObj, false);
    });
}

bool LabGadgetContainer::FindEmptySlot() const {
    const Slots* slots = Progress::shop().carData.Slots();
    if (!slots) return false;
    // The test for a bought slot matters for the name match, as holds does not look at it.
    for (const save::Shop::SlotElement& s : *slots)
        if (s.IsBought && (isFree(s) || holds(s, currentItemType))) return true;
    return false;
}

void LabGadgetContainer::equipOrAskForSlot() {
    Slots* slots = Progress::shop().carData.Slots();
    if (!slots) return;
    // Takes the first free slot: with slots holding "a", nothing and nothing, all bought, the
    // gadget goes into the second one.
    for (save::Shop::SlotElement& s : *slots)
        if (isFree(s)) {
            // The save is written before the callback, so whatever the callback refreshes already
            // finds the gadget in its slot.
            s.GadgetName = currentItemType;
            if (OnEquipAction) OnEquipAction(currentItemType, true);
            return;
        }
    // Reached when no slot is free. One bought slot is enough to ask for clearing; with none
    // bought there is nothing to clear, and the call ends without a callback.
    for (const save::Shop::SlotElement& s : *slots)
        if (s.IsBought) {
            if (OnNoSlotAction) OnNoSlotAction(currentItemType);
            return;
        }
}

void LabGadgetContainer::OnButtonEquipClick() {
    Audio::PlayAsync("gui_button_02_sn");
    Audio::PlayAsync("actor_gadget_shield_sn");
    equipOrAskForSlot();
}

void LabGadgetContainer::OnButtonUnequipClick() {
    Audio::PlayAsync("gui_button_02_sn");
    Audio::PlayAsync("actor_gadget_shield_sn");
    LabView::OnClickAct();
    if (Slots* slots = Progress::shop().carData.Slots())
        for (save::Shop::SlotElement& s : *slots)
            if (holds(s, currentItemType)) {
                // An empty name marks the slot as free for isFree, just as an absent one does. The
                // slot stays bought.
                s.GadgetName = std::string();
                break;
            }
    // Reported even if no slot held the gadget, so the card's buttons return to the unequipped
    // state either way.
    if (OnEquipAction) OnEquipAction(currentItemType, false);
}

void LabGadgetContainer::OnGadgetEquip(bool enable) {
    if (buttonEquipGadget) buttonEquipGadget->object().setActive(!enable);
    if (buttonUnequipGadget) buttonUnequipGadget->object().setActive(enable);
}

// ---- the tab ----

void GadgetCraftWindow::fields(zx::Fields& f) {
    f("containers", containers)("labView", labView);
}

void GadgetCraftWindow::handlers(zx::Handlers& h) {
    h("RefreshContainers", [this](const std::any& a) {
        // A message that carries an int selects that car first; any other payload, or none,
        // redraws the cards for the present car.
        if (const int* car = std::any_cast<int>(&a))
            RefreshContainers(*car);
        else
            RefreshContainers();
    });
}

void GadgetCraftWindow::onEnable() {
    const auto& name = Progress::shop().carData.CurrentCarName;
    // Without a saved car name the window keeps the car it had.
    if (name) currentCarType = *name;
    RefreshContainers();
}

void GadgetCraftWindow::RefreshContainers(int car) {
    const auto& cars = ShopManager::instance().cars;
    // An index outside the catalogue is ignored: with 3 cars, -1 and 3 both leave the present car
    // and the cards unchanged.
    if (car < 0 || car >= int(cars.size())) return;
    itemIndex = car;
    currentCarType = cars[size_t(car)].name;
    RefreshContainers();
}

void GadgetCraftWindow::RefreshContainers() {
    const auto& gadgets = ShopManager::instance().gadgets;
    save::Shop::CarData& data = Progress::shop().carData;
    const save::Shop::CarShop* car = data.Cars[currentCarType];
    // Card i stands for gadget i, so the order of the scene's cards has to match the catalogue.
    // Surplus cards or gadgets are skipped.
    for (size_t i = 0; i < containers.size() && i < gadgets.size(); ++i) {
        LabGadgetContainer* c = containers[i].get();
        if (!c) continue;
        const std::string& name = gadgets[i].name;
        const save::Shop::CarGadget* g = data.Gadgets[name];
        // A gadget with no record in the save leaves its card as it is.
        if (!g) continue;
        bool equipped = false;
        if (car && car->Slots)
            for (const save::Shop::SlotElement& s : *car->Slots)
                equipped = equipped || (holds(s, name) && s.Gadget());
        c->Init(
            name, g->IsReady, g->IsBought, g->IsCrafting, equipped,
            [this](const std::string& n, bool on) { OnButtonEquipClick(n, on); },
            [this](const std::string& n) { OnNoSlot(n); });
        // Sets the name that card() searches by, so a card cannot be found by the methods below
        // until its first refresh.
        c->SetType(name, true);
    }
}

LabGadgetContainer* GadgetCraftWindow::card(const std::string& name) const {
    for (const auto& c : containers)
        if (c && c->currentItemType == name) return c.get();
    return nullptr;
}

void GadgetCraftWindow::OnCraftComplete(const std::string& name) {
    if (LabGadgetContainer* c = card(name)) c->OnCraftComplete();
}

void GadgetCraftWindow::OnGadgetTaken(const std::string& name) {
    if (LabGadgetContainer* c = card(name)) c->OnGadgetTaken();
}

void GadgetCraftWindow::OnSlotCleared(const std::string& name) {
    // Uses the card's own unequip path, which empties the slot and then reports back through
    // OnButtonEquipClick, so the buttons and the LabView follow.
    if (LabGadgetContainer* c = card(name)) c->OnButtonUnequipClick();
}

void GadgetCraftWindow::OnButtonEquipClick(const std::string& gadgetName, bool enable) {
    if (LabGadgetContainer* c = card(gadgetName)) c->OnGadgetEquip(enable);
    if (labView) labView->OnGadgetEquiped(gadgetName, enable);
}

void GadgetCraftWindow::OnNoSlot(const std::string& gadgetName) {
    (void)gadgetName;
    LabTransporter* platform = labView ? labView->transporter() : nullptr;
    if (!platform) return;
    // While the choice of a slot is already open, another request does not open it a second time.
    if (platform->IsClearSlotActive()) {
        LabView::OnClickAct();
        return;
    }
    // The callback gets the name of the gadget that was removed, not the one waiting for a slot;
    // it does not place the waiting gadget.
    platform->ShowClearSlots([this](const std::string& cleared) { OnSlotCleared(cleared); });
}

ZX_COMPONENT(LabGadgetContainer);
ZX_COMPONENT(GadgetCraftWindow);

}  // namespace game
