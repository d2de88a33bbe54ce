/*
 * Holds the one game-services object that the game talks to, and implements the local one, which
 * answers at once and writes to the settings store. Reports enter through reportProgress and
 * submitScore and are read back by unlocked and best, from which the two list screens build their
 * rows. Titles live only in memory, so an achievement or board must be described before a list can
 * show it, while a report needs no description.
 */
#include "services/gameservices/game_services.h"

#include "core/localization/localization_manager.h"
#include "platform/scene/engine.h"
#include "platform/storage/settings_store.h"
#include "services/gameservices/game_services_window.h"

#include <algorithm>

namespace game {

namespace {

// The static is built on the first call, so the holder is ready however early the services are
// asked for.
std::unique_ptr<GameServices>& installed() {
    static std::unique_ptr<GameServices> services;
    return services;
}

zx::SettingsStore& store() {
    return zx::engine().system<zx::SettingsStore>();
}

// The id "first_win" gives "LocalGameServices+achievement+first_win". A change to this pattern
// would lose sight of unlocks already stored.
std::string achievementKey(const std::string& id) {
    return std::string(LocalGameServices::storeKey) + "+achievement+" + id;
}
std::string leaderboardKey(const std::string& id) {
    return std::string(LocalGameServices::storeKey) + "+leaderboard+" + id;
}

}  // namespace

GameServices& GameServices::current() {
    // An empty holder is refilled here, so after use(nullptr) the next call builds a new local
    // object, which knows none of the titles described to an earlier one.
    if (!installed()) installed() = std::make_unique<LocalGameServices>();
    return *installed();
}

// Takes ownership and destroys the object held before, so a reference got from current() must not
// be kept across this call.
void GameServices::use(std::unique_ptr<GameServices> services) {
    installed() = std::move(services);
}

void LocalGameServices::authenticate(std::function<void(bool)> done) {
    // The callback runs before authenticate returns, so the caller's state must be ready for it.
    if (done) done(true);
}

void LocalGameServices::reportProgress(const std::string& achievementId, double percent,
                                       std::function<void(bool)> done) {
    const bool known = !achievementId.empty();
    // Partial progress is not kept: 60 writes nothing, yet `done` still hears true, since only an
    // empty id is refused.
    if (known && percent >= 100) store().setInt(achievementKey(achievementId), 1);
    if (done) done(known);
}

void LocalGameServices::submitScore(const std::string& leaderboardId, int64_t score) {
    if (leaderboardId.empty()) return;
    const std::optional<int64_t> old = best(leaderboardId);
    // The store holds whole numbers of the int range; boards keep the best score.
    const int value = int(std::clamp<int64_t>(score, INT32_MIN, INT32_MAX));
    // The clamped value is what is compared: 3000000000 becomes 2147483647, and submitting it
    // again writes nothing. A first score is stored even when negative, because `old` is then
    // empty.
    if (!old || value > *old) store().setInt(leaderboardKey(leaderboardId), value);
}

bool LocalGameServices::unlocked(const std::string& achievementId) const {
    return store().getInt(achievementKey(achievementId), 0) == 1;
}

std::optional<int64_t> LocalGameServices::best(const std::string& leaderboardId) const {
    const zx::SettingsStore& s = store();
    // Asking for the key first tells a stored score of 0 from a board without a score.
    if (!s.has(leaderboardKey(leaderboardId))) return std::nullopt;
    return s.getInt(leaderboardKey(leaderboardId));
}

void LocalGameServices::describe(std::vector<Entry>& list, const std::string& id,
                                 const std::string& title) {
    // A repeated id only changes its title and keeps its place, so the screens list entries in the
    // order of their first description.
    for (Entry& e : list)
        if (e.id == id) {
            e.title = title;
            return;
        }
    list.push_back({id, title});
}

void LocalGameServices::describeAchievement(const std::string& id, const std::string& title) {
    describe(achievements_, id, title);
}

void LocalGameServices::describeLeaderboard(const std::string& id, const std::string& title) {
    describe(leaderboards_, id, title);
}

void LocalGameServices::showAchievements() {
    std::vector<GameServicesWindow::Row> rows;
    int done = 0;
    // Only described achievements count: with five described and two of them unlocked, the line
    // below receives 2 and 5. An unlocked one without a description adds to neither number.
    for (const Entry& e : achievements_) {
        const bool on = unlocked(e.id);
        done += on;
        rows.push_back(
            {e.title, on ? StringExtensions::Localize("game_services.unlocked") : "", on, !on});
    }
    GameServicesWindow::Show(
        StringExtensions::Localize("game_services.achievements"),
        StringExtensions::Localize("game_services.unlocked_count",
                                   {done, static_cast<long long>(achievements_.size())}),
        std::move(rows));
}

void LocalGameServices::showLeaderboards() {
    std::vector<GameServicesWindow::Row> rows;
    for (const Entry& e : leaderboards_) {
        const std::optional<int64_t> score = best(e.id);
        rows.push_back({e.title, score ? std::to_string(*score) : "-", score.has_value(), false});
    }
    GameServicesWindow::Show(StringExtensions::Localize("game_services.leaderboards"),
                             StringExtensions::Localize("game_services.your_best"),
                             std::move(rows));
}

}  // namespace game
