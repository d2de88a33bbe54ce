/*
 * Finds pack and level records by number, making absent ones on the way, and derives stars, the
 * furthest open level and retention days from them. Even the reading methods may therefore add
 * default records.
 */
#include "core/save/levels.h"

#include "core/save/progress.h"
#include "core/util/date_time.h"
#include "services/analytics/analytics_manager.h"

#include <fmt/format.h>

#include <cmath>

namespace game::save {

namespace {
constexpr int kPacks = 4;
constexpr int kLevelsPerPack = 9;
constexpr double kDay = 86400.0;

// Entry i of a record array, created on first use; a short stored array grows to hold it.
template <class T>
T& entry(std::vector<std::optional<T>>& list, int i) {
    if (i < 0) i = 0;
    // Growing moves the entries, so a reference taken earlier from the same list is no longer
    // valid after this.
    if (size_t(i) >= list.size()) list.resize(size_t(i) + 1);
    std::optional<T>& e = list[size_t(i)];
    if (!e) e.emplace();
    return *e;
}
}  // namespace

PackInfo::LevelInfo& PackInfo::Level(int i) {
    return entry(_level, i);
}

PackInfo::LevelInfo& PackInfo::Level() {
    return Level(Progress::levels().active_level);
}

// The stored stamp is parsed and written again before the comparison; one that cannot be parsed
// counts as another day.
bool Levels::Retention::isToday() const {
    const auto d = parseDayStamp(day);
    return d && toDayStamp(*d) == toDayStamp(nowLocal());
}

void Levels::Retention::SetToday() {
    day = toDayStamp(nowLocal());
}

Levels::Levels() : DailyTakeDate(nowIsoText()) {}

PackInfo& Levels::Pack(int p) {
    return entry(_pack, p);
}

int Levels::GetTotalStars() {
    int stars = 0;
    for (int p = 0; p <= kPacks; ++p)
        for (int l = 0; l <= kLevelsPerPack + 1; ++l) stars += Pack(p).Level(l).stars;
    return stars;
}

// Follows the unbroken run of open levels: with pack 1 fully open and pack 2 open up to level 3,
// the result is 2 and 3. A closed level ends the search, whatever is open behind it.
void Levels::LastAvailablePackAndLevel(int& pack, int& level) {
    pack = 1;
    level = 1;
    for (int p = 1; p <= kPacks; ++p) {
        if (!Pack(p).Level(1).isOpen) return;
        pack = p;
        for (int l = 1; l <= kLevelsPerPack && Pack(p).Level(l).isOpen; ++l) level = l;
        if (level < kLevelsPerPack) return;
    }
}

std::string Levels::LastAvailableString() {
    int pack = 1, level = 1;
    LastAvailablePackAndLevel(pack, level);
    return fmt::format("{}_{}", pack, level);
}

void Levels::SendRetention() {
    for (const Retention& r : retention)
        if (r.isToday()) return;
    Retention today;
    today.SetToday();
    retention.push_back(today);
    const auto first = parseDayStamp(retention.front().day);
    const auto now = parseDayStamp(today.day);
    // Calendar days since the first recorded one, counting from 1: starts on the 1st, 3rd and 5th
    // of a month report day 5, with a rolling count of 3.
    const int day = first && now ? int(std::floor((*now - *first) / kDay)) + 1 : 1;
    const int rolling = int(retention.size());
    AnalyticsManager::LogRetention(day);
    AnalyticsManager::LogRollingRetention(rolling);
}

}  // namespace game::save
