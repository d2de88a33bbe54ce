/*
 * Sells catalogue items and gadget slots for rubies through panels that are filled first and then
 * left to their buttons. A Set call stores the position, the callback and, for a sale, a copy of
 * the catalogue entry; the button press later charges that copy's price, updates the saved record
 * and runs the callback. Cars, bombs and guns share one flow and differ in the GridItemKind they
 * return, while slots have a panel of their own with a buy and a clear mode. Balance and records
 * both live in the shared Progress::shop().
 */
#include "garage/legacy/grid_buy_panels.h"

#include "core/localization/localization_manager.h"
#include "garage/lab/lab_view.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <cctype>

namespace game {

ZX_COMPONENT(SkinBuyPanel);
ZX_COMPONENT(BombBuyPanel);
ZX_COMPONENT(GunBuyPanel);
ZX_COMPONENT(SlotBuyPanel);

namespace {

/// Takes the price off the rubies, or asks for rubies and takes nothing.
bool pay(int price) {
    Progress::Shop& shop = Progress::shop();
    // An exact balance is enough: 50 rubies pay a price of 50 and leave 0.
    if (shop.currency < price) {
        LabView::OnNotEnoughtMoneyAct(true);
        return false;
    }
    shop.currency -= price;
    // Called after the subtraction, so whatever it runs already finds the reduced balance.
    LabView::RubyAndFuelAct();
    return true;
}

// Matches the exact spelling and returns the first hit. The pointer leads into the list itself, so
// it must not outlive a change to that list.
const ShopManager::Item* named(const std::vector<ShopManager::Item>& list,
                               const std::string& name) {
    for (const ShopManager::Item& item : list)
        if (item.name == name) return &item;
    return nullptr;
}

/// The catalogue writes its slots in lower case ("slot3"); the panels ask for "Slot3".
bool sameLetters(const std::string& a, const std::string& b) {
    // The size test has to come first, because std::equal reads as many characters from b as a
    // has. The casts keep negative char values out of tolower, where they would be undefined
    // behaviour.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string shownName(const std::string& name) {
    std::string key = "lab_shop.";
    for (char c : name) key += char(std::tolower(static_cast<unsigned char>(c)));
    const auto& texts = LocalizationManager::instance().currentlyLanguageDatabase();
    const auto found = texts.find(key);
    // An empty translation counts as a missing one, so the label falls back to the catalogue name
    // instead of going blank.
    return found == texts.end() || found->second.empty() ? name : found->second;
}

// The kinds hold pointers to members, not to the lists, so building these constants does not touch
// ShopManager; items() fetches the instance at each use.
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

const ShopManager::Item* GridItemKind::find(const std::string& name) const {
    return named(items(), name);
}

// The comparison is case-sensitive, and callers have to handle the null that any other word gives.
const GridItemKind* GridItemKind::forWord(std::string_view word) {
    if (word == "cars") return &cars;
    if (word == "bombs") return &bombs;
    if (word == "guns") return &guns;
    return nullptr;
}

void pointAtColumn(std::vector<zx::Ref<zx::Object>>& pointers, int position) {
    // Positions count from 1 in rows of four: position 6 gives (6 - 1) % 4 = 1, the second
    // pointer, and the others are switched off. Position 0 gives -1, which matches no pointer.
    for (size_t i = 0; i < pointers.size(); ++i)
        if (pointers[i]) pointers[i]->setActive(int(i) == (position - 1) % 4);
}

// ---- cars, bombs and guns ----

void ItemBuyPanel::fields(zx::Fields& f) {
    // The item's name is stored under the key that typeField() returns, so each kind of panel
    // reads its own key into the same member.
    f("buttonBuy", buttonBuy)("textPrice", textPrice)("textName", textName)(
        "choosenObjects", choosenObjects)(typeField(), currentType)("rowIndex", rowIndex)(
        "itemIndex", itemIndex);
}

void ItemBuyPanel::onEnable() {
    if (buttonBuy) buttonBuy->clicked.add(this, &ItemBuyPanel::Buy);
}

void ItemBuyPanel::onDisable() {
    // Undoes the registration of onEnable, so a panel that is switched on again does not answer
    // one click twice.
    if (buttonBuy) buttonBuy->clicked.remove(this, &ItemBuyPanel::Buy);
}

void ItemBuyPanel::SetItem(int position, int row, const std::string& name, OnBuy buy) {
    pointAtColumn(choosenObjects, position);
    onBuy = std::move(buy);
    rowIndex = row;
    itemIndex = position;
    currentType = name;
    const ShopManager::Item* item = kind().find(name);
    // Keeps a copy instead of the pointer, so Buy charges the same price that is written to the
    // label below.
    currentItem = item ? *item : ShopManager::Item{};
    if (textPrice) textPrice->text = std::to_string(currentItem.price);
    if (textName) textName->text = shownName(name);
}

void ItemBuyPanel::Buy() {
    // Payment comes first: when it fails, neither the record nor the callback is touched. The
    // callback runs last and so finds the item already marked as bought.
    if (!pay(currentItem.price)) return;
    if (Progress::Shop::CarElement* r = kind().record(currentType)) r->IsBought = true;
    if (onBuy) onBuy(itemIndex, rowIndex, currentType);
}

// ---- gadget slots ----

void SlotBuyPanel::fields(zx::Fields& f) {
    f("buttonBuy", buttonBuy)("buttonClear", buttonClear)("buyObject", buyObject)(
        "clearObject", clearObject)("choosenObjects", choosenObjects)("textPrice", textPrice)(
        "textName", textName)("rowIndex", rowIndex)("itemIndex", itemIndex);
}

void SlotBuyPanel::onEnable() {
    if (buttonBuy) buttonBuy->clicked.add(this, &SlotBuyPanel::Buy);
    if (buttonClear) buttonClear->clicked.add(this, &SlotBuyPanel::Clear);
}

void SlotBuyPanel::onDisable() {
    if (buttonBuy) buttonBuy->clicked.remove(this, &SlotBuyPanel::Buy);
    if (buttonClear) buttonClear->clicked.remove(this, &SlotBuyPanel::Clear);
}

void SlotBuyPanel::SetItemBuy(int position, int /*row*/, OnButtonClick callback) {
    pointAtColumn(choosenObjects, position);
    OnButtonClickAct = std::move(callback);
    itemIndex = position;
    // The panel's own name says which slot price it shows.
    const std::string& own = object().name();
    // Takes the last character of the panel's name: one ending in "3" asks for "Slot3". An empty
    // name has no last character, hence the guard against size() - 1 wrapping around.
    const std::string name = "Slot" + own.substr(own.empty() ? 0 : own.size() - 1);
    const ShopManager::Item* item = nullptr;
    // Keeps the first match, although the loop runs on to the end.
    for (const ShopManager::Item& entry : ShopManager::instance().slots)
        if (sameLetters(entry.name, name)) item = item ? item : &entry;
    currentItem = item ? *item : ShopManager::Item{};
    if (textPrice) {
        textPrice->text = std::to_string(currentItem.price);
        textPrice->object().setActive(true);
    }
    if (textName) {
        textName->text = currentItem.name;
        // A sale shows the price and hides the name; SetItemRemove does the reverse. Both set each
        // label and button object explicitly, since one panel serves both modes in turn.
        textName->object().setActive(false);
    }
    if (buyObject) buyObject->setActive(true);
    if (clearObject) clearObject->setActive(false);
}

void SlotBuyPanel::SetItemRemove(int position, int /*row*/, const std::string& gadgetName,
                                 OnButtonClick callback) {
    pointAtColumn(choosenObjects, position);
    OnButtonClickAct = std::move(callback);
    itemIndex = position;
    if (textPrice) textPrice->object().setActive(false);
    if (textName) {
        textName->text = shownName(gadgetName);
        textName->object().setActive(true);
    }
    if (buyObject) buyObject->setActive(false);
    if (clearObject) clearObject->setActive(true);
}

Progress::Shop::SlotElement* SlotBuyPanel::slot() const {
    std::vector<Progress::Shop::SlotElement>* slots = Progress::shop().carData.Slots();
    // itemIndex counts from 1, so position 3 reads element 2. The initial 0, a position past the
    // end and a car without slots all give null.
    if (!slots || itemIndex < 1 || itemIndex > int(slots->size())) return nullptr;
    return &(*slots)[size_t(itemIndex - 1)];
}

void SlotBuyPanel::Buy() {
    // A slot the catalogue does not price is not given away.
    if (currentItem.name.empty() || !pay(currentItem.price)) return;
    if (Progress::Shop::SlotElement* s = slot()) s->IsBought = true;
    if (OnButtonClickAct) OnButtonClickAct(itemIndex, {});
}

void SlotBuyPanel::Clear() {
    Progress::Shop::SlotElement* s = slot();
    // Copies the name before the reset, because the callback still needs to know which gadget came
    // out once the record is empty.
    const std::string name = s && s->GadgetName ? *s->GadgetName : std::string();
    if (s) s->GadgetName.reset();
    if (OnButtonClickAct) OnButtonClickAct(itemIndex, name);
}

}  // namespace game
