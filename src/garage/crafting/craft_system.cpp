/*
 * Runs gadget crafting on top of the saved shop data. Starting a craft takes materials and stores
 * a start time as text; progress is always recomputed from that time and the recipe's duration, so
 * no running timer is kept. A per-frame pass turns elapsed crafts into ready ones, while a
 * separate completion step reports the gadget and makes it owned. The notification for a running
 * craft is recorded under the gadget's name, so that shifting the start time can replace it.
 */
#include "garage/crafting/craft_system.h"

#include "core/config/shop_manager.h"
#include "core/game/game.h"
#include "core/localization/localization_manager.h"
#include "core/save/progress.h"
#include "core/util/date_time.h"
#include "core/util/notifications_wrapper.h"
#include "garage/crafting/gadget_craft_window.h"
#include "garage/crafting/inventory_panel.h"
#include "platform/scene/registry.h"
#include "services/publisher/gevo.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace game {

namespace {

constexpr const char* kNotificationTitle = "Zorbix 2";
constexpr const char* kNotificationKey = "You gadget is successfully crafter. Let's use it!";

/// The need per material, in order of first appearance.
std::vector<std::pair<CraftSystem::ItemType, int>> needs(const CraftSystem::BluePrint& bp) {
    // Adds up packs of the same material: (A, 2), (B, 1), (A, 3) become (A, 5), (B, 1). Checked
    // pack by pack, a stock of 4 A would pass both 2 and 3 although 5 are needed.
    std::vector<std::pair<CraftSystem::ItemType, int>> out;
    for (const CraftSystemSettings::ItemPack& pack : bp.packs) {
        auto it = std::find_if(out.begin(), out.end(),
                               [&](const auto& n) { return n.first == pack.type; });
        if (it == out.end())
            out.emplace_back(pack.type, pack.count);
        else
            it->second += pack.count;
    }
    return out;
}

// A material without a record in the save counts as zero.
int stored(CraftSystem::ItemType type) {
    const save::Shop::CraftSystemItem* item = Progress::shop().CraftItems[type];
    return item ? item->count : 0;
}

}  // namespace

void CraftSystem::fields(zx::Fields& f) {
    f("inventory", inventory)("settings", settings)("craftWindow", craftWindow)("gadgetView",
                                                                                gadgetView);
}

void CraftSystem::onEnable() {
    Game::instance();
}

// Points into the save itself, so writes through it change the stored state; callers check for
// null.
save::Shop::CarGadget* CraftSystem::gadget(std::string_view name) {
    return Progress::shop().carData.Gadgets[name];
}

// Only marks a finished craft as ready. Ownership comes later through OnGadgetRecieved, and owned
// gadgets are skipped here.
void CraftSystem::update() {
    for (save::Shop::CarGadget& g : Progress::shop().carData.Gadgets.list) {
        if (g.IsBought || g.startCraftTime.empty() || !g.IsCrafting) continue;
        if (GetPercentOfItemCompletion(g.Name) >= 1) {
            g.IsCrafting = false;
            g.IsReady = true;
        }
    }
}

// Null without settings or without a matching recipe; CheckIfEnough and craftTimeOf both accept
// that outcome.
const CraftSystem::BluePrint* CraftSystem::GetBluePrint(std::string_view gadgetName) const {
    if (!settings) return nullptr;
    for (const BluePrint& bp : settings->bluePrints)
        if (bp.gadgetName == gadgetName) return &bp;
    return nullptr;
}

bool CraftSystem::CheckIfEnough(const BluePrint* bluePrint) {
    if (!bluePrint) return false;
    for (const auto& [type, count] : needs(*bluePrint))
        if (stored(type) < count) return false;
    return true;
}

std::vector<CraftSystem::ItemType> CraftSystem::missingMaterials(const BluePrint& bluePrint) {
    std::vector<ItemType> out;
    for (const auto& [type, count] : needs(bluePrint))
        if (stored(type) < count) out.push_back(type);
    return out;
}

void CraftSystem::CraftItem(std::string_view gadgetName,
                            const std::function<void()>& onCraftCallback) {
    const BluePrint* bp = GetBluePrint(gadgetName);
    save::Shop::CarGadget* g = gadget(gadgetName);
    // CheckIfEnough rejects a null recipe, so bp can be dereferenced below. Every refusal happens
    // before anything is taken, so a craft never consumes part of its materials.
    if (!g || g->IsBought || g->IsCrafting || !CheckIfEnough(bp)) return;
    // Subtracting pack by pack takes the same totals that needs() checked, repeated materials
    // included.
    for (const CraftSystemSettings::ItemPack& pack : bp->packs)
        if (save::Shop::CraftSystemItem* item = Progress::shop().CraftItems[pack.type])
            item->count -= pack.count;
    g->startCraftTime = toLocalText(nowLocal());
    g->IsCrafting = true;
    // Runs last, so the callback already sees the reduced stock and the gadget as crafting.
    if (onCraftCallback) onCraftCallback();
}

// A missing recipe counts as taking no time, which GetPercentOfItemCompletion reports as complete.
float CraftSystem::craftTimeOf(std::string_view gadgetName) const {
    const BluePrint* bp = GetBluePrint(gadgetName);
    return bp ? bp->craftTime : 0.0f;
}

// For a gadget missing from the save the start counts as the minimum date, which makes the elapsed
// time huge and the time left 0.
float CraftSystem::GetTimeElapsedFromCraft(std::string_view gadgetName) const {
    save::Shop::CarGadget* g = gadget(gadgetName);
    return float(g ? secondsSinceStart(g->startCraftTime) : nowLocal() - kMinDateTime);
}

// With a craft time of 600 and 150 seconds elapsed, 450 are left; after 700 seconds the negative
// result is held at 0.
float CraftSystem::GetTimeLeftForItem(std::string_view gadgetName) const {
    const float left = craftTimeOf(gadgetName) - GetTimeElapsedFromCraft(gadgetName);
    return std::clamp(left, 0.0f, std::numeric_limits<float>::max());
}

// With a craft time of 600, 150 elapsed seconds give 0.25. Ownership is checked first, so an owned
// gadget stays at 1 whatever its start time says.
float CraftSystem::GetPercentOfItemCompletion(std::string_view gadgetName) const {
    const save::Shop::CarGadget* g = gadget(gadgetName);
    if (g && g->IsBought) return 1;
    const float time = craftTimeOf(gadgetName);
    // Also keeps the division below from dividing by zero.
    if (time <= 0) return 1;
    return std::clamp(GetTimeElapsedFromCraft(gadgetName) / time, 0.0f, 1.0f);
}

void CraftSystem::ShowInventoryColoured(std::string_view gadgetName) {
    const BluePrint* bp = GetBluePrint(gadgetName);
    if (!bp || !inventory) return;
    inventory->ShowWithColoredItems(missingMaterials(*bp));
}

// Maps the gadget's save name to its reporting keys. The match is exact, and a gadget not listed
// here still completes in CompleteCraft, but without an analytics event or a publisher item.
std::optional<CraftSystem::GadgetReport> CraftSystem::reportOf(std::string_view gadgetName) {
    static constexpr std::pair<std::string_view, GadgetReport> table[] = {
        {"Magnet", {EventAction::magnet, "gadget_magnet"}},
        {"Shocker", {EventAction::shocker, "gadget_shocker"}},
        {"RedButton", {EventAction::red_button, "gadget_redbutton"}},
        {"Refiller", {EventAction::bomb_generator, "gadget_generator"}},
        {"Ram", {EventAction::ram, "gadget_ram"}},
        {"Shield", {EventAction::shield, "gadget_shield"}},
        {"Recharger", {EventAction::turbo_recharger, "gadget_recharger"}},
        {"MissileLauncher", {EventAction::rocket_launcher, "gadget_launcher"}},
    };
    for (const auto& [name, report] : table)
        if (name == gadgetName) return report;
    return std::nullopt;
}

// Does not look at the remaining time, so a caller can finish a craft early. The IsBought check
// keeps a second call from reporting or granting the item again.
void CraftSystem::CompleteCraft(std::string_view gadgetName, bool switchCard) {
    save::Shop::CarGadget* g = gadget(gadgetName);
    if (!g || g->IsBought) return;
    const std::optional<GadgetReport> report = reportOf(gadgetName);
    if (report)
        AnalyticsManager::LogEvent(EventCategory::gadgets, report->action,
                                   Progress::levels().LastAvailableString());
    g->IsCrafting = false;
    g->IsReady = true;
    // The gadget stays ready but not owned until OnGadgetRecieved at the end, so the craft
    // window's handler runs in that state.
    g->IsBought = false;
    const sdk::GevoGameDataHelper* catalogue = sdk::Gevo::GameData();
    const sdk::Item* item = report && catalogue ? catalogue->FindItem(report->item) : nullptr;
    sdk::PlayerDataHelper* player = sdk::Gevo::PlayerData();
    // Needs a known gadget, a catalogue entry and loaded player data; if one is absent the grant
    // is skipped and the local completion goes on.
    if (item && player && player->Inventory)
        player->Inventory->Add(item->Id(), 1, "gadget_craft", "gadget");
    if (switchCard && craftWindow) craftWindow->OnCraftComplete(std::string(gadgetName));
    OnGadgetRecieved(gadgetName);
}

void CraftSystem::OnGadgetRecieved(std::string_view gadgetName) {
    if (save::Shop::CarGadget* g = gadget(gadgetName)) {
        g->IsCrafting = false;
        g->IsReady = true;
        g->IsBought = true;
    }
}

void CraftSystem::ScheduleReadyNotification(std::string_view gadgetName) {
    if (!Progress::shop().notifi) return;
    const std::string text = [] {
        const auto& db = LocalizationManager::instance().currentlyLanguageDatabase();
        auto it = db.find(kNotificationKey);
        // Without a translation the key itself is shown, as it is readable text.
        return it != db.end() ? it->second : std::string(kNotificationKey);
    }();
    // The delay is cut to whole seconds: 90.7 left schedules at 90.
    const int id = NotificationsWrapper::ScheduleLocalNotification(
        0, kNotificationTitle, text, int(GetTimeLeftForItem(gadgetName)), true, true);
    // Keeps the id under the gadget's name, which is how ShiftTime finds the notification to
    // cancel.
    Progress::notifications().Add(id, notificationPrefix + std::string(gadgetName));
}

void CraftSystem::ShiftTime(std::string_view gadgetName, float time) {
    const std::string record = notificationPrefix + std::string(gadgetName);
    save::Notifications& records = Progress::notifications();
    const int old = records.GetNotificationId(record);
    // A negative id means there is no recorded notification to cancel.
    if (old >= 0) NotificationsWrapper::Clear(old);
    records.Remove(std::string_view(record));
    save::Shop::CarGadget* g = gadget(gadgetName);
    if (!g) return;
    // An earlier start means more elapsed time: with a craft time of 600 and 150 elapsed, shifting
    // by 300 leaves 150 instead of 450. This must come before rescheduling, which derives its
    // delay from the start time.
    g->startCraftTime = toLocalText(parseLocalText(g->startCraftTime) - double(time));
    ScheduleReadyNotification(gadgetName);
}

bool CraftSystem::CanCreateSomething() const {
    for (const ShopManager::Item& item : ShopManager::instance().gadgets) {
        const save::Shop::CarGadget* g = gadget(item.name);
        if (!g || g->IsReady || g->IsBought || g->IsCrafting) continue;
        // A catalogue gadget without a recipe yields null here and counts as not affordable.
        if (CheckIfEnough(GetBluePrint(item.name))) return true;
    }
    return false;
}

ZX_COMPONENT(CraftSystem);

}  // namespace game
