// The slot machine's prizes: what three equal symbols pay, and the win's show.
#include "rewards/slots/slot_machine_camera_controller.h"

#include "core/audio/audio.h"
#include "core/fuel/game_energy_logic.h"
#include "core/save/progress.h"
#include "garage/shop/shop_button_notification.h"
#include "platform/ui/rect_transform.h"
#include "rewards/reward_text.h"
#include "rewards/slots/slot_machine_shared.h"
#include "services/publisher/gevo.h"

namespace game {

using namespace slots;

namespace {

constexpr const char* kWinIn = "iteman";
constexpr const char* kWinHold = "item_an_1";
constexpr const char* kWinOut = "item_an_2";
constexpr double kWinHoldSeconds = 1.5;

}  // namespace

// Every enumerator is listed and there is no default case. BLUEPRINT has no caption, so it leaves
// the switch and gives an empty reference, which makes payOut skip the caption.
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

// Pays in one call: it picks the display and caption, starts the show, then changes the save
// without waiting for winAnimation to end. BONUS_100_RUBIES, for example, shows rewardss[0], puts
// 100 into its caption and adds 100 to the currency.
void SlotMachineCameraController::payOut(Present prize) {
    struct Pay {
        // Index into rewardss, which is not the enumerator's value: TURBO_HAMSTER is 3 in the enum
        // but uses display 6, and BONUS_1000_RUBIES is 4 but uses display 3.
        int display;
        int rubies;
        // Null for prizes without rubies, so it may be read only where rubies is above 0.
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
        // Reached only by a value outside the enumerators, which then gets the same display as
        // BLUEPRINT.
        return {5, 0, nullptr};
    }();

    showText(megaSpin2, false);
    for (const auto& display : rewardss) showObject(display, false);
    if (const zx::Ref<zx::Text> caption = captionOf(prize)) {
        if (pay.rubies > 0) {
            // The filled text replaces the caption, so the starred pattern is kept per caption for
            // the next win. A caption that holds a star again renews its pattern; one that never
            // had a star leaves the pattern empty and keeps its text.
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
    // While this is set, leverPause does not switch the lever back on, even if its pause ends
    // during the show.
    winShowing_ = true;
    setControls(false, false);
    setExit(false);
    if (Win) {
        Win->play(kWinIn);
        co_await start(whilePlaying(Win));
        rewind(Win, kWinIn);
        Win->play(kWinHold);
        co_await zx::seconds(kWinHoldSeconds);
        // The hold ends by time, not with its clip. whilePlaying asks about the animation as a
        // whole, so a hold clip left running would also prolong the wait for kWinOut.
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
    // The lever's update counts a pull only while numDown is 0 or 1, so the reset lets two more
    // pulls count.
    numDown = 0;
}

// Runs until is_work_thread is set, which it tests once a frame, and then hides the panel again.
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
            // With markers at -300 and 300, x goes 299, 300 and then back to -300.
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

}  // namespace game
