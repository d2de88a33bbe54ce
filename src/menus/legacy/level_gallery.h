// The older widget-kit level screen: four pack pages side by side, each with nine level icons, a
// car marker that teleports from icon to icon, page changes by arrows, swipes and the number
// keys, the rubies and fuel read-outs and the way back to the menu. A click on an
// open icon moves the car there, pays the race and starts it; there is no difficulty window.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

#include <array>
#include <functional>
#include <vector>

namespace zx {
class Animation;
class Image;
class Object;
class Text;
class WidgetRoot;
}  // namespace zx

namespace game {

class LevelGalleryView;
class LevelPackCheck;

class LevelGalleryModel : public zx::Component {
public:
    static constexpr int PACK_COUNT = 4;

    int previousActivePack = 1;
    int activePack = 1;
    int activeLevel = 1;
    /// By pack number 1..4; entry 0 stays empty.
    std::vector<zx::Ref<LevelPackCheck>> levelPackCheck;

    bool isTeleporting() const { return pTeleporting_; }

    void fields(zx::Fields& f) override;
    void handlers(zx::Handlers& h) override;
    void awake() override;
    void onStart() override;
    void update() override;

    void OpenLevels();
    void ToLeft();
    void ToRight();
    void TeleportCar(int toPack, int toLevel, std::function<void()> callback);
    void OnBackButtonClick();
    /// The shop button: the older garage over the gallery, then the picture of the car chosen.
    void OnShopBtnClick();
    void ShowMoreGames() {}
    zx::Routine LoadBuyCanvasWindow(bool isCoins);
    void ShowBuyCanvasWindow(bool isCoins);
    static int GetLastAvailablePack();

    LevelGalleryView* view();

private:
    LevelPackCheck* pack(int p) const;
    zx::Routine showCarAfterShop();

    bool pTeleporting_ = false;
    zx::Ref<LevelGalleryView> view_;
};

class LevelGalleryView : public zx::Component {
public:
    /// Units the teleport effect stands above its icon.
    static constexpr float teleportLift = 23;
    /// Alpha steps of the car's fade, per frame.
    static constexpr float carFadeOut = 0.08f, carFadeIn = 0.04f;

    zx::Ref<zx::WidgetRoot> root;
    zx::Ref<zx::Object> scrollPanel;
    /// The page objects by pack number 1..4; entry 0 is not read.
    std::vector<zx::Ref<zx::Object>> OriginalPack;
    zx::Ref<zx::Animation> moveBtnLeftAnim, moveBtnRightAnim;
    zx::Ref<zx::Object> carIcon;
    zx::Ref<zx::Image> carAlfa, tankAlfa;
    /// Ticket badge templates by number of tickets - 1.
    std::vector<zx::Ref<zx::Object>> tickets;
    zx::Ref<zx::Text> labelCoins, labelEnegry;
    zx::Ref<zx::Object> infiniteSprite;
    bool isInfEnergy = false;
    zx::Ref<zx::Text> FuelLabelEachRace;
    zx::Ref<zx::Animation> FuelLabelAnim;
    zx::Ref<zx::Object> TransperentLoader, shopButton;

    std::vector<zx::Ref<zx::Object>> PackList;
    std::vector<zx::Ref<LevelPackCheck>> PackCheckList;

    void fields(zx::Fields& f) override;
    void onStart() override;
    void update() override;

    void InitPacks(int count);
    void focusedOn(int needPack, float strength = 0);
    void FocusedOnPack(int pack, float strength);
    void CheckBthMove(int pack);
    void SetLevel(int pack, int level, bool isOpened, bool animate, int ticketsFound);
    void TeleportCarFromTo(int fromPack, int fromLevel, int toPack, int toLevel,
                           std::vector<std::function<void()>> callbacks);
    zx::Routine TeleportingCar(int fromPack, int fromLevel, int toPack, int toLevel,
                               std::vector<std::function<void()>> callbacks);
    void PlayFuelLabelAnim(std::function<void()> callback);
    void ShowCarPicture();
    void HideShopButton();
    void SetTransperent(bool shown);

private:
    zx::Routine animateHideCar(int pack, int level);
    zx::Routine animateShowCar(int pack, int level);
    zx::Image* carPicture() const;
    zx::Vec2 iconPlace(int pack, int level) const;
    void showFuel();
};

/// Turns a sideways swipe on the screen into a page change, once per press.
class LevelGalleryCustomScroll : public zx::Component {
public:
    /// Share of the screen's width a swipe must cover.
    static constexpr float swipeShare = 1.0f / 20;

    zx::Ref<LevelGalleryModel> model;
    /// While any of these is active, swipes are ignored.
    std::vector<zx::Ref<zx::Object>> igroreTouchIfActive;
    bool isTouching = false;
    zx::Vec2 startTouchPosition{0.0f};

    void fields(zx::Fields& f) override;
    void update() override;

private:
    bool swipeAllowed();
    void moveScroll(int dir);
};

}  // namespace game
