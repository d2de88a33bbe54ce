/*
 * Grants free spins when a wait is over and rests the video offer during its cooldown. Neither
 * component keeps a running count: each update works out the elapsed time afresh from a text stamp
 * in Progress::shop(). A flag beside each stamp holds the state, chek for the free-spin wait and
 * chekForTimerVideoSM for the cooldown. TimerForSpins sets and clears its own flag, while the
 * video flag is raised by the controller's video reward, together with startTimerForVideo, and
 * lowered in TimerForVideo::update.
 */
#include "rewards/slots/timer_for_spins.h"

#include "core/save/progress.h"
#include "core/ui/button_animator_controller.h"
#include "core/util/date_time.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "rewards/reward_text.h"
#include "rewards/slots/slot_machine_camera_controller.h"
#include "services/publisher/gevo.h"

#include <algorithm>
#include <limits>

namespace game {

ZX_COMPONENT(TimerForSpins);
ZX_COMPONENT(TimerForVideo);

namespace {

// Never below 0: a length of 3600 with 4000 elapsed gives 0. The upper bound keeps the conversion
// to float in range if elapsed is hugely negative.
float timeLeft(float length, double elapsed) {
    const double left = double(length) - elapsed;
    return float(std::clamp(left, 0.0, double(std::numeric_limits<float>::max())));
}

void showText(const zx::Ref<zx::Text>& t, bool on) {
    if (t) t->object().setActive(on);
}

}  // namespace

// ---- free spins ----

void TimerForSpins::fields(zx::Fields& f) {
    f("smcc", smcc)("SecondTimeSpin", SecondTimeSpin)("SecondToSpin", SecondToSpin)("spinsForTimer",
                                                                                    spinsForTimer);
}

void TimerForSpins::CraftItem() {
    save::Shop& shop = Progress::shop();
    shop.startSpinTime = toLocalText(nowLocal());
    shop.chek = true;
    shop.TimeOfLastChekSpin = nowIsoText();
}

double TimerForSpins::GetTimeElapsed() const {
    return secondsSinceStart(Progress::shop().startSpinTime);
}

float TimerForSpins::GetTimeLeft() const {
    return timeLeft(SecondTimeSpin, GetTimeElapsed());
}

void TimerForSpins::update() {
    save::Shop& shop = Progress::shop();
    // Taken before the grant, so the update that grants spins still shows the old wait's
    // countdown.
    const std::string label = rewards::countdown(GetTimeLeft(), true);
    // Without the chek test the stamp would be renewed on every update with an empty counter, and
    // the wait would never end.
    if (shop.spins == 0 && !shop.chek) CraftItem();
    if (GetTimeElapsed() > SecondTimeSpin && shop.spins == 0) {
        shop.spins += spinsForTimer;
        shop.startSpinTime = toLocalText(nowLocal());
        const int item = SlotMachineCameraController::spinTicketItem();
        sdk::PlayerDataHelper* player = sdk::Gevo::PlayerData();
        if (item >= 0 && player && player->Inventory)
            player->Inventory->Add(item, spinsForTimer, "Timer", "slot machine");
        if (smcc) {
            smcc->showCount(shop.spins);
            smcc->readyToSpin();
        }
        // Lets a later update that finds the counter at 0 stamp a new wait.
        shop.chek = false;
    }
    if (SecondToSpin) SecondToSpin->text = label;
}

// ---- the video cooldown ----

void TimerForVideo::fields(zx::Fields& f) {
    f("vatchvideo", vatchvideo)("price", price)("count", count)("SecondToTimer", SecondToTimer)(
        "btnVideo", btnVideo)("btnAnimationVideo", btnAnimationVideo)("smcc", smcc)(
        "SecondTimeForVideo", SecondTimeForVideo);
}

void TimerForVideo::startTimerForVideo() {
    Progress::shop().startTimerVideoSM = toLocalText(nowLocal());
}

double TimerForVideo::GetTimeElapsed() const {
    return secondsSinceStart(Progress::shop().startTimerVideoSM);
}

float TimerForVideo::GetTimeLeft() const {
    return timeLeft(SecondTimeForVideo, GetTimeElapsed());
}

void TimerForVideo::update() {
    save::Shop& shop = Progress::shop();
    if (SecondToTimer) SecondToTimer->text = rewards::countdown(GetTimeLeft(), false);
    // Read before the flag can be cleared below, so the labels and the button change back one
    // update after the cooldown ends.
    const bool cooling = shop.chekForTimerVideoSM;
    showText(vatchvideo, !cooling);
    showText(price, !cooling);
    showText(count, !cooling);
    showText(SecondToTimer, cooling);
    if (btnVideo) btnVideo->interactable = !cooling;
    // Equal values mean the animator is in the wrong state, so setEnabled is called only when
    // there is something to change.
    if (btnAnimationVideo && btnAnimationVideo->enabled() == cooling)
        btnAnimationVideo->setEnabled(!cooling);
    // Without a stamp there is nothing to measure, and the flag stays as it is.
    if (shop.startTimerVideoSM.empty()) return;
    if (SecondTimeForVideo < GetTimeElapsed()) shop.chekForTimerVideoSM = false;
    if (SecondToTimer) SecondToTimer->text = rewards::countdown(GetTimeLeft(), false);
}

}  // namespace game
