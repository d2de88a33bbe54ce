/*
 * Runs the slot machine's window: reels, controls, captions and spin count. onEnable subscribes
 * the buttons and calls restart, which clears the previous session's state and starts tick, the
 * loop that refreshes the panels and moves the reels. A first press draws the outcome into
 * res_vupad and sets is_work and is_work_thread; a second starts requestStop, which clears
 * is_work_thread and charges the spin. moveReels then halts the reels from left to right on their
 * targets, and reelStopped hands a win to payOut. is_work ends only when no reel turns.
 */
#include "rewards/slots/slot_machine_camera_controller.h"

#include "core/audio/audio.h"
#include "core/fuel/game_energy_logic.h"
#include "core/game/quit_game.h"
#include "core/save/progress.h"
#include "garage/shop/shop_button_notification.h"
#include "garage/wallet/shop_window_openers.h"
#include "garage/wallet/shop_window_view.h"
#include "menus/panel/resources_pane_mv.h"
#include "platform/anim/animation.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "rewards/reward_text.h"
#include "rewards/slots/slot_machine_shared.h"
#include "rewards/slots/timer_for_spins.h"
#include "services/adverts/no_video_available.h"
#include "services/publisher/gevo.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace slots;

ZX_COMPONENT(SlotMachineCameraController);

namespace {

constexpr const char* kShow = "SlotMachine_show";
constexpr const char* kHide = "SlotMachine_hide";
constexpr const char* kLeverUp = "lever_1";
constexpr const char* kLampsIdle = "light_1";
constexpr const char* kLampsRun = "light";
constexpr const char* kLampsFlash = "light_2";
constexpr const char* kArrowsIdle = "lamp_slotM";
constexpr const char* kArrowsWin = "lamp_2";
constexpr const char* kTicketBundle = "spin_ticket";
constexpr const char* kPriceBundle = "spin_world";
constexpr double kWinLightsDelay = 1.0;

// The result must be tested before use: it is null when there is no catalogue.
const sdk::Bundle* bundle(const std::string& name) {
    const sdk::GevoGameDataHelper* catalogue = sdk::Gevo::GameData();
    return catalogue ? catalogue->FindBundle(name) : nullptr;
}

}  // namespace

void SlotMachineCameraController::fields(zx::Fields& f) {
    f("updateDelay", updateDelay)("probabilityOfLoose", probabilityOfLoose)("stopSpeed", stopSpeed)(
        "TimePause", TimePause)("CountsSpinruby", CountsSpinruby)(
        "CountsSpinvideo", CountsSpinvideo)("LeftMarkerTextMove", LeftMarkerTextMove)(
        "RightMarkerTextMove", RightMarkerTextMove);
    f("items", items)("Cogs", Cogs)("rewardss", rewardss)("MoveText", MoveText);
    f("Sld", Sld)("buttonSpin", buttonSpin)("buttonExit", buttonExit)("buySpin", buySpin)(
        "spinForWatch", spinForWatch)("PanelRealMoney", PanelRealMoney)("root", root);
    f("lamp", lamp)("arow", arow)("Lever", Lever)("Win", Win)("show", show);
    f("CountS", CountS)("CountSpin", CountSpin)("CountSpins", CountSpins)("priceSpins", priceSpins)(
        "pricespin", pricespin)("countruby", countruby)("countvideo", countvideo);
    f("megaSpin", megaSpin)("megaSpin2", megaSpin2)("tostop", tostop)("bonusruby1", bonusruby1)(
        "bonusruby2", bonusruby2)("bonusruby3", bonusruby3)("bonusfuel", bonusfuel)(
        "bonushomyak", bonushomyak)("bonusrevive", bonusrevive)("bonusbomb", bonusbomb)(
        "rubiesText", rubiesText);
    f("spinspanel", spinspanel)("winpanel", winpanel)("spinstimer", spinstimer)(
        "wintimer", wintimer)("winDoublePanelTimer", winDoublePanelTimer);
}

void SlotMachineCameraController::handlers(zx::Handlers& h) {
    h("SetSound", [this](const std::any& arg) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an
        // argument that is not a std::string is ignored.
        if (const auto* s = std::any_cast<std::string>(&arg)) SetSound(*s);
    });
}

int SlotMachineCameraController::spinTicketItem() {
    if (const sdk::Bundle* tickets = bundle(kTicketBundle); tickets && !tickets->Items().empty())
        return tickets->Items().front().Id();
    // The shipped catalogue lists the spin tickets as an item of that name, not as a bundle.
    const sdk::GevoGameDataHelper* catalogue = sdk::Gevo::GameData();
    const sdk::Item* item = catalogue ? catalogue->FindItem(kTicketBundle) : nullptr;
    return item ? item->Id() : -1;
}

// ---- opening and closing ----

void SlotMachineCameraController::onEnable() {
    if (Sld) Sld->setValueQuietly(0);
    if (Lever) {
        Lever->setTime(kLeverDown, 0);
        Lever->stop();
    }
    lastTime = -1;
    // With infinite energy the fuel symbols get weight 0. Their interval in symbolAt is then
    // empty, so the weighted pick passes over them, but they can still turn up among the targets
    // of a loss, which are drawn without weights.
    if (Progress::gameEnergy().isInfinite)
        for (const auto& reel : items)
            if (reel)
                for (const auto& symbol : reel->types)
                    if (symbol && symbol->reward == Present::FUEL) symbol->probability = 0;
    IsOpened = true;
    if (show) show->play(kShow);
    bind();
    restart();
}

void SlotMachineCameraController::onDisable() {
    // A window put away by other means (the map unloading) is closed too.
    IsOpened = false;
    unbind();
}

// Starts with unbind so that binding again replaces the old subscriptions instead of doubling
// them.
void SlotMachineCameraController::bind() {
    unbind();
    bindings_.add(
        buttonSpin, [this] { OnButtonSpinClick(); }, this);
    bindings_.add(
        buttonExit, [this] { OnButtonExitClick(); }, this);
    bindings_.add(
        buySpin, [this] { OnBuySpinClick(); }, this);
    bindings_.add(
        spinForWatch, [this] { OnSpinForWatchClick(); }, this);
    notEnoughId_ = OnNotEnoughtMoneyAct.add([this] { notEnoughRubies(); }, this);
    quitId_ = QuitGame::OnQuitAction.add([this] { OnQuit(); }, this);
}

// An id of 0 means not subscribed. Clearing the ids lets this run twice in a row, as it does when
// the exit button unbinds and onDisable follows.
void SlotMachineCameraController::unbind() {
    bindings_.clear();
    if (notEnoughId_) OnNotEnoughtMoneyAct.remove(notEnoughId_);
    if (quitId_) QuitGame::OnQuitAction.remove(quitId_);
    notEnoughId_ = quitId_ = 0;
}

void SlotMachineCameraController::restart() {
    // Every opening starts the machine afresh: the routines of the last one ended with it.
    const sdk::Bundle* price =
        bundle(kPriceBundle + std::to_string(Progress::levels().active_pack));
    // The price belongs to the active pack: pack 2 looks up "spin_world2" and takes its first
    // price. Without one, PriceSpin is -1 and the labels show "-".
    PriceSpin = price && !price->Prices().empty() ? price->Prices().front().Value() : -1;
    bundleTicketItem_ = spinTicketItem();
    if (PriceSpin < 0)
        zx::log::warn("the catalogue has no {}{} price; spins cannot be bought", kPriceBundle,
                      Progress::levels().active_pack);

    is_work = is_work_thread = stop = false;
    stopRequested_ = charged_ = winShowing_ = del_ = lastWin_ = cogTurning_ = false;
    namer = numDown = 0;
    for (const auto& reel : items)
        if (reel) reel->isWheelTurning = false;
    for (const auto& prize : rewardss) showObject(prize, false);
    showObject(winDoublePanelTimer, false);
    showCount(Progress::shop().spins);
    showCaptions(true);
    if (arow) arow->play(kArrowsIdle);
    if (lamp) lamp->play(kLampsIdle);
    Audio::PlayAsync("start");
    stackReels();
    // Replaces the tuned stopSpeed, so the reels slow to the first reel's speed whatever their own
    // speeds are.
    if (!items.empty() && items.front()) stopSpeed = float(items.front()->speed);
    // Two ticks running together would move the reels twice per interval, so an old one is stopped
    // first.
    if (tick_.running()) tick_.stop();
    tick_ = start(tick());
    if (priceSpins) priceSpins->text = PriceSpin >= 0 ? std::to_string(PriceSpin) : "-";
    setExit(true);
    if (Progress::shop().spins <= 0)
        showNoSpins();
    else
        readyToSpin();
}

void SlotMachineCameraController::stackReels() {
    if (!items.empty() && items.front() && !items.front()->types.empty() &&
        items.front()->types.front()) {
        // The first symbol of the first reel sets the spacing for the whole machine. If it has no
        // RectTransform, the height held so far stays in use.
        if (const auto* rect = items.front()->types.front()->object().get<zx::RectTransform>())
            symbolHeight_ = rect->sizeDelta.y;
    }
    for (const auto& reel : items)
        if (reel) reel->stack(symbolHeight_);
}

void SlotMachineCameraController::OnButtonExitClick() {
    if (!IsOpened) {
        zx::log::info("!!!!!! returned!! OnButtonExitClick");
        return;
    }
    Audio::PlayAsync("start");
    // Cleared before the hide clip starts, so a second press during the clip meets the check above
    // and does not start another close.
    IsOpened = false;
    unbind();
    start(hideThenClose());
}

// Waits for the hide clip before switching the window off. If the clip cannot play, the window
// goes at once.
zx::Routine SlotMachineCameraController::hideThenClose() {
    if (show && show->play(kHide)) co_await start(whilePlaying(show));
    if (root)
        root->setActive(false);
    else
        object().setActive(false);
}

void SlotMachineCameraController::OnQuit() {
    // While the shop or the no-video notice is up, the quit action must not close the machine
    // beneath it.
    if (ShopWindowView::IsOpened || NoVideoAvailable::IsActive) return;
    // Like the close button: not while the reels turn or a prize is shown.
    if (buttonExit && !buttonExit->interactable) return;
    OnButtonExitClick();
}

void SlotMachineCameraController::notEnoughRubies() {
    if (PanelRealMoney) start(PanelRealMoney->LoadBuyCanvasWindow(true, [] {}));
}

// ---- displays ----

void SlotMachineCameraController::showCount(int spins) {
    if (CountS) CountS->text = std::to_string(std::max(spins, 0));
    // The plural label starts at 2, so 0 and 1 share CountSpin.
    showText(CountSpins, spins >= 2);
    showText(CountSpin, spins < 2);
}

// The caption resets loop over this list; a prize caption left out of it would not be hidden by
// them.
std::vector<zx::Ref<zx::Text>> SlotMachineCameraController::captions() const {
    return {bonusruby1, bonusruby2, bonusruby3, bonusfuel, bonushomyak, bonusrevive, bonusbomb};
}

void SlotMachineCameraController::showCaptions(bool ready) {
    showText(megaSpin, true);
    showText(megaSpin2, ready);
    showText(tostop, !ready);
    for (const auto& caption : captions()) showText(caption, false);
}

void SlotMachineCameraController::readyToSpin() {
    setControls(true, true);
    showText(megaSpin, true);
    showText(megaSpin2, true);
    showText(tostop, false);
    for (const auto& caption : captions()) showText(caption, false);
}

void SlotMachineCameraController::setControls(bool lever, bool spin) {
    if (Sld) Sld->interactable = lever;
    setInput(buttonSpin, spin);
}

void SlotMachineCameraController::setExit(bool on) {
    setInput(buttonExit, on);
}

void SlotMachineCameraController::showNoSpins() {
    setControls(false, false);
    showObject(winDoublePanelTimer, false);
    showObject(spinspanel, false);
    showObject(winpanel, false);
    showObject(spinstimer, true);
    showObject(wintimer, true);
}

// Called by each tick and by both presses, so it sets states rather than toggling them, and it
// must not hand back the controls while a spin is under way.
void SlotMachineCameraController::refreshPanels() {
    const save::Shop& shop = Progress::shop();
    if (shop.spins <= 0) {
        if (!shop.chek) TimerForSpins::CraftItem();
        setControls(false, false);
        // When the last spin won, the panels stay as they are for as long as lastWin_ holds, so
        // the no-spins display does not replace the win.
        if (lastWin_) return;
        showNoSpins();
        // The last spin is charged while its reels are still stopping, so a count of 0 alone is
        // not enough to allow leaving.
        if (!is_work) setExit(true);
        numDown = 0;
        return;
    }
    showObject(spinspanel, true);
    showObject(winpanel, true);
    showObject(spinstimer, false);
    showObject(wintimer, false);
    const bool thirdStopped = items.size() > 2 && items[2] && !items[2]->isWheelTurning;
    const bool marqueeShows = winDoublePanelTimer && winDoublePanelTimer->activeSelf();
    // Controls and exit come back only when the third reel rests, the marquee is hidden and no
    // spin or prize is in progress. With fewer than three reels this does not happen.
    if (thirdStopped && !marqueeShows && !busy()) {
        setControls(true, true);
        setExit(true);
        numDown = 0;
    }
}

// ---- the tick ----

zx::Routine SlotMachineCameraController::tick() {
    for (;;) {
        refreshPanels();
        if (pricespin) pricespin->text = PriceSpin >= 0 ? std::to_string(PriceSpin) : "-";
        if (countruby) countruby->text = "+" + std::to_string(CountsSpinruby);
        if (countvideo) countvideo->text = "+" + std::to_string(CountsSpinvideo);
        if (rubiesText) rubiesText->text = std::to_string(Progress::shop().currency);
        // cogStep holds this flag for as long as it runs, so there is one cog routine at a time.
        // When the first reel is at rest it ends without turning a cog.
        if (!cogTurning_) start(cogStep());
        ResourcesPaneMV::RubyAndFuelAct();
        moveReels();
        co_await zx::seconds(updateDelay);
    }
}

void SlotMachineCameraController::moveReels() {
    // Full-speed phase: each reel moves by its own speed, and the early return keeps the stopping
    // code below from acting until requestStop clears the flag.
    if (is_work_thread) {
        setExit(false);
        for (const auto& reel : items)
            if (reel) reel->scroll(float(reel->speed), symbolHeight_);
        return;
    }
    if (!is_work || stop) return;
    // Carries the left neighbour's state along the loop. The first reel may stop at once, and each
    // later one only after the reel before it rests, possibly within the same tick.
    bool previousStopped = true;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& reel = items[i];
        if (!reel) continue;
        if (reel->isWheelTurning) {
            if (Sld) Sld->setValueQuietly(0);
            const int target = i < res_vupad.size() ? res_vupad[i] : 0;
            // The order of the test matters: tryStop changes the reel when it succeeds, so it must
            // not be reached while the left neighbour turns.
            if (previousStopped && reel->tryStop(target)) {
                Audio::PlayAsync("slot");
                reelStopped(i);
            } else {
                reel->scroll(stopSpeed, symbolHeight_);
            }
        }
        previousStopped = !reel->isWheelTurning;
    }
    // Checked after the loop, so payOut, called from reelStopped, runs while is_work is still true
    // and busy() holds.
    if (std::none_of(items.begin(), items.end(),
                     [](const auto& reel) { return reel && reel->isWheelTurning; }))
        is_work = false;
}

// Pays a win once the last reel rests. The first reel is not counted, so with three reels the
// second stop brings namer to 1, which is below 2, and the third brings it to 2 and pays.
void SlotMachineCameraController::reelStopped(size_t index) {
    if (index == 0 || !lastWin_) return;
    if (++namer < int(items.size()) - 1) return;
    namer = 0;
    // tryStop has just stored the target symbol's prize in this reel's reward.
    payOut(items[index]->reward);
}

zx::Routine SlotMachineCameraController::cogStep() {
    cogTurning_ = true;
    while (!items.empty() && items.front() && items.front()->isWheelTurning && !Cogs.empty()) {
        // Moves one cog on per frame and wraps around: with three cogs, index 2 is followed by 0.
        cogIndex_ = (cogIndex_ + 1) % int(Cogs.size());
        if (const auto& cog = Cogs[size_t(cogIndex_)]; cog && !cog->isPlaying()) cog->play();
        co_await zx::nextFrame();
    }
    cogTurning_ = false;
}

// ---- a spin ----

void SlotMachineCameraController::OnButtonSpinClick() {
    // One spin at a time, and only one that the counter holds: a press while the reels stop or a
    // prize shows, or with no spins left, does nothing.
    if (stopRequested_ || winShowing_) return;
    if (!is_work && Progress::shop().spins <= 0) return;

    // A visible marquee would keep refreshPanels from handing the controls back after this spin.
    showObject(winDoublePanelTimer, false);
    setExit(false);
    Audio::PlayAsync("begin");
    showText(megaSpin, true);
    showText(megaSpin2, false);
    showText(tostop, true);
    for (const auto& caption : captions()) showText(caption, false);
    start(leverAnimation());
    rewind(arow, kArrowsIdle);
    rewind(arow, kArrowsWin);
    rewind(lamp, kLampsIdle);
    if (lamp) lamp->play(kLampsRun);

    // is_work tells the two presses apart: false starts a spin, true asks the running one to stop.
    if (!is_work) {
        std::vector<float> w = weights();
        float loose = probabilityOfLoose;
        if (pinnedDraw && !items.empty() && items.front()) {
            // Forces the draw through its normal path. A chance of 1 gives 100, above any r from 0
            // to 99, and a chance of 0 is above none. For a win, only symbols with the chosen
            // prize keep a weight; if none has it, the total is 0 and the draw is a loss.
            loose = *pinnedDraw ? 0.0f : 1.0f;
            for (size_t k = 0; k < w.size(); ++k) {
                const auto& symbol = items.front()->types[k];
                w[k] = symbol && *pinnedDraw && symbol->reward == **pinnedDraw ? 1.0f : 0.0f;
            }
            // The pinned outcome serves one spin, and later spins draw normally again.
            pinnedDraw.reset();
        }
        // The result is settled here, before the reels move; stopping only steers them to these
        // targets. With a loss chance of 0.5, r from 0 to 49 loses and 50 to 99 wins.
        lastWin_ = RozrahunikWins(loose, w, items.size(), engine().random(), res_vupad);
        is_work = true;
        stop = false;
        charged_ = false;
        namer = 0;
        for (const auto& reel : items)
            if (reel) reel->isWheelTurning = true;
        is_work_thread = true;
        // Only the display drops now. The saved count is reduced in chargeSpin, once the stop has
        // been requested.
        showCount(Progress::shop().spins - 1);
        showText(CountSpins, Progress::shop().spins >= 2);
        showText(CountSpin, Progress::shop().spins < 2);
        refreshPanels();
        return;
    }
    // Blocks further presses until requestStop sees the reels at rest.
    stopRequested_ = true;
    refreshPanels();
    setControls(false, false);
    start(requestStop());
}

// Lets a clip already playing on the lever finish before the upward one starts. Lever is tested
// again after each wait because the reference may have become empty meanwhile.
zx::Routine SlotMachineCameraController::leverAnimation() {
    co_await start(whilePlaying(Lever));
    if (!Lever) co_return;
    Lever->play(kLeverUp);
    while (Lever && Lever->isPlaying(kLeverUp)) co_await zx::seconds(TimePause);
}

zx::Routine SlotMachineCameraController::requestStop() {
    co_await zx::seconds(TimePause);
    // Hands the reels from the full-speed branch of moveReels to the stopping one. Until this
    // pause is over they keep their full speed.
    is_work_thread = false;
    if (lastWin_) {
        start(winLights());
        chargeSpin();
    } else {
        // A loss returns the captions to the ready state at once, while the reels are still
        // stopping; the controls stay off until they rest.
        if (arow) arow->play(kArrowsIdle);
        chargeSpin();
        showText(megaSpin, true);
        showText(megaSpin2, true);
        showText(tostop, false);
        for (const auto& caption : captions()) showText(caption, false);
    }
    // The stop is done once the reels rest; the next press starts a new spin.
    while (is_work) co_await zx::nextFrame();
    stopRequested_ = false;
}

void SlotMachineCameraController::chargeSpin() {
    // Keeps the cost to one spin however often this is called. restart and each new spin clear the
    // flag.
    if (charged_) return;
    charged_ = true;
    start(lampLights());
    save::Shop& shop = Progress::shop();
    // Guards the saved count against going below 0.
    if (shop.spins <= 0) return;
    --shop.spins;
    showCount(shop.spins);
    mirrorTickets(bundleTicketItem_, -1, "ticket_use", kLocation);
}

// Waits one second, flashes the arrows twice and returns them to idle. The loop condition tests
// arow again after each wait, as it may be gone by then.
zx::Routine SlotMachineCameraController::winLights() {
    co_await zx::seconds(kWinLightsDelay);
    for (int i = 0; i < 2 && arow; ++i) {
        arow->play(kArrowsWin);
        co_await start(whilePlaying(arow));
    }
    if (arow) arow->play(kArrowsIdle);
}

// Replaces the running lights that the press started with two flashes, then goes back to idle.
zx::Routine SlotMachineCameraController::lampLights() {
    for (int i = 0; i < 2 && lamp; ++i) {
        lamp->play(kLampsFlash);
        co_await start(whilePlaying(lamp));
    }
    if (lamp) lamp->play(kLampsIdle);
}

void SlotMachineCameraController::SetSound(const std::string& snd) {
    Audio::PlayAsync(snd);
}

}  // namespace game
