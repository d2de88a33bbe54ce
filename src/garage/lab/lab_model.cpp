/*
 * Decides what a click on a tab or on the back button does, while the view holds the state and
 * plays the animations. The four tab handlers meet in onTab(), which refuses clicks while
 * something moves or the current car is not owned, then flips the tab's flag and updates buttons
 * and panes to match. Back closes open panes through those same handlers, and then returns to the
 * race results or loads the map.
 */
#include "garage/lab/lab_model.h"

#include "core/audio/audio.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "garage/lab/lab_view.h"
#include "garage/lab/shop_parallax.h"
#include "garage/shop/shop_button_notification.h"
#include "platform/anim/animation.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "race/windows/result_shop_controller.h"

namespace game {

ZX_COMPONENT(LabModel);

namespace {

constexpr double kCloseDelay = 0.1;

bool playing(const zx::Ref<zx::Animation>& anim) {
    return anim && anim->isPlaying();
}

bool active(const zx::Ref<zx::Object>& o) {
    return o && o->activeSelf();
}

}  // namespace

void LabModel::Init(LabView& v) {
    view = v.refAs<LabView>();
}

// Returns a reference into the view, so writing to it changes the view's state. The view must be
// set before the call.
bool& LabModel::flag(Tab tab) {
    switch (tab) {
        case Tab::Upgrades:
            return view->IsUpgradesActive;
        case Tab::Bombs:
            return view->IsBombsActive;
        case Tab::Guns:
            return view->IsGunsActive;
        case Tab::Gadgets:
            break;
    }
    return view->IsGadgetsActive;
}

void LabModel::OnButtonUpgradesClick() {
    onTab(Tab::Upgrades);
}
void LabModel::OnButtonBombsClick() {
    onTab(Tab::Bombs);
}
void LabModel::OnButtonGunsClick() {
    onTab(Tab::Guns);
}
void LabModel::OnButtonGadgetsClick() {
    onTab(Tab::Gadgets);
}

void LabModel::onTab(Tab tab) {
    Audio::PlayAsync("gui_button_02_sn");
    if (!view) return;
    LabView& v = *view;
    // A click during any of these movements is dropped, not queued, so the flags are not flipped
    // in the middle of an animation.
    if (v.IsPlaying() || playing(v.animButtonUpgrades) || playing(v.animButtonBombs) ||
        playing(v.animButtonGuns) || playing(v.animButtonGadgets) || v.isCarsMoving ||
        v.teleportingFirstCar)
        return;
    save::Shop::CarShop* car = Progress::shop().carData.CurrentCar();
    // Tabs work on an owned car. For any other, the click brings up the buying panel and leaves
    // the tab flags alone.
    if (!car || !car->IsBought) {
        if (v.panelBuyCar) v.panelBuyCar->setActive(true);
        return;
    }
    switch (tab) {
        case Tab::Upgrades:
            ShopButtonNotification::OnUpgradesClickAct();
            break;
        case Tab::Bombs:
            ShopButtonNotification::OnBombsClickAct();
            break;
        case Tab::Guns:
            ShopButtonNotification::OnGunsClickAct();
            break;
        case Tab::Gadgets:
            ShopButtonNotification::OnGadgetsClickAct();
            break;
    }
    LabView::OnClickAct();

    bool& pressed = flag(tab);
    // The flag still holds the state before the click: true means that this click closes the tab.
    // It must be read before the flip below.
    if (pressed) {
        v.GatherCars(true);
        if (v.parallax) v.parallax->Move(0);
    } else {
        v.GatherCars(false);
    }

    const struct {
        Tab tab;
        const zx::Ref<zx::Animation>& anim;
    } buttons[] = {{Tab::Upgrades, v.animButtonUpgrades},
                   {Tab::Bombs, v.animButtonBombs},
                   {Tab::Guns, v.animButtonGuns},
                   {Tab::Gadgets, v.animButtonGadgets}};
    // Releases the buttons that are down while the flags still tell which they are. With Bombs
    // open and Guns clicked, Bombs is released here, then the Guns flag turns true and the other
    // three turn false.
    for (const auto& b : buttons)
        if (flag(b.tab)) v.PlayButton(b.anim, false);
    pressed = !pressed;
    for (const auto& b : buttons)
        if (b.tab == tab)
            v.PlayButton(b.anim, pressed);
        else
            flag(b.tab) = false;

    switch (tab) {
        case Tab::Upgrades:
            v.ShowRightTab(v.paneUpgrades, pressed);
            break;
        case Tab::Bombs:
            v.ShowRightTab(v.paneBombs, pressed);
            break;
        case Tab::Guns:
            v.ShowRightTab(v.paneGuns, pressed);
            break;
        case Tab::Gadgets:
            v.ShowGadgets(pressed);
            break;
    }
}

void LabModel::OnButtonBackClick() {
    Audio::PlayAsync("gui_button_02_sn");
    // Set until the component is enabled again, so a second click cannot start a second closing.
    if (isClosing) return;
    isClosing = true;
    LabView::OnClickAct();
    start(closing());
}

zx::Routine LabModel::closing() {
    if (view) {
        // Each open pane closes through its own tab, busy test included.
        if (active(view->paneGuns)) OnButtonGunsClick();
        // The view is tested again before each step, as the click before it ran code outside this
        // routine.
        if (view && active(view->paneBombs)) OnButtonBombsClick();
        if (view && active(view->paneUpgrades)) OnButtonUpgradesClick();
        if (view && active(view->paneGadgets)) OnButtonGadgetsClick();
    }
    co_await zx::seconds(kCloseDelay);
    if (view && view->animButtonBack) {
        // A copy of the reference, so the wait also ends if the animation's object goes away.
        zx::Ref<zx::Animation> back = view->animButtonBack;
        back->play(LabView::BUTTON_PUSH);
        while (back && back->isPlaying()) co_await zx::nextFrame();
    }
    LabView::PutBackOwnedCar();
    if (LabView::FromGame) {
        zx::Object* found = engine().scenes().find(ResultShopController::objectName);
        if (ResultShopController* results = found ? found->get<ResultShopController>() : nullptr) {
            results->CloseShop();
            // The results screen takes over from here, so the map must not be loaded as well.
            co_return;
        }
        // Reached through another road after an earlier visit from the results: there are no
        // results to return to, so the map follows.
        LabView::FromGame = false;
    }
    Game::LoadLevel("Levels", false);
}

}  // namespace game
