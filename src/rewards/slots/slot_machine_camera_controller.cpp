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
#include "rewards/slots/timer_for_spins.h"
#include "services/adverts/advert_wrapper.h"
#include "services/adverts/no_video_available.h"
#include "services/analytics/analytics_manager.h"
#include "services/publisher/gevo.h"

#include <algorithm>
#include <cmath>

namespace game {

ZX_COMPONENT(SlotMachineCameraController);

namespace {

constexpr const char* kShow = "SlotMachine_show";
constexpr const char* kHide = "SlotMachine_hide";
constexpr const char* kLeverDown = "lever";
constexpr const char* kLeverUp = "lever_1";
constexpr const char* kLampsIdle = "light_1";
constexpr const char* kLampsRun = "light";
constexpr const char* kLampsFlash = "light_2";
constexpr const char* kArrowsIdle = "lamp_slotM";
constexpr const char* kArrowsWin = "lamp_2";
constexpr const char* kWinIn = "iteman";
constexpr const char* kWinHold = "item_an_1";
constexpr const char* kWinOut = "item_an_2";
constexpr const char* kTicketBundle = "spin_ticket";
constexpr const char* kPriceBundle = "spin_world";
constexpr const char* kLocation = "Slot Machine";
/// Lever clip time at which a pull counts.
constexpr float kPullAt = 0.25f;
/// Game seconds a lever left part-way waits before it swings back, and the pause after a pull.
constexpr double kLeverRest = 0.5;
constexpr double kWinHoldSeconds = 1.5;
constexpr double kWinLightsDelay = 1.0;
/// Random integers for the loss draw come from [0, kPercent).
constexpr int kPercent = 100;

void showObject(const zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}
void showText(const zx::Ref<zx::Text>& t, bool on) {
    if (t) t->object().setActive(on);
}
void setInput(const zx::Ref<zx::Button>& b, bool on) {
    if (b) b->interactable = on;
}

/// Waits while `anim` plays (at once when there is none).
zx::Routine whilePlaying(zx::Ref<zx::Animation> anim) {
    while (anim && anim->isPlaying()) co_await zx::nextFrame();
}

void rewind(const zx::Ref<zx::Animation>& anim, const char* clip) {
    if (!anim) return;
    anim->setTime(clip, 0);
    anim->stop(clip);
}

const sdk::Bundle* bundle(const std::string& name) {
    const sdk::GevoGameDataHelper* catalogue = sdk::Gevo::GameData();
    return catalogue ? catalogue->FindBundle(name) : nullptr;
}

void mirrorTickets(int item, int amount, const char* reason, const char* location) {
    sdk::PlayerDataHelper* player = sdk::Gevo::PlayerData();
    if (item < 0 || !player || !player->Inventory || amount == 0) return;
    if (amount > 0)
        player->Inventory->Add(item, amount, reason, location);
    else
        player->Inventory->Subtract(item, -amount, reason, location);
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
        if (const auto* s = std::any_cast<std::string>(&arg)) SetSound(*s);
    });
}

// ---- the draw ----

int SlotMachineCameraController::symbolAt(std::span<const float> weights, float x) {
    float c = 0;
    for (size_t k = 0; k < weights.size(); ++k) {
        const float next = c + weights[k] * kPercent;
        if (c <= x && x < next) return int(k);
        c = next;
    }
    return -1;
}

bool SlotMachineCameraController::RozrahunikWins(float loose, std::span<const float> weights,
                                                 size_t reels, zx::Random& random,
                                                 std::vector<int>& targets) {
    targets.resize(reels, 0);
    const int n = int(weights.size());
    float total = 0;
    for (float w : weights) total += std::max(w, 0.0f);
    const int r = random.range(0, kPercent);
    if (loose * kPercent > float(r) || total <= 0 || n == 0) {
        // Three equal symbols would read as a win that pays nothing.
        const auto allEqual = [&targets] {
            return std::all_of(targets.begin(), targets.end(),
                               [&targets](int t) { return t == targets.front(); });
        };
        do {
            for (int& t : targets) t = n > 0 ? random.range(0, n) : 0;
        } while (n > 1 && reels > 1 && allEqual());
        return false;
    }
    // The draw stays below the total, so that it always lands on a symbol.
    const int symbol = symbolAt(weights, random.range(0.0f, total * kPercent));
    std::fill(targets.begin(), targets.end(), symbol >= 0 ? symbol : n - 1);
    return true;
}

std::vector<float> SlotMachineCameraController::weights() const {
    std::vector<float> out;
    if (items.empty() || !items.front()) return out;
    for (const auto& symbol : items.front()->types) out.push_back(symbol ? symbol->probability : 0);
    return out;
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
    if (!items.empty() && items.front()) stopSpeed = float(items.front()->speed);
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
    IsOpened = false;
    unbind();
    start(hideThenClose());
}

zx::Routine SlotMachineCameraController::hideThenClose() {
    if (show && show->play(kHide)) co_await start(whilePlaying(show));
    if (root)
        root->setActive(false);
    else
        object().setActive(false);
}

void SlotMachineCameraController::OnQuit() {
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
    showText(CountSpins, spins >= 2);
    showText(CountSpin, spins < 2);
}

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

void SlotMachineCameraController::refreshPanels() {
    const save::Shop& shop = Progress::shop();
    if (shop.spins <= 0) {
        if (!shop.chek) TimerForSpins::CraftItem();
        setControls(false, false);
        if (lastWin_) return;
        showNoSpins();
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
        if (!cogTurning_) start(cogStep());
        ResourcesPaneMV::RubyAndFuelAct();
        moveReels();
        co_await zx::seconds(updateDelay);
    }
}

void SlotMachineCameraController::moveReels() {
    if (is_work_thread) {
        setExit(false);
        for (const auto& reel : items)
            if (reel) reel->scroll(float(reel->speed), symbolHeight_);
        return;
    }
    if (!is_work || stop) return;
    bool previousStopped = true;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& reel = items[i];
        if (!reel) continue;
        if (reel->isWheelTurning) {
            if (Sld) Sld->setValueQuietly(0);
            const int target = i < res_vupad.size() ? res_vupad[i] : 0;
            if (previousStopped && reel->tryStop(target)) {
                Audio::PlayAsync("slot");
                reelStopped(i);
            } else {
                reel->scroll(stopSpeed, symbolHeight_);
            }
        }
        previousStopped = !reel->isWheelTurning;
    }
    if (std::none_of(items.begin(), items.end(),
                     [](const auto& reel) { return reel && reel->isWheelTurning; }))
        is_work = false;
}

void SlotMachineCameraController::reelStopped(size_t index) {
    if (index == 0 || !lastWin_) return;
    if (++namer < int(items.size()) - 1) return;
    namer = 0;
    payOut(items[index]->reward);
}

zx::Routine SlotMachineCameraController::cogStep() {
    cogTurning_ = true;
    while (!items.empty() && items.front() && items.front()->isWheelTurning && !Cogs.empty()) {
        cogIndex_ = (cogIndex_ + 1) % int(Cogs.size());
        if (const auto& cog = Cogs[size_t(cogIndex_)]; cog && !cog->isPlaying()) cog->play();
        co_await zx::nextFrame();
    }
    cogTurning_ = false;
}

// ---- the lever ----

void SlotMachineCameraController::update() {
    // The back key reaches the window through QuitGame::OnQuitAction (OnQuit).
    if (del_ || !Sld || !Lever) return;
    if (!Sld->interactable) {
        // A finger still dragging a lever that is switched off moves nothing.
        Sld->setValueQuietly(0);
        lastTime = 0;
        return;
    }
    const bool backwards = Lever->isPlaying(kLeverDown) && Lever->speed(kLeverDown) < 0;
    if (backwards && Lever->time(kLeverDown) <= 0.05f) {
        Lever->setTime(kLeverDown, 0);
        Lever->setSpeed(kLeverDown, 1);
        Lever->stop(kLeverDown);
    }
    const float value = Sld->value();
    if (value == lastTime || backwards) return;
    if (follow_.running()) follow_.stop();
    follow_ = start(followLever(value));
    if (return_.running()) return_.stop();
    return_ = start(returnLever());
    // The pull counts where the finger posed the arm; a clip that ran to its end earlier does not.
    if (Lever->time(kLeverDown) >= kPullAt && numDown <= 1) {
        ++numDown;
        if (return_.running()) return_.stop();
        del_ = true;
        Sld->setValueQuietly(0);
        if (follow_.running()) follow_.stop();
        Lever->play(kLeverDown);
        Lever->setTime(kLeverDown, kPullAt);
        lastTime = 0;
        OnButtonSpinClick();
        Sld->interactable = false;
        start(leverPause());
    }
}

zx::Routine SlotMachineCameraController::followLever(float value) {
    Lever->play(kLeverDown);
    Lever->setTime(kLeverDown, std::nearbyint(value * 100) / 100);
    Lever->sample();
    lastTime = value;
    co_await zx::nextFrame();
    // The arm keeps its pose.
    if (Lever && Lever->speed(kLeverDown) > 0 && !del_) Lever->stop(kLeverDown);
}

zx::Routine SlotMachineCameraController::returnLever() {
    co_await zx::seconds(kLeverRest);
    if (!Sld || Sld->value() == 0) co_return;
    Lever->play(kLeverDown);
    Lever->setTime(kLeverDown, lastTime);
    Lever->setSpeed(kLeverDown, -1);
    lastTime = 0;
    Sld->setValueQuietly(0);
}

zx::Routine SlotMachineCameraController::leverPause() {
    co_await zx::seconds(kLeverRest);
    del_ = false;
    // The lever comes back only where it may start or stop a spin.
    if (Sld) Sld->interactable = Progress::shop().spins > 0 && !stopRequested_ && !winShowing_;
}

// ---- a spin ----

void SlotMachineCameraController::OnButtonSpinClick() {
    // One spin at a time, and only one that the counter holds: a press while the reels stop or a
    // prize shows, or with no spins left, does nothing.
    if (stopRequested_ || winShowing_) return;
    if (!is_work && Progress::shop().spins <= 0) return;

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

    if (!is_work) {
        std::vector<float> w = weights();
        float loose = probabilityOfLoose;
        if (pinnedDraw && !items.empty() && items.front()) {
            loose = *pinnedDraw ? 0.0f : 1.0f;
            for (size_t k = 0; k < w.size(); ++k) {
                const auto& symbol = items.front()->types[k];
                w[k] = symbol && *pinnedDraw && symbol->reward == **pinnedDraw ? 1.0f : 0.0f;
            }
            pinnedDraw.reset();
        }
        lastWin_ = RozrahunikWins(loose, w, items.size(), engine().random(), res_vupad);
        is_work = true;
        stop = false;
        charged_ = false;
        namer = 0;
        for (const auto& reel : items)
            if (reel) reel->isWheelTurning = true;
        is_work_thread = true;
        showCount(Progress::shop().spins - 1);
        showText(CountSpins, Progress::shop().spins >= 2);
        showText(CountSpin, Progress::shop().spins < 2);
        refreshPanels();
        return;
    }
    stopRequested_ = true;
    refreshPanels();
    setControls(false, false);
    start(requestStop());
}

zx::Routine SlotMachineCameraController::leverAnimation() {
    co_await start(whilePlaying(Lever));
    if (!Lever) co_return;
    Lever->play(kLeverUp);
    while (Lever && Lever->isPlaying(kLeverUp)) co_await zx::seconds(TimePause);
}

zx::Routine SlotMachineCameraController::requestStop() {
    co_await zx::seconds(TimePause);
    is_work_thread = false;
    if (lastWin_) {
        start(winLights());
        chargeSpin();
    } else {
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
    if (charged_) return;
    charged_ = true;
    start(lampLights());
    save::Shop& shop = Progress::shop();
    if (shop.spins <= 0) return;
    --shop.spins;
    showCount(shop.spins);
    mirrorTickets(bundleTicketItem_, -1, "ticket_use", kLocation);
}

zx::Routine SlotMachineCameraController::winLights() {
    co_await zx::seconds(kWinLightsDelay);
    for (int i = 0; i < 2 && arow; ++i) {
        arow->play(kArrowsWin);
        co_await start(whilePlaying(arow));
    }
    if (arow) arow->play(kArrowsIdle);
}

zx::Routine SlotMachineCameraController::lampLights() {
    for (int i = 0; i < 2 && lamp; ++i) {
        lamp->play(kLampsFlash);
        co_await start(whilePlaying(lamp));
    }
    if (lamp) lamp->play(kLampsIdle);
}

// ---- the prize ----

zx::Ref<zx::Text> SlotMachineCameraController::captionOf(Present prize) const {
    switch (prize) {
        case Present::BONUS_100_RUBIES:
            return bonusruby1;
        case Present::FUEL:
            return bonusfuel;
        case Present::BONUS_300_RUBIES:
            return bonusruby2;
        case Present::BONUS_1000_RUBIES:
            return bonusruby3;
        case Present::BOMBS:
            return bonusbomb;
        case Present::TURBO_HAMSTER:
            return bonushomyak;
        case Present::HEAL:
            return bonusrevive;
        case Present::BLUEPRINT:
            break;
    }
    return {};
}

void SlotMachineCameraController::payOut(Present prize) {
    struct Pay {
        int display;
        int rubies;
        const char* reason;
    };
    const auto pay = [prize]() -> Pay {
        switch (prize) {
            case Present::BONUS_100_RUBIES:
                return {0, 100, "slot_machine_100_rubies"};
            case Present::FUEL:
                return {1, 0, nullptr};
            case Present::BONUS_300_RUBIES:
                return {2, 250, "slot_machine_300_rubies"};
            case Present::BONUS_1000_RUBIES:
                return {3, 500, "slot_machine_1000_rubies"};
            case Present::BOMBS:
                return {4, 0, nullptr};
            case Present::BLUEPRINT:
                return {5, 0, nullptr};
            case Present::TURBO_HAMSTER:
                return {6, 0, nullptr};
            case Present::HEAL:
                return {7, 0, nullptr};
        }
        return {5, 0, nullptr};
    }();

    showText(megaSpin2, false);
    for (const auto& display : rewardss) showObject(display, false);
    if (const zx::Ref<zx::Text> caption = captionOf(prize)) {
        if (pay.rubies > 0) {
            std::string& pattern = captionTexts_[caption.get()];
            if (caption->text.find('*') != std::string::npos) pattern = caption->text;
            if (!pattern.empty())
                caption->text = rewards::fillStars(pattern, std::to_string(pay.rubies));
        }
        showText(caption, true);
    }
    if (size_t(pay.display) < rewardss.size()) showObject(rewardss[size_t(pay.display)], true);
    start(winAnimation());
    Audio::PlayAsync("win");
    start(marquee());

    save::Shop& shop = Progress::shop();
    switch (prize) {
        case Present::FUEL:
            GameEnergyLogic::AddFuel(1, "slot_machine");
            break;
        case Present::BOMBS:
            ++shop.bombs;
            break;
        case Present::TURBO_HAMSTER:
            ++shop.hamsters;
            break;
        case Present::HEAL:
            ++shop.rewive;
            break;
        default:
            break;
    }
    if (pay.rubies > 0) {
        shop.currency += pay.rubies;
        sdk::Gevo::OnWalletUpdate(pay.rubies, pay.reason, 0);
        ShopButton::RefreshMarkerAct();
        ShopButtonNotification::OnRefreshExistingMarkersAct();
    }
}

zx::Routine SlotMachineCameraController::winAnimation() {
    winShowing_ = true;
    setControls(false, false);
    setExit(false);
    if (Win) {
        Win->play(kWinIn);
        co_await start(whilePlaying(Win));
        rewind(Win, kWinIn);
        Win->play(kWinHold);
        co_await zx::seconds(kWinHoldSeconds);
        rewind(Win, kWinHold);
        Win->play(kWinOut);
        co_await start(whilePlaying(Win));
        rewind(Win, kWinOut);
    }
    for (const auto& display : rewardss) showObject(display, false);
    winShowing_ = false;
    lastWin_ = false;
    const bool left = Progress::shop().spins > 0;
    if (!left) showNoSpins();
    refreshPanels();
    setControls(left, left);
    setExit(true);
    numDown = 0;
}

zx::Routine SlotMachineCameraController::marquee() {
    showText(megaSpin, false);
    showText(megaSpin2, false);
    showText(tostop, false);
    showObject(winDoublePanelTimer, true);
    while (!is_work_thread) {
        for (const auto& text : MoveText) {
            if (!text) continue;
            zx::Vec2 p = text->localPosition();
            if (auto* rect = text->get<zx::RectTransform>()) p = rect->anchoredPosition;
            p.x = p.x < float(RightMarkerTextMove) ? p.x + 1 : float(LeftMarkerTextMove);
            if (auto* rect = text->get<zx::RectTransform>())
                rect->anchoredPosition = p;
            else
                text->setLocalPosition(p);
        }
        co_await zx::nextFrame();
    }
    showObject(winDoublePanelTimer, false);
}

// ---- more spins ----

void SlotMachineCameraController::OnBuySpinClick() {
    save::Shop& shop = Progress::shop();
    // The offer stands only while the counter is empty, and never during a spin.
    if (PriceSpin < 0 || shop.spins > 0 || is_work) return;
    if (shop.currency < PriceSpin) {
        notEnoughRubies();
        return;
    }
    setInput(buySpin, true);
    setControls(true, true);
    shop.currency -= PriceSpin;
    sdk::Gevo::OnWalletUpdate(-PriceSpin, "slot_machine_buy_spin", 0);
    mirrorTickets(bundleTicketItem_, CountsSpinruby, sdk::PlayerDataUpdateReasons::ItemBought,
                  kLocation);
    shop.spins += CountsSpinruby;
    Audio::PlayAsync("shop_purchase");
    showObject(winDoublePanelTimer, false);
    showText(megaSpin, true);
    showText(megaSpin2, true);
    showText(tostop, false);
    for (const auto& caption : captions()) showText(caption, false);
    showCount(shop.spins);
    lastWin_ = false;
    refreshPanels();
}

void SlotMachineCameraController::OnSpinForWatchClick() {
    if (videoPending_ || Progress::shop().chekForTimerVideoSM) return;
    videoPending_ = true;
    zx::Ref<SlotMachineCameraController> self(this);
    AdvertWrapper::instance().ShowGevoVideo(
        true, "SlotMachine",
        [self](bool rewarded) {
            if (!self) return;
            self->videoPending_ = false;
            if (!rewarded) return;
            save::Shop& shop = Progress::shop();
            const bool hadNone = shop.spins <= 0;
            shop.spins += self->CountsSpinvideo;
            AnalyticsManager::LogEvent(EventCategory::video, EventAction::ads_watched, "free_spin");
            mirrorTickets(self->bundleTicketItem_, self->CountsSpinvideo,
                          sdk::PlayerDataUpdateReasons::RewardAds, "Slot machine");
            self->showCount(shop.spins);
            if (hadNone) {
                shop.chekForTimerVideoSM = true;
                TimerForVideo::startTimerForVideo();
            }
            self->setControls(true, true);
            setInput(self->buySpin, true);
            showObject(self->winDoublePanelTimer, false);
            self->showCaptions(true);
            self->lastWin_ = false;
            self->refreshPanels();
        },
        [self] {
            if (self) self->videoPending_ = false;
        });
}

void SlotMachineCameraController::SetSound(const std::string& snd) {
    Audio::PlayAsync(snd);
}

}  // namespace game
