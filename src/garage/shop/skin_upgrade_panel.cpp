/*
 * Shows the part cards of one car and sells their next levels for rubies. Enabling picks the car
 * from the save; afterwards the RefreshContainers handler can switch it by catalogue index. Both
 * paths set currentCarType and itemIndex, then the bool overload of RefreshContainers fills the
 * cards from the saved levels and the catalogue prices and hands each a callback into upgrade. A
 * purchase takes the rubies, raises the level in the save, and refreshes the cards and the car.
 */
#include "garage/shop/skin_upgrade_panel.h"

#include "core/audio/audio.h"
#include "core/config/shop_manager.h"
#include "core/save/progress.h"
#include "garage/lab/lab_view.h"
#include "garage/lab/shop_car_logic.h"
#include "garage/shop/lab_item_container.h"
#include "garage/shop/lab_price.h"
#include "garage/shop/shop_button_notification.h"
#include "platform/scene/registry.h"
#include "services/analytics/analytics_manager.h"
#include "services/publisher/gevo.h"
#include "services/publisher/gevo_helper_wrapper.h"

#include <fmt/format.h>

namespace game {

namespace {

struct PartRule {
    const char* bundle;  ///< Bundle part and analytics label: "armor", "turbo", "engine".
    // A pointer to member lets one piece of code read and raise whichever level the part stands
    // for.
    int save::Shop::CarShop::*level;
};

PartRule rule(SkinUpgradePanel::Part part) {
    switch (part) {
        case SkinUpgradePanel::Part::Turbo:
            return {"turbo", &save::Shop::CarShop::turboLevel};
        case SkinUpgradePanel::Part::Engine:
            return {"engine", &save::Shop::CarShop::engineLevel};
        default:
            return {"armor", &save::Shop::CarShop::armorLevel};
    }
}

constexpr int kMechanicTarget = 36;

}  // namespace

void SkinUpgradePanel::fields(zx::Fields& f) {
    f("shopCarLogic", shopCarLogic)("armorContainer", armorContainer)(
        "turboContainer", turboContainer)("engineContainer", engineContainer)("maxUpgradeLevel",
                                                                              maxUpgradeLevel);
}

void SkinUpgradePanel::handlers(zx::Handlers& h) {
    // A payload that does not hold an int yields null from any_cast and is ignored.
    h("RefreshContainers", [this](const std::any& a) {
        if (const int* car = std::any_cast<int>(&a)) RefreshContainers(*car);
    });
}

void SkinUpgradePanel::awake() {
    shopData = GetShopData();
}

void SkinUpgradePanel::onEnable() {
    Init();
}

void SkinUpgradePanel::Init() {
    SetItem();
    RefreshContainers(true);
}

void SkinUpgradePanel::SetItem() {
    const auto& name = Progress::shop().carData.CurrentCarName;
    currentCarType = name.value_or("");
    // Stays -1 when no catalogue car has the current name; an index left from an earlier car would
    // end up in the wallet label of a purchase.
    itemIndex = -1;
    const auto& cars = ShopManager::instance().cars;
    for (size_t i = 0; i < cars.size(); ++i)
        if (cars[i].name == currentCarType) {
            itemIndex = int(i);
            break;
        }
}

// An index outside the catalogue leaves the shown car as it was. The two overloads differ only by
// argument type, so a call must pass a real bool to refresh without switching cars.
void SkinUpgradePanel::RefreshContainers(int car) {
    const auto& cars = ShopManager::instance().cars;
    if (car < 0 || car >= int(cars.size())) return;
    itemIndex = car;
    currentCarType = cars[size_t(car)].name;
    RefreshContainers(true);
}

save::Shop::CarShop* SkinUpgradePanel::currentCar() const {
    return Progress::shop().carData.Cars[currentCarType];
}

int SkinUpgradePanel::savedPosition() const {
    const auto& list = Progress::shop().carData.Cars.list;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Name == currentCarType) return int(i) + 1;
    return 0;
}

void SkinUpgradePanel::RefreshContainers(bool changeMax) {
    save::Shop::CarShop* car = currentCar();
    if (!car) return;
    const int n = savedPosition();
    const std::pair<Part, const zx::Ref<LabItemContainer>*> cards[] = {
        {Part::Armor, &armorContainer},
        {Part::Turbo, &turboContainer},
        {Part::Engine, &engineContainer}};
    for (const auto& [part, card] : cards) {
        if (!*card) continue;
        // A level without a priced bundle shows 0 on its card, though upgrade refuses to sell it.
        // The click callback copies the part, since the loop variable is gone when the click
        // comes.
        const PartRule r = rule(part);
        const int level = car->*r.level;
        const int price =
            LabPrice::price(LabPrice::carPart(n, r.bundle, LabPrice::pricedLevel(level)))
                .value_or(0);
        (*card)->Init(true, true, price, level, changeMax, [this, p = part] { upgrade(p); }, {});
    }
}

void SkinUpgradePanel::upgrade(Part part) {
    save::Shop::CarShop* car = currentCar();
    if (!car) return;
    const PartRule r = rule(part);
    // A reference into the saved car, so raising it below writes straight to the save.
    int& level = car->*r.level;
    if (level >= maxUpgradeLevel) return;
    const int n = savedPosition();
    const std::optional<int> price =
        LabPrice::price(LabPrice::carPart(n, r.bundle, LabPrice::pricedLevel(level)));
    if (!price) return;  // a part without a catalogue bundle cannot be bought
    save::Shop& shop = Progress::shop();
    const bool enough = shop.currency >= *price;
    if (enough) {
        Audio::PlayAsync("gui_shop_transformcar_01_sn");
        Audio::PlayAsync("gui_shop_purchase_01_sn");
    } else if (part != Part::Engine) {
        Audio::PlayAsync("gui_shop_denied_sn");
    }
    if (!enough) {
        LabView::OnNotEnoughtMoneyAct(true);
        return;
    }
    // Offsets from car1: position 3 logs car1 + 2. Positions past 3, and 0 for a car not in the
    // saved list, log nothing.
    if (n >= 1 && n <= 3)
        AnalyticsManager::LogEvent(EventCategory::upgrades,
                                   EventAction(int(EventAction::car1) + n - 1), r.bundle);
    Progress::achievements().Mechanic.IncreaseCounter(1, kMechanicTarget);
    shop.currency -= *price;
    GevoHelperWrapper::IncreaseIterator();
    // The label counts cars from 1: turbo with itemIndex 1 gives "upgrade_turbo_2_" and the car's
    // name.
    sdk::Gevo::OnWalletUpdate(
        -*price, fmt::format("upgrade_{}_{}_{}", r.bundle, itemIndex + 1, currentCarType), 2);
    ShopButtonNotification::OnRefreshExistingMarkersAct();
    LabView::RubyAndFuelAct();

    // Must come before the refresh, which reads levels and prices from the save again.
    ++level;
    const zx::Ref<LabItemContainer>& card = part == Part::Armor   ? armorContainer
                                            : part == Part::Turbo ? turboContainer
                                                                  : engineContainer;
    if (part == Part::Armor) {
        RefreshContainers(false);
        if (shopCarLogic) shopCarLogic->SetArmor(level);
    } else {
        if (shopCarLogic) {
            if (part == Part::Turbo)
                shopCarLogic->SetTurbo(level);
            else
                shopCarLogic->SetEngine(level);
        }
        RefreshContainers(false);
    }
    // With a maximum of 3, only the purchase made at level 2 gets here. It follows the refresh,
    // which calls Init on the same card.
    if (level == maxUpgradeLevel && card) card->SetMaxStateAfterBuy();
}

ZX_COMPONENT(SkinUpgradePanel);

}  // namespace game
