/*
 * Translates between the game's achievement names and the ids of the platform's services, and
 * sends unlocks and scores there. A completed record is matched by name to an AchievementType,
 * whose table entry gives the id to report; scores go through ScoreManager. Ids come from the
 * service settings with built-in fallbacks, and are cached for achievements but read anew for
 * leaderboards. Opening either platform screen runs Init first, so the descriptions are sent
 * before it shows if the setting allows them. The cloud part copies whole sections between
 * Progress and a CloudProgress.
 */
#include "services/gameservices/game_center_wrapper.h"

#include "core/localization/localization_manager.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/service_settings.h"
#include "platform/storage/settings_store.h"
#include "race/achievements/achievement_item.h"
#include "race/achievements/achievements_manager.h"
#include "services/gameservices/game_services.h"

#include <cctype>

namespace game {

namespace {

std::string setting(const std::string& path, const std::string& fallback) {
    const zx::ServiceSettings* s = zx::engine().findSystem<zx::ServiceSettings>();
    // A missing settings system and an empty value are treated alike: both give the fallback.
    const std::string value = s ? s->get(path) : std::string();
    return value.empty() ? fallback : value;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view typeName(AchievementType type) {
    return GameCenterWrapper::names()[size_t(type)];
}

}  // namespace

// Without the flag the sections keep their defaults. A section added to CloudProgress needs a line
// here and another in ReplaceLocalSaveFromCloud, or it is left out of the copy.
CloudProgress::CloudProgress(bool current) {
    if (!current) return;
    shop = Progress::shop();
    levels = Progress::levels();
    review = Progress::review();
    settings = Progress::settings();
    energy = Progress::gameEnergy();
    notifications = Progress::notifications();
    achievements = Progress::achievements();
    missions = Progress::missions();
}

const std::array<std::string_view, GameCenterWrapper::achievementCount>&
GameCenterWrapper::names() {
    // Indexed by the enum's value, so the order must follow AchievementType exactly:
    // ARCHIVERKILLER is 7 and names()[7] is "ArchiverKiller". The spelling matters too, since it
    // is matched against save records and forms the settings path.
    static constexpr std::array<std::string_view, achievementCount> table{
        "Crusher",         "Destroyer",  "Tornado",        "Strongman",       "Valiant",
        "Unstoppable",     "Decuman",    "ArchiverKiller", "CompactorKiller", "ChewerKiller",
        "HarvesterKiller", "RoadRoller", "Bulldozer",      "Exterminator",    "Magnat",
        "Tycoon",          "Richman",    "Explorer",       "Prudent",         "Mechanic",
        "Flipper",         "SuperStar",  "Enthusiast",     "Donotpress",      "Pusher",
        "Perfectionist",   "Volt",       "Protector",      "Bomber",          "Rocketeer"};
    return table;
}

std::string GameCenterWrapper::LEADERBOARD_HIGHSCORE() {
    return setting("gameServices.leaderboardHighscore", "zorbix2.leaderboard.rubies");
}

std::string GameCenterWrapper::LEADERBOARD_KILLS() {
    return setting("gameServices.leaderboardKills", "zorbix2.leaderboard.kills");
}

const std::vector<GameCenterWrapper::Achievement>& GameCenterWrapper::achievements() {
    static std::vector<Achievement> table;
    if (table.empty()) {
        for (int i = 0; i < achievementCount; ++i) {
            const std::string name(names()[size_t(i)]);
            table.push_back(
                {AchievementType(i),
                 setting("gameServices.achievements." + name, "zorbix2.achievement." + lower(name)),
                 0});
        }
        // The ids are settings, which a new engine may hold otherwise.
        zx::engine().atShutdown([] { table.clear(); });
    }
    return table;
}

void GameCenterWrapper::Init() {
    if (isInited) return;
    // Set before the setting is read, so a value of 0 or less also counts as done and the
    // descriptions are not tried again until the engine shuts down and clears the flag.
    isInited = true;
    zx::engine().atShutdown([] { isInited = false; });
    if (zx::engine().system<zx::SettingsStore>().getInt("GP_CONNENTED", 1) > 0) describe();
}

// Titles are localized once, when this runs, under keys such as
// "game_services.achievement.crusher".
void GameCenterWrapper::describe() {
    GameServices& services = GameServices::current();
    for (const Achievement& a : achievements())
        services.describeAchievement(
            a.Id, StringExtensions::Localize("game_services.achievement." +
                                             lower(std::string(typeName(a.Type)))));
    services.describeLeaderboard(LEADERBOARD_HIGHSCORE(),
                                 StringExtensions::Localize("game_services.ruby_record"));
    services.describeLeaderboard(LEADERBOARD_KILLS(),
                                 StringExtensions::Localize("game_services.most_kills"));
}

// The match is exact and case-sensitive: "Crusher" gives CRUSHER, while "crusher" logs an error
// and gives nothing, so the caller must test the result.
std::optional<AchievementType> GameCenterWrapper::GetAchievementTypeByName(std::string_view name) {
    for (size_t i = 0; i < names().size(); ++i)
        if (names()[i] == name) return AchievementType(i);
    zx::log::error("Achievement not found ->>{}", name);
    return std::nullopt;
}

void GameCenterWrapper::CheckAchievementForCompletion(const AchievementItem& achievementItem) {
    const std::optional<AchievementType> type = GetAchievementTypeByName(achievementItem.name);
    if (!type) return;
    AchievementUpdate(*type, int(achievementItem.currentCount));
}

// Progress is sent as a full 100 or not at all. As the table's thresholds are 0, any count from 0
// up reports, and a negative one returns silently.
void GameCenterWrapper::AchievementUpdate(AchievementType type, int currentValue) {
    for (const Achievement& a : achievements()) {
        if (a.Type != type) continue;
        if (currentValue < a.Value) return;
        // The callback holds its own copy of the id, so its log line stays valid even if the
        // answer arrives after this call has returned or the table was cleared.
        const std::string id = a.Id;
        GameServices::current().reportProgress(id, 100, [id](bool result) {
            zx::log::info("achievement open ---> ach.Id: {} res: {}", id,
                          result ? "True" : "False");
        });
        return;
    }
    zx::log::error("Not found achievement with type {}", typeName(type));
}

void GameCenterWrapper::LeaderboardHighscoreSubmit(int newValue) {
    ScoreManager::Instance().SubmitScore(LEADERBOARD_HIGHSCORE(), newValue);
}

void GameCenterWrapper::LeaderboardKillsSubmit(int newValue) {
    ScoreManager::Instance().SubmitScore(LEADERBOARD_KILLS(), newValue);
}

void GameCenterWrapper::LeaderboardUIShow() {
    Init();
    GameServices::current().showLeaderboards();
}

void GameCenterWrapper::AchievementsShow() {
    Init();
    GameServices::current().showAchievements();
}

void GameCenterWrapper::ReplaceLocalSaveFromCloud() {
    // With no loaded save the local progress stays as it is. Otherwise whole sections are
    // overwritten, not merged, so local gains absent from the cloud copy are lost.
    if (!loadedCloudProgress) return;
    const CloudProgress& cloud = *loadedCloudProgress;
    // Shop, levels and settings go in through their setters, while the other five are assigned
    // through the references Progress returns.
    Progress::setShop(cloud.shop);
    Progress::setLevels(cloud.levels);
    Progress::setSettings(cloud.settings);
    Progress::review() = cloud.review;
    Progress::gameEnergy() = cloud.energy;
    Progress::notifications() = cloud.notifications;
    Progress::achievements() = cloud.achievements;
    Progress::missions() = cloud.missions;
}

}  // namespace game
