// The publisher's JSON documents as records: the catalogue, the player's wallet and inventory,
// the inbound responses and the records of the player-data tracking event.
#pragma once

#include "platform/scene/fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace game::sdk {

// PlayerCurrency builds this record by position, as id, name, initialValue, type. Keep the member
// order: swapping the last two would still compile, both being int, and would mix up their values.
struct GevoCurrencyData {
    static constexpr std::string_view typeName = "GevoCurrencyData";
    int id = 0;
    std::string name;
    int initialValue = 0;
    int type = 0;
    // Pairs each document key with its member, by reference, so one list can describe the record
    // to whatever visitor is passed. The keys are the document's spelling and must stay even if a
    // member is renamed. A new member needs its pair here as well.
    void fields(zx::Fields& f) {
        f("id", id)("name", name)("initialValue", initialValue)("type", type);
    }
};

struct GevoItemData {
    static constexpr std::string_view typeName = "GevoItemData";
    int id = 0;
    std::string name;
    // Part of the document, but Item does not keep it.
    int initialValue = 0;
    int type = 0;
    // Empty means no picture: Item::HasImage tests exactly this.
    std::string imageUrl;
    void fields(zx::Fields& f) {
        f("id", id)("name", name)("initialValue", initialValue)("type", type)("imageUrl", imageUrl);
    }
};

// Used for bundles and for promotions alike, so a change here affects both.
struct GevoBundlePriceData {
    static constexpr std::string_view typeName = "GevoBundlePriceData";
    // The id of a currency, as GevoGameDataHelper::GetCurrency takes it.
    int currencyId = 0;
    int value = 0;
    void fields(zx::Fields& f) { f("currencyId", currencyId)("value", value); }
};

struct GevoBundleItemData {
    static constexpr std::string_view typeName = "GevoBundleItemData";
    int id = 0;  ///< An item id.
    int amount = 0;
    void fields(zx::Fields& f) { f("id", id)("amount", amount); }
};

struct GevoBundleData {
    static constexpr std::string_view typeName = "GevoBundleData";
    int id = 0;
    std::string name;
    // Order carries meaning in both lists, since callers take the first price and the first item.
    // The copy into Bundle keeps it.
    std::vector<GevoBundlePriceData> prices;
    std::vector<GevoBundleItemData> items;
    std::string imageUrl;
    void fields(zx::Fields& f) {
        f("id", id)("name", name)("prices", prices)("items", items)("imageUrl", imageUrl);
    }
};

struct GevoShopEntryData {
    static constexpr std::string_view typeName = "GevoShopEntryData";
    // Refers to a bundle by id; the entry holds no bundle data of its own, so a caller looks it up
    // with GetBundle and must handle null.
    int bundleId = 0;
    std::string label;
    int position = 0;
    void fields(zx::Fields& f) { f("bundleId", bundleId)("label", label)("position", position); }
};

struct GevoShopTabData {
    static constexpr std::string_view typeName = "GevoShopTabData";
    std::string name;
    std::vector<GevoShopEntryData> entries;
    void fields(zx::Fields& f) { f("name", name)("entries", entries); }
};

// Carries its own prices next to the bundle id, separate from the prices in the bundle's own
// record.
struct GevoShopPromotionData {
    static constexpr std::string_view typeName = "GevoShopPromotionData";
    int bundleId = 0;
    int amount = 0;
    std::vector<GevoBundlePriceData> prices;
    std::string discount;
    std::string startDate;  ///< As the document writes it.
    std::string endDate;
    void fields(zx::Fields& f) {
        f("bundleId", bundleId)("amount", amount)("prices", prices)("discount", discount)(
            "startDate", startDate)("endDate", endDate);
    }
};

/// The catalogue document.
struct GevoGameData {
    static constexpr std::string_view typeName = "GevoGameData";
    std::vector<GevoCurrencyData> currencies;
    std::vector<GevoItemData> items;
    std::vector<GevoBundleData> bundles;
    // The document gives the shop as a bare list of tabs; sdk::Shop wraps that list in memory.
    std::vector<GevoShopTabData> shop;
    std::vector<GevoShopPromotionData> promotions;
    void fields(zx::Fields& f) {
        f("currencies", currencies)("items", items)("bundles", bundles)("shop", shop)("promotions",
                                                                                      promotions);
    }
};

// Repeats the catalogue members flat beside the player's own, so a wallet entry can be read
// without looking up the catalogue.
struct PlayerCurrencyData {
    static constexpr std::string_view typeName = "PlayerCurrencyData";
    int id = 0;
    std::string name;
    int initialValue = 0;
    int type = 0;
    // The value GetCurrencyBalance returns.
    int currentBalance = 0;
    int delta = 0;
    void fields(zx::Fields& f) {
        f("id", id)("name", name)("initialValue", initialValue)("type", type)(
            "currentBalance", currentBalance)("delta", delta);
    }
};

struct PlayerItemData {
    static constexpr std::string_view typeName = "PlayerItemData";
    int id = 0;
    std::string name;
    int initialValue = 0;
    int type = 0;
    std::string imageUrl;
    int amount = 0;
    // Read from the document but not copied into PlayerItem, whereas PlayerCurrency does keep its
    // delta.
    int delta = 0;
    int value = 0;
    void fields(zx::Fields& f) {
        f("id", id)("name", name)("initialValue", initialValue)("type", type)("imageUrl", imageUrl)(
            "amount", amount)("delta", delta)("value", value);
    }
};

// A default one stands in for a blank wallet text: no currencies, offset 0. PlayerDataHelper::fill
// copies just the currencies, so offset and logic end with this record.
struct WalletData {
    static constexpr std::string_view typeName = "WalletData";
    std::vector<PlayerCurrencyData> currencies;
    int offset = 0;
    std::string logic;
    void fields(zx::Fields& f) { f("currencies", currencies)("offset", offset)("logic", logic); }
};

// The inventory's counterpart of WalletData; here too fill takes the list and drops offset and
// logic.
struct InventoryData {
    static constexpr std::string_view typeName = "InventoryData";
    std::vector<PlayerItemData> items;
    int offset = 0;
    std::string logic;
    void fields(zx::Fields& f) { f("items", items)("offset", offset)("logic", logic); }
};

// ---- inbound responses ----

struct GevoResponse {
    static constexpr std::string_view typeName = "GevoResponse";
    std::string name, type, action, message;
    // Not virtual: a derived response hides this method and has to call it by name to get the four
    // shared members.
    void fields(zx::Fields& f) {
        f("name", name)("type", type)("action", action)("message", message);
    }
};

struct NotificationRewardData {
    static constexpr std::string_view typeName = "NotificationRewardData";
    std::string currencyName;
    // A number here, while RewardData has the id as text, so the two records cannot replace each
    // other.
    int currencyId = 0;
    int reward = 0;
    void fields(zx::Fields& f) {
        f("currencyName", currencyName)("currencyId", currencyId)("reward", reward);
    }
};

// Mirrors one level of nesting in the document: the reward sits at data.eventData.reward, not
// directly under data.
struct PushRewardEventData {
    static constexpr std::string_view typeName = "PushRewardEventData";
    NotificationRewardData eventData;
    void fields(zx::Fields& f) { f("eventData", eventData); }
};

struct PushNotificationRewardResponse : GevoResponse {
    static constexpr std::string_view typeName = "PushNotificationRewardResponse";
    PushRewardEventData data;
    void fields(zx::Fields& f) {
        // Without this call name, type, action and message would be left out, because this method
        // hides the base one.
        GevoResponse::fields(f);
        f("data", data);
    }
};

/// A reward as the ad-finished response gives it; here the currency id is a text.
struct RewardData {
    static constexpr std::string_view typeName = "RewardData";
    std::string currencyName;
    std::string currencyId;
    int reward = 0;
    void fields(zx::Fields& f) {
        f("currencyName", currencyName)("currencyId", currencyId)("reward", reward);
    }
};

// The same nesting as PushRewardEventData, but around the reward whose currency id is text.
struct RewardEventData {
    static constexpr std::string_view typeName = "RewardEventData";
    RewardData eventData;
    void fields(zx::Fields& f) { f("eventData", eventData); }
};

struct RewardResponse : GevoResponse {
    static constexpr std::string_view typeName = "RewardResponse";
    RewardEventData data;
    void fields(zx::Fields& f) {
        GevoResponse::fields(f);
        f("data", data);
    }
};

// Does not derive from GevoResponse: it has no name, action or message, and its reward is a direct
// member with no data or eventData around it.
struct GevoAdFinishedResponse {
    static constexpr std::string_view typeName = "GevoAdFinishedResponse";
    std::string type, reason;
    RewardData reward;
    std::string network;
    void fields(zx::Fields& f) {
        f("type", type)("reason", reason)("reward", reward)("network", network);
    }
};

struct GevoErrorMessage {
    static constexpr std::string_view typeName = "GevoErrorMessage";
    int id = 0;
    std::string name, message;
    void fields(zx::Fields& f) { f("id", id)("name", name)("message", message); }
};

// The lists use the same records as the wallet and inventory documents. PlayerDataHelper does not
// merge them; its update handler reads both full documents again.
struct PlayerDataUpdatedData {
    static constexpr std::string_view typeName = "PlayerDataUpdatedData";
    std::string location, reason;
    std::vector<PlayerItemData> items;
    std::vector<PlayerCurrencyData> currencies;
    void fields(zx::Fields& f) {
        f("location", location)("reason", reason)("items", items)("currencies", currencies);
    }
};

/// Other players' public game states, keyed by user id, in the document's order.
struct OtherUsersGameStateData {
    // The keys are user ids, not fixed names, so there is no fields method to list them. A vector
    // of pairs keeps the order and also repeated ids, which a map would not.
    std::vector<std::pair<std::string, std::string>> data;
    std::string provider;
};

struct ImageContext {
    static constexpr std::string_view typeName = "ImageContext";
    // The id is text here, while items and bundles carry theirs as int.
    std::string imageType, id, imageUrl;
    void fields(zx::Fields& f) { f("imageType", imageType)("id", id)("imageUrl", imageUrl); }
};

// ---- the player-data tracking event ----

struct TrackingCurrency {
    static constexpr std::string_view typeName = "TrackingCurrency";
    std::string name;
    int currentBalance = 0;
    int delta = 0;
    int type = 0;
    void fields(zx::Fields& f) {
        f("name", name)("currentBalance", currentBalance)("delta", delta)("type", type);
    }
};

struct TrackingItem {
    static constexpr std::string_view typeName = "TrackingItem";
    std::string name;
    int amount = 0;
    int delta = 0;
    int type = 0;
    void fields(zx::Fields& f) { f("name", name)("amount", amount)("delta", delta)("type", type); }
};

/// The reason texts of publisher wallet and inventory changes.
struct PlayerDataUpdateReasons {
    // These are plain char pointers, so comparing two of them with == compares addresses. Compare
    // through std::string or std::string_view instead.
    static constexpr const char* RewardAds = "Reward Ads";
    static constexpr const char* ItemBought = "Item Bought";
    static constexpr const char* ItemSold = "Item Sold";
    static constexpr const char* EventReward = "Event Reward";
    static constexpr const char* LoginReward = "Login Reward";
    static constexpr const char* PlayerLevelUp = "Player Level Up";
    static constexpr const char* LevelComplete = "Level Complete";
    static constexpr const char* ItemUpgrade = "Item Upgrade";
    static constexpr const char* BonusFeatures = "Bonus Features";
    static constexpr const char* Trade = "Trade";
    static constexpr const char* ClientServerMismatch = "Client-Server Mismatch";
    static constexpr const char* ItemPickedUp = "Item Picked Up";
    static constexpr const char* ServerUpdate = "Server Update";
    // The text differs from the constant's name, so search for both when tracing a reason.
    static constexpr const char* DailyBonus = "Daily Bonus From Client";
    static constexpr const char* Rush = "Rush";
    static constexpr const char* Gift = "Gift";
    static constexpr const char* Cancel = "Cancel";
    static constexpr const char* Collection = "Collection";
    static constexpr const char* Reset = "Reset";
    static constexpr const char* InitialValue = "Initial Value";
};

}  // namespace game::sdk
