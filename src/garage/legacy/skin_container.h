// An item card of the grid shop: the picture of its item (or "coming soon" when the item is not for
// sale), its owned, equipped and can-buy marks, and the same marks with a back plate while the
// card is chosen. A click reports the card's object name and its item.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

#include <functional>
#include <string>
#include <vector>

namespace zx {
class Button;
}

namespace game {

class SkinContainer : public zx::Component {
public:
    struct ItemType {
        static constexpr std::string_view typeName = "ItemType";
        std::string name;
        std::vector<zx::Ref<zx::Object>> objects;
        void fields(zx::Fields& f) { f("name", name)("objects", objects); }
    };

    zx::Ref<zx::Object> comingSoonObject;
    zx::Ref<zx::Button> button;
    zx::Ref<zx::Object> objStocked, objEquiped, objAvailable;
    zx::Ref<zx::Object> choosenObjStocked, choosenObjEquiped, choosenObjAvailable,
        choosenObjectBack;
    std::vector<ItemType> types;
    std::string currentItemType;
    /// Runs with the card's object name and its item.
    std::function<void(const std::string&, const std::string&)> callback;
    bool isBought = false, isEquiped = false, isAvailable = false;

    void fields(zx::Fields& f) override;
    void onDisable() override;

    void Init(std::function<void(const std::string&, const std::string&)> onClick);
    void SetType(const std::string& type, bool isAvailableForSale);
    void MakeInteractable(bool enable);
    void SetBought(bool b);
    void SetAvailable(bool b);
    void SetEquiped(bool b);
    void SetChoosenState(bool show);

private:
    void onClicked();
    bool bound_ = false;
};

/// The 1-based position that ends a card's or a panel's object name; 0 when none does.
int positionOf(const std::string& objectName);

}  // namespace game
