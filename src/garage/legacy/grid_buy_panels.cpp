#include "garage/legacy/grid_buy_panels.h"

#include "garage/lab/lab_view.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace game {

ZX_COMPONENT(SkinBuyPanel);
ZX_COMPONENT(BombBuyPanel);
ZX_COMPONENT(GunBuyPanel);

namespace {

/// Takes the price off the rubies, or asks for rubies and takes nothing.
bool pay(int price) {
    Progress::Shop& shop = Progress::shop();
    if (shop.currency < price) {
        LabView::OnNotEnoughtMoneyAct(true);
        return false;
    }
    shop.currency -= price;
    LabView::RubyAndFuelAct();
    return true;
}

const ShopManager::Item* named(const std::vector<ShopManager::Item>& list,
                               const std::string& name) {
    for (const ShopManager::Item& item : list)
        if (item.name == name) return &item;
    return nullptr;
}

}  // namespace

const GridItemKind GridItemKind::cars{&ShopManager::cars,
                                      [](const std::string& name) -> Progress::Shop::CarElement* {
                                          return Progress::shop().carData.Cars[name];
                                      },
                                      &Progress::Shop::CarData::CurrentCarName};
const GridItemKind GridItemKind::bombs{
    &ShopManager::bombs,
    [](const std::string& name) { return Progress::shop().carData.Bombs[name]; },
    &Progress::Shop::CarData::CurrentBombName};
const GridItemKind GridItemKind::guns{
    &ShopManager::guns, [](const std::string& name) { return Progress::shop().carData.Guns[name]; },
    &Progress::Shop::CarData::CurrentGunName};

void pointAtColumn(std::vector<zx::Ref<zx::Object>>& pointers, int position) {
    for (size_t i = 0; i < pointers.size(); ++i)
        if (pointers[i]) pointers[i]->setActive(int(i) == (position - 1) % 4);
}

// ---- cars, bombs and guns ----

void ItemBuyPanel::fields(zx::Fields& f) {
    f("buttonBuy", buttonBuy)("textPrice", textPrice)("textName", textName)(
        "choosenObjects", choosenObjects)(typeField(), currentType)("rowIndex", rowIndex)(
        "itemIndex", itemIndex);
}

void ItemBuyPanel::onEnable() {
    if (buttonBuy) buttonBuy->clicked.add(this, &ItemBuyPanel::Buy);
}

void ItemBuyPanel::onDisable() {
    if (buttonBuy) buttonBuy->clicked.remove(this, &ItemBuyPanel::Buy);
}

void ItemBuyPanel::SetItem(int position, int row, const std::string& name, OnBuy buy) {
    pointAtColumn(choosenObjects, position);
    onBuy = std::move(buy);
    rowIndex = row;
    itemIndex = position;
    currentType = name;
    const ShopManager::Item* item = named(kind().items(), name);
    currentItem = item ? *item : ShopManager::Item{};
    if (textPrice) textPrice->text = std::to_string(currentItem.price);
    if (textName) textName->text = name;
}

void ItemBuyPanel::Buy() {
    if (!pay(currentItem.price)) return;
    if (Progress::Shop::CarElement* r = kind().record(currentType)) r->IsBought = true;
    if (onBuy) onBuy(itemIndex, rowIndex, currentType);
}

}  // namespace game
