// The rules of gadget crafting: recipes, the materials they take, wall-clock craft timers kept in
// the save, completion, video skips and the craft-ready notification.
#pragma once

#include "core/save/shop.h"
#include "garage/crafting/craft_system_settings.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "services/analytics/analytics_manager.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class InventoryPanel;
class GadgetCraftWindow;

class CraftSystem : public zx::Component {
public:
    using BluePrint = CraftSystemSettings::BluePrint;
    using ItemType = CraftSystemSettings::ItemType;

    /// Prefix of the notification records, followed by the gadget's name.
    static constexpr const char* notificationPrefix = "GadjetNotification ";

    zx::Ref<InventoryPanel> inventory;
    zx::Ref<CraftSystemSettings> settings;
    zx::Ref<GadgetCraftWindow> craftWindow;
    zx::Ref<zx::Object> gadgetView;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;

    /// The first recipe of that name, or null.
    const BluePrint* GetBluePrint(std::string_view gadgetName) const;
    /// The stored materials cover the recipe; a recipe without packs always does. Null: false.
    static bool CheckIfEnough(const BluePrint* bluePrint);
    /// The materials of the recipe that fall short, in order of first appearance.
    static std::vector<ItemType> missingMaterials(const BluePrint& bluePrint);
    /// Takes the materials and starts the timer; nothing when they fall short.
    void CraftItem(std::string_view gadgetName, const std::function<void()>& onCraftCallback);

    /// Seconds since the craft started.
    float GetTimeElapsedFromCraft(std::string_view gadgetName) const;
    /// Seconds left, never below 0.
    float GetTimeLeftForItem(std::string_view gadgetName) const;
    /// 0 to 1; 1 for an owned gadget.
    float GetPercentOfItemCompletion(std::string_view gadgetName) const;

    /// Opens the materials panel with the missing materials of the recipe marked.
    void ShowInventoryColoured(std::string_view gadgetName);
    /// Reports the finished craft and makes the gadget owned; an owned gadget is not completed
    /// again. `switchCard` false leaves the card's panes to the caller.
    void CompleteCraft(std::string_view gadgetName, bool switchCard = true);
    void OnGadgetRecieved(std::string_view gadgetName);
    /// Moves the craft's start back by `time` seconds and schedules its notification afresh.
    void ShiftTime(std::string_view gadgetName, float time);
    /// Some catalogue gadget is not crafted, crafting or ready, and its recipe is affordable.
    bool CanCreateSomething() const;

    /// Schedules the craft-ready notification for the time left and records it, when the player
    /// allows notifications.
    void ScheduleReadyNotification(std::string_view gadgetName);

    /// The analytics key and the publisher item of a gadget's completion; empty when unknown.
    struct GadgetReport {
        EventAction action;
        std::string_view item;
    };
    static std::optional<GadgetReport> reportOf(std::string_view gadgetName);

private:
    static save::Shop::CarGadget* gadget(std::string_view name);
    float craftTimeOf(std::string_view gadgetName) const;
};

}  // namespace game
