// The lab's materials panel: the stored count of every crafting material, with the missing ones
// of a recipe marked in red.
#pragma once

#include "garage/crafting/craft_system_settings.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

#include <vector>

namespace zx {
class Animation;
class Button;
class Text;
}  // namespace zx

namespace game {

class InventoryPanel : public zx::Component {
public:
    using ItemType = CraftSystemSettings::ItemType;

    struct Entry {
        static constexpr std::string_view typeName = "ItemType";
        ItemType Type = ItemType::Shoes;
        zx::Ref<zx::Text> text;
        void fields(zx::Fields& f) { f("Type", Type)("text", text); }
    };

    std::vector<Entry> types;
    zx::Ref<zx::Animation> anim;  ///< Its object is the visible panel.
    zx::Ref<zx::Button> buttonClose;
    bool isOpened = true;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onEnable() override;
    void onDisable() override;

    /// "x" and the stored count into every entry.
    void SetItems();
    /// Opens the panel, or closes it when it is open.
    void Show();
    void Hide();
    void PressHide();
    /// Opens the panel with the entries of `list` in red.
    void ShowWithColoredItems(const std::vector<ItemType>& list);

private:
    void whiten();
    zx::Object* panel() const;
    int closeListener_ = 0;
};

}  // namespace game
