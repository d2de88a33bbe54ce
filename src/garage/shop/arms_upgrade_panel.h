// The lab's Bombs and Guns tabs: one card per catalogue item of the kind, to buy it, upgrade it
// step by step to level 3 and equip one bought item, for rubies at the catalogue's prices. The
// two tabs are twins; each says only how it differs.
#pragma once

#include "core/config/shop_manager.h"
#include "core/save/shop.h"
#include "garage/shop/shop_data.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "services/analytics/analytics_manager.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class LabItemContainer;
class ShopCarLogic;
class BulletInShop;

/// What the two tabs share.
class ArmsUpgradePanel : public zx::Component {
public:
    std::vector<zx::Ref<LabItemContainer>> containers;
    int maxUpgradeLevel = 3;

    void fields(zx::Fields& f) override;
    void onEnable() override;

    void Init() { RefreshContainers(true); }
    void RefreshContainers(bool changeMax);
    /// Some card's panes are switching.
    bool SomethingIsPlaying() const;
    void OnButtonBuyClick(int index);
    void OnButtonUpgradeClick(int index, int level);
    void OnButtonEquipClick(int index);
    /// Every other bought card turns to its equip pane.
    void SwitchEquipStates(int index);

protected:
    /// How one kind differs.
    struct Kind {
        std::string_view bundle;         ///< "bomb" or "gun".
        std::string_view upgradeReason;  ///< "upgrade_bomb_".
        std::string_view location;       ///< Of the publisher inventory.
        EventCategory category;
        EventAction firstAction;  ///< bomb1 or gun1.
        int analyticsItems;       ///< Items 1 to this many report a purchase.
        bool iteratorFirst;       ///< The purchase counter before the wallet mirror.
    };
    virtual const Kind& kind() const = 0;
    virtual std::vector<ShopManager::Item>& catalogue() const = 0;
    virtual save::Shop::CarElementList& saved() const = 0;
    virtual std::optional<std::string>& equipped() const = 0;
    /// The price a bought last card shows, from its "shopData" row.
    virtual std::optional<int> tablePrice(int index, int level) const = 0;
    virtual void afterBuy(const std::string&) {}
    virtual void afterUpgrade() {}
    virtual void afterEquip(const std::string&) {}

private:
    /// Spends a price for a purchase; false (and a refusal) when the rubies do not suffice.
    bool pay(int price, int n);
    void addToInventory(const std::string& bundle);
};

class BombUpgradePanel : public ArmsUpgradePanel {
public:
    struct ShopData {
        std::vector<shop_data::PriceRow<shop_data::bombRow>> Bombs =
            std::vector<shop_data::PriceRow<shop_data::bombRow>>(8);
        void fields(zx::Fields& f) { f("Bombs", Bombs); }
    };
    ShopData shopData;
    static ShopData GetShopData() { return readShopData<ShopData>(); }
    void awake() override { shopData = GetShopData(); }

protected:
    const Kind& kind() const override;
    std::vector<ShopManager::Item>& catalogue() const override;
    save::Shop::CarElementList& saved() const override;
    std::optional<std::string>& equipped() const override;
    std::optional<int> tablePrice(int index, int level) const override;
};

class GunUpgradePanel : public ArmsUpgradePanel {
public:
    struct ShopData {
        std::vector<shop_data::PriceRow<shop_data::gunRow>> Guns =
            std::vector<shop_data::PriceRow<shop_data::gunRow>>(8);
        void fields(zx::Fields& f) { f("Guns", Guns); }
    };
    ShopData shopData;
    zx::Ref<ShopCarLogic> shopCarLogic;
    zx::Ref<BulletInShop> bulletInShop;
    static ShopData GetShopData() { return readShopData<ShopData>(); }
    void fields(zx::Fields& f) override;
    void awake() override { shopData = GetShopData(); }

protected:
    const Kind& kind() const override;
    std::vector<ShopManager::Item>& catalogue() const override;
    save::Shop::CarElementList& saved() const override;
    std::optional<std::string>& equipped() const override;
    std::optional<int> tablePrice(int index, int level) const override;
    void afterBuy(const std::string& name) override;
    void afterUpgrade() override;
    void afterEquip(const std::string& name) override;

private:
    void preview(const std::string& name);
};

}  // namespace game
