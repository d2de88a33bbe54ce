/*
 * Drives the crafting side of a gadget card: it draws the recipe, starts the craft, counts the
 * time down, and hands over the finished gadget. Setup fills the recipe pane and decides whether
 * the craft can be paid for; a click then either starts the craft through CraftSystem or shows
 * what is lacking. The timer pane asks CraftSystem for the remaining time at each update and
 * reports completion when the share done reaches 1. Taking the gadget goes back through the
 * enclosing LabGadgetContainer, which owns the slot logic and the switch between panes. Skip and
 * take clicks that arrive while that card animates do not change the craft.
 */
#include "garage/crafting/gadget_craft_panels.h"

#include "core/audio/audio.h"
#include "core/config/price_config.h"
#include "core/save/progress.h"
#include "garage/crafting/craft_system.h"
#include "garage/crafting/gadget_craft_window.h"
#include "garage/crafting/inventory_panel.h"
#include "garage/lab/lab_item_locator_controller.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "services/adverts/advert_wrapper.h"
#include "services/analytics/analytics_manager.h"

#include <fmt/format.h>

#include <map>

namespace game {

namespace {

void replaceAll(std::string& s, std::string_view what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that contains the pattern is
    // not replaced again. The pattern must not be empty, since an empty one matches at every
    // position and the loop would not end.
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

/// The card that holds a pane, which is busy while it animates.
bool cardAnimates(const zx::Component& pane) {
    const LabGadgetContainer* card = pane.object().getInParent<LabGadgetContainer>();
    // A pane outside a card, or a card without an animation, counts as idle, so its clicks go
    // through.
    return card && card->IsPlaying();
}

}  // namespace

// ---- one ingredient ----

void ShopCraftItemContainer::fields(zx::Fields& f) {
    f("InfoBut", InfoBut)("types", types)("textCurrent", textCurrent)("textMax", textMax)(
        "lightGreen", lightGreen)("lightRed", lightRed);
}

void ShopCraftItemContainer::onEnable() {
    // The id returned here is what onDisable needs to remove the listener; without that pairing
    // each new enable would add another listener and one click would run InfoPress several times.
    if (InfoBut) infoListener_ = InfoBut->clicked.add([this] { InfoPress(); }, this);
    if (!_windowController)
        if (auto* locator = engine().scenes().findComponent<LabItemLocator_controller>(true))
            _windowController = locator->refAs<LabItemLocator_controller>();
}

void ShopCraftItemContainer::onDisable() {
    if (InfoBut) InfoBut->clicked.remove(infoListener_);
}

void ShopCraftItemContainer::SetItemType(ItemType type) {
    _type = type;
    // Every picture is switched, not just the matching one, because the container is reused for
    // another material when Setup runs again.
    for (Picture& p : types)
        if (p.obj) p.obj->setActive(p.Type == type);
}

void ShopCraftItemContainer::SetCount(int value, int max) {
    // Exactly one light is on: a stock equal to the need is enough, so 3 of 3 lights green and 2
    // of 3 lights red, with the texts "2" and "/3".
    if (lightGreen) lightGreen->setActive(value >= max);
    if (lightRed) lightRed->setActive(value < max);
    if (textCurrent) textCurrent->text = std::to_string(value);
    if (textMax) textMax->text = "/" + std::to_string(max);
}

void ShopCraftItemContainer::InfoPress() {
    if (_windowController) _windowController->Show(_type);
}

// ---- the craft pane ----

void GadgetCraftPanel::fields(zx::Fields& f) {
    f("buttonCraft", buttonCraft)("marker", marker)("items", items)("craftSystem", craftSystem);
}

void GadgetCraftPanel::onEnable() {
    if (buttonCraft) craftListener_ = buttonCraft->clicked.add([this] { OnCraftClick(); }, this);
}

void GadgetCraftPanel::onDisable() {
    if (buttonCraft) buttonCraft->clicked.remove(craftListener_);
}

void GadgetCraftPanel::update() {
    // The marker follows the result kept by the last Setup; the stock is not counted again here.
    if (marker) marker->setActive(canCraft);
}

void GadgetCraftPanel::Setup(const std::string& type,
                             const CraftSystemSettings::BluePrint* bluePrint,
                             std::function<void()> onCraftStartAct) {
    currentType = type;
    OnCraftAct = std::move(onCraftStartAct);
    // Worked out here and kept, so any change of the stock has to be followed by another Setup
    // before the marker and the craft button reflect it.
    canCraft = CraftSystem::CheckIfEnough(bluePrint);
    // A gadget without a recipe gives 0 packs, which hides every ingredient place.
    const size_t packs = bluePrint ? bluePrint->packs.size() : 0;
    for (size_t i = 0; i < items.size(); ++i) {
        ShopCraftItemContainer* item = items[i].get();
        if (!item) continue;
        // With 3 packs and 5 places, places 0 to 2 show and 3 and 4 are hidden. Places left over
        // from a longer recipe must be switched off, or they would keep showing its materials.
        // Packs beyond the last place are not drawn.
        item->object().setActive(i < packs);
        if (i >= packs) continue;
        const CraftSystemSettings::ItemPack& pack = bluePrint->packs[i];
        const save::Shop::CraftSystemItem* stored = Progress::shop().CraftItems[pack.type];
        item->SetItemType(pack.type);
        // A material with no record in the save counts as 0 in stock.
        item->SetCount(stored ? stored->count : 0, pack.count);
    }
}

void GadgetCraftPanel::OnCraftClick() {
    if (cardAnimates(*this) || !craftSystem) return;
    // Lacking materials turn the click into a hint: the inventory opens for this gadget's recipe
    // and no craft is attempted.
    if (!canCraft) {
        craftSystem->ShowInventoryColoured(currentType);
        return;
    }
    // CraftItem reports a start through the callback. The flag is read right after the call, so
    // only a callback that runs before CraftItem returns counts as a start; otherwise the steps
    // below are left out.
    bool started = false;
    craftSystem->CraftItem(currentType, [&] {
        started = true;
        if (OnCraftAct) OnCraftAct();
    });
    if (!started) return;
    // The inventory and the cards are redrawn after the start because other recipes may need the
    // same materials. RefreshContainers runs Setup on each card again, which brings its canCraft
    // up to date.
    if (craftSystem->inventory) craftSystem->inventory->SetItems();
    if (craftSystem->craftWindow) craftSystem->craftWindow->RefreshContainers();
    Audio::PlayAsync("gui_shop_premium_01_sn");
    if (craftSystem->settings)
        craftSystem->settings->minusTimeForAdvert = PriceConfig::instance().timerz.TimerForLab;
    craftSystem->ScheduleReadyNotification(currentType);
}

// ---- the timer pane ----

void GadgetCraftInProcessPanel::fields(zx::Fields& f) {
    f("craftSystem", craftSystem)("buttonSkip", buttonSkip)("textButtonSkip", textButtonSkip)(
        "timerFill", timerFill)("textTimerBack", textTimerBack)("textTimerFront", textTimerFront)(
        "timerText", timerText);
}

void GadgetCraftInProcessPanel::onEnable() {
    // The configured length is in seconds and the caption wants minutes: 90 becomes "1.5".
    textTimer = fmt::format("{}", PriceConfig::instance().timerz.TimerForLab / 60.0f);
    // Cleared at each enable so that the pane can report the completion of the next craft of this
    // gadget.
    isCompleted = false;
    // Read once, because update overwrites the button's text. Reading it at a later enable would
    // pick up a caption whose "*" is already replaced.
    if (textButtonSkip && skipCaption_.empty()) skipCaption_ = textButtonSkip->text;
    if (buttonSkip) skipListener_ = buttonSkip->clicked.add([this] { OnSkipClick(); }, this);
}

void GadgetCraftInProcessPanel::onDisable() {
    if (buttonSkip) buttonSkip->clicked.remove(skipListener_);
}

void GadgetCraftInProcessPanel::update() {
    if (textButtonSkip) {
        std::string caption = skipCaption_;
        replaceAll(caption, "*", textTimer);
        textButtonSkip->text = caption;
    }
    // Once completion is reported the timer is left alone, so CompleteCraft is called once per
    // enable from here.
    if (isCompleted || !craftSystem) return;
    if (SetProgressTimer() >= 1) {
        craftSystem->CompleteCraft(gadgetName);
        isCompleted = true;
    }
}

float GadgetCraftInProcessPanel::SetProgressTimer() {
    // Reads craftSystem without a check; the caller has to make sure it is set, as update does.
    const float left = craftSystem->GetTimeLeftForItem(gadgetName);
    const float percent = craftSystem->GetPercentOfItemCompletion(gadgetName);
    if (timerFill) timerFill->fillAmount = percent;
    // Fractions of a second are dropped, so 125.9 seconds left reads as 125, which gives "02"
    // minutes and "05" seconds.
    const long long whole = (long long)left;
    // The pattern is filled in on a copy, since timerText has to keep its placeholders for the
    // next update.
    std::string text = timerText;
    replaceAll(text, "{HH}", fmt::format("{:02}", whole / 3600));
    replaceAll(text, "{MM}", fmt::format("{:02}", (whole % 3600) / 60));
    replaceAll(text, "{SS}", fmt::format("{:02}", whole % 60));
    if (textTimerBack) textTimerBack->text = text;
    if (textTimerFront) textTimerFront->text = text;
    return percent;
}

void GadgetCraftInProcessPanel::OnSkipClick() {
    Audio::PlayAsync("gui_button_02_sn");
    if (cardAnimates(*this) || !craftSystem) return;
    // The video's callback runs after this method may have returned, and the pane may be gone by
    // then. It therefore holds a reference that it tests, not a bare this.
    zx::Ref<GadgetCraftInProcessPanel> self = refAs<GadgetCraftInProcessPanel>();
    AdvertWrapper::instance().ShowGevoVideo(
        true, "Lab",
        [self](bool watched) {
            // A video that was not watched to the reward leaves the timer as it was.
            if (!watched || !self || !self->craftSystem) return;
            const float skip = self->craftSystem->settings
                                   ? self->craftSystem->settings->minusTimeForAdvert
                                   : PriceConfig::instance().timerz.TimerForLab;
            // Only the time is shifted here; the next update reads the new share and completes the
            // craft if it has reached 1.
            self->craftSystem->ShiftTime(self->gadgetName, skip);
            AnalyticsManager::LogEvent(EventCategory::video, EventAction::ads_watched,
                                       "quick_craft");
        },
        [] {});
}

// ---- the ready pane ----

void GadgetCraftReadyPanel::fields(zx::Fields& f) {
    f("craftSystem", craftSystem)("buttonTakeGadget", buttonTakeGadget);
}

void GadgetCraftReadyPanel::onEnable() {
    if (buttonTakeGadget)
        takeListener_ = buttonTakeGadget->clicked.add([this] { OnTakeClick(); }, this);
}

void GadgetCraftReadyPanel::onDisable() {
    if (buttonTakeGadget) buttonTakeGadget->clicked.remove(takeListener_);
}

void GadgetCraftReadyPanel::SetItemType(const std::string& type,
                                        std::function<void(const std::string&, bool)> equip,
                                        std::function<void(const std::string&)> noSlot) {
    gadgetName = type;
    OnEquipAction = std::move(equip);
    OnNoSlotAction = std::move(noSlot);
}

void GadgetCraftReadyPanel::OnTakeClick() {
    Audio::PlayAsync("gui_button_02_sn");
    Audio::PlayAsync("actor_gadget_shield_sn");
    LabGadgetContainer* card = object().getInParent<LabGadgetContainer>();
    if (card && card->IsPlaying()) return;
    // A timer that ran out while its pane was hidden left the gadget ready but not owned: taking
    // it completes the craft, once.
    if (craftSystem) craftSystem->CompleteCraft(gadgetName, false);
    if (card) {
        // The slot is filled before the panes switch, because OnGadgetTaken looks at the slots to
        // choose between the equip and unequip buttons.
        card->equipOrAskForSlot();
        card->OnGadgetTaken();
    }
}

// ---- the old blueprint row ----

void ShopCraftBluePrintRow::fields(zx::Fields& f) {
    f("types", types)("textCurrent", textCurrent)("textMax", textMax);
}

void ShopCraftBluePrintRow::Setup(int countOfItemsNeeded, int countOfItemsExisting) {
    // The signed comparison makes a need of 0 or less hide every entry; a need of 3 shows entries
    // 0 to 2.
    for (size_t i = 0; i < types.size(); ++i)
        if (types[i]) types[i]->object().setActive(int(i) < countOfItemsNeeded);
    if (textCurrent) textCurrent->text = std::to_string(countOfItemsExisting);
    if (textMax) textMax->text = "/" + std::to_string(countOfItemsNeeded);
}

ZX_COMPONENT(ShopCraftItemContainer);
ZX_COMPONENT(GadgetCraftPanel);
ZX_COMPONENT(GadgetCraftInProcessPanel);
ZX_COMPONENT(GadgetCraftReadyPanel);
ZX_COMPONENT(ShopCraftBluePrintRow);

}  // namespace game
