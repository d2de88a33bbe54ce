/*
 * Switches the star icons of the pre-race window by index, so that at most one icon shows at a
 * time.
 */
#include "race/difficulty/level_difficulty_star.h"

#include "platform/anim/animation.h"
#include "platform/device/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace game {

void LevelDifficultyStar::SetState(int icoIndex, bool completed) {
    if (activatedStar) activatedStar->setActive(completed);
    // An index outside the list hides every icon.
    for (size_t i = 0; i < icons.size(); ++i)
        if (icons[i]) icons[i]->setActive(int(i) == icoIndex);
}

void LevelDifficultyMissionStar::fields(zx::Fields& f) {
    f("icons", icons)("killIco", killIco)("flyAnim", flyAnim);
}

void LevelDifficultyMissionStar::SetState(int icoIndex, bool isKill) {
    if (killIco) killIco->setActive(isKill);
    // A kill mission shows killIco alone: with isKill true all icons go off, while index 1 with
    // isKill false leaves only icons[1] on.
    for (size_t i = 0; i < icons.size(); ++i)
        if (icons[i]) icons[i]->setActive(int(i) == icoIndex && !isKill);
}

void LevelDifficultyMissionStar::FinishMission() {
    zx::log::info("The mission star's flight to its target is not implemented.");
}

ZX_COMPONENT(LevelDifficultyStar);
ZX_COMPONENT(LevelDifficultyMissionStar);

}  // namespace game
