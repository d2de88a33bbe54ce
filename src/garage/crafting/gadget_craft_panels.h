// The three panes of a gadget card that concern crafting: the recipe with its craft button, the
// running timer with its video skip, and the finished gadget to take; and one ingredient's
// picture with its have/need counts.
#pragma once

#include "garage/crafting/craft_system_settings.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

#include <functional>
#include <string>
#include <vector>

namespace zx {
class Button;
class Image;
class Text;
}  // namespace zx

namespace game {

class CraftSystem;
class LabGadgetContainer;
class LabItemLocator_controller;

/// One ingredient of a recipe: the material's picture and the stored count against the need.
class ShopCraftItemContainer : public zx::Component {
public:
    using ItemType = CraftSystemSettings::ItemType;
    struct Picture {
        static constexpr std::string_view typeName = "ItemType";
        ItemType Type = ItemType::Shoes;
        zx::Ref<zx::Object> obj;
        void fields(zx::Fields& f) { f("Type", Type)("obj", obj); }
    };

    zx::Ref<zx::Button> InfoBut;
    std::vector<Picture> types;
    zx::Ref<zx::Text> textCurrent, textMax;
    zx::Ref<zx::Object> lightGreen, lightRed;
    ItemType _type = ItemType::Shoes;
    zx::Ref<LabItemLocator_controller> _windowController;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void SetItemType(ItemType type);
    void SetCount(int value, int max);
    /// Opens the material locator on this material.
    void InfoPress();

private:
    int infoListener_ = 0;
};

class GadgetCraftPanel : public zx::Component {
public:
    zx::Ref<zx::Button> buttonCraft;
    std::string currentType;
    std::function<void()> OnCraftAct;
    zx::Ref<zx::Object> marker;
    std::vector<zx::Ref<ShopCraftItemContainer>> items;
    zx::Ref<CraftSystem> craftSystem;
    bool canCraft = false;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void Setup(const std::string& type, const CraftSystemSettings::BluePrint* bluePrint,
               std::function<void()> onCraftStartAct);
    void OnCraftClick();

private:
    int craftListener_ = 0;
};

class GadgetCraftInProcessPanel : public zx::Component {
public:
    zx::Ref<CraftSystem> craftSystem;
    zx::Ref<zx::Button> buttonSkip;
    zx::Ref<zx::Text> textButtonSkip;
    zx::Ref<zx::Image> timerFill;
    zx::Ref<zx::Text> textTimerBack, textTimerFront;
    std::string timerText = "ready in {MM}:{SS} min";
    std::string gadgetName;
    std::string textTimer;  ///< The skip's length in minutes.
    bool isCompleted = false;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    /// Draws the timer; returns the share of the craft that is done.
    float SetProgressTimer();
    void SetItem(const std::string& type) { gadgetName = type; }
    void OnSkipClick();

private:
    std::string skipCaption_;  ///< The caption with its "*" before it was filled in.
    int skipListener_ = 0;
};

class GadgetCraftReadyPanel : public zx::Component {
public:
    zx::Ref<CraftSystem> craftSystem;
    zx::Ref<zx::Button> buttonTakeGadget;
    std::string gadgetName;
    std::function<void(const std::string&, bool)> OnEquipAction;
    std::function<void(const std::string&)> OnNoSlotAction;

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void onDisable() override;
    void SetItemType(const std::string& type, std::function<void(const std::string&, bool)> equip,
                     std::function<void(const std::string&)> noSlot);
    void OnTakeClick();

private:
    int takeListener_ = 0;
};

/// An old row of a recipe's ingredients; nothing places it.
class ShopCraftBluePrintRow : public zx::Component {
public:
    std::vector<zx::Ref<ShopCraftItemContainer>> types;
    zx::Ref<zx::Text> textCurrent, textMax;
    void fields(zx::Fields& f) override;
    void Setup(int countOfItemsNeeded, int countOfItemsExisting);
};

}  // namespace game
