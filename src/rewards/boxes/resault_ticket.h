// The post-race reward window: one chest for each box won in the race, each filled with three
// rewards drawn from the box kind's loot table for the level pack; it drops the chests in and
// counts the rewards still to be collected, on which the window closes.
#pragma once

#include "garage/crafting/craft_system_settings.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "race/hud/hud_box.h"
#include "rewards/button_bindings.h"

#include <functional>
#include <string_view>
#include <vector>

namespace zx {
class Animation;
class Button;
}  // namespace zx

namespace game {

class ChestContainer;
class TicketInterface;

class ResaultTicket : public zx::Component {
public:
    using ItemType = CraftSystemSettings::ItemType;
    static constexpr int chestCount = 3;
    static constexpr int rewardsPerBox = 3;
    static constexpr int packCount = 4;
    /// Rows 0 to 2 are the rewards before the first gadget; row 14 the first level's reward.
    static constexpr int earlyRowCount = 3;
    static constexpr int firstLevelRow = 14;

    /// One row of a loot table.
    struct Revard {
        static constexpr std::string_view typeName = "Revard";
        std::vector<float> Weight = std::vector<float>(packCount);  ///< Weights in packs 1..4.
        ItemType Item = ItemType::Shoes;
        void fields(zx::Fields& f) { f("Weight", Weight)("Item", Item); }
    };
    /// The loot table of one box kind.
    struct BoxSettings {
        static constexpr std::string_view typeName = "BoxSettings";
        std::vector<Revard> Revards;
        HudBox::BoxType type = HudBox::BoxType::Bronze;
        void fields(zx::Fields& f) { f("Revards", Revards)("type", type); }
    };
    /// One box of this window and the rows drawn for it.
    struct Box {
        static constexpr std::string_view typeName = "Box";
        std::vector<Revard> reward;
        HudBox::BoxType type = HudBox::BoxType::Bronze;
        void fields(zx::Fields& f) { f("reward", reward)("type", type); }
    };

    zx::Ref<zx::Object> rootWindow;
    zx::Ref<TicketInterface> View;
    zx::Ref<ChestContainer> ChestCont1, ChestCont2, ChestCont3;
    zx::Ref<zx::Button> buttonbox1, buttonbox2, buttonbox3;
    int bookkeeper = 0;  ///< Rewards shown in chests and not yet collected.
    zx::Ref<zx::Animation> tint;
    std::vector<zx::Ref<zx::Animation>> anim;  ///< One per chest, in chest order.
    std::vector<BoxSettings> boxSettings;
    std::vector<Box> Boxes;
    int Fuel = 0;  ///< Fuel units of a fuel reward.
    int RubyOneLocal1 = 0, RubyOneLocal2 = 0, RubyOneLocal3 = 0, RubyOneLocal4 = 0;
    int RubyTwoLocal1 = 0, RubyTwoLocal2 = 0, RubyTwoLocal3 = 0, RubyTwoLocal4 = 0;
    int RubyMoreLocal1 = 0, RubyMoreLocal2 = 0, RubyMoreLocal3 = 0, RubyMoreLocal4 = 0;
    bool chekbox1 = true, chekbox2 = true, chekbox3 = true;
    zx::Ref<zx::Animation> tutorialAnim;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    /// The row of a weighted draw: the first row whose range [S, S + weight) holds `r`, where S
    /// sums the weights of the rows before it in pack `pack`; -1 when none holds it.
    static int pickRow(const std::vector<Revard>& rows, int pack, float r);
    /// The sum of the rows' weights in pack `pack` (0 outside packs 1..4).
    static float totalWeight(const std::vector<Revard>& rows, int pack);
    /// Rubies of a ruby reward in pack `pack`; 0 for other items and packs outside 1..4.
    int rubiesFor(ItemType item, int pack) const;
    /// The chest that shows box `index` (0-based), or none past the third.
    ChestContainer* chest(int index) const;

private:
    void setUp();
    void lootPass(bool weighted, int pack, int level);
    /// Rewards of boxes that no chest can show are granted at once.
    void grantSurplus(int pack);
    const BoxSettings* settingsFor(HudBox::BoxType type) const;
    void showChest(int index);
    /// Moves the row of chests so that the `shown` first ones stand in the middle of the window.
    void centreChests(int shown);
    zx::Routine arrival();

    rewards::ButtonBindings bindings_;
};

}  // namespace game
