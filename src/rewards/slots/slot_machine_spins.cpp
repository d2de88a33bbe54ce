// The slot machine's offers of more spins: bought for rubies, or given for a rewarded video.
#include "rewards/slots/slot_machine_camera_controller.h"

#include "core/audio/audio.h"
#include "core/save/progress.h"
#include "rewards/slots/slot_machine_shared.h"
#include "rewards/slots/timer_for_spins.h"
#include "services/adverts/advert_wrapper.h"
#include "services/analytics/analytics_manager.h"

namespace game {

using namespace slots;

// Sells one bundle, CountsSpinruby spins for PriceSpin rubies. At a price of 50 for 3 spins, 120
// rubies become 70 and an empty counter becomes 3. A negative price turns the purchase off.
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
    // A negative bundleTicketItem_ makes this do nothing; the counter in the save rises either
    // way.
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
    // Holds off a second request until one of the two callbacks below clears it.
    videoPending_ = true;
    zx::Ref<SlotMachineCameraController> self(this);
    AdvertWrapper::instance().ShowGevoVideo(
        true, "SlotMachine",
        [self](bool rewarded) {
            // The controller may be gone when the answer comes; the callback then ends before any
            // spins are added.
            if (!self) return;
            self->videoPending_ = false;
            if (!rewarded) return;
            save::Shop& shop = Progress::shop();
            // Must be read before the spins are added. A player with 0 spins starts the cooldown,
            // while one with 2 left can watch again.
            const bool hadNone = shop.spins <= 0;
            shop.spins += self->CountsSpinvideo;
            AnalyticsManager::LogEvent(EventCategory::video, EventAction::ads_watched, "free_spin");
            mirrorTickets(self->bundleTicketItem_, self->CountsSpinvideo,
                          sdk::PlayerDataUpdateReasons::RewardAds, "Slot machine");
            self->showCount(shop.spins);
            if (hadNone) {
                // The flag needs a fresh stamp with it: on a stamp older than the cooldown,
                // TimerForVideo::update would clear the flag again.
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

}  // namespace game
