/*
 * Draws one day card from the three values it is given, keeping no state of its own beyond the
 * scene objects it switches.
 */
#include "rewards/daily/daily_bonus_day.h"

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"
#include "rewards/reward_text.h"

namespace game {

ZX_COMPONENT(DailyBonus_Day);

namespace {

void show(const zx::Ref<zx::Object>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

void DailyBonus_Day::fields(zx::Fields& f) {
    f("NormalDay", NormalDay)("ToDay", ToDay)("Check", Check)("DayText", DayText)("Icos", Icos);
}

void DailyBonus_Day::SetInfo(int day, bool check, bool current) {
    // Everything is hidden first, so a card can be redrawn for another day without leftovers.
    for (const auto& icon : Icos) show(icon, false);
    show(NormalDay, false);
    show(ToDay, false);
    show(Check, false);
    if (check) {
        show(NormalDay, true);
        show(Check, true);
    } else {
        show(current ? ToDay : NormalDay, true);
    }
    if (DayText) DayText->text = rewards::fillStars(rewards::textOf(dayKey), std::to_string(day));
    // Day 3 takes picture 2; day 5 and later share picture 4, which is skipped if the list is
    // shorter.
    const size_t icon = day >= 1 && day <= 4 ? size_t(day - 1) : 4;
    if (icon < Icos.size()) show(Icos[icon], true);
}

}  // namespace game
