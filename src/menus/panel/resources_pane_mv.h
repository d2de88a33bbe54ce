// The strip at the top of the level map and the garage: rubies, fuel (or the infinite-fuel sign),
// the plus button of the rubies-and-fuel window, the menu buttons and the encyclopedia's reward
// marker; and the process-wide refresh point of every money read-out.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"

#include <functional>
#include <string_view>
#include <vector>

namespace zx {
class Animation;
class Button;
class Object;
class Text;
}  // namespace zx

namespace game {

class GetCoinAndFuel;
class ActiveSlotMashine;
class InventoryPanel;
class LabView;

class ResourcesPaneMV : public zx::Component {
public:
    static constexpr const char* BUTTON_PUSH = "button_push";

    zx::Ref<zx::Text> PanelRuby, PanelFuel;
    zx::Ref<zx::Object> icoInfinity;
    zx::Ref<zx::Button> buttonBuyForRealMoney;
    zx::Ref<zx::Button> buttonSlotMashine, buttonSettings, buttonInventory, buttonStatistic,
        buttonAchivement;
    /// Optional: a panel without them binds nothing for them.
    zx::Ref<zx::Button> buttonShop, buttonMonstro;
    zx::Ref<zx::Animation> animButtonShop, animButtonMonstro;
    zx::Ref<zx::Object> NewMonstro;
    /// The loading overlay, handed over by the map's arrival; shown before the panel leaves.
    zx::Ref<zx::Object> qwe;
    zx::Ref<zx::Object> settings;
    zx::Ref<zx::Object> SlotMachine;
    /// The opener of the rubies-and-fuel window; without one the race flow's opener serves.
    zx::Ref<GetCoinAndFuel> PanelRealMoney;
    /// The opener of the card-pick scene, the first time the card-pick button is pressed.
    zx::Ref<ActiveSlotMashine> PanelSlotMashine;
    /// Optional: the crafting materials that the inventory button shows and hides.
    zx::Ref<InventoryPanel> inventoryPanel;
    /// In the garage: its first entry closes its panes before a window opens over them.
    std::vector<zx::Ref<LabView>> labView;

    /// Rubies or fuel changed somewhere: every enabled panel redraws.
    static inline zx::Event<> RubyAndFuelAct;
    /// Open the rubies-and-fuel window: true on its rubies tab, false on its fuel tab.
    static inline zx::Event<bool> NotEnoughMoney;
    /// Open the garage.
    static inline zx::Event<> OpenShopAct;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void RubyAndFuel();
    /// Whether some encyclopedia entry has the kills for its reward, not yet taken.
    static bool IsMonstroRewardWaiting();
    void SetEnergy(int energy);
    void OnNotEnoughtMoney(bool money);
    void OpenShopAction() { OnButtonShopClick(); }
    /// Opens the rubies-and-fuel window over any screen: true on its rubies tab, false on its
    /// fuel tab.
    static void OpenBuyWindow(bool coins);
    /// Opens it through `opener` when there is one, running `redraw` at its opening and close.
    static void OpenBuyWindow(zx::Component& caller, const zx::Ref<GetCoinAndFuel>& opener,
                              bool coins, std::function<void()> redraw);

    void OnButtonBuyForRealMoneyClick();
    void OnButtonSlotMachineClick();
    void OnButtonSettingsClick();
    void OnButtonInventoryClick();
    void OnButtonStaticClick();
    void OnButtonAchivementClick();
    void OnButtonShopClick();
    void OnButtonMonstroClick();
    void OnStartSlotMashine();

private:
    struct Binding {
        zx::Ref<zx::Button> button;
        int id = 0;
    };
    void bind(const zx::Ref<zx::Button>& button, void (ResourcesPaneMV::*handler)());
    void closeGaragePanes();
    void buttonSound();
    void drawFuel();
    zx::Routine leave(zx::Ref<zx::Animation> anim, std::string_view scene);
    zx::Routine slotMachine();
    zx::Routine settingsRoutine();

    std::vector<Binding> bindings_;
    bool leaving_ = false;
};

}  // namespace game
