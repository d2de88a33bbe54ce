/*
 * Turns the publisher's JSON texts into in-memory lists and answers look-ups on them by id or by
 * name. A text is fetched from the implementation, blank ones are sorted out, the rest are parsed
 * into records, and the records are copied into the lists in document order. Reads are served from
 * these copies, while wallet and inventory changes and picture requests go out through
 * Gevo::Instance(). A refill replaces whole lists, so pointers from earlier look-ups must not be
 * kept across one.
 */
#include "services/publisher/gevo_data.h"

#include "services/publisher/gevo.h"
#include "services/publisher/json_helper.h"

#include <algorithm>
#include <cctype>

namespace game::sdk {

namespace {

/// The in-memory records made from document records, in order.
template <class To, class From>
std::vector<To> made(const std::vector<From>& data) {
    // emplace_back calls To's constructor directly, which is what lets the record constructors
    // stay explicit.
    std::vector<To> out;
    out.reserve(data.size());
    for (const From& d : data) out.emplace_back(d);
    return out;
}

// Linear search that returns a pointer into the list itself, or null when nothing matches. With
// duplicate keys the earliest entry wins. The pointer is valid until the list is next replaced or
// grown.
template <class T, class Key>
const T* firstWith(const std::vector<T>& list, const Key& key, auto get) {
    auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return get(e) == key; });
    return it == list.end() ? nullptr : &*it;
}

// A null result means the picture was requested just now, so the caller has to ask again later.
// Each call made before the path is known sends another request from here.
std::optional<std::string> imagePath(int id, const std::string& url, const char* kind) {
    GevoImplementationBase& sdk = Gevo::Instance();
    if (std::optional<std::string> path = sdk.GetImagePath(url)) return path;
    sdk.RequestImage(url, id, kind);
    return std::nullopt;
}

}  // namespace

// Counts blank text and a bare null as no document. An empty object such as {} does not count, and
// is parsed.
bool isEmptyDocument(std::string_view text) {
    // The lambda takes unsigned char because isspace is undefined for negative char values, which
    // bytes of UTF-8 text can be.
    const auto first =
        std::find_if(text.begin(), text.end(), [](unsigned char c) { return !std::isspace(c); });
    const auto last =
        std::find_if(text.rbegin(), text.rend(), [](unsigned char c) { return !std::isspace(c); });
    // This test has to come before the next line, which dereferences first.
    if (first == text.end()) return true;
    // last.base() points one past the last non-space character. For two spaces, null and a
    // newline, first is at 2 and base at 6, so the 4 characters between them are compared.
    return std::string_view(&*first, size_t(last.base() - first)) == "null";
}

std::optional<std::string> Item::GetImagePath() const {
    return imagePath(_Id, _ImageUrl, "item");
}

Bundle::Bundle(const GevoBundleData& d)
    : _Id(d.id),
      _Name(d.name),
      _Prices(made<BundlePrice>(d.prices)),
      _Items(made<BundleItem>(d.items)),
      _ImageUrl(d.imageUrl) {}

std::optional<std::string> Bundle::GetImagePath() const {
    return imagePath(_Id, _ImageUrl, "bundle");
}

// Entries stay in document order; Position is stored with each one but not sorted by.
Tab::Tab(const GevoShopTabData& d) : _Name(d.name), _Entries(made<Entry>(d.entries)) {}

Shop::Shop(const std::vector<GevoShopTabData>& tabs) : _Tabs(made<Tab>(tabs)) {}

// The discount and both dates stay as text; nothing here parses them.
Promotion::Promotion(const GevoShopPromotionData& d)
    : _BundleId(d.bundleId),
      _Amount(d.amount),
      _Prices(made<BundlePrice>(d.prices)),
      _Discount(d.discount),
      _Begin(d.startDate),
      _End(d.endDate) {}

// ---- the catalogue ----

GevoGameDataHelper::GevoGameDataHelper(GevoImplementationBase& instance) {
    RefreshData(instance);
}

void GevoGameDataHelper::RefreshData(GevoImplementationBase& instance) {
    // When the implementation has no text, the catalogue keeps what it had.
    if (std::optional<std::string> text = instance.GetGevoGameDataFromSdk()) AddDataToHelper(*text);
}

void GevoGameDataHelper::GevoGameDataHandler() {
    RefreshData(Gevo::Instance());
}

void GevoGameDataHelper::AddDataToHelper(std::string_view text) {
    // A blank document is ignored instead of clearing the catalogue, unlike
    // PlayerDataHelper::fill, where blank text gives an empty list.
    if (isEmptyDocument(text)) return;
    const GevoGameData doc = JsonHelper::getObjectFromJson<GevoGameData>(text);
    // From here on the old lists are destroyed one by one, and with them the targets of pointers
    // from the Get and Find methods.
    Currencies = made<Currency>(doc.currencies);
    Items = made<Item>(doc.items);
    Bundles = made<Bundle>(doc.bundles);
    Shop.emplace(doc.shop);
    Promotions = made<Promotion>(doc.promotions);
}

const Bundle* GevoGameDataHelper::GetBundle(int bundleId) const {
    return firstWith(Bundles, bundleId, [](const Bundle& b) { return b.Id(); });
}
const Item* GevoGameDataHelper::GetItem(int itemId) const {
    return firstWith(Items, itemId, [](const Item& i) { return i.Id(); });
}
const Currency* GevoGameDataHelper::GetCurrency(int currencyId) const {
    return firstWith(Currencies, currencyId, [](const Currency& c) { return c.Id(); });
}
// Compares string views, so no string is built per entry. The match is exact, including case.
const Bundle* GevoGameDataHelper::FindBundle(std::string_view name) const {
    return firstWith(Bundles, name, [](const Bundle& b) { return std::string_view(b.Name()); });
}
const Item* GevoGameDataHelper::FindItem(std::string_view name) const {
    return firstWith(Items, name, [](const Item& i) { return std::string_view(i.Name()); });
}
const Currency* GevoGameDataHelper::FindCurrency(std::string_view name) const {
    return firstWith(Currencies, name,
                     [](const Currency& c) { return std::string_view(c.Name()); });
}

// ---- the player's data ----

void Wallet::Add(int currencyId, int amount, const std::string& reason, const std::string& location,
                 const std::optional<std::string>& reasonDetails,
                 const std::optional<std::string>& transactionId) {
    // Leaves currencies untouched, so a balance read right after this call can still be the old
    // one.
    Gevo::Instance().AddCurrencyToWallet(currencyId, amount, reason, location, reasonDetails,
                                         transactionId);
}

void Wallet::Subtract(int currencyId, int amount, const std::string& reason,
                      const std::string& location, const std::optional<std::string>& reasonDetails,
                      const std::optional<std::string>& transactionId) {
    // The amount is the size of the decrease, so callers pass it as a positive number.
    Gevo::Instance().SubtractCurrencyFromWallet(currencyId, amount, reason, location, reasonDetails,
                                                transactionId);
}

void Inventory::Add(int itemId, int amount, const std::string& reason, const std::string& location,
                    const std::optional<std::string>& reasonDetails,
                    const std::optional<std::string>& transactionId) {
    Gevo::Instance().AddItemToInventory(itemId, amount, reason, location, reasonDetails,
                                        transactionId);
}

void Inventory::Subtract(int itemId, int amount, const std::string& reason,
                         const std::string& location,
                         const std::optional<std::string>& reasonDetails,
                         const std::optional<std::string>& transactionId) {
    Gevo::Instance().SubtractItemFromInventory(itemId, amount, reason, location, reasonDetails,
                                               transactionId);
}

PlayerDataHelper::PlayerDataHelper(GevoImplementationBase& instance) {
    fill(instance);
}

void PlayerDataHelper::PlayerDataUpdatedHandler() {
    fill(Gevo::Instance());
}

// Sets the wallet and the inventory together or leaves both as they were. If either text is
// absent, or parsing throws, the earlier copies stay.
void PlayerDataHelper::fill(GevoImplementationBase& instance) {
    const std::optional<std::string> walletText = instance.GetWalletFromSdk();
    const std::optional<std::string> inventoryText = instance.GetInvetoryFromSdk();
    if (!walletText || !inventoryText) return;
    // Both documents are read before either copy is replaced.
    WalletData wallet;
    InventoryData inventory;
    // Blank text leaves the default record, so the player gets an existing but empty wallet, and
    // GetCurrencyBalance gives -1 for each id.
    if (!isEmptyDocument(*walletText))
        wallet = JsonHelper::getObjectFromJson<WalletData>(*walletText);
    if (!isEmptyDocument(*inventoryText))
        inventory = JsonHelper::getObjectFromJson<InventoryData>(*inventoryText);
    Wallet.emplace();
    Wallet->currencies = made<PlayerCurrency>(wallet.currencies);
    Inventory.emplace();
    Inventory->items = made<PlayerItem>(inventory.items);
}

// Tests for an entry, not for a positive amount: an item held with amount 0 still counts as there.
bool PlayerDataHelper::InventoryHasItem(int itemId) const {
    return Inventory &&
           firstWith(Inventory->items, itemId, [](const PlayerItem& i) { return i.Id(); });
}

int PlayerDataHelper::GetCurrencyBalance(int currencyId) const {
    if (!Wallet) return -1;
    const PlayerCurrency* c =
        firstWith(Wallet->currencies, currencyId, [](const PlayerCurrency& c) { return c.Id(); });
    // A known currency with nothing in it gives 0, which callers can tell apart from the -1 of an
    // unknown one.
    return c ? c->CurrentBalance() : -1;
}

int PlayerDataHelper::GetItemAmount(int itemId) const {
    if (!Inventory) return -1;
    const PlayerItem* i =
        firstWith(Inventory->items, itemId, [](const PlayerItem& i) { return i.Id(); });
    return i ? i->Amount() : -1;
}

}  // namespace game::sdk
