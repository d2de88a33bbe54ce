#include "rewards/slots/timer_for_spins.h"

#include "core/save/progress.h"
#include "core/util/date_time.h"

namespace game {

void TimerForSpins::CraftItem() {
    save::Shop& shop = Progress::shop();
    shop.startSpinTime = toLocalText(nowLocal());
    shop.chek = true;
    shop.TimeOfLastChekSpin = nowIsoText();
}

}  // namespace game
