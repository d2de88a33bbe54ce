/*
 * Draws one card per catalogue item and carries out its buy, upgrade and equip clicks, for bombs
 * and guns alike. The shared base works through virtual accessors that return the catalogue, the
 * saved elements and the equipped name by reference, so its writes land directly in the shop
 * manager and the saved progress. RefreshContainers draws the cards from that state and gives them
 * callbacks that lead back into the click methods. A click checks its conditions, pays if it must,
 * changes the saved state and then refreshes.
 */
#include "garage/shop/arms_upgrade_panel.h"

#include "core/audio/audio.h"
#include "core/save/progress.h"
#include "garage/lab/bullet_in_shop.h"
#include "garage/lab/lab_view.h"
#include "garage/lab/shop_car_logic.h"
#include "garage/shop/lab_item_container.h"
#include "garage/shop/lab_price.h"
#include "garage/shop/shop_button_notification.h"
#include "platform/scene/registry.h"
#include "services/publisher/gevo.h"
#include "services/publisher/gevo_helper_wrapper.h"

#include <cctype>

namespace game {

void ArmsUpgradePanel::fields(zx::Fields& f) {
    f("containers", containers)("maxUpgradeLevel", maxUpgradeLevel);
}

// With true, the refresh sets the panes at once from the saved state. After a click false is
// passed, and the panes move by animation instead.
void ArmsUpgradePanel::onEnable() {
    RefreshContainers(true);
}

bool ArmsUpgradePanel::SomethingIsPlaying() const {
    for (const auto& c : containers)
        if (c && c->IsPlaying()) return true;
    return false;
}

// Card i stands for catalogue item i, and its saved element is found by name; a missing element
// counts as not bought, at level 0. Except on the last card, the second bomb takes its price from
// "bomb2_purchase" while unbought, from "bomb2_upgrade2" at level 1 and from "bomb2_upgrade3" at
// levels 2 and 3.
void ArmsUpgradePanel::RefreshContainers(bool changeMax) {
    std::vector<ShopManager::Item>& items = catalogue();
    const std::optional<std::string>& current = equipped();
    for (size_t i = 0; i < containers.size() && i < items.size(); ++i) {
        LabItemContainer* card = containers[i].get();
        if (!card) continue;
        const ShopManager::Item& item = items[i];
        const save::Shop::CarElement* element = saved()[item.name];
        const bool bought = element && element->IsBought;
        const int level = bought ? element->LevelOfUpgrade : 0;
        const int n = int(i) + 1;
        // The last card shows its catalogue price and then its "shopData" row; it is charged
        // at the bundle price like every other card.
        std::optional<int> price;
        if (i + 1 == containers.size())
            price = bought ? tablePrice(int(i), level) : std::optional<int>(item.price);
        else
            price = LabPrice::price(
                bought ? LabPrice::upgrade(kind().bundle, n, LabPrice::pricedLevel(level))
                       : LabPrice::purchase(kind().bundle, n));
        const int index = int(i);
        std::function<void()> onBuy;
        // The lambdas copy index and level, as the locals are gone by the time of the click.
        // OnButtonUpgradeClick compares the copied level with the saved one, so a level change
        // needs a refresh to renew it.
        if (bought)
            onBuy = [this, index, level] { OnButtonUpgradeClick(index, level); };
        else
            onBuy = [this, index] { OnButtonBuyClick(index); };
        // A price that was not found is drawn as 0, but the click methods look the bundle up again
        // and stop when it has none.
        card->Init(bought, current && *current == item.name, price.value_or(0), level, changeMax,
                   std::move(onBuy), [this, index] { OnButtonEquipClick(index); });
        card->SetType(item.name, true);
    }
}

// A refusal leaves the balance untouched; a price equal to the balance passes and leaves 0.
// Callers finish their own checks first, because true means the rubies are already spent.
bool ArmsUpgradePanel::pay(int price, int n) {
    save::Shop& shop = Progress::shop();
    if (shop.currency < price) {
        Audio::PlayAsync("gui_shop_denied_sn");
        LabView::OnNotEnoughtMoneyAct(true);
        return false;
    }
    Audio::PlayAsync("gui_shop_purchase_01_sn");
    // Relies on the actions being consecutive: item 3 logs firstAction + 2. Upgrades pass through
    // here too and log the same action as a purchase of that item.
    if (n >= 1 && n <= kind().analyticsItems)
        AnalyticsManager::LogEvent(kind().category, EventAction(int(kind().firstAction) + n - 1),
                                   Progress::levels().LastAvailableString());
    shop.currency -= price;
    return true;
}

// A bundle without an item, or an absent player or inventory, skips this step silently, and the
// purchase goes on.
void ArmsUpgradePanel::addToInventory(const std::string& bundle) {
    const std::optional<int> item = LabPrice::item(bundle);
    sdk::PlayerDataHelper* player = sdk::Gevo::PlayerData();
    if (item && player && player->Inventory)
        player->Inventory->Add(*item, 1, sdk::PlayerDataUpdateReasons::ItemBought,
                               std::string(kind().location));
}

void ArmsUpgradePanel::OnButtonBuyClick(int index) {
    std::vector<ShopManager::Item>& items = catalogue();
    if (index < 0 || index >= int(items.size())) return;
    ShopManager::Item& item = items[size_t(index)];
    const std::string bundle = LabPrice::purchase(kind().bundle, index + 1);
    const std::optional<int> price = LabPrice::price(bundle);
    if (!price) return;  // an item without a catalogue bundle cannot be bought
    // The entry belongs to ShopManager's own list, so the new price stays there even when a check
    // below ends the click.
    item.price = *price;
    if (SomethingIsPlaying()) return;
    save::Shop::CarElement* element = saved()[item.name];
    if (!element || element->IsBought) return;
    if (!pay(*price, index + 1)) return;
    addToInventory(bundle);
    GevoHelperWrapper::IncreaseIterator();
    sdk::Gevo::OnWalletUpdate(-*price, "buy_" + item.name, 2);
    ShopButtonNotification::OnRefreshExistingMarkersAct();
    LabView::RubyAndFuelAct();

    // A bought item is equipped at once. Both writes must precede the refresh, which reads them
    // back. The card keeps its pane, since buying and upgrading share one, and just its button
    // changes.
    element->IsBought = true;
    equipped() = item.name;
    RefreshContainers(false);
    SwitchEquipStates(index);
    afterBuy(item.name);
}

void ArmsUpgradePanel::OnButtonUpgradeClick(int index, int level) {
    std::vector<ShopManager::Item>& items = catalogue();
    if (level >= maxUpgradeLevel || index < 0 || index >= int(items.size())) return;
    save::Shop::CarElement* element = saved()[items[size_t(index)].name];
    // The level the card was drawn with must still stand.
    if (!element || !element->IsBought || element->LevelOfUpgrade != level) return;
    const int n = index + 1;
    // The bundle names the level to reach: the first gun at level 1 pays for "gun1_upgrade2".
    const std::string bundle = LabPrice::upgrade(kind().bundle, n, level + 1);
    const std::optional<int> price = LabPrice::price(bundle);
    if (!price || !pay(*price, n)) return;
    addToInventory(bundle);
    const std::string reason =
        std::string(kind().upgradeReason) + element->Name + "_" + std::to_string(n);
    if (kind().iteratorFirst) GevoHelperWrapper::IncreaseIterator();
    sdk::Gevo::OnWalletUpdate(-*price, reason, 2);
    if (!kind().iteratorFirst) GevoHelperWrapper::IncreaseIterator();
    ShopButtonNotification::OnRefreshExistingMarkersAct();
    LabView::RubyAndFuelAct();

    ++element->LevelOfUpgrade;
    RefreshContainers(false);
    // The refresh above leaves the panes alone, so the step that reaches the maximum has to move
    // the card to its maximum pane here.
    if (element->LevelOfUpgrade >= maxUpgradeLevel && containers[size_t(index)])
        containers[size_t(index)]->SetMaxStateAfterBuy();
    afterUpgrade();
}

void ArmsUpgradePanel::OnButtonEquipClick(int index) {
    Audio::PlayAsync("gui_button_02_sn");
    if (SomethingIsPlaying()) return;
    std::vector<ShopManager::Item>& items = catalogue();
    if (index < 0 || index >= int(items.size())) return;
    const save::Shop::CarElement* element = saved()[items[size_t(index)].name];
    if (!element || !element->IsBought) return;
    equipped() = element->Name;
    RefreshContainers(false);
    // Must follow the change of the equipped name and the refresh; it brings back the upgrade or
    // maximum pane according to the saved level.
    if (index < int(containers.size()) && containers[size_t(index)])
        containers[size_t(index)]->SetUpgradesAfterEquip(element->LevelOfUpgrade);
    SwitchEquipStates(index);
    afterEquip(element->Name);
}

// Cards already on their equip pane ignore SetEquipAfterBuy, so in normal play just the previously
// equipped card animates.
void ArmsUpgradePanel::SwitchEquipStates(int index) {
    std::vector<ShopManager::Item>& items = catalogue();
    for (size_t i = 0; i < containers.size() && i < items.size(); ++i) {
        if (int(i) == index || !containers[i]) continue;
        const save::Shop::CarElement* element = saved()[items[i].name];
        if (element && element->IsBought) containers[i]->SetEquipAfterBuy();
    }
}

// ---- bombs ----

const ArmsUpgradePanel::Kind& BombUpgradePanel::kind() const {
    static const Kind k{"bomb", "upgrade_bomb_", "Lab", EventCategory::bombs, EventAction::bomb1, 7,
                        false};
    return k;
}

std::vector<ShopManager::Item>& BombUpgradePanel::catalogue() const {
    return ShopManager::instance().bombs;
}

save::Shop::CarElementList& BombUpgradePanel::saved() const {
    return Progress::shop().carData.Bombs;
}

std::optional<std::string>& BombUpgradePanel::equipped() const {
    return Progress::shop().carData.CurrentBombName;
}

std::optional<int> BombUpgradePanel::tablePrice(int index, int level) const {
    if (index < 0 || index >= int(shopData.Bombs.size())) return std::nullopt;
    return shopData.Bombs[size_t(index)].shownAt(level);
}

// ---- guns ----

void GunUpgradePanel::fields(zx::Fields& f) {
    // Without this call the guns tab would not register the cards and the maximum level.
    ArmsUpgradePanel::fields(f);
    f("shopCarLogic", shopCarLogic)("bulletInShop", bulletInShop);
}

const ArmsUpgradePanel::Kind& GunUpgradePanel::kind() const {
    static const Kind k{"gun", "upgrade_gun_", "gun", EventCategory::guns, EventAction::gun1, 4,
                        true};
    return k;
}

std::vector<ShopManager::Item>& GunUpgradePanel::catalogue() const {
    return ShopManager::instance().guns;
}

save::Shop::CarElementList& GunUpgradePanel::saved() const {
    return Progress::shop().carData.Guns;
}

std::optional<std::string>& GunUpgradePanel::equipped() const {
    return Progress::shop().carData.CurrentGunName;
}

std::optional<int> GunUpgradePanel::tablePrice(int index, int level) const {
    if (index < 0 || index >= int(shopData.Guns.size())) return std::nullopt;
    return shopData.Guns[size_t(index)].shownAt(level);
}

// Reads just the last character: a name ending in 3 selects gun 2. A name without a final digit
// leaves the gun as it is, yet the bullet animation still starts.
void GunUpgradePanel::preview(const std::string& name) {
    // Gun names end in their number; the preview counts guns from 0.
    if (shopCarLogic && !name.empty() && std::isdigit(static_cast<unsigned char>(name.back())))
        shopCarLogic->SetGun(name.back() - '0' - 1);
    if (bulletInShop) bulletInShop->StartAnim();
}

void GunUpgradePanel::afterBuy(const std::string& name) {
    preview(name);
}

void GunUpgradePanel::afterUpgrade() {
    if (bulletInShop) bulletInShop->StartAnim();
}

void GunUpgradePanel::afterEquip(const std::string& name) {
    preview(name);
}

ZX_COMPONENT(BombUpgradePanel);
ZX_COMPONENT(GunUpgradePanel);

}  // namespace game
