/*
 * Drives the garage screen from its loading overlay to its closing: it brings in the first car,
 * slides the side panes in and out, and keeps the save's current car in step with the platform on
 * show. Tab clicks are handed to the model, while pane changes meet in openPane, which flips the
 * pane's flag at once and leaves clearing the content to closePane after the slide-out. onEnable
 * and onDisable are a pair: listeners, multi-touch and, over the results, the game state are taken
 * in one and given back in the other. Platforms are found through the current car, so changing
 * that car changes which platform answers.
 */
#include "garage/lab/lab_view.h"

#include "car/look/car_holder.h"
#include "core/audio/audio.h"
#include "core/game/game.h"
#include "core/game/quit_game.h"
#include "core/loading/preloader_canvas.h"
#include "core/save/progress.h"
#include "garage/hints/tutorial_lab.h"
#include "garage/lab/bullet_in_shop.h"
#include "garage/lab/lab_model.h"
#include "garage/lab/lab_transporter.h"
#include "garage/lab/shop_car_scroller.h"
#include "garage/lab/shop_parallax.h"
#include "menus/panel/resources_pane_mv.h"
#include "platform/anim/animation.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/selectable.h"
#include "services/analytics/attribution_wrapper.h"
#include "services/publisher/gevo.h"

#include <algorithm>

namespace game {

ZX_COMPONENT(LabView);

namespace {

constexpr double kOverlaySeconds = 3.0;
constexpr float kLift = 5.0f;  ///< World units above its place from which the first car arrives.
// The arrival takes about 1.6 seconds in all: 0.1 before the portal, 0.5 until the car starts down
// and 1.0 for the descent.
constexpr double kBeforePortal = 0.1;
constexpr double kPortalToDescent = 0.5;
constexpr float kDescentSeconds = 1.0f;

bool active(const zx::Ref<zx::Object>& o) {
    return o && o->activeSelf();
}

void setActive(const zx::Ref<zx::Object>& o, bool value) {
    if (o) o->setActive(value);
}

/// The overlay of the newest "Preloader" scene: over a race an older one may still be loaded.
zx::Object* newestOverlay() {
    // The loop runs on after a match, so with two "Preloader" scenes loaded the one later in the
    // list wins. Only when neither holds the overlay is it looked up across the scenes.
    zx::Object* found = nullptr;
    for (zx::Scene* scene : zx::engine().scenes().loaded())
        if (scene->name() == "Preloader")
            if (zx::Object* o = scene->find(PreloaderCanvas::objectName, true)) found = o;
    return found ? found : zx::engine().scenes().find(PreloaderCanvas::objectName, true);
}

/// The state the lab found when it opened over the results, given back when it closes there.
Game::gameState stateBeforeLab = Game::gameState::Finish;

}  // namespace

// Binds text keys to the members they fill. bindings_ and scaling_ are left out because they hold
// only what the running screen creates for itself.
void LabView::fields(zx::Fields& f) {
    f("model", model)("tutorial", tutorial)("panelBuyCar", panelBuyCar)(
        "gadgetCraftWindow", gadgetCraftWindow)("upgradesPanel", upgradesPanel)(
        "shopScroller", shopScroller)("bulletInShop", bulletInShop)("paneUpgrades", paneUpgrades)(
        "paneBombs", paneBombs)("paneGuns", paneGuns)("paneGadgets", paneGadgets)(
        "buttonUpgrades", buttonUpgrades)("buttonBombs", buttonBombs)("buttonGuns", buttonGuns)(
        "buttonGadgets", buttonGadgets)("buttonBack", buttonBack)("parallax", parallax)(
        "animLeftPane", animLeftPane)("animRightPane", animRightPane)(
        "animBottomPane", animBottomPane)("animButtonUpgrades", animButtonUpgrades)(
        "animButtonBombs", animButtonBombs)("animButtonGuns", animButtonGuns)(
        "animButtonGadgets", animButtonGadgets)("animButtonBack", animButtonBack)(
        "isCarsMoving", isCarsMoving)("isPlaying", isPlaying)("isLeftPaneOpen", isLeftPaneOpen)(
        "isRightPaneOpen", isRightPaneOpen)("IsGadgetsActive", IsGadgetsActive)(
        "IsUpgradesActive", IsUpgradesActive)("IsBombsActive", IsBombsActive)(
        "IsGunsActive", IsGunsActive)("transporters", transporters)("minScale", minScale)(
        "maxScale", maxScale)("carsGathered", carsGathered)("MoveCarDistance", MoveCarDistance)(
        "TimeToMoveCars", TimeToMoveCars)("teleportingFirstCar", teleportingFirstCar);
}

void LabView::handlers(zx::Handlers& h) {
    h("OnButtonUpgradesClick", [this] { OnButtonUpgradesClick(); });
    h("OnButtonGadgetsClick", [this] { OnButtonGadgetsClick(); });
    h("OnButtonBombsClick", [this] { OnButtonBombsClick(); });
    h("OnButtonGunsClick", [this] { OnButtonGunsClick(); });
    h("HideAllPanelsBeforeClose", [this] { start(HideAllPanelsBeforeClose()); });
    h("HideBuyCarPanel", [this] {
        Audio::PlayAsync("gui_button_02_sn");
        setActive(panelBuyCar, false);
    });
}

// Returns the car's 0-based place in the saved list, which also serves as carousel page and
// platform index. With no current name, or a name not in the list, it is -1, so callers that need
// a page clamp it to 0.
int LabView::currentCarIndex() const {
    auto& data = Progress::shop().carData;
    for (size_t i = 0; i < data.Cars.list.size(); ++i)
        if (data.CurrentCarName && data.Cars.list[i].Name == *data.CurrentCarName) return int(i);
    return -1;
}

LabTransporter* LabView::transporter() const {
    // The saved list and the platforms are separate, so an index valid in one is still checked
    // against the size of the other.
    const int i = currentCarIndex();
    return i >= 0 && i < int(transporters.size()) ? transporters[size_t(i)].get() : nullptr;
}

bool LabView::IsPlaying() const {
    return isPlaying;
}

// ---- creation: the loading overlay and the first car's arrival ----

void LabView::awake() {
    start(loadingOverlay());
    if (bulletInShop) bulletInShop->StopAnim();
}

zx::Routine LabView::loadingOverlay() {
    // The flag stays false until the overlay has been looked up and told that it is not loading a
    // level, then turns true for the rest of the wait.
    Progress::shop().chekPreloader = false;
    Game::LoadLevelAdditive("Preloader");
    co_await zx::nextFrame();
    zx::Ref<zx::Object> overlay(newestOverlay());
    if (overlay)
        if (auto* canvas = overlay->get<PreloaderCanvas>()) canvas->MakeNotLevelPreload();
    Progress::shop().chekPreloader = true;
    float t = 0.0f;
    while (t < 1.0f) {
        // t counts the share of the overlay time gone by: a frame of 0.03 seconds adds 0.01, so
        // the loop ends after about three seconds whatever the frame rate.
        t += engine().time().deltaTime() / float(kOverlaySeconds);
        co_await zx::nextFrame();
    }
    co_await zx::nextFrame();
    start(arriveFirstCar());
    setActive(overlay, false);
}

zx::Routine LabView::arriveFirstCar() {
    // The carousel is off and this flag is on for the whole arrival; both must be given back below
    // on every path. Without a platform or car the waits still run and only the movement drops
    // out.
    teleportingFirstCar = true;
    if (shopScroller) shopScroller->setEnabled(false);
    zx::Ref<LabTransporter> platform(transporter());
    zx::Ref<zx::Object> car;
    if (platform && platform->car) car = zx::Ref<zx::Object>(&platform->car->object());
    // The car's place in the scene is read before it is lifted, because that place is where the
    // descent must end.
    const zx::Vec2 end = car ? car->position() : zx::Vec2{0.0f};
    const zx::Vec2 lifted = end + zx::Vec2{0.0f, kLift};
    if (car) car->setPosition(lifted);
    co_await zx::seconds(kBeforePortal);
    if (platform) setActive(platform->teleport, true);
    Audio::PlayAsync("portal-finish");
    co_await zx::seconds(kPortalToDescent);
    float elapsed = 0.0f;
    while (car) {
        elapsed += engine().time().deltaTime();
        const float fraction = std::clamp(elapsed / kDescentSeconds, 0.0f, 1.0f);
        // The position is computed from the two end points rather than added up per frame, so the
        // clamped last step lands exactly on the place. After 0.25 seconds the car is 3.75 of its
        // 5 units up.
        car->setPosition(lifted + (end - lifted) * fraction);
        if (fraction >= 1.0f) break;
        co_await zx::nextFrame();
    }
    if (shopScroller) shopScroller->setEnabled(true);
    teleportingFirstCar = false;
    // Waits for the landing, so that the tutorial starts with the carousel enabled again. Both
    // completion events are sent even when no tutorial object is set.
    if (Progress::shop().tutorialLab) {
        if (tutorial) tutorial->startTutorials();
        sdk::Gevo::TrackTutorialCompleteEvent();
        AttributionWrapper::instance().TrackTutorialComplete();
    }
}

// ---- activation ----

void LabView::onEnable() {
    // One finger at a time: two tabs or a tab and the carousel never answer together.
    engine().system<zx::Input>().multiTouchEnabled = false;
    // Must be read before the next line puts the shop state in its place, or closing the lab would
    // give back the shop state itself.
    if (FromGame) stateBeforeLab = Game::currentState();
    Game::setCurrentState(Game::gameState::Shop);
    if (model) model->Init(*this);
    bindButtons();
    // openPane ignores a request for the state a pane already has, so a flag left true by an
    // earlier visit would make the first opening do nothing.
    isRightPaneOpen = isPlaying = isLeftPaneOpen = false;
    OnNotEnoughtMoneyAct.add(this, &LabView::OnNotEnoughtMoney);
    RubyAndFuelAct.add(this, &LabView::OnRubyAndFuel);
    OnClickAct.add(this, &LabView::OnClick);
    ResourcesPaneMV::RubyAndFuelAct();
    OnCarBoughtAct.add(this, &LabView::OnCarBought);
    QuitGame::OnQuitAction.add(this, &LabView::OnQuit);
    // Each pane is set to the start of its show clip, the pose from which that clip will later
    // play.
    poseFirstFrame(animLeftPane, LEFT_SHOW);
    poseFirstFrame(animRightPane, RIGHT_SHOW);
    poseFirstFrame(animButtonBack, BUTTON_PUSH);
    if (shopScroller) {
        shopScroller->OnBeginScroll.add(this, &LabView::OnBeginScroll);
        shopScroller->OnEndScroll.add(this, &LabView::OnEndScroll);
    }
    start(afterActivation());
}

zx::Routine LabView::afterActivation() {
    co_await zx::nextFrame();
    // A save that names no listed car gives -1 and so opens page 0; the OnEndScroll call below
    // then makes that page's car the current one.
    const int page = std::max(0, currentCarIndex());
    if (shopScroller) shopScroller->ForceScrollToPage(page);
    // Standing on that page already, the carousel says nothing; the garage still takes it up.
    OnEndScroll(page, 0);
    setActive(panelBuyCar, false);
    // Runs after OnEndScroll because that call may change the current car. All platforms shrink to
    // 0.75 first, then the shown one alone is raised to 1.0.
    for (auto& t : transporters)
        if (t) t->object().setLocalScale({minScale, minScale});
    if (LabTransporter* shown = transporter()) shown->object().setLocalScale({maxScale, maxScale});
}

// The static events outlive this component, so each listener added in onEnable is removed here;
// one left behind would be called on a closed or destroyed screen.
void LabView::onDisable() {
    if (auto* input = engine().findSystem<zx::Input>()) input->multiTouchEnabled = true;
    PutBackOwnedCar();
    unbindButtons();
    QuitGame::OnQuitAction.remove(this, &LabView::OnQuit);
    OnNotEnoughtMoneyAct.remove(this, &LabView::OnNotEnoughtMoney);
    RubyAndFuelAct.remove(this, &LabView::OnRubyAndFuel);
    OnClickAct.remove(this, &LabView::OnClick);
    OnCarBoughtAct.remove(this, &LabView::OnCarBought);
    if (shopScroller) {
        shopScroller->OnBeginScroll.remove(this, &LabView::OnBeginScroll);
        shopScroller->OnEndScroll.remove(this, &LabView::OnEndScroll);
    }
    // Back on the results, their own state holds again: the back key and the buttons there read it.
    if (FromGame && Game::currentState() == Game::gameState::Shop)
        Game::setCurrentState(stateBeforeLab);
}

// Scrolling makes the car on show current whether or not it is owned, so leaving the lab has to
// undo a mere look. An owned current car returns early, without a save.
void LabView::PutBackOwnedCar() {
    auto& data = Progress::shop().carData;
    const save::Shop::CarShop* current = data.CurrentCar();
    if (current && current->IsBought) return;
    // Walks the list backwards, so "last" means last in list order, not latest bought. With cars 0
    // and 2 owned and car 3 on show, car 2 becomes current. If none is owned the current car
    // stays, and the save is still written.
    for (auto it = data.Cars.list.rbegin(); it != data.Cars.list.rend(); ++it)
        if (it->IsBought) {
            data.setCurrentCar(*it);
            break;
        }
    Progress::Save();
}

void LabView::bindButtons() {
    auto bind = [this](const zx::Ref<zx::Button>& button, void (LabView::*handler)()) {
        if (!button) return;
        // The listener's id is kept beside its button because unbindButtons needs both to remove
        // it.
        bindings_.push_back(
            {button, button->clicked.add([this, handler] { (this->*handler)(); }, this)});
    };
    bind(buttonUpgrades, &LabView::OnButtonUpgradesClick);
    bind(buttonBombs, &LabView::OnButtonBombsClick);
    bind(buttonGuns, &LabView::OnButtonGunsClick);
    bind(buttonGadgets, &LabView::OnButtonGadgetsClick);
    if (buttonBack && model) {
        // The listener holds its own reference to the model and checks it at each click, so it
        // does not go through the view.
        zx::Ref<LabModel> m = model;
        bindings_.push_back({buttonBack, buttonBack->clicked.add(
                                             [m] {
                                                 if (m) m->OnButtonBackClick();
                                             },
                                             this)});
    }
}

void LabView::unbindButtons() {
    for (const Binding& b : bindings_)
        if (b.button) b.button->clicked.remove(b.id);
    // Emptied so that the next activation starts a fresh list instead of keeping ids already
    // removed.
    bindings_.clear();
}

// A clip has to be playing for its time to be sampled, so it is started, set to zero, applied once
// and stopped before it can advance.
void LabView::poseFirstFrame(const zx::Ref<zx::Animation>& anim, const char* clip) {
    if (!anim) return;
    anim->play(clip);
    anim->setTime(clip, 0.0f);
    anim->sample();
    anim->stop();
}

// ---- tab buttons ----

void LabView::OnButtonUpgradesClick() {
    if (model) model->OnButtonUpgradesClick();
    if (tutorial) tutorial->PlayUpg();
}

void LabView::OnButtonGadgetsClick() {
    if (model) model->OnButtonGadgetsClick();
    if (tutorial) tutorial->PlayGadget();
}

void LabView::OnButtonBombsClick() {
    if (model) model->OnButtonBombsClick();
    if (tutorial) tutorial->PlayBomb();
}

void LabView::OnButtonGunsClick() {
    if (model) model->OnButtonGunsClick();
    if (tutorial) tutorial->PlayGuns();
}

void LabView::PlayButton(const zx::Ref<zx::Animation>& anim, bool pushed) {
    if (anim) anim->play(pushed ? BUTTON_PUSH : BUTTON_POP);
}

void LabView::ShowBottomPane(bool enable) {
    if (animBottomPane) animBottomPane->play(enable ? BOTTOM_SHOW : BOTTOM_HIDE);
}

void LabView::OnGadgetEquiped(std::string_view gadgetName, bool enable) {
    if (LabTransporter* t = transporter()) t->OnGadgetEquiped(gadgetName, enable);
}

// Goes to the model directly rather than through the view's own click handlers, so the tutorial
// calls made there do not run. The wait watches the flags that openPane clears when a slide-out
// begins.
zx::Routine LabView::HideAllPanelsBeforeClose() {
    if (model) {
        if (active(paneGuns)) model->OnButtonGunsClick();
        if (active(paneBombs)) model->OnButtonBombsClick();
        if (active(paneUpgrades)) model->OnButtonUpgradesClick();
        if (active(paneGadgets)) model->OnButtonGadgetsClick();
    }
    co_await zx::until([this] { return !isLeftPaneOpen && !isRightPaneOpen; });
}

// ---- panes ----

void LabView::ShowRightTab(zx::Ref<zx::Object> content, bool enable) {
    if (enable) {
        // The gadgets pane is not asked about because it belongs to the left side. When another
        // right tab is showing, switchWindows plays the change, and OpenRightPane below finds its
        // flag already set and does nothing.
        if (active(paneUpgrades) || active(paneBombs) || active(paneGuns))
            start(switchWindows(content));
        else
            setActive(content, true);
    }
    // The closing call must come first: closing a pane makes the carousel interactable and opening
    // one blocks it, so in the reverse order it would stay usable beside an open pane.
    OpenLeftPane(false);
    OpenRightPane(enable);
}

zx::Routine LabView::switchWindows(zx::Ref<zx::Object> content) {
    Audio::PlayAsync("gui_screen_on");
    if (animRightPane) {
        zx::Ref<zx::Animation> pane = animRightPane;
        pane->play(RIGHT_HIDE);
        while (pane && pane->isPlaying()) co_await zx::nextFrame();
    }
    // Clearing waits for the slide-out so the old tab does not vanish in view, and it precedes the
    // activation because the new content is one of the panes being cleared.
    clearRightContents();
    setActive(content, true);
    if (animRightPane) animRightPane->play(RIGHT_SHOW);
}

void LabView::ShowGadgets(bool enable) {
    if (enable) {
        OpenRightPane(false);
        // Activated before the left pane is asked to open, so it slides in with its content in
        // place.
        setActive(paneGadgets, true);
    } else {
        if (active(paneGadgets) && parallax) parallax->Move(0);
        OpenRightPane(false);
    }
    OpenLeftPane(enable);
}

void LabView::OpenLeftPane(bool enable) {
    openPane(true, enable);
}

void LabView::OpenRightPane(bool enable) {
    openPane(false, enable);
}

void LabView::openPane(bool left, bool enable) {
    // A reference to the side's own flag, so the comparison and the change below serve both panes.
    // Repeated requests end here without a sound or a second animation.
    bool& open = left ? isLeftPaneOpen : isRightPaneOpen;
    if (open == enable) return;
    open = enable;
    Audio::PlayAsync("gui_screen_on");
    if (shopScroller) shopScroller->MakeInteractable(!enable);
    if (!enable) {
        start(closePane(left));
        return;
    }
    if (parallax) parallax->Move(left ? 1 : -1);
    if (zx::Animation* pane = left ? animLeftPane.get() : animRightPane.get())
        pane->play(left ? LEFT_SHOW : RIGHT_SHOW);
}

zx::Routine LabView::closePane(bool left) {
    // The reference is tested again after each frame, since the animation may be destroyed while
    // the routine waits.
    zx::Ref<zx::Animation> pane = left ? animLeftPane : animRightPane;
    if (pane) {
        pane->play(left ? LEFT_HIDE : RIGHT_HIDE);
        while (pane && pane->isPlaying()) co_await zx::nextFrame();
    }
    // Opened again while it slid out: its content stays.
    if (left ? isLeftPaneOpen : isRightPaneOpen) co_return;
    if (left)
        setActive(paneGadgets, false);
    else
        clearRightContents();
}

void LabView::clearRightContents() {
    // The bullet animation is stopped before the panes that show the right-hand tabs are switched
    // off.
    if (bulletInShop) bulletInShop->StopAnim();
    setActive(paneGuns, false);
    setActive(paneBombs, false);
    setActive(paneUpgrades, false);
}

// ---- events ----

void LabView::OnNotEnoughtMoney(bool money) {
    ResourcesPaneMV::NotEnoughMoney(money);
}

void LabView::OnRubyAndFuel() {
    ResourcesPaneMV::RubyAndFuelAct();
}

void LabView::OnClick() {
    LabTransporter* t = transporter();
    if (t && t->IsClearSlotActive()) t->HideClearSlots();
}

void LabView::OnCarBought() {
    // The message carries the page, so an unlisted current car is reported as page 0.
    if (gadgetCraftWindow)
        gadgetCraftWindow->sendMessage("RefreshContainers", std::max(0, currentCarIndex()));
}

void LabView::OnQuit() {
    const QuitGame::Situation s = QuitGame::current();
    // An open window takes the press for itself: the garage is left only by a second one.
    if (s.shopOpen || s.slotMachineOpen || s.settingsOpen) return;
    // Clicking the button, rather than calling the model, sends the back key through the same
    // listeners as a finger press.
    if (buttonBack) buttonBack->click();
}

}  // namespace game
