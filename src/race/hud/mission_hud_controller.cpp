/*
 * Shows saved mission progress plus what this race has added. onEnable picks the icon and resets
 * the counters, update polls the race count at intervals, and refresh redraws when that count has
 * changed. Outside a mission race onEnable turns the object off.
 */
#include "race/hud/mission_hud_controller.h"

#include "core/save/progress.h"
#include "platform/anim/animator.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "race/controller/race_logic.h"
#include "race/missions/mission_config_new.h"

#include <string>

namespace game {

ZX_COMPONENT(MissionHUD_Controller);

void MissionHUD_Controller::fields(zx::Fields& f) {
    f("Icos", Icos)("CheckAnim", CheckAnim)("CurrentText", CurrentText)("MaxText", MaxText)(
        "Slider", Slider)("iterator", iterator)("lastNum", lastNum)("_checked", _checked);
}

void MissionHUD_Controller::onEnable() {
    const save::Shop& shop = Progress::shop();
    if (!shop.MissionPlayedNow) {
        object().setActive(false);
        return;
    }
    for (const auto& icon : Icos)
        if (icon) icon->setActive(false);
    _checked = false;
    // 100 is past kCheckEvery, so the first update looks at once, and -1 differs from a count of
    // 0, so that is drawn too.
    iterator = 100;
    lastNum = -1;
    // Kinds count from 1: kind 2 shows Icos[1], and kind 0 or one past the list shows no icon.
    const size_t kind = size_t(shop.MissionTupe);
    if (kind >= 1 && kind <= Icos.size() && Icos[kind - 1]) Icos[kind - 1]->setActive(true);
}

void MissionHUD_Controller::update() {
    if (++iterator < kCheckEvery) return;
    iterator = 0;
    const int count = RaceLogic::HasInstance() ? RaceLogic::instance().MissionCurrentLevCount : 0;
    if (count == lastNum) return;
    lastNum = count;
    refresh(count);
}

void MissionHUD_Controller::refresh(int raceCount) {
    const int target = MissionConfigNew::instance().GetCurrentMisInfo().CountToWin;
    const int current = Progress::shop().MissionCurrentProgress + raceCount;
    if (CurrentText) CurrentText->text = std::to_string(current);
    if (MaxText) MaxText->text = std::to_string(target);
    // With 40 saved, 15 from this race and a target of 50, the label reads 55 while x is cut from
    // 1.1 to 1. A target of 0 gives an empty bar and no check mark.
    float x = target > 0 ? float(current) / float(target) : 0.0f;
    if (x >= 1) {
        x = 1;
        if (!_checked && CheckAnim) CheckAnim->setBool("is_ON", true);
        _checked = true;
    }
    if (Slider) Slider->setNormalizedValue(x);
}

}  // namespace game
