// The detail panels of the grid shop that sell a car, bomb or gun under its card's row, paid in
// rubies and marked bought in its saved record, and the panel of a gadget slot that buys the slot
// or takes its gadget out.
#pragma once

#include "core/config/shop_manager.h"
#include "core/save/progress.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {
class Button;
class Text;
}  // namespace zx

namespace game {

/// What tells the cars, bombs and guns apart: their catalogue list, their saved records and the
/// loadout's choice among them.
struct GridItemKind {
    std::vector<ShopManager::Item> ShopManager::*catalogue;
    Progress::Shop::CarElement* (*record)(const std::string& name);
    std::optional<std::string> Progress::Shop::CarData::*equipped;

    const std::vector<ShopManager::Item>& items() const {
        return ShopManager::instance().*catalogue;
    }
    /// The catalogue entry of that name; none when the catalogue has no such item.
    const ShopManager::Item* find(const std::string& name) const;
    static const GridItemKind cars, bombs, guns;
    /// The kind a layout names: "cars", "bombs" or "guns"; none for another word.
    static const GridItemKind* forWord(std::string_view word);
};

/// The name the shop shows for a catalogue item ("bomb6", "MissileLauncher"): the current
/// language's text of "lab_shop." and the name in lower case, or the catalogue name where there is
/// none (cars).
std::string shownName(const std::string& name);

/// Shows the pointer of the column of card `position` under a row's panel.
void pointAtColumn(std::vector<zx::Ref<zx::Object>>& pointers, int position);

/// What the car, bomb and gun panels share; each names its catalogue list and saved records.
class ItemBuyPanel : public zx::Component {
public:
    using OnBuy = std::function<void(int position, int row, const std::string& name)>;

    zx::Ref<zx::Button> buttonBuy;
    zx::Ref<zx::Text> textPrice, textName;
    std::vector<zx::Ref<zx::Object>> choosenObjects;
    std::string currentType;
    int rowIndex = 0, itemIndex = 0;
    ShopManager::Item currentItem;
    OnBuy onBuy;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    void SetItem(int position, int row, const std::string& name, OnBuy buy);
    /// The buy button: pays and marks the item bought, or asks for rubies.
    void Buy();

protected:
    virtual const GridItemKind& kind() const = 0;
    /// The field that names the item, as each panel calls it.
    virtual const char* typeField() const = 0;
};

class SkinBuyPanel : public ItemBuyPanel {
protected:
    const GridItemKind& kind() const override { return GridItemKind::cars; }
    const char* typeField() const override { return "currentCarType"; }
};

class BombBuyPanel : public ItemBuyPanel {
protected:
    const GridItemKind& kind() const override { return GridItemKind::bombs; }
    const char* typeField() const override { return "currentBombType"; }
};

class GunBuyPanel : public ItemBuyPanel {
protected:
    const GridItemKind& kind() const override { return GridItemKind::guns; }
    const char* typeField() const override { return "currentGunType"; }
};

/// The panel under a row of gadget slots: buys an unbought slot, or empties a full one.
class SlotBuyPanel : public zx::Component {
public:
    /// Runs with the slot's position and the gadget taken out (empty after a purchase).
    using OnButtonClick = std::function<void(int position, const std::string& gadgetName)>;

    zx::Ref<zx::Button> buttonBuy, buttonClear;
    zx::Ref<zx::Object> buyObject, clearObject;
    std::vector<zx::Ref<zx::Object>> choosenObjects;
    zx::Ref<zx::Text> textPrice, textName;
    int rowIndex = 0, itemIndex = 0;
    OnButtonClick OnButtonClickAct;
    ShopManager::Item currentItem;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    void SetItemBuy(int position, int row, OnButtonClick callback);
    void SetItemRemove(int position, int row, const std::string& gadgetName,
                       OnButtonClick callback);
    /// Pays for the slot and marks it bought in the current car's slots.
    void Buy();
    /// Takes the gadget out of the slot.
    void Clear();

private:
    Progress::Shop::SlotElement* slot() const;
};

}  // namespace game
