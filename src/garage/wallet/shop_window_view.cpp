/*
 * Shows the window's tabs, fuel meter and free-video cells, and passes button clicks to the
 * controller. A click goes to the controller, which decides and calls back `ShowCoins` or
 * `ShowFuel` to swap the content. Beside that, `update` polls the saved time stamps and the fuel
 * logic each frame to move countdowns and unlock cells. `_restoreFuel` tells it whether the meter
 * is refilling on the visible tab, and the two could-watch flags hold last frame's state so that
 * changes can be noticed. `Init` must run before `ShowMainPanel`, or no tab is chosen.
 */
#include "garage/wallet/shop_window_view.h"

#include "core/config/price_config.h"
#include "core/fuel/game_energy_logic.h"
#include "core/game/quit_game.h"
#include "core/save/progress.h"
#include "core/ui/button_animator_controller.h"
#include "core/ui/button_feedback.h"
#include "garage/wallet/free_rewards.h"
#include "garage/wallet/get_coins_and_fuel_container.h"
#include "platform/anim/animation.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "services/adverts/no_video_available.h"

namespace game {

namespace {
constexpr const char* kShow = "shop_show";
constexpr const char* kHide = "shop_hide";
/// The item of `_fuelPrices` that infinite fuel hides.
constexpr size_t kInfiniteHiddenPrice = 6;

// Both overloads skip an empty reference, so a scene that leaves a field unset loses just that
// element.
void show(const zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}
void show(const zx::Ref<zx::Text>& t, bool on) {
    if (t) t->object().setActive(on);
}
}  // namespace

void ShopWindowView::fields(zx::Fields& f) {
    f("animWindow", animWindow)("_mainPanel", _mainPanel)("_getCoinsContent", _getCoinsContent)(
        "_getFuelContent", _getFuelContent)("_showGetCoinsBtn", _showGetCoinsBtn)(
        "_showGetFuelBtn", _showGetFuelBtn)("_closeBtn", _closeBtn)(
        "animButtonRuby", animButtonRuby)("animButtonFuel", animButtonFuel)(
        "_buyCoinsBtns", _buyCoinsBtns)("_buyFuelBtns", _buyFuelBtns)(
        "_boughtFuelBtns", _boughtFuelBtns)("rubyContainers", rubyContainers)(
        "fuelContainers", fuelContainers)("buttonAdvert", buttonAdvert)(
        "buttonAdvertFuel", buttonAdvertFuel)("textTimerAdvert", textTimerAdvert)(
        "textTimerAdvertFuel", textTimerAdvertFuel)(
        "CoinsTextForRevardVideo", CoinsTextForRevardVideo)("_fuelIndicator", _fuelIndicator)(
        "fuelTimerText", fuelTimerText)("fuelTimerTextFull", fuelTimerTextFull)(
        "_fuelTimerBtn", _fuelTimerBtn)("MaxBought", MaxBought)("_fuelPrices", _fuelPrices);
}

GetCoinsAndFuelContainer* ShopWindowView::freeRubiesCell() const {
    return rubyContainers.empty() ? nullptr : rubyContainers.front().get();
}

GetCoinsAndFuelContainer* ShopWindowView::freeFuelCell() const {
    return fuelContainers.empty() ? nullptr : fuelContainers.front().get();
}

// The quit handler is registered while the view is enabled and removed in `onDisable`, so a
// disabled window does not react to a quit request.
void ShopWindowView::onEnable() {
    QuitGame::OnQuitAction.add(this, &ShopWindowView::OnQuit);
    setCaptions();
    if (GetCoinsAndFuelContainer* cell = freeRubiesCell())
        cell->SetRubyCount(PriceConfig::instance().currency.coinsPack1);
}

void ShopWindowView::onDisable() {
    QuitGame::OnQuitAction.remove(this, &ShopWindowView::OnQuit);
}

// The caption number follows the position in the list: the third fuel cell gets 5 + 2 = 7. An
// empty entry is skipped but still uses up its number. More than five rubies cells would run into
// the fuel captions.
void ShopWindowView::setCaptions() {
    for (size_t i = 0; i < rubyContainers.size(); ++i)
        if (rubyContainers[i]) rubyContainers[i]->SetCaption(int(i));
    for (size_t i = 0; i < fuelContainers.size(); ++i)
        if (fuelContainers[i]) fuelContainers[i]->SetCaption(firstFuelCaption + int(i));
}

void ShopWindowView::Init(std::shared_ptr<IShopWindowController> c) {
    // Stored before the binding, which takes its weak pointer from this member.
    controller = std::move(c);
    AttachButtonEvents();
}

// The handlers hold weak pointers, so a click after the controller is gone does nothing. Each call
// adds handlers again, so a second call for the same controller would make one click act twice.
void ShopWindowView::AttachButtonEvents() {
    std::weak_ptr<IShopWindowController> weak = controller;
    // Takes a pointer to an interface method; the call through it is virtual and reaches the
    // controller's override.
    auto bind = [this, weak](const zx::Ref<zx::Button>& button,
                             void (IShopWindowController::*action)()) {
        if (!button) return;
        button->clicked.add(
            [weak, action] {
                if (auto c = weak.lock()) (c.get()->*action)();
            },
            this);
    };
    bind(_showGetCoinsBtn, &IShopWindowController::OnCoinsButtonClick);
    bind(_showGetFuelBtn, &IShopWindowController::OnFuelButtonClick);
    bind(_closeBtn, &IShopWindowController::OnCloseButtonClick);
    if (!_buyCoinsBtns.empty() && _buyCoinsBtns.front())
        _buyCoinsBtns.front()->clicked.add(
            [weak] {
                if (auto c = weak.lock()) c->OnBuyCoinsClick("1");
            },
            this);
    if (!_buyFuelBtns.empty() && _buyFuelBtns.front())
        _buyFuelBtns.front()->clicked.add(
            [weak] {
                if (auto c = weak.lock()) c->OnBuyFuelClick("1");
            },
            this);
}

// The tab is chosen through the controller's click handlers, so opening runs the same path as a
// click, including its sound, and leaves the controller's tab flags right. Without a controller
// just the animation and captions run.
void ShopWindowView::ShowMainPanel(bool /*isEnergyFull*/, int /*currency*/, bool isCoinsPanel) {
    start(animate(true, {}));
    setCaptions();
    if (!controller) return;
    if (isCoinsPanel)
        controller->OnCoinsButtonClick();
    else
        controller->OnFuelButtonClick();
}

void ShopWindowView::HideMainPanel(std::function<void()> callback) {
    start(animate(false, std::move(callback)));
}

zx::Routine ShopWindowView::animate(bool open, std::function<void()> callback) {
    // During the animation the flag keeps the state being left. Opening holds it false for the 0.5
    // seconds and then sets it true; closing holds it true until the end.
    IsOpened = !open;
    if (animWindow) animWindow->play(open ? kShow : kHide);
    co_await zx::realSeconds(animationTime);
    IsOpened = open;
    // Runs after the wait, so the closing steps, which may unload this scene, do not cut the
    // animation short.
    if (callback) callback();
    if (!open) {
        _restoreFuel = false;
        IsOpened = false;
    }
}

void ShopWindowView::ShowCoins() {
    // Stops `update` from driving the fuel meter while its tab is hidden; `ShowFuel` turns it on
    // again if the meter is not full.
    _restoreFuel = false;
    show(_mainPanel, true);
    show(_getCoinsContent, true);
    show(_getFuelContent, false);
    if (CoinsTextForRevardVideo)
        CoinsTextForRevardVideo->text = "+" + std::to_string(FreeRewards::rubies());
}

void ShopWindowView::ShowFuel(bool isFull) {
    show(_mainPanel, true);
    show(_getFuelContent, true);
    show(_getCoinsContent, false);
    SetFirstFuelItem(isFull);
}

// The share of the restore time, for example 30 of 120 gives 0.25. A restore time of zero or less
// gives an empty meter instead of a division by zero.
float ShopWindowView::fuelFill() const {
    const float perUnit = GameEnergyLogic::GetRestoreTime();
    return perUnit > 0 ? float(GameEnergyLogic::GetTotalTime()) / perUnit : 0.0f;
}

// Starts from the look of a full meter. For a refilling one it then sets `_restoreFuel`, and the
// next `update` swaps the two texts and starts the countdown. A full meter also puts the free cell
// in its max state, and infinite fuel hides the first buy button as well.
void ShopWindowView::SetFirstFuelItem(bool isFull) {
    if (_fuelIndicator) _fuelIndicator->fillAmount = isFull ? 1.0f : fuelFill();
    show(fuelTimerText, false);
    show(fuelTimerTextFull, true);
    if (!isFull) {
        show(_fuelTimerBtn, true);
        _restoreFuel = true;
        return;
    }
    _restoreFuel = false;
    show(_fuelTimerBtn, false);
    const bool infinite = Progress::gameEnergy().isInfinite;
    if (!_buyFuelBtns.empty() && _buyFuelBtns.front())
        _buyFuelBtns.front()->object().setActive(!infinite);
    if (GetCoinsAndFuelContainer* cell = freeFuelCell()) cell->SetMaxState();
    if (!infinite) return;
    show(MaxBought, true);
    // The list must hold at least seven entries for this one to exist; a shorter list is left
    // alone.
    if (_fuelPrices.size() > kInfiniteHiddenPrice) show(_fuelPrices[kInfiniteHiddenPrice], false);
}

// The argument has no effect. Call it just for infinite fuel: `SetFirstFuelItem` reads that state
// itself and would show the first buy button again if the fuel were finite.
void ShopWindowView::SetInfinityIcon(bool /*turn*/) {
    TurnOffBuyFuelButtons();
    SetFirstFuelItem(true);
    for (const zx::Ref<zx::Button>& b : _buyFuelBtns)
        if (b)
            if (auto* tween = b->object().get<ButtonPressTween>()) tween->setEnabled(false);
}

void ShopWindowView::TurnOffBuyFuelButtons() {
    for (const zx::Ref<zx::Button>& b : _buyFuelBtns)
        if (b) {
            b->interactable = false;
            b->object().setActive(false);
        }
    // The bought buttons take the place of the buy buttons as plain labels: visible, but neither
    // clickable nor pulsing.
    for (const zx::Ref<zx::Button>& b : _boughtFuelBtns)
        if (b) {
            b->object().setActive(true);
            b->interactable = false;
            if (auto* pulse = b->object().get<ButtonAnimatorController>()) pulse->setEnabled(false);
        }
}

void ShopWindowView::update() {
    if (_restoreFuel) {
        show(fuelTimerText, true);
        show(fuelTimerTextFull, false);
        if (fuelTimerText) fuelTimerText->text = GameEnergyLogic::NextFuelTimer();
    }
    // Comes after the block above on purpose. In the frame the meter fills, that block has just
    // shown the countdown, and `SetFirstFuelItem` puts the full look back before the frame ends.
    if (_restoreFuel) {
        if (GameEnergyLogic::isEnergyFull()) {
            _restoreFuel = false;
            SetFirstFuelItem(true);
        } else if (_fuelIndicator) {
            _fuelIndicator->fillAmount = fuelFill();
        }
    }
    updateRubiesVideo();
    updateFuelVideo();
}

// A negative elapsed time counts as available, so a stamp ahead of the present clock cannot lock
// the cell. The model stamps every third rubies video, so the cell stays open after the two before
// it.
void ShopWindowView::updateRubiesVideo() {
    const double elapsed = FreeRewards::secondsSince(Progress::shop().freeCoinsAdvertTime);
    const bool available = elapsed > FreeRewards::coinsCooldown || elapsed < 0;
    updateVideoCell({available, false, FreeRewards::coinsCooldown - elapsed}, couldWatchVideo,
                    buttonAdvert, freeRubiesCell(), textTimerAdvert);
}

// The setting is in minutes: 5 gives 300 seconds, and 120 seconds after a video 180 are left. A
// full meter blocks the video even when the cooldown has passed.
void ShopWindowView::updateFuelVideo() {
    const double cooldown = PriceConfig::instance().energy.RestorVideoTimeFuel * 60.0;
    const double elapsed = FreeRewards::secondsSince(Progress::shop().freeFuelAdvertTime);
    const bool full = GameEnergyLogic::isEnergyFull();
    const bool available = !full && (elapsed > cooldown || elapsed < 0);
    updateVideoCell({available, full, cooldown - elapsed}, couldWatchVideoFuel, buttonAdvertFuel,
                    freeFuelCell(), textTimerAdvertFuel);
}

// Compares this frame with the last through `couldWatch`. The flag starts false, so a cell
// available from the start is set up in its first frame, and one on cooldown goes straight to the
// countdown.
void ShopWindowView::updateVideoCell(VideoState now, bool& couldWatch,
                                     const zx::Ref<zx::Button>& button,
                                     GetCoinsAndFuelContainer* cell,
                                     const zx::Ref<zx::Text>& timer) {
    if (now.available) {
        if (!couldWatch) {
            if (button) button->interactable = true;
            if (cell) cell->SetVideoState();
        }
    } else {
        if (button) button->interactable = false;
        // The frame the cooldown begins only changes the look; the countdown follows.
        if (couldWatch) {
            if (cell) cell->SetPriceState();
        } else if (now.full) {
            // If the meter fills while the video was available, the cell shows the price state for
            // one frame and reaches this state in the next.
            if (cell) cell->SetMaxState();
        } else if (timer) {
            // The cast drops the fraction, so 59.9 seconds left shows as 59.
            timer->text = FreeRewards::minutesSeconds(int(now.secondsLeft));
        }
    }
    // Must stay last, since the branches above need the previous frame's value.
    couldWatch = now.available;
}

// Clicks the close button instead of hiding the panel, so a quit request goes through the same
// sounds, animation and callbacks as a tap. It does nothing while `NoVideoAvailable` is active.
void ShopWindowView::OnQuit() {
    if (NoVideoAvailable::IsActive || !_closeBtn) return;
    _closeBtn->click();
}

ZX_COMPONENT(ShopWindowView);

}  // namespace game
