/*
 * Counts days of play in two ways: different calendar days, from a list holding each stamp once,
 * and whole days elapsed since the start date.
 */
#include "core/save/settings.h"

#include "core/util/date_time.h"

#include <algorithm>
#include <cmath>

namespace game::save {

int countDaysInGame(std::vector<std::string>& days) {
    const std::string today = toDayStamp(nowLocal());
    if (std::find(days.begin(), days.end(), today) == days.end()) days.push_back(today);
    return int(days.size());
}

void Settings::SetStartDate() {
    startDate = toLocalText(nowLocal());
}

int Settings::GetCurrentDayFromStart() {
    if (!startDate || startDate->empty()) SetStartDate();
    const double start = parseLocalText(*startDate);
    // 36 hours gives 1; a clock set back before the start gives a negative count.
    return int(std::floor((nowLocal() - start) / 86400.0));
}

int Settings::getTotalDaysInGame() {
    return countDaysInGame(daysInGame);
}

}  // namespace game::save
