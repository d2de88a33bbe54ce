// The publisher's catalogue and the player's publisher-side wallet and inventory, in memory.
#pragma once

#include "services/publisher/gevo_documents.h"

#include <optional>
#include <string>
#include <vector>

namespace game::sdk {

class GevoImplementationBase;

class Currency {
public:
    Currency() = default;
    explicit Currency(const GevoCurrencyData& d) : _Id(d.id), _Name(d.name), _Type(d.type) {}
    int Id() const { return _Id; }
    const std::string& Name() const { return _Name; }
    int Type() const { return _Type; }

private:
    int _Id = 0;
    std::string _Name;
    int _Type = 0;
};

class Item {
public:
    Item() = default;
    explicit Item(const GevoItemData& d)
        : _Id(d.id), _Name(d.name), _Type(d.type), _ImageUrl(d.imageUrl) {}
    int Id() const { return _Id; }
    const std::string& Name() const { return _Name; }
    int Type() const { return _Type; }
    bool HasImage() const { return !_ImageUrl.empty(); }
    /// The local path of the item's picture; when there is none yet, asks for it and gives none.
    std::optional<std::string> GetImagePath() const;

protected:
    Item(int id, std::string name, int type, std::string imageUrl)
        : _Id(id), _Name(std::move(name)), _Type(type), _ImageUrl(std::move(imageUrl)) {}

private:
    int _Id = 0;
    std::string _Name;
    int _Type = 0;
    std::string _ImageUrl;
};

class BundlePrice {
public:
    explicit BundlePrice(const GevoBundlePriceData& d)
        : _CurrencyId(d.currencyId), _Value(d.value) {}
    int CurrencyId() const { return _CurrencyId; }
    int Value() const { return _Value; }

private:
    int _CurrencyId = 0;
    int _Value = 0;
};

class BundleItem {
public:
    explicit BundleItem(const GevoBundleItemData& d) : _Id(d.id), _Amount(d.amount) {}
    int Id() const { return _Id; }
    int Amount() const { return _Amount; }

private:
    int _Id = 0;
    int _Amount = 0;
};

class Bundle {
public:
    explicit Bundle(const GevoBundleData& d);
    int Id() const { return _Id; }
    const std::string& Name() const { return _Name; }
    /// Callers take the first price as the price in rubies.
    const std::vector<BundlePrice>& Prices() const { return _Prices; }
    /// Callers take the first item as what the bundle grants.
    const std::vector<BundleItem>& Items() const { return _Items; }
    bool HasImage() const { return !_ImageUrl.empty(); }
    std::optional<std::string> GetImagePath() const;

private:
    int _Id = 0;
    std::string _Name;
    std::vector<BundlePrice> _Prices;
    std::vector<BundleItem> _Items;
    std::string _ImageUrl;
};

class Entry {
public:
    explicit Entry(const GevoShopEntryData& d)
        : _BundleId(d.bundleId), _Label(d.label), _Position(d.position) {}
    int BundleId() const { return _BundleId; }
    const std::string& Label() const { return _Label; }
    int Position() const { return _Position; }

private:
    int _BundleId = 0;
    std::string _Label;
    int _Position = 0;
};

class Tab {
public:
    explicit Tab(const GevoShopTabData& d);
    const std::string& Name() const { return _Name; }
    const std::vector<Entry>& Entries() const { return _Entries; }

private:
    std::string _Name;
    std::vector<Entry> _Entries;
};

class Shop {
public:
    explicit Shop(const std::vector<GevoShopTabData>& tabs);
    const std::vector<Tab>& Tabs() const { return _Tabs; }

private:
    std::vector<Tab> _Tabs;
};

class Promotion {
public:
    explicit Promotion(const GevoShopPromotionData& d);
    int BundleId() const { return _BundleId; }
    int Amount() const { return _Amount; }
    const std::vector<BundlePrice>& Prices() const { return _Prices; }
    const std::string& Discount() const { return _Discount; }
    const std::string& PromotionBeginDate() const { return _Begin; }
    const std::string& PromotionEndDate() const { return _End; }

private:
    int _BundleId = 0;
    int _Amount = 0;
    std::vector<BundlePrice> _Prices;
    std::string _Discount, _Begin, _End;
};

/// The catalogue. Its lists are refilled in place, so a caller holding one sees new data.
class GevoGameDataHelper {
public:
    std::vector<Currency> Currencies;
    std::vector<Item> Items;
    std::vector<Bundle> Bundles;
    std::vector<Promotion> Promotions;
    std::optional<sdk::Shop> Shop;  ///< None until the first fill.

    /// Fills itself from the implementation's catalogue text, when it has one.
    explicit GevoGameDataHelper(GevoImplementationBase& instance);
    void RefreshData(GevoImplementationBase& instance);
    /// The fill from the current implementation, when it reports new game data.
    void GevoGameDataHandler();

    const Bundle* GetBundle(int bundleId) const;
    const Item* GetItem(int itemId) const;
    const Currency* GetCurrency(int currencyId) const;

    // The look-ups the game makes: the first entry of that exact name, or none.
    const Bundle* FindBundle(std::string_view name) const;
    const Item* FindItem(std::string_view name) const;
    const Currency* FindCurrency(std::string_view name) const;

    /// Replaces every list with the document's. The whole text is read before anything changes,
    /// so a bad document leaves the catalogue as it was (and raises `JsonError`).
    void AddDataToHelper(std::string_view text);
};

class PlayerCurrency : public Currency {
public:
    explicit PlayerCurrency(const PlayerCurrencyData& d)
        : Currency(GevoCurrencyData{d.id, d.name, d.initialValue, d.type}),
          currentBalance(d.currentBalance),
          delta(d.delta) {}
    int CurrentBalance() const { return currentBalance; }
    int Delta() const { return delta; }

    int currentBalance = 0;
    int delta = 0;
};

class PlayerItem : public Item {
public:
    explicit PlayerItem(const PlayerItemData& d)
        : Item(d.id, d.name, d.type, d.imageUrl), amount(d.amount), value(d.value) {}
    PlayerItem(int id, std::string name, int type, int amount_, int value_, std::string imageUrl)
        : Item(id, std::move(name), type, std::move(imageUrl)), amount(amount_), value(value_) {}
    int Amount() const { return amount; }
    int Value() const { return value; }

    int amount = 0;
    int value = 0;
};

/// The publisher's copy of the balances. Changes go to the publisher; this copy changes only
/// when the publisher reports new player data.
class Wallet {
public:
    std::vector<PlayerCurrency> currencies;
    const std::vector<PlayerCurrency>& Currencies() const { return currencies; }

    void Add(int currencyId, int amount, const std::string& reason, const std::string& location,
             const std::optional<std::string>& reasonDetails = {},
             const std::optional<std::string>& transactionId = {});
    void Subtract(int currencyId, int amount, const std::string& reason,
                  const std::string& location, const std::optional<std::string>& reasonDetails = {},
                  const std::optional<std::string>& transactionId = {});
};

class Inventory {
public:
    std::vector<PlayerItem> items;
    const std::vector<PlayerItem>& Items() const { return items; }

    void Add(int itemId, int amount, const std::string& reason, const std::string& location,
             const std::optional<std::string>& reasonDetails = {},
             const std::optional<std::string>& transactionId = {});
    void Subtract(int itemId, int amount, const std::string& reason, const std::string& location,
                  const std::optional<std::string>& reasonDetails = {},
                  const std::optional<std::string>& transactionId = {});
};

class PlayerDataHelper {
public:
    std::optional<sdk::Wallet> Wallet;  ///< None until both documents were there.
    std::optional<sdk::Inventory> Inventory;

    explicit PlayerDataHelper(GevoImplementationBase& instance);
    /// Reads both documents again from the current implementation.
    void PlayerDataUpdatedHandler();

    bool InventoryHasItem(int itemId) const;
    /// -1 when there is no such currency or no wallet.
    int GetCurrencyBalance(int currencyId) const;
    /// -1 when there is no such item or no inventory.
    int GetItemAmount(int itemId) const;

private:
    void fill(GevoImplementationBase& instance);
};

}  // namespace game::sdk
