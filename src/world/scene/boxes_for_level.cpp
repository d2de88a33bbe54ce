/*
 * Sets only the TicketVisible flag of the three collectibles; the box objects themselves are bound
 * as fields but not touched. A missing item is skipped.
 */
#include "world/scene/boxes_for_level.h"

#include "core/config/level_difficulty_manager.h"
#include "core/save/progress.h"
#include "objects/pickups/collectible_item.h"
#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(BoxesForLevel);

void BoxesForLevel::setBoxes() {
    auto show = [](zx::Ref<CollectibleItem>& item, bool visible) {
        if (item) item->TicketVisible = visible;
    };
    // Hiding all three first means each case names only what it shows, whatever the flags were
    // before.
    for (auto* item : {&box1It, &box2It, &box3It}) show(*item, false);
    switch (LevelDifficultyManager::instance().currentLevelDifficult()) {
        case LevelDifficult::Easy:
            show(box3It, true);
            break;
        case LevelDifficult::Hard:
            show(box3It, true);
            show(box2It, true);
            break;
        case LevelDifficult::Hightmare:
            show(box3It, true);
            show(box2It, true);
            show(box1It, true);
            break;
        default:
            // An unlisted difficulty leaves all tickets hidden and returns before Gogo is touched.
            return;
    }
    if (Progress::shop().isStart) Progress::shop().Gogo = false;
}

void BoxesForLevel::fields(zx::Fields& f) {
    f("box1", box1)("box2", box2)("box3", box3)("box1It", box1It)("box2It", box2It)("box3It",
                                                                                    box3It);
}

}  // namespace game
