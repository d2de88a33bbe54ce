/*
 * Runs a level screen of four pack pages, where a click on an open cell moves the car picture
 * there, opens the difficulty window and finally pays fuel and loads the race. The logic class
 * decides what a click leads to and holds the shared state: the active pack and level, the car's
 * cell, the click lock and the paid flag. The view overrides its virtual steps with pictures,
 * texts and routines. A click runs from OnCellClicked through HideCar and ShowCar to the window,
 * whose play callback sends it on to TakeFuelAndGo. Pages report swipes as events while the view
 * is enabled.
 */
#include "menus/legacy/level_gallery_canvas.h"

#include "core/audio/audio.h"
#include "core/config/level_difficulty_manager.h"
#include "core/fuel/game_energy_logic.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "garage/wallet/shop_window_openers.h"
#include "menus/legacy/gallery_race.h"
#include "menus/map/cell_container.h"
#include "platform/anim/animation.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"
#include "race/difficulty/level_difficulty_view.h"

#include <cmath>

namespace game {

namespace {

// Packs count from 1, so pages 1 and 4 are the ends where an arrow is hidden and scrolling stops.
constexpr int kPacks = 4;
constexpr const char* kDifficultyScene = "levelSelect";

void setInteractable(const zx::Ref<zx::Button>& b, bool on) {
    if (b) b->interactable = on;
}

}  // namespace

// ---- the rules ----

void LevelGalleryCanvasLogic::fields(zx::Fields& f) {
    f("activePack", activePack)("activeLevel", activeLevel)("ActiveCell", ActiveCell)(
        "clickable", clickable)("levelDifficultyRoot", levelDifficultyRoot);
}

// setupCells has to run before the ShowCar call, because it finds the ActiveCell that the car is
// put on. When the saved active level is closed or has no cell, ActiveCell stays empty and that
// step is skipped.
void LevelGalleryCanvasLogic::onStart() {
    Game::OnStateChange(Game::gameState::Levels);
    // The time scale belongs to the engine and not to this screen, so a value set elsewhere would
    // otherwise go on slowing or stopping things here.
    zx::engine().time().setTimeScale(1);
    auto& levels = Progress::levels();
    // The first level is opened by force, so that empty progress still has a level to start from.
    levels.Pack(1).Level(1).isOpen = true;
    SetRubiesCount(Progress::shop().currency);
    SetEnergy(GameEnergyLogic::GetEnergy());
    activePack = levels.active_pack;
    activeLevel = levels.active_level;
    SetActiveCarIndex(Progress::shop().activeCar);
    setupCells();
    SetActive(activePack, activeLevel);
    if (ActiveCell) ShowCar(*ActiveCell, [this] { setCellsInteractable(true); });
}

void LevelGalleryCanvasLogic::setupCells() {
    allCells.clear();
    OnCloselLevelDifficaltPanel = [] {};
    if (auto* row = zx::engine().scenes().findComponent<LevelDifficultyContainer>(true))
        row->Hide();
    auto& levels = Progress::levels();
    for (CellContainer* cell : zx::engine().scenes().findComponents<CellContainer>(true)) {
        zx::Ref<CellContainer> ref(cell);
        allCells.push_back(ref);
        const bool isOpen = levels.Pack(cell->Pack).Level(cell->Level).isOpen;
        const bool stands = cell->Pack == levels.active_pack && cell->Level == levels.active_level;
        // The cells show their level's state as the map does; the car picture stands over them.
        cell->ShowSaved(isOpen && stands, false);
        if (isOpen && stands) ActiveCell = ref;
        cell->OnCellClick.add(this, &LevelGalleryCanvasLogic::OnCellClicked);
        // Each pass wraps the function built so far, held by value, so one call closes the window
        // for every cell in the order they were found: with cells A and B it runs the empty start,
        // then A, then B. The ref is tested at call time because a cell may be gone by then.
        OnCloselLevelDifficaltPanel = [before = OnCloselLevelDifficaltPanel, ref] {
            before();
            if (ref) ref->CloseLevelDifficult();
        };
    }
}

void LevelGalleryCanvasLogic::onEnable() {
    GameEnergyLogic::OnFuelRestored.add(this, &LevelGalleryCanvasLogic::onFuelRestored);
}

void LevelGalleryCanvasLogic::onDisable() {
    GameEnergyLogic::OnFuelRestored.remove(this, &LevelGalleryCanvasLogic::onFuelRestored);
}

void LevelGalleryCanvasLogic::update() {
    // The count is read again each frame, so a purchase or reward shows up without an event of its
    // own.
    SetRubiesCount(Progress::shop().currency);
}

void LevelGalleryCanvasLogic::SetActive(int pack, int level) {
    activePack = pack;
    activeLevel = level;
}

// The pack is stored before the open check, so a click on a closed cell changes activePack too.
// HideCar later compares this value with the pack of the cell the car stands on.
void LevelGalleryCanvasLogic::OnCellClicked(CellContainer& cell) {
    activePack = cell.Pack;
    if (!Progress::levels().Pack(cell.Pack).Level(cell.Level).isOpen) return;
    OnAvailableClick(cell);
}

// The first click on another cell moves the car and opens the window. On the car's own cell, a
// click opens the window if the cell isn't marked as showing it, and goes on to the fuel step if
// it is.
void LevelGalleryCanvasLogic::OnAvailableClick(CellContainer& cell) {
    if (!clickable) return;
    auto& levels = Progress::levels();
    levels.active_pack = cell.Pack;
    levels.active_level = cell.Level;
    if (ActiveCell.get() != &cell) {
        // Further clicks are dropped until the hide step calls `moved`, so an override of HideCar
        // must call its callback or the cells stay dead.
        clickable = false;
        zx::Ref<CellContainer> target = cell.refAs<CellContainer>();
        const auto moved = [this, target] {
            clickable = true;
            if (target) ShowCar(*target, [this] { ShowDifficuldLevel(); });
        };
        if (ActiveCell)
            HideCar(*ActiveCell, moved);
        else
            moved();
        return;
    }
    if (cell.IsShowDifficuldLevelPanel)
        TakeFuelAndGo();
    else
        ShowDifficuldLevel();
}

// Only the car's cell is recorded here and the callback is ignored. An override that wants the
// callback has to run it itself, after this call, since ShowDifficuldLevel reads ActiveCell.
void LevelGalleryCanvasLogic::ShowCar(CellContainer& cell, std::function<void()>) {
    ActiveCell = cell.refAs<CellContainer>();
}

void LevelGalleryCanvasLogic::ShowDifficuldLevel() {
    if (!ActiveCell) return;
    ActiveCell->IsShowDifficuldLevelPanel = true;
    start(openDifficulty(ActiveCell));
}

// The window's scene is loaded on the first opening and its root is kept in levelDifficultyRoot,
// so later openings skip the load and just switch the root on.
zx::Routine LevelGalleryCanvasLogic::openDifficulty(zx::Ref<CellContainer> cell) {
    if (!levelDifficultyRoot) {
        Game::LoadLevelAdditive(kDifficultyScene);
        // Loads run at the end of a frame: a request made between frames waits one more.
        do co_await zx::nextFrame();
        // The wait also ends when no load is pending any more, so a load that fails reaches the
        // error below instead of waiting forever.
        while (!zx::engine().scenes().isLoaded(kDifficultyScene) &&
               zx::engine().scenes().loadPending());
        levelDifficultyRoot =
            zx::Ref<zx::Object>(zx::engine().scenes().find("LevelDifficultRoot", true));
    }
    if (!levelDifficultyRoot) {
        zx::log::error("No Level Difficulty Root Object Loaded ! ! !");
        co_return;
    }
    levelDifficultyRoot->setActive(true);
    auto* view = levelDifficultyRoot->getInChildren<LevelDifficultyView>(true);
    if (!view || !cell) co_return;
    view->Init(
        cell->Pack, cell->Level,
        [this, cell] {
            // The window runs its close action before its play: the cell is marked again, so
            // that its click goes on to the fuel step.
            windowPaid_ = true;
            if (!cell) return;
            cell->IsShowDifficuldLevelPanel = true;
            cell->OnButtonChooseLevelClick();
        },
        [cell] {
            if (cell) cell->IsShowDifficuldLevelPanel = false;
        });
}

// This base step just locks the cells against a second click. The override adds the payment and
// the start of the race.
void LevelGalleryCanvasLogic::TakeFuelAndGo() {
    setCellsInteractable(false);
}

void LevelGalleryCanvasLogic::NotEnoughFuel() {
    setCellsInteractable(true);
    GUI_shop::instance().ShowBuyCanvasWindow(false);
}

void LevelGalleryCanvasLogic::LoadRace() {
    loadGalleryRace(GalleryRaceLoad::Direct, windowPaid_);
}

void LevelGalleryCanvasLogic::OnButtonCloseLevelDifficulty() {
    OnCloselLevelDifficaltPanel();
}

void LevelGalleryCanvasLogic::OnButtonShopClick() {
    Game::LoadLevel("LAB", false);
}

void LevelGalleryCanvasLogic::ButtonBackClicked() {
    Game::LoadLevel("Menu", false);
}

void LevelGalleryCanvasLogic::ButtonShopClicked() {
    Game::LoadLevel("LAB", false);
}

void LevelGalleryCanvasLogic::setCellsInteractable(bool interactable) {
    for (const zx::Ref<CellContainer>& cell : allCells)
        if (cell && cell->button) cell->button->interactable = interactable;
}

// ---- the view ----

void LevelGalleryCanvasView::fields(zx::Fields& f) {
    LevelGalleryCanvasLogic::fields(f);
    f("scrollView", scrollView)("packsTransforms", packsTransforms)("cars", cars)(
        "activeCar", activeCar)("particle", particle)("btnBack", btnBack)("btnShop", btnShop)(
        "btnShopCar", btnShopCar)("btnLeft", btnLeft)("btnRight", btnRight)(
        "closeLevelDifficalt", closeLevelDifficalt)("txtRubies", txtRubies)("txtEnergy", txtEnergy)(
        "isAnimating", isAnimating);
}

// The base set-up comes first and already calls this class's overrides, so the counters, the page
// and the car are in place before the buttons are bound.
void LevelGalleryCanvasView::onStart() {
    LevelGalleryCanvasLogic::onStart();
    const auto bind = [this](const zx::Ref<zx::Button>& b, std::function<void()> fn) {
        bindings_.add(b, std::move(fn), this);
    };
    bind(btnBack, [this] {
        ButtonBackClicked();
        OnButtonCloseLevelDifficulty();
    });
    bind(btnShop, [this] {
        ButtonShopClicked();
        OnButtonCloseLevelDifficulty();
    });
    bind(btnShopCar, [this] {
        OnButtonShopClick();
        OnButtonCloseLevelDifficulty();
    });
    bind(btnLeft, [this] { ScrollToLeft(); });
    bind(btnRight, [this] { ScrollToRight(); });
    bind(closeLevelDifficalt, [this] { OnButtonCloseLevelDifficulty(); });
}

// The pages that were subscribed to are remembered in pages_, so that onDisable removes the
// handler from exactly those, even if packsTransforms has changed since.
void LevelGalleryCanvasView::onEnable() {
    LevelGalleryCanvasLogic::onEnable();
    for (const zx::Ref<zx::RectTransform>& page : packsTransforms) {
        if (!page) continue;
        if (auto* scroll = page->object().get<LevelGalleryPackScroll>()) {
            scroll->OnNeedToScroll.add(this, &LevelGalleryCanvasView::OnScroll);
            pages_.emplace_back(scroll);
        }
    }
}

void LevelGalleryCanvasView::onDisable() {
    LevelGalleryCanvasLogic::onDisable();
    for (const zx::Ref<LevelGalleryPackScroll>& page : pages_)
        if (page) page->OnNeedToScroll.remove(this, &LevelGalleryCanvasView::OnScroll);
    // Without the clear, the next onEnable would add the same pages to the list a second time.
    pages_.clear();
}

// An index outside the list leaves the current picture as it is. Otherwise one picture is switched
// on and the others off, with empty entries skipped.
void LevelGalleryCanvasView::SetActiveCarIndex(int i) {
    if (i < 0 || i >= int(cars.size())) return;
    activeCar = cars[size_t(i)];
    for (const zx::Ref<zx::RectTransform>& car : cars)
        if (car) car->object().setActive(car == activeCar);
}

void LevelGalleryCanvasView::SetRubiesCount(int n) {
    if (txtRubies) txtRubies->text = std::to_string(n);
}

void LevelGalleryCanvasView::SetEnergy(int n) {
    if (txtEnergy) txtEnergy->text = std::to_string(n);
}

// The scrolled content is moved by the negative of the page's own position, which brings that page
// to the origin: a page at x 1920 puts the content at x -1920. Pack 1 is entry 0 of
// packsTransforms, and a pack without a page leaves the content where it is.
void LevelGalleryCanvasView::SetActive(int pack, int level) {
    LevelGalleryCanvasLogic::SetActive(pack, level);
    if (btnLeft) btnLeft->object().setActive(pack != 1);
    if (btnRight) btnRight->object().setActive(pack != kPacks);
    if (scrollView && pack >= 1 && pack <= int(packsTransforms.size()) &&
        packsTransforms[size_t(pack - 1)]) {
        scrollView->anchoredPosition = -packsTransforms[size_t(pack - 1)]->anchoredPosition;
        scrollView->sync();
    }
}

// Swipes arrive here without going through the arrow buttons, so isAnimating is tested as well as
// the buttons being locked. Turning a page changes activePack but not the saved active pack or the
// car's cell.
void LevelGalleryCanvasView::ScrollToLeft() {
    if (isAnimating) return;
    if (activePack > 1) SetActive(activePack - 1, activeLevel);
}

void LevelGalleryCanvasView::ScrollToRight() {
    if (isAnimating) return;
    // The last step allowed is from pack 3 to pack 4.
    if (activePack <= kPacks - 1) SetActive(activePack + 1, activeLevel);
}

void LevelGalleryCanvasView::OnScroll(bool left) {
    if (left)
        ScrollToLeft();
    else
        ScrollToRight();
}

void LevelGalleryCanvasView::setArrowsInteractable(bool interactable) {
    setInteractable(btnLeft, interactable);
    setInteractable(btnRight, interactable);
}

void LevelGalleryCanvasView::playCar(bool appear) {
    if (!activeCar) return;
    if (auto* anim = activeCar->object().get<zx::Animation>())
        zx::AnimationDriver::play(
            *anim, anim->clip, appear ? zx::PlayDirection::Forward : zx::PlayDirection::Backward);
}

// `cell` is where the car stands now, while activePack is the pack of the clicked cell. With the
// car in pack 1 and a click in pack 3 the car is on another page, so the callback runs at once
// without an effect.
void LevelGalleryCanvasView::HideCar(CellContainer& cell, std::function<void()> then) {
    setArrowsInteractable(false);
    if (cell.Pack != activePack) {
        then();
        return;
    }
    playCar(false);
    start(teleport(std::move(then)));
}

// The base call must come first: both the callback and the teleport read ActiveCell and need the
// new cell. The callback doesn't wait for the effect, so the difficulty window may open while the
// car is still appearing.
void LevelGalleryCanvasView::ShowCar(CellContainer& cell, std::function<void()> then) {
    LevelGalleryCanvasLogic::ShowCar(cell, {});
    if (activeCar) activeCar->object().setActive(true);
    if (then) then();
    playCar(true);
    // The arrows come back once the car stands on its new cell.
    start(teleport([this] { setArrowsInteractable(true); }));
}

// Puts the car on ActiveCell, plays the effect there and then runs the callback. Called from
// HideCar, ActiveCell is still the old cell, so the effect marks the departure; called from
// ShowCar it is the new one. Without a particle there is no wait at all.
zx::Routine LevelGalleryCanvasView::teleport(std::function<void()> then) {
    isAnimating = true;
    if (activeCar && ActiveCell)
        if (auto* cellRect = ActiveCell->object().get<zx::RectTransform>())
            activeCar->setCanvasPosition(cellRect->canvasPosition());
    if (particle) {
        // The effect is placed from the car's position, so this has to follow the car's move
        // above.
        if (auto* rt = particle->object().get<zx::RectTransform>(); rt && activeCar)
            rt->setCanvasPosition(activeCar->canvasPosition() +
                                  zx::Vec2{particleOffsetX, particleOffsetY});
        particle->object().setActive(true);
        particle->play(particle->clip);
        co_await zx::nextFrame();
        while (particle && particle->isPlaying()) co_await zx::nextFrame();
        // The particle is tested again because it may have gone during the frames waited.
        if (particle) particle->object().setActive(false);
    }
    if (then) then();
    isAnimating = false;
}

// The base call has already locked the cells. If the race can go ahead they stay locked while the
// fuel animation runs; if not, cells and arrows are released before the shop window opens.
void LevelGalleryCanvasView::TakeFuelAndGo() {
    LevelGalleryCanvasLogic::TakeFuelAndGo();
    // Played from the difficulty window, the race is paid already; otherwise it is paid here.
    if (windowPaid_ || GameEnergyLogic::isEnoughForRace()) {
        start(fuelAnimation());
        return;
    }
    setArrowsInteractable(true);
    setCellsInteractable(true);
    NotEnoughFuel();
}

zx::Routine LevelGalleryCanvasView::fuelAnimation() {
    Audio::Play("fuel-1");
    // The flag keeps a race paid in the difficulty window from being charged a second time. The
    // read-out is refreshed afterwards, so it shows the amount left while the cost drifts away.
    if (!windowPaid_) GameEnergyLogic::GetFuelForRace();
    SetEnergy(GameEnergyLogic::GetEnergy());
    co_await driftRaceCost(txtEnergy);
    LoadRace();
}

// ---- swipes ----

void LevelGalleryPackScroll::onStart() {
    zx::log::info("!!! {}", object().name());
}

void LevelGalleryPackScroll::onPointerDown(const zx::PointerEvent& e) {
    pointer_ = e.pointerId;
    pressX_ = e.canvasPosition.x;
}

void LevelGalleryPackScroll::onPointerUp(const zx::PointerEvent& e) {
    if (e.pointerId == pointer_) pointer_ = -1;
}

// The drag's own press position is used as the start, so the distance is measured from where the
// finger went down and not from where the drag was noticed.
void LevelGalleryPackScroll::onBeginDrag(const zx::PointerEvent& e) {
    // A drag that began on a cell reaches the page without its press.
    if (pointer_ >= 0) return;
    pointer_ = e.pointerId;
    pressX_ = e.pressPosition.x;
}

// The width is the difference of two converted screen corners, which gives canvas units like those
// of the pointer. On a canvas 1000 units wide the drag must pass 200: a move of 201 to the right
// raises true and shows the page on the left, while exactly 200 does nothing yet.
void LevelGalleryPackScroll::onDrag(const zx::PointerEvent& e) {
    if (e.pointerId != pointer_) return;
    const zx::UiSystem& ui = zx::engine().system<zx::UiSystem>();
    const float screenWidth = ui.screenToCanvas(ui.screenSize()).x - ui.screenToCanvas({0, 0}).x;
    const float moved = e.canvasPosition.x - pressX_;
    if (std::abs(moved) <= swipeShare * screenWidth) return;
    // The pointer is released before the event is raised, so the rest of the same drag can't turn
    // another page.
    pointer_ = -1;
    OnNeedToScroll(moved > 0);
}

void LevelGalleryPackScroll::onEndDrag(const zx::PointerEvent& e) {
    if (e.pointerId == pointer_) pointer_ = -1;
}

ZX_COMPONENT(LevelGalleryCanvasView);
ZX_COMPONENT(LevelGalleryPackScroll);

}  // namespace game
