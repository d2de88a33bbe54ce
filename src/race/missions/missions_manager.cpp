/*
 * Turns race events into achievement progress by raising counters in the save's achievement
 * section. Apart from the level name set by Setup, the component holds no state of its own, so the
 * hooks can be called in any order.
 */
#include "race/missions/missions_manager.h"

#include "core/save/progress.h"
#include "platform/scene/registry.h"

#include <fmt/format.h>
#include <utility>

namespace game {

ZX_COMPONENT(MissionsManager);

void MissionsManager::onEnable() {
    save::Achievements& a = Progress::achievements();
    // The first two days don't count; the third is the first that does.
    if (a.getTotalDaysInGame() > 2) a.Enthusiast.IncreaseCounter(1, 0);
}

void MissionsManager::OnRuby() {
    save::Achievements& a = Progress::achievements();
    a.Magnat.IncreaseCounter(1, 100);
    a.Tycoon.IncreaseCounter(1, 1000);
    a.Richman.IncreaseCounter(1, 10000);
}

void MissionsManager::OnBox() {
    Progress::achievements().Explorer.IncreaseCounter(1, 100);
}

// The direction is ignored, so front and back flips count alike.
void MissionsManager::OnFlip(bool) {
    Progress::achievements().Flipper.IncreaseCounter(1, 250);
}

// Every kill raises the three general counters. A name that exactly equals one in the table raises
// that boss's counter too, and other names match nothing.
void MissionsManager::OnEnemyDeath(std::string_view carName) {
    save::Achievements& a = Progress::achievements();
    a.RoadRoller.IncreaseCounter(1, 10);
    a.Bulldozer.IncreaseCounter(1, 100);
    a.Exterminator.IncreaseCounter(1, 1000);
    // The table holds pointers to the items in the save section, so the increment below reaches
    // the saved records and not copies.
    const std::pair<std::string_view, AchievementItem*> bosses[] = {
        {"BOS_01_Driller", &a.Strongman},           {"BOS_02_Saw", &a.Valiant},
        {"BOS_04_theTwins", &a.Unstoppable},        {"BOS_03_Mammoth", &a.Decuman},
        {"miniBOS_03_archiver", &a.ArchiverKiller}, {"miniBOS_02_compactor", &a.CompactorKiller},
        {"miniBOS_04_chewer", &a.ChewerKiller},     {"miniBOS_01_harvester", &a.HarvesterKiller},
    };
    for (auto& [name, item] : bosses)
        if (carName == name) item->IncreaseCounter(1, 0);
}

void MissionsManager::Setup(int pack, int level) {
    levelName_ = fmt::format("{}_{}", pack, level);
}

}  // namespace game
