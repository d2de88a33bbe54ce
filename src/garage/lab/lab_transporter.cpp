/*
 * Runs one car platform of the garage: its price and star panels, its gadget slots, and the
 * purchase of the car or of a further slot. Init() ties the platform to a car by name, and later
 * calls look that name up again in the save, which is the state that UpdatePanel() draws from.
 * Both purchases check everything first, then take the currency, report the spend, write the save
 * and redraw. Container i shows save slot i throughout.
 */
#include "garage/lab/lab_transporter.h"

#include "car/look/car_holder.h"
#include "core/audio/audio.h"
#include "core/config/shop_manager.h"
#include "core/save/progress.h"
#include "garage/lab/lab_view.h"
#include "garage/lab/slot_container.h"
#include "garage/shop/lab_price.h"
#include "garage/shop/shop_button_notification.h"
#include "menus/panel/resources_pane_mv.h"
#include "platform/device/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "services/analytics/analytics_manager.h"
#include "services/publisher/gevo.h"
#include "services/publisher/gevo_data.h"
#include "services/publisher/gevo_documents.h"
#include "services/publisher/gevo_helper_wrapper.h"

#include <string>

namespace game {

ZX_COMPONENT(LabTransporter);

namespace {

/// Wallet category of garage spends.
constexpr int kSpendCategory = 2;
/// Cars 1 to 3 of the catalogue are sold here; cars 4 and 5 are not sold in the garage.
constexpr int kLastCarSoldHere = 3;

void setActive(const zx::Ref<zx::Object>& o, bool value) {
    if (o) o->setActive(value);
}

void setActive(const zx::Ref<zx::Button>& b, bool value) {
    if (b) b->object().setActive(value);
}

void setText(const zx::Ref<zx::Text>& t, const std::string& value) {
    if (t) t->text = value;
}

// The count is also used as the index of the next slot to buy, which relies on the bought slots
// being the first ones in the list.
int boughtSlots(const save::Shop::CarShop& car) {
    int k = 0;
    if (car.Slots)
        for (const auto& s : *car.Slots) k += s.IsBought ? 1 : 0;
    return k;
}

// Bundle numbers run one behind the count: with 2 slots bought the next is "craft_slot_1", with 3
// it is "craft_slot_2".
std::string slotBundle(int boughtSlots) {
    return "craft_slot_" + std::to_string(boughtSlots - 1);
}

std::string carBundle(int n) {
    return LabPrice::purchase("car", n);
}

}  // namespace

void LabTransporter::fields(zx::Fields& f) {
    f("car", car)("containers", containers)("lightColumn", lightColumn)("teleport", teleport)(
        "textStarsCur", textStarsCur)("textStarsMax", textStarsMax)("lockedPane", lockedPane)(
        "panelBuy", panelBuy)("funcPane", funcPane)("buttonBuySlot", buttonBuySlot)(
        "buttonBuyTransporter", buttonBuyTransporter)("textPrice", textPrice)(
        "textPrice2", textPrice2)("carType", carType);
}

int LabTransporter::StarsNeeded(int n) {
    switch (n) {
        case 2:
            return 20;
        case 3:
            return 50;
        default:
            return 0;
    }
}

void LabTransporter::onEnable() {
    if (buttonBuySlot)
        buySlotBinding_ = buttonBuySlot->clicked.add([this] { OnBuySlotClick(); }, this);
    if (buttonBuyTransporter)
        buyCarBinding_ =
            buttonBuyTransporter->clicked.add([this] { OnBuyTransporterClick(); }, this);
    setActive(lightColumn, false);
    setActive(teleport, false);
}

void LabTransporter::onDisable() {
    if (buttonBuySlot) buttonBuySlot->clicked.remove(buySlotBinding_);
    if (buttonBuyTransporter) buttonBuyTransporter->clicked.remove(buyCarBinding_);
    buySlotBinding_ = buyCarBinding_ = 0;
}

// Counts from 1 in catalogue order. A car that is not in the catalogue gives 0, which the buying
// code refuses.
int LabTransporter::position() const {
    const auto& cars = ShopManager::instance().cars;
    for (size_t i = 0; i < cars.size(); ++i)
        if (cars[i].name == carType) return int(i) + 1;
    return 0;
}

bool LabTransporter::isCurrent() const {
    const auto& name = Progress::shop().carData.CurrentCarName;
    return name && *name == carType;
}

void LabTransporter::Init(std::string_view carName) {
    // Must come before UpdatePanel(), which finds the car in the save by this name.
    carType = std::string(carName);
    UpdatePanel();
    save::Shop::CarShop* saved = Progress::shop().carData.Cars[carType];
    for (size_t i = 0; i < containers.size(); ++i) {
        if (!containers[i]) continue;
        // Null when the save has no such car, no slot list, or fewer slots than the platform has
        // containers. The container is then set up as empty and not bought.
        const save::Shop::SlotElement* slot =
            saved && saved->Slots && i < saved->Slots->size() ? &(*saved->Slots)[i] : nullptr;
        containers[i]->Init(slot && slot->GadgetName && !slot->GadgetName->empty(),
                            slot && slot->IsBought);
        containers[i]->SetType(slot && slot->GadgetName ? *slot->GadgetName : std::string());
    }
}

// Without a price both texts keep what they showed before.
void LabTransporter::showPrice(std::optional<int> price) {
    if (!price) return;
    setText(textPrice, std::to_string(*price));
    setText(textPrice2, std::to_string(*price));
}

void LabTransporter::UpdatePanel() {
    save::Shop::CarShop* c = Progress::shop().carData.Cars[carType];
    if (!c) return;
    setActive(buttonBuyTransporter, !c->IsBought);
    // For an owned car the panel sells the next slot, and goes away when the count reaches the
    // maximum. With 2 of 4 slots bought it shows the price of "craft_slot_1".
    if (c->IsBought) {
        const int k = boughtSlots(*c);
        const bool moreSlots = k < c->maximumSlots;
        setActive(lockedPane, false);
        setActive(funcPane, moreSlots);
        setActive(panelBuy, moreSlots);
        setActive(buttonBuySlot, moreSlots);
        if (moreSlots) showPrice(LabPrice::price(slotBundle(k)));
        return;
    }
    const int n = position();
    const int stars = Progress::levels().GetTotalStars();
    const int needed = StarsNeeded(n);
    setText(textStarsMax, "/" + std::to_string(needed));
    setText(textStarsCur, std::to_string(stars));
    // Either the lock or the buying panel shows, never both. Car 2 needs 20 stars: 19 keep the
    // lock, 20 bring up the panel.
    setActive(lockedPane, stars < needed);
    setActive(funcPane, stars >= needed);
    setActive(panelBuy, stars >= needed);
    setActive(buttonBuySlot, false);
    if (n >= 2 && n <= kLastCarSoldHere) showPrice(LabPrice::price(carBundle(n)));
}

void LabTransporter::Hide() {
    setActive(lockedPane, false);
    setActive(panelBuy, false);
    for (auto& s : containers)
        if (s) s->object().setActive(false);
    object().setActive(false);
}

void LabTransporter::ShowAllSlots(bool enable) {
    const save::Shop::CarShop* c = Progress::shop().carData.Cars[carType];
    if (!c || !c->IsBought) return;
    // Slots not yet bought are passed over, both when showing and when hiding.
    for (auto& s : containers)
        if (s && s->isBought) enable ? s->Show() : s->HideAnim();
}

void LabTransporter::OnBuyTransporterClick() {
    const int n = position();
    if (n == 4) return;
    zx::log::info("On buy transporter click");
    // A click counts for the current car alone, and for positions 1 to 3.
    if (!isCurrent() || n > kLastCarSoldHere || n < 1) return;
    LabView::OnClickAct();
    const std::optional<int> price = LabPrice::price(carBundle(n));
    if (!price) return;
    save::Shop& shop = Progress::shop();
    // Having exactly the price is enough. Nothing has been changed up to here, so leaving costs
    // the player nothing.
    if (shop.currency < *price) {
        LabView::OnNotEnoughtMoneyAct(true);
        return;
    }
    save::Shop::CarShop* c = shop.carData.Cars[carType];
    // Tested before the currency is taken, so an owned car is not paid for twice.
    if (!c || c->IsBought) return;
    Audio::PlayAsync("gui_shop_purchase_01_sn");
    // Car 3 gives car1 + 2, so the car actions in the enum must follow one another in catalogue
    // order.
    AnalyticsManager::LogEvent(EventCategory::purchase_cars,
                               EventAction(int(EventAction::car1) + n - 1),
                               Progress::levels().LastAvailableString());
    for (size_t i = 0; i < 2 && i < containers.size(); ++i)
        if (containers[i]) containers[i]->Show();
    shop.currency -= *price;
    GevoHelperWrapper::IncreaseIterator();
    sdk::Gevo::OnWalletUpdate(-*price, "buy_car_" + carType, kSpendCategory);
    ShopButtonNotification::OnRefreshExistingMarkersAct();
    LabView::RubyAndFuelAct();
    c->IsBought = true;

    // The new car takes over the gadgets of the car before it.
    auto& cars = shop.carData.Cars.list;
    // Positions count from 1 and the list from 0, so n - 2 is the car before: car 3 copies from
    // index 1, which is car 2. This needs the save's list to be in catalogue order.
    if (n >= 2 && size_t(n - 2) < cars.size() && cars[size_t(n - 2)].Slots && c->Slots) {
        const auto& before = *cars[size_t(n - 2)].Slots;
        auto& mine = *c->Slots;
        for (size_t i = 0; i < mine.size() && i < before.size(); ++i) {
            // The first two slots take a gadget whether or not they are marked as bought, while
            // later ones must be bought on the new car.
            if (i >= 2 && !mine[i].IsBought) continue;
            const save::Shop::CarGadget* g = before[i].Gadget();
            if (!g) continue;
            mine[i].setGadget(g);
            if (i < containers.size() && containers[i]) containers[i]->SetType(g->Name);
        }
    }
    LabView::OnCarBoughtAct();
    // Runs after IsBought is set, so the panel moves on from selling the car to selling its next
    // slot.
    UpdatePanel();
    ResourcesPaneMV::RubyAndFuelAct();
}

void LabTransporter::OnBuySlotClick() {
    if (!isCurrent()) return;
    LabView::OnClickAct();
    save::Shop& shop = Progress::shop();
    save::Shop::CarShop* c = shop.carData.Cars[carType];
    if (!c || !c->Slots) return;
    const int k = boughtSlots(*c);
    // The second test guards the index: k is about to be used to reach into the slot list, which
    // may be shorter than the maximum.
    if (k >= c->maximumSlots || k >= int(c->Slots->size())) return;
    const std::string bundle = slotBundle(k);
    const std::optional<int> found = LabPrice::price(bundle);
    if (!found) return;
    const int price = *found;
    if (shop.currency < price) {
        LabView::OnNotEnoughtMoneyAct(true);
        return;
    }
    Audio::PlayAsync("gui_shop_purchase_01_sn");
    shop.currency -= price;
    GevoHelperWrapper::IncreaseIterator();
    // The item is added when there is player data and the bundle names one. The slot is sold
    // either way.
    if (sdk::PlayerDataHelper* player = sdk::Gevo::PlayerData(); player && player->Inventory)
        if (const std::optional<int> item = LabPrice::item(bundle))
            player->Inventory->Add(*item, 1, sdk::PlayerDataUpdateReasons::ItemBought, "lab");
    sdk::Gevo::OnWalletUpdate(-price, "buy_slot_" + std::to_string(k + 1) + "_" + carType,
                              kSpendCategory);
    ShopButtonNotification::OnRefreshExistingMarkersAct();
    LabView::RubyAndFuelAct();
    (*c->Slots)[size_t(k)].IsBought = true;
    if (size_t(k) < containers.size() && containers[size_t(k)]) {
        containers[size_t(k)]->isBought = true;
        containers[size_t(k)]->Show();
    }
    // The count has now grown by one, so this shows the next bundle's price, or hides the panel
    // after the last slot.
    UpdatePanel();
    ResourcesPaneMV::RubyAndFuelAct();
}

void LabTransporter::OnGadgetEquiped(std::string_view gadgetName, bool enable) {
    const save::Shop::CarShop* c = Progress::shop().carData.Cars[carType];
    if (c && c->Slots)
        for (size_t i = 0; i < c->Slots->size() && i < containers.size(); ++i) {
            if (!containers[i]) continue;
            const auto& slot = (*c->Slots)[i];
            // Equipping looks for the gadget in the save, so the save must be written before this
            // call. Removing goes by what the container shows, and so does not need the save to
            // name the gadget still.
            if (enable && slot.GadgetName && *slot.GadgetName == gadgetName)
                containers[i]->SetType(gadgetName);
            else if (!enable && containers[i]->currentItemType == gadgetName)
                containers[i]->Hide();
        }
    if (car) car->SetGadget(gadgetName, enable);
}

void LabTransporter::ShowClearSlots(std::function<void(const std::string&)> onClear) {
    zx::Ref<LabTransporter> self = refAs<LabTransporter>();
    for (auto& s : containers) {
        if (!s || s->IsEmpty()) continue;
        s->ShowClearSlotButton(true, [self, onClear](const std::string& gadget) {
            // Hiding the buttons drops this very callback: take what it needs first.
            const zx::Ref<LabTransporter> owner = self;
            const std::function<void(const std::string&)> then = onClear;
            const std::string name = gadget;
            // The buttons go before the gadget is cleared, because HideClearSlots() passes over
            // empty containers and would leave the button of one just emptied.
            if (owner) owner->HideClearSlots();
            if (then) then(name);
        });
    }
}

void LabTransporter::HideClearSlots() {
    for (auto& s : containers)
        if (s && !s->IsEmpty()) s->ShowClearSlotButton(false, {});
}

bool LabTransporter::IsClearSlotActive() const {
    for (const auto& s : containers)
        if (s && s->IsClearActive) return true;
    return false;
}

}  // namespace game
