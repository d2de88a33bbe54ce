// The older canvas level screen: four pack pages of level cells, a car picture that teleports
// from cell to cell, arrows and swipes between the pages, the rubies and fuel read-outs, and
// buttons to the menu and the garage. A click on an open level moves the car there and opens the
// difficulty window over the screen; its play button pays the race and starts it.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"
#include "rewards/button_bindings.h"

#include <functional>
#include <vector>

namespace zx {
class Animation;
class Button;
class Object;
class RectTransform;
class Text;
}  // namespace zx

namespace game {

class CellContainer;
class LevelGalleryPackScroll;

/// The rules and the state of the screen; the view fills the visual operations.
class LevelGalleryCanvasLogic : public zx::Component {
public:
    int activePack = 1;
    int activeLevel = 1;
    zx::Ref<CellContainer> ActiveCell;
    std::vector<zx::Ref<CellContainer>> allCells;
    /// Every cell's close of the difficulty window, combined.
    std::function<void()> OnCloselLevelDifficaltPanel = [] {};
    /// False while the car moves between two cells.
    bool clickable = true;
    zx::Ref<zx::Object> levelDifficultyRoot;

    void fields(zx::Fields& f) override;
    /// The screen's set-up, once its scene stands.
    void onStart() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;

    virtual void OnButtonCloseLevelDifficulty();
    virtual void OnButtonShopClick();
    virtual void SetActiveCarIndex(int) {}
    virtual void SetRubiesCount(int) {}
    virtual void SetEnergy(int) {}
    virtual void ScrollToLeft() {}
    virtual void ScrollToRight() {}
    virtual void SetActive(int pack, int level);
    virtual void OnAvailableClick(CellContainer& cell);
    virtual void HideCar(CellContainer&, std::function<void()>) {}
    virtual void ShowCar(CellContainer& cell, std::function<void()>);
    virtual void ShowDifficuldLevel();
    virtual void TakeFuelAndGo();
    virtual void LoadRace();
    virtual void NotEnoughFuel();
    virtual void ButtonBackClicked();
    virtual void ButtonShopClicked();

    void OnCellClicked(CellContainer& cell);

protected:
    void setCellsInteractable(bool interactable);
    /// The difficulty window over the screen took the race's fuel when its play was pressed.
    bool windowPaid_ = false;

private:
    void setupCells();
    void onFuelRestored(int fuel) { SetEnergy(fuel); }
    zx::Routine openDifficulty(zx::Ref<CellContainer> cell);
};

class LevelGalleryCanvasView : public LevelGalleryCanvasLogic {
public:
    /// Offset of the teleport effect from the car, canvas units.
    static constexpr float particleOffsetX = 3, particleOffsetY = -12;

    zx::Ref<zx::RectTransform> scrollView;
    std::vector<zx::Ref<zx::RectTransform>> packsTransforms;
    /// One car picture per car of the garage, by car index.
    std::vector<zx::Ref<zx::RectTransform>> cars;
    zx::Ref<zx::RectTransform> activeCar;
    /// The teleport effect: its clip plays while the object is on.
    zx::Ref<zx::Animation> particle;
    zx::Ref<zx::Button> btnBack, btnShop, btnShopCar, btnLeft, btnRight, closeLevelDifficalt;
    zx::Ref<zx::Text> txtRubies, txtEnergy;
    bool isAnimating = false;

    void fields(zx::Fields& f) override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

    void SetActiveCarIndex(int i) override;
    void SetRubiesCount(int n) override;
    void SetEnergy(int n) override;
    void SetActive(int pack, int level) override;
    void ScrollToLeft() override;
    void ScrollToRight() override;
    void HideCar(CellContainer& cell, std::function<void()> then) override;
    void ShowCar(CellContainer& cell, std::function<void()> then) override;
    void TakeFuelAndGo() override;
    void OnScroll(bool left);

private:
    void setArrowsInteractable(bool interactable);
    void playCar(bool appear);
    zx::Routine teleport(std::function<void()> then);
    zx::Routine fuelAnimation();

    rewards::ButtonBindings bindings_;
    std::vector<zx::Ref<LevelGalleryPackScroll>> pages_;
};

/// Turns a sideways drag on a pack page into a page change, once per press.
class LevelGalleryPackScroll : public zx::Component {
public:
    /// Share of the screen's width a drag must cover.
    static constexpr float swipeShare = 0.2f;
    /// Raised with true for a drag to the right, which shows the page on the left.
    zx::Event<bool> OnNeedToScroll;

    void onStart() override;
    void onPointerDown(const zx::PointerEvent& e) override;
    void onPointerUp(const zx::PointerEvent& e) override;
    void onBeginDrag(const zx::PointerEvent& e) override;
    void onDrag(const zx::PointerEvent& e) override;
    void onEndDrag(const zx::PointerEvent& e) override;

private:
    int pointer_ = -1;
    float pressX_ = 0;
};

}  // namespace game
