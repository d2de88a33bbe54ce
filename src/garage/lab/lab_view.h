// The garage screen "LAB": the car platforms on their carousel, the four tabs on the side panes,
// the arrival of the first car, and the lab-wide events that the tabs and platforms raise.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"

#include <string_view>
#include <vector>

namespace zx {
class Animation;
class Button;
class Object;
}  // namespace zx

namespace game {

class BulletInShop;
class LabModel;
class LabTransporter;
class ShopCarScroller;
class ShopParallax;
class TutorialLab;

class LabView : public zx::Component {
public:
    static constexpr const char* BOTTOM_SHOW = "bottomPane_show";
    static constexpr const char* BOTTOM_HIDE = "bottomPane_hide";
    static constexpr const char* LEFT_SHOW = "leftPane_show";
    static constexpr const char* LEFT_HIDE = "leftPane_hide";
    static constexpr const char* RIGHT_SHOW = "rightPane_show";
    static constexpr const char* RIGHT_HIDE = "rightPane_hide";
    static constexpr const char* BUTTON_PUSH = "button_push";
    static constexpr const char* BUTTON_POP = "button_pushOff";

    /// The lab was opened over the race results.
    static inline bool FromGame = false;
    /// A lab purchase lacks rubies (true) or fuel (false).
    static inline zx::Event<bool> OnNotEnoughtMoneyAct;
    /// Rubies or fuel changed through a lab purchase.
    static inline zx::Event<> RubyAndFuelAct;
    /// A lab or panel button was pressed.
    static inline zx::Event<> OnClickAct;
    static inline zx::Event<> OnCarBoughtAct;

    zx::Ref<LabModel> model;
    zx::Ref<TutorialLab> tutorial;
    zx::Ref<zx::Object> panelBuyCar;
    /// The gadgets and upgrades tabs; they answer the message "RefreshContainers" with the page.
    zx::Ref<zx::Object> gadgetCraftWindow, upgradesPanel;
    zx::Ref<ShopCarScroller> shopScroller;
    zx::Ref<BulletInShop> bulletInShop;
    zx::Ref<zx::Object> paneUpgrades, paneBombs, paneGuns, paneGadgets;
    zx::Ref<zx::Button> buttonUpgrades, buttonBombs, buttonGuns, buttonGadgets, buttonBack;
    zx::Ref<ShopParallax> parallax;
    zx::Ref<zx::Animation> animLeftPane, animRightPane, animBottomPane;
    zx::Ref<zx::Animation> animButtonUpgrades, animButtonBombs, animButtonGuns, animButtonGadgets,
        animButtonBack;
    bool isCarsMoving = false;
    bool isPlaying = false;
    bool isLeftPaneOpen = false, isRightPaneOpen = false;
    bool IsGadgetsActive = false, IsUpgradesActive = false, IsBombsActive = false,
         IsGunsActive = false;
    std::vector<zx::Ref<LabTransporter>> transporters;
    float minScale = 0.75f;
    float maxScale = 1.0f;
    bool carsGathered = true;
    float MoveCarDistance = 3.0f;  ///< World units a neighbour car moves aside.
    float TimeToMoveCars = 1.0f;
    bool teleportingFirstCar = false;

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    /// The platform of the current car; null when the save names no car of the carousel.
    LabTransporter* transporter() const;
    int currentCarIndex() const;

    bool IsPlaying() const;
    void setIsPlaying(bool value) { isPlaying = value; }

    void OnButtonUpgradesClick();
    void OnButtonGadgetsClick();
    void OnButtonBombsClick();
    void OnButtonGunsClick();

    /// Forwarded by the gadgets tab when a gadget is put on or taken off.
    void OnGadgetEquiped(std::string_view gadgetName, bool enable);
    /// Closes every open tab pane.
    zx::Routine HideAllPanelsBeforeClose();

    // The model's half of the tab rules.
    void GatherCars(bool enable);
    void ShowRightTab(zx::Ref<zx::Object> content, bool enable);
    void ShowGadgets(bool enable);
    void OpenLeftPane(bool enable);
    void OpenRightPane(bool enable);
    void PlayButton(const zx::Ref<zx::Animation>& anim, bool pushed);
    void ShowBottomPane(bool enable);
    void ClearRightPanels() {}
    void ClearAllPanels() {}
    /// The current car becomes the last owned one when it is not owned, and the save is written.
    static void PutBackOwnedCar();

private:
    zx::Routine loadingOverlay();
    zx::Routine arriveFirstCar();
    zx::Routine afterActivation();
    zx::Routine moveCars(bool gather);
    zx::Routine scaleCars(int page);
    zx::Routine switchWindows(zx::Ref<zx::Object> content);
    void openPane(bool left, bool enable);
    zx::Routine closePane(bool left);
    void clearRightContents();
    void OnBeginScroll(int from, int to);
    void OnEndScroll(int page, int);
    void OnNotEnoughtMoney(bool money);
    void OnRubyAndFuel();
    void OnClick();
    void OnCarBought();
    void OnQuit();
    void bindButtons();
    void unbindButtons();
    void poseFirstFrame(const zx::Ref<zx::Animation>& anim, const char* clip);

    struct Binding {
        zx::Ref<zx::Button> button;
        int id = 0;
    };
    std::vector<Binding> bindings_;
    zx::RoutineRef scaling_;
};

}  // namespace game
