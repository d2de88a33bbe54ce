// One chest of the post-race reward window: it takes the look of its box kind, holds the icons
// of its rewards and, when opened, grants all of them at once and throws the icons out.
#pragma once

#include "garage/crafting/craft_system_settings.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "race/hud/hud_box.h"

#include <string_view>
#include <vector>

namespace zx {
class Animation;
class Button;
}  // namespace zx

namespace game {

class ResaultTicket;

class ChestContainer : public zx::Component {
public:
    using ItemType = CraftSystemSettings::ItemType;

    /// The icons of one reward kind, one for each of the chest's three reward places.
    struct Reward {
        static constexpr std::string_view typeName = "Reward";
        std::vector<zx::Ref<zx::Object>> Item;
        ItemType Items = ItemType::Shoes;
        void fields(zx::Fields& f) { f("Item", Item)("Items", Items); }
    };
    /// The chest's look for one box kind.
    struct Type {
        static constexpr std::string_view typeName = "Type";
        zx::Ref<zx::Object> Box;
        HudBox::BoxType Types = HudBox::BoxType::Bronze;
        void fields(zx::Fields& f) { f("Box", Box)("Types", Types); }
    };

    zx::Ref<zx::Object> Cheacks;  ///< While active, collect-all may open this chest.
    std::vector<Reward> Itemz;
    std::vector<Type> Typez;
    zx::Ref<zx::Button> Boxes;
    std::vector<zx::Ref<zx::Animation>> box;     ///< One per look, in the order of `Typez`.
    std::vector<zx::Ref<zx::Animation>> reward;  ///< The reward places that fly out.
    zx::Ref<ResaultTicket> resaul;
    std::vector<zx::Ref<zx::Object>> itm;  ///< The icons of this chest's rewards, in reward order.
    std::vector<ItemType> chestItem1, chestItem2, chestItem3;
    bool chekbox1 = true;  ///< Not opened yet.

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;

    /// Sets up the icons of one reward and keeps the look of box kind `typez`.
    void SetTypes(ItemType itemz, HudBox::BoxType typez);
    /// Opens chest `index` (1..3): grants its items and plays the opening. A chest opens once.
    void TaskOnClick(int index);
    /// The items of chest `index` (1..3).
    std::vector<ItemType>& itemsOf(int index);

    /// Grants one chest reward in level pack `pack`, with the amounts of `window`.
    static void Grant(ItemType item, int pack, const ResaultTicket& window);

private:
    zx::Routine opening(int look);
};

}  // namespace game
