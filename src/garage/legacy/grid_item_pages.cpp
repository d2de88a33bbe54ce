/*
 * Runs a grid shop page as a model and a view that refer to each other. Setup gives the cards
 * their catalogue types and a click handler; a click goes to the model's OnContainerClick, which
 * picks the panel and calls back into the view. Both Show methods start with ClearAllPanels, so a
 * panel left open elsewhere on the page shuts before another opens. Positions passed between the
 * two count from 1, while card vectors, rows and currentEquipedIndex count from 0. Subclasses
 * supply the catalogue through kind() and may override the preview hooks.
 */
#include "garage/legacy/grid_item_pages.h"

#include "core/game/game.h"
#include "garage/lab/bullet_in_shop.h"
#include "garage/lab/lab_view.h"
#include "garage/lab/shop_car_logic.h"
#include "garage/legacy/grid_buy_panels.h"
#include "garage/legacy/skin_container.h"
#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(SkinsModel);
ZX_COMPONENT(BombsModel);
ZX_COMPONENT(GunsModel);
ZX_COMPONENT(SkinsView);
ZX_COMPONENT(BombsView);
ZX_COMPONENT(GunsView);

// ---- the model ----

void ItemPageModel::fields(zx::Fields& f) {
    f("view", view)("indexes", indexes);
}

void ItemPageModel::Init(ItemPageView& v) {
    view = v.refAs<ItemPageView>();
    v.Setup();
}

void ItemPageModel::OnContainerClick(const std::string& containerName, const std::string& type) {
    if (!view) return;
    const int p = positionOf(containerName);
    if (p < 1) return;
    // Must be worked out before OnClick runs, because that hook may close the panels and so clear
    // both flags. The flag test matters too: prevClickIndex stays set after a close, so repeated
    // clicks on card 3 open, close and open again.
    const bool closing =
        p == prevClickIndex && (view->isBuyPanelActive || view->isUpgradesPanelActive);
    if (view->OnClick) view->OnClick();
    // Four cards to a row: card 4 gives (4 - 1) / 4 = 0, card 5 gives 1.
    const int row = (p - 1) / 4;
    const Progress::Shop::CarElement* r = view->record(type);
    if (r && r->IsBought)
        view->ShowUpgradePanel(p, row, type, !closing, false);
    else
        view->ShowBuyPanel(p, row, type, !closing);
    prevClickIndex = p;
}

// ---- the view ----

void ItemPageView::fields(zx::Fields& f) {
    f("model", model)("containers", containers)("buyPanels", buyPanels)(
        "upgradePanels", upgradePanels)("isBuyPanelActive", isBuyPanelActive)(
        "isUpgradesPanelActive", isUpgradesPanelActive)("currentEquipedIndex", currentEquipedIndex);
}

void ItemPageView::onEnable() {
    Setup();
}

// Exact match, first hit wins; -1 means the name is not in the catalogue.
int ItemPageView::catalogueIndex(const std::string& name) const {
    const std::vector<ShopManager::Item>& list = kind().items();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return int(i);
    return -1;
}

void ItemPageView::Setup() {
    if (model) model->view = refAs<ItemPageView>();
    const std::vector<ShopManager::Item>& list = kind().items();
    // Cards and items pair up by index, and the shorter list sets the limit: with 8 cards and 6
    // items the last two cards get no type here.
    for (size_t k = 0; k < containers.size() && k < list.size(); ++k)
        if (containers[k]) containers[k]->SetType(list[k].name, list[k].isAvailableForSale);
    // The handlers hold the model's reference rather than this view, and test it on each click, so
    // a page without a model ignores clicks.
    zx::Ref<ItemPageModel> m = model;
    for (auto& c : containers)
        if (c)
            c->Init([m](const std::string& name, const std::string& type) {
                if (m) m->OnContainerClick(name, type);
            });
    const std::optional<std::string> current = equipped();
    currentEquipedIndex = current && !current->empty() ? catalogueIndex(*current) : -1;
    for (auto& c : containers) {
        if (!c) continue;
        const Progress::Shop::CarElement* r = record(c->currentItemType);
        const bool bought = r && r->IsBought;
        c->SetBought(bought);
        c->SetAvailable(!bought);
    }
    if (currentEquipedIndex >= 0 && currentEquipedIndex < int(containers.size()) &&
        containers[size_t(currentEquipedIndex)])
        containers[size_t(currentEquipedIndex)]->SetEquiped(true);
}

void ItemPageView::ShowBuyPanel(int p, int row, const std::string& type, bool show) {
    // Has to come first: it clears the flags, the chosen marks and the preview that the rest of
    // this method sets, so a later call would undo them.
    ClearAllPanels();
    if (row >= 0 && row < int(buyPanels.size()) && buyPanels[size_t(row)]) {
        ItemBuyPanel& panel = *buyPanels[size_t(row)];
        panel.object().setActive(show);
        if (show) {
            if (p - 1 < int(containers.size()) && containers[size_t(p - 1)])
                containers[size_t(p - 1)]->SetChoosenState(true);
            zx::Ref<ItemPageView> self = refAs<ItemPageView>();
            panel.SetItem(p, row, type, [self](int position, int r, const std::string& t) {
                if (self) self->OnBuy(position, r, t);
            });
            showPreview(p - 1, type);
        }
    }
    isBuyPanelActive = show;
}

void ItemPageView::ShowUpgradePanel(int p, int row, const std::string& type, bool show,
                                    bool /*autoEquip*/) {
    ClearAllPanels();
    if (row >= 0 && row < int(upgradePanels.size()) && upgradePanels[size_t(row)]) {
        upgradePanels[size_t(row)]->setActive(show);
        if (show) {
            if (p - 1 < int(containers.size()) && containers[size_t(p - 1)])
                containers[size_t(p - 1)]->SetChoosenState(true);
            showPreview(p - 1, type);
        }
    }
    isUpgradesPanelActive = show;
}

void ItemPageView::OnBuy(int p, int row, const std::string& type) {
    if (p - 1 < int(containers.size()) && containers[size_t(p - 1)])
        containers[size_t(p - 1)]->SetBought(true);
    // Swaps the buy panel for the upgrade panel of the same row, since ShowUpgradePanel clears the
    // page before it opens.
    ShowUpgradePanel(p, row, type, true, false);
}

void ItemPageView::OnEquip(int p) {
    if (currentEquipedIndex >= 0 && currentEquipedIndex < int(containers.size()) &&
        containers[size_t(currentEquipedIndex)])
        containers[size_t(currentEquipedIndex)]->SetEquiped(false);
    // The index is stored before the bounds test, so OnEquip(0) leaves -1, meaning no equipped
    // card, and just takes the mark off the old one.
    currentEquipedIndex = p - 1;
    if (currentEquipedIndex < 0 || currentEquipedIndex >= int(containers.size()) ||
        !containers[size_t(currentEquipedIndex)])
        return;
    SkinContainer& card = *containers[size_t(currentEquipedIndex)];
    card.SetEquiped(true);
    card.SetChoosenState(true);
    showPreview(currentEquipedIndex, card.currentItemType);
}

void ItemPageView::ClearAllPanels() {
    // Where the page has a preview, this brings the equipped item back; the Show methods put the
    // chosen item there only afterwards.
    resetPreview();
    for (auto& c : containers)
        if (c) c->SetChoosenState(false);
    for (auto& panel : buyPanels)
        if (panel) panel->object().setActive(false);
    for (auto& panel : upgradePanels)
        if (panel) panel->setActive(false);
    isBuyPanelActive = false;
    isUpgradesPanelActive = false;
}

// ---- cars ----

void SkinsView::fields(zx::Fields& f) {
    ItemPageView::fields(f);
    f("shopCarLogic", shopCarLogic);
}

void SkinsView::onEnable() {
    Game::instance();
    // The model's prevClickIndex survives a disable, so a flag left true would make the first
    // click on that same card close instead of open.
    isBuyPanelActive = false;
    isUpgradesPanelActive = false;
    ItemPageView::onEnable();
}

void SkinsView::showPreview(int, const std::string& type) {
    if (shopCarLogic) shopCarLogic->SetCar(catalogueIndex(type));
}
void SkinsView::resetPreview() {
    if (!shopCarLogic) return;
    const std::optional<std::string> current = equipped();
    if (current) shopCarLogic->SetCar(catalogueIndex(*current));
}

// ---- guns ----

void GunsView::fields(zx::Fields& f) {
    ItemPageView::fields(f);
    f("shopCarLogic", shopCarLogic)("bulletInShop", bulletInShop);
}

void GunsView::showPreview(int, const std::string& type) {
    // A gun is shown by the digit that ends its name.
    if (shopCarLogic) shopCarLogic->SetGun(positionOf(type) - 1);
    if (bulletInShop) bulletInShop->StartAnim();
}
void GunsView::resetPreview() {
    const std::optional<std::string> current = equipped();
    if (!current || current->empty()) return;
    if (shopCarLogic) shopCarLogic->SetGun(catalogueIndex(*current));
    if (bulletInShop) bulletInShop->StopAnim();
}

}  // namespace game
