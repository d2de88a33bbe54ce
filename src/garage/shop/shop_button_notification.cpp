/*
 * Decides whether the player can afford something new in the shop and shows, hides and pulses the
 * markers that say so. NewItemChecks compares the rubies with the next purchase or upgrade of
 * cars, car parts, guns and bombs, and stops at the first catalogue gap, keeping what it found
 * before. ShopButton runs these groups in turn on one checker for a single marker, while
 * ShopButtonNotification gives the tabs separate checks and listens to the shop's events. The
 * pulse routines animate just the markers that are visible.
 */
#include "garage/shop/shop_button_notification.h"

#include "core/config/shop_manager.h"
#include "core/save/progress.h"
#include "garage/crafting/craft_system.h"
#include "garage/shop/lab_price.h"
#include "platform/anim/animation.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace game {

namespace {

constexpr int kRefreshFrames = 20;
/// The price that keeps the first car's Upgrades marker off while it is not owned.
constexpr int kFirstCarPrice = 999999999;
/// The fifth gun never counts.
constexpr size_t kSkippedGun = 4;

// Returns the first entry with the name. On a miss the position is left untouched, so callers that
// test it start it at -1.
const ShopManager::Item* catalogueItem(const std::vector<ShopManager::Item>& list,
                                       const std::string& name, int* position = nullptr) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) {
            if (position) *position = int(i);
            return &list[i];
        }
    return nullptr;
}

void show(const zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}

// Looks at the parent of the animated object, so an object without a parent counts as hidden.
bool markerVisible(const zx::Ref<zx::Animation>& a) {
    return a && a->object().parent() && a->object().parent()->activeInHierarchy();
}

}  // namespace

// ---- the checks ----

NewItemChecks::NewItemChecks() : rubies_(Progress::shop().currency) {}

// A missing price sets stopped_ for the rest of this checker's life, which ends the loops of the
// group at hand and of later ones.
std::optional<int> NewItemChecks::price(const std::string& bundle) {
    std::optional<int> p = LabPrice::price(bundle);
    if (!p) stopped_ = true;
    return p;
}

bool NewItemChecks::cars() {
    bool any = false;
    const auto& saved = Progress::shop().carData.Cars.list;
    // Starts at 1, so the first saved car is never counted.
    for (size_t i = 1; i < saved.size() && !stopped_; ++i) {
        int position = 0;
        const ShopManager::Item* item =
            catalogueItem(ShopManager::instance().cars, saved[i].Name, &position);
        if (!item) {
            stopped_ = true;
            break;
        }
        if (!item->isAvailableForSale) continue;
        // The number in the bundle name comes from the catalogue position, not from the place in
        // the saved list. The price is looked up for owned cars too, so a gap there also stops the
        // checks.
        const std::optional<int> p = price(LabPrice::purchase("car", position + 1));
        if (p && !saved[i].IsBought && rubies_ >= *p) any = true;
    }
    return any;
}

// The car number n is 1-based. With n = 2 and armor at level 1 the price asked for is that of
// "car2_armor2"; a part at the maximum is skipped without a lookup.
bool NewItemChecks::parts(int n) {
    const save::Shop::CarShop* car = Progress::shop().carData.CurrentCar();
    if (!car) return false;
    bool any = false;
    const std::pair<const char*, int> levels[] = {
        {"armor", car->armorLevel}, {"turbo", car->turboLevel}, {"engine", car->engineLevel}};
    for (const auto& [part, level] : levels) {
        if (stopped_) break;
        if (level >= LabPrice::MaxUpgradeLevel) continue;
        const std::optional<int> p = price(LabPrice::carPart(n, part, level + 1));
        if (p && rubies_ >= *p) any = true;
    }
    return any;
}

// An item bought at level 2 is priced by its third upgrade, an unbought one by its purchase
// bundle. A maxed item returns before the lookup, so it cannot stop the checker.
bool NewItemChecks::item(std::string_view kind, int n, int level, bool bought) {
    if (bought && level >= LabPrice::MaxUpgradeLevel) return false;
    const std::optional<int> p =
        price(bought ? LabPrice::upgrade(kind, n, level + 1) : LabPrice::purchase(kind, n));
    return p && rubies_ >= *p;
}

bool NewItemChecks::guns() {
    bool any = false;
    const auto& saved = Progress::shop().carData.Guns.list;
    // Leaves out the last saved gun. Writing i + 1 < size also keeps an empty list from wrapping
    // around, as size - 1 would. The bundle number is the saved place plus one, so the saved order
    // has to match the catalogue's numbering.
    for (size_t i = 0; i + 1 < saved.size() && !stopped_; ++i) {
        if (i == kSkippedGun) continue;
        const ShopManager::Item* it = catalogueItem(ShopManager::instance().guns, saved[i].Name);
        if (!it) {
            stopped_ = true;
            break;
        }
        if (!it->isAvailableForSale) continue;
        if (item("gun", int(i) + 1, saved[i].LevelOfUpgrade, saved[i].IsBought)) any = true;
    }
    return any;
}

// Because the price comes before the sale flag, a bomb that is not for sale but lacks a price
// still ends the checks, unlike a gun, which is skipped first.
bool NewItemChecks::bombs() {
    bool any = false;
    const auto& saved = Progress::shop().carData.Bombs.list;
    for (size_t i = 0; i + 1 < saved.size() && !stopped_; ++i) {
        const ShopManager::Item* it = catalogueItem(ShopManager::instance().bombs, saved[i].Name);
        if (!it) {
            stopped_ = true;
            break;
        }
        // The bundle is looked up before the sale flag is read.
        const bool affordable =
            item("bomb", int(i) + 1, saved[i].LevelOfUpgrade, saved[i].IsBought);
        if (it->isAvailableForSale && affordable) any = true;
    }
    return any;
}

// ---- the marker outside the lab ----

void ShopButton::fields(zx::Fields& f) {
    f("items", items)("anim", anim)("minTimes", minTimes)("maxTimes", maxTimes)(
        "minDelay", minDelay)("maxDelay", maxDelay);
}

void ShopButton::onEnable() {
    OnRefreshMarkerAct();
    RefreshMarkerAct.add(this, &ShopButton::OnRefreshMarkerAct);
    start(pulse());
}

void ShopButton::onDisable() {
    RefreshMarkerAct.remove(this, &ShopButton::OnRefreshMarkerAct);
}

void ShopButton::update() {
    // The counter runs from 0 to 20 and the refresh takes an update of its own, so the marker is
    // rechecked on every 21st update.
    if (i == kRefreshFrames) {
        OnRefreshMarkerAct();
        i = 0;
    } else {
        ++i;
    }
}

void ShopButton::OnRefreshMarkerAct() {
    const bool on = CheckUpgrades();
    for (const auto& o : items) show(o, on);
}

// One checker serves all groups, so a gap among the cars also keeps parts, guns and bombs from
// being looked at; a true result found before the gap still stands. Without a known current car
// the parts are passed over.
bool ShopButton::CheckUpgrades() {
    NewItemChecks check;
    bool any = check.cars();
    if (check.stopped()) return any;
    int position = -1;
    const auto& current = Progress::shop().carData.CurrentCarName;
    if (current) catalogueItem(ShopManager::instance().cars, *current, &position);
    if (position >= 0) any = check.parts(position + 1) || any;
    if (check.stopped()) return any;
    any = check.guns() || any;
    if (check.stopped()) return any;
    return check.bombs() || any;
}

zx::Routine ShopButton::pulse() {
    for (;;) {
        if (markerVisible(anim)) {
            const int times = engine().random().range(minTimes, maxTimes);
            // The reference is tested again after each wait, since the animation may be gone by
            // the time the routine resumes.
            for (int n = 0; n < times && anim; ++n) {
                anim->play(markerClip);
                while (anim && anim->isPlaying()) co_await zx::nextFrame();
            }
        }
        // Waits even when the marker is hidden; otherwise the endless loop would never yield.
        co_await zx::seconds(engine().random().range(minDelay, maxDelay));
    }
}

// ---- the markers of the lab's tabs ----

void ShopButtonNotification::fields(zx::Fields& f) {
    f("craftSystem", craftSystem)("GadgetsItem", GadgetsItem)("BombsItem", BombsItem)(
        "GunsItem", GunsItem)("UpgradesItem", UpgradesItem)("marker", marker);
}

void ShopButtonNotification::onEnable() {
    // Set from the spins on enable alone; the refreshes below do not touch this marker.
    show(marker, Progress::shop().spins > 0);
    OnRefreshMarkerAct();
    ShopButton::RefreshMarkerAct.add(this, &ShopButtonNotification::OnRefreshMarkerAct);
    OnRefreshExistingMarkersAct.add(this, &ShopButtonNotification::OnRefreshExisting);
    OnGadgetsClickAct.add(this, &ShopButtonNotification::OnGadgetsClick);
    OnBombsClickAct.add(this, &ShopButtonNotification::OnBombsClick);
    OnGunsClickAct.add(this, &ShopButtonNotification::OnGunsClick);
    OnUpgradesClickAct.add(this, &ShopButtonNotification::OnUpgradesClick);
}

void ShopButtonNotification::onDisable() {
    ShopButton::RefreshMarkerAct.remove(this, &ShopButtonNotification::OnRefreshMarkerAct);
    OnRefreshExistingMarkersAct.remove(this, &ShopButtonNotification::OnRefreshExisting);
    OnGadgetsClickAct.remove(this, &ShopButtonNotification::OnGadgetsClick);
    OnBombsClickAct.remove(this, &ShopButtonNotification::OnBombsClick);
    OnGunsClickAct.remove(this, &ShopButtonNotification::OnGunsClick);
    OnUpgradesClickAct.remove(this, &ShopButtonNotification::OnUpgradesClick);
}

void ShopButtonNotification::update() {
    // A full refresh, which can also bring back markers that a tab click has hidden.
    if (engine().system<zx::Input>().keyPressed("Q")) OnRefreshMarkerAct();
}

bool ShopButtonNotification::checkGadgets() const {
    return craftSystem && craftSystem->CanCreateSomething();
}

void ShopButtonNotification::OnRefreshMarkerAct() {
    show(GadgetsItem, checkGadgets());
    show(BombsItem, CheckBombs());
    show(GunsItem, CheckGuns());
    show(UpgradesItem, CheckUpgrades());
}

// Turns markers off but never on, so a purchase cannot light a tab that the player has already
// opened. The outer tests avoid the price lookups for hidden markers, since the argument is
// computed before recheck runs.
void ShopButtonNotification::OnRefreshExisting() {
    auto recheck = [](const zx::Ref<zx::Object>& m, bool holds) {
        if (m && m->activeSelf() && !holds) m->setActive(false);
    };
    if (GadgetsItem && GadgetsItem->activeSelf()) recheck(GadgetsItem, checkGadgets());
    if (BombsItem && BombsItem->activeSelf()) recheck(BombsItem, CheckBombs());
    if (GunsItem && GunsItem->activeSelf()) recheck(GunsItem, CheckGuns());
    if (UpgradesItem && UpgradesItem->activeSelf()) recheck(UpgradesItem, CheckUpgrades());
}

// Opening a tab hides its marker until the next full refresh, even if something is still
// affordable.
void ShopButtonNotification::OnGadgetsClick() {
    show(GadgetsItem, false);
}
void ShopButtonNotification::OnBombsClick() {
    show(BombsItem, false);
}
void ShopButtonNotification::OnGunsClick() {
    show(GunsItem, false);
}
void ShopButtonNotification::OnUpgradesClick() {
    show(UpgradesItem, false);
}

// Each tab builds its own checker, so a catalogue gap among the bombs does not silence the guns or
// the upgrades.
bool ShopButtonNotification::CheckBombs() {
    NewItemChecks check;
    return check.bombs();
}

bool ShopButtonNotification::CheckGuns() {
    NewItemChecks check;
    return check.guns();
}

bool ShopButtonNotification::CheckUpgrades() {
    const auto& current = Progress::shop().carData.CurrentCarName;
    int position = -1;
    if (!current || !catalogueItem(ShopManager::instance().cars, *current, &position)) return false;
    // Positions count from 0, so the fourth and fifth cars of the catalogue never light this
    // marker.
    if (position == 3 || position == 4) return false;
    const int n = position + 1;
    NewItemChecks check;
    const save::Shop::CarShop* car = Progress::shop().carData.CurrentCar();
    // For a car not yet owned, the marker asks whether the car itself can be bought, and its parts
    // are not considered.
    if (car && !car->IsBought) {
        const std::optional<int> price = n == 1 ? std::optional<int>(kFirstCarPrice)
                                                : LabPrice::price(LabPrice::purchase("car", n));
        return price && check.rubies() >= *price;
    }
    return check.parts(n);
}

// ---- a pulse of several markers ----

void ShopButtonNotificationAnim::fields(zx::Fields& f) {
    f("anims", anims)("minTimes", minTimes)("maxTimes", maxTimes)("minDelay", minDelay)("maxDelay",
                                                                                        maxDelay);
}

void ShopButtonNotificationAnim::onEnable() {
    start(pulse());
}

// Starts the visible markers together and waits until the longest clip has ended before the next
// round, so they stay in step. If none is visible the rounds pass at once and just the pause
// remains.
zx::Routine ShopButtonNotificationAnim::pulse() {
    for (;;) {
        const int times = engine().random().range(minTimes, maxTimes);
        const float pause = engine().random().range(minDelay, maxDelay);
        for (int n = 0; n < times; ++n) {
            for (const auto& a : anims)
                if (markerVisible(a)) a->play(ShopButton::markerClip);
            while (anyPlays()) co_await zx::nextFrame();
        }
        co_await zx::seconds(pause);
    }
}

bool ShopButtonNotificationAnim::anyPlays() const {
    for (const auto& a : anims)
        if (a && a->isPlaying()) return true;
    return false;
}

ZX_COMPONENT(ShopButton);
ZX_COMPONENT(ShopButtonNotification);
ZX_COMPONENT(ShopButtonNotificationAnim);

}  // namespace game
