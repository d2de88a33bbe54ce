// The cars, bombs and guns pages of the grid shop: cards from the catalogue marked owned, equipped
// or for sale; a click on a card opens the buy panel under its row, or the upgrade panel once the
// item is owned, and a second click on it closes the panel. The garage's preview car follows the
// chosen car or gun.
#pragma once

#include "core/save/progress.h"
#include "garage/legacy/grid_buy_panels.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class BulletInShop;
class ItemBuyPanel;
class ItemPageView;
class ShopCarLogic;
class SkinContainer;

/// Decides which panel a card click opens.
class ItemPageModel : public zx::Component {
public:
    zx::Ref<ItemPageView> view;
    std::vector<int> indexes;
    int prevClickIndex = -1;

    void fields(zx::Fields& f) override;
    void Init(ItemPageView& v);
    void OnContainerClick(const std::string& containerName, const std::string& type);
};

class ItemPageView : public zx::Component {
public:
    zx::Ref<ItemPageModel> model;
    std::vector<zx::Ref<SkinContainer>> containers;
    /// One of each per row.
    std::vector<zx::Ref<ItemBuyPanel>> buyPanels;
    std::vector<zx::Ref<zx::Object>> upgradePanels;
    bool isBuyPanelActive = false, isUpgradesPanelActive = false;
    /// Runs before every card click (the frame closes the pages' panels).
    std::function<void()> OnClick;
    int currentEquipedIndex = -1;

    void fields(zx::Fields& f) override;
    void onEnable() override;

    void Setup();
    void ShowBuyPanel(int p, int row, const std::string& type, bool show);
    void ShowUpgradePanel(int p, int row, const std::string& type, bool show, bool autoEquip);
    void OnBuy(int p, int row, const std::string& type);
    void OnEquip(int p);
    void ClearAllPanels();
    /// The saved record of an item of this page.
    Progress::Shop::CarElement* record(const std::string& name) const {
        return kind().record(name);
    }

protected:
    virtual const GridItemKind& kind() const = 0;
    /// The equipped item's name; none when nothing is equipped.
    std::optional<std::string> equipped() const {
        return Progress::shop().carData.*kind().equipped;
    }
    virtual void showPreview(int /*cardIndex*/, const std::string& /*type*/) {}
    virtual void resetPreview() {}
    int catalogueIndex(const std::string& name) const;
};

class SkinsModel : public ItemPageModel {};
class BombsModel : public ItemPageModel {};
class GunsModel : public ItemPageModel {};

class SkinsView : public ItemPageView {
public:
    zx::Ref<ShopCarLogic> shopCarLogic;
    void fields(zx::Fields& f) override;
    void onEnable() override;

protected:
    const GridItemKind& kind() const override { return GridItemKind::cars; }
    void showPreview(int cardIndex, const std::string& type) override;
    void resetPreview() override;
};

class BombsView : public ItemPageView {
protected:
    const GridItemKind& kind() const override { return GridItemKind::bombs; }
};

class GunsView : public ItemPageView {
public:
    zx::Ref<ShopCarLogic> shopCarLogic;
    zx::Ref<BulletInShop> bulletInShop;
    void fields(zx::Fields& f) override;

protected:
    const GridItemKind& kind() const override { return GridItemKind::guns; }
    void showPreview(int cardIndex, const std::string& type) override;
    void resetPreview() override;
};

}  // namespace game
