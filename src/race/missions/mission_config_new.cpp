/*
 * Finds the saved mission in the configured groups and maps map progress to a group. The saved
 * indexes are checked against the loaded lists before use, so a save that no longer fits the
 * configuration yields an empty mission.
 */
#include "race/missions/mission_config_new.h"

#include "core/config/config_object.h"
#include "core/save/progress.h"

#include <algorithm>

namespace game {

MissionConfigNew& MissionConfigNew::instance() {
    return configInstance<MissionConfigNew>();
}

bool MissionConfigNew::HasCurrentMission() const {
    const save::Shop& shop = Progress::shop();
    const int group = shop.MissionConfigIndex, entry = shop.MissionCurrentIndex;
    return group >= 0 && size_t(group) < config.size() && entry >= 0 &&
           size_t(entry) < config[size_t(group)].MissionsList.size();
}

const MissionConfigNew::Mission& MissionConfigNew::GetCurrentMisInfo() const {
    // Static, because the method returns a reference that must outlive the call.
    static const Mission empty;
    if (!HasCurrentMission()) return empty;
    const save::Shop& shop = Progress::shop();
    return config[size_t(shop.MissionConfigIndex)].MissionsList[size_t(shop.MissionCurrentIndex)];
}

std::string MissionConfigNew::GetCurrentMisDescription() const {
    const MissionType type = Progress::shop().MissionTupe;
    for (const Description& d : Descriptions)
        if (d.Type == type) return d.DescriptionText;
    return "";
}

int MissionConfigNew::groupFor(int maxLevelPlayed) {
    // Each nine levels span two groups: 14 gives 2 + 0 = 2, and 15 gives 2 + 1 = 3. High levels
    // stay in the last group, 7.
    const int group = (maxLevelPlayed / 9) * 2 + (maxLevelPlayed % 9 > 5 ? 1 : 0);
    return std::min(group, kGroups - 1);
}

int MissionConfigNew::filledGroupFor(int maxLevelPlayed) const {
    // The size is converted to int before the subtraction, so an empty list gives -1, both loops
    // are skipped and the result is -1.
    const int wanted = std::min(groupFor(maxLevelPlayed), int(config.size()) - 1);
    for (int g = wanted; g >= 0; --g)
        if (!config[size_t(g)].MissionsList.empty()) return g;
    for (int g = wanted + 1; g < int(config.size()); ++g)
        if (!config[size_t(g)].MissionsList.empty()) return g;
    return -1;
}

std::pair<int, int> MissionConfigNew::levelOf(int a, bool ninthOpen) {
    if (a % 9 != 0) return {a / 9 + 1, a % 9};
    return {a / 9 + 1, ninthOpen ? 9 : 1};
}

}  // namespace game
