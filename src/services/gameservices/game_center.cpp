/*
 * Adds game events to counters in the saved achievements and opens each platform achievement whose
 * threshold the new count has reached. An On... method updates or reads its counter, then passes
 * the value to CheckAchievement, directly or through checkAll, which looks up the threshold and
 * service id in a table built on first use. AchievementsManager and ScoreManager do the talking to
 * the platform. No record of what was already opened is kept here.
 */
#include "services/gameservices/game_center.h"

#include "core/save/progress.h"
#include "platform/scene/engine.h"
#include "race/achievements/achievements_manager.h"
#include "services/gameservices/game_center_wrapper.h"

#include <array>
#include <cctype>

namespace game {

namespace {

struct Row {
    GameCenter::Ach ach;
    const char* name;
    int threshold;
};

using A = GameCenter::Ach;
// Several rows can share one counter as rising tiers: Crusher, Destroyer and Tornado all read
// obstaclesDestroyed, at 10, 100 and 1000. The name serves only to find the service id.
constexpr std::array<Row, 26> kTable{{
    {A::CRUSHER, "Crusher", 10},
    {A::DESTROYER, "Destroyer", 100},
    {A::TORNADO, "Tornado", 1000},
    {A::STRONGMAN, "Strongman", 1},
    {A::VALIANT, "Valiant", 1},
    {A::UNSTOPPABLE, "Unstoppable", 1},
    {A::DECUMAN, "Decuman", 1},
    {A::ROADROLLER, "RoadRoller", 10},
    {A::BULLDOZER, "Bulldozer", 100},
    {A::EXTERMINATOR, "Exterminator", 1000},
    {A::MAGNAT, "Magnat", 100},
    {A::TYCOON, "Tycoon", 1000},
    {A::RICHMAN, "Richman", 10000},
    {A::EXPLORER, "Explorer", 100},
    {A::PRUDENT, "Prudent", 20},
    {A::MECHANIC1, "Mechanic1", 10},
    {A::MECHANIC2, "Mechanic2", 20},
    {A::MECHANIC3, "Mechanic3", 30},
    {A::NIMBLE, "Nimble", 5},
    {A::FLIPPER, "Flipper", 50},
    {A::ACE, "Ace", 500},
    {A::SPRINTER, "Sprinter", 50},
    {A::DRIVER, "Driver", 500},
    {A::MARATHONER, "Marathoner", 5000},
    {A::IMPREGNABLE, "Impregnable", 20},
    {A::TIMEKILLER, "Timekiller", 3},
}};

/// The id of the achievement of that name among the thirty, else one of its own.
std::string idFor(const char* name) {
    // A name shared with the wrapper takes the wrapper's id, including one overridden in the
    // settings. Names absent there, such as "Mechanic1", fall through to a built id, here
    // "zorbix2.achievement.mechanic1".
    for (const GameCenterWrapper::Achievement& a : GameCenterWrapper::achievements())
        if (GameCenterWrapper::names()[size_t(a.Type)] == name) return a.Id;
    std::string id = "zorbix2.achievement.";
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values other than EOF.
    for (const char* c = name; *c; ++c) id += char(std::tolower(static_cast<unsigned char>(*c)));
    return id;
}

Progress::Achievements& counters() {
    return Progress::achievements();
}

}  // namespace

std::string GameCenter::LEADERBOARD_HIGHSCORES_ID() {
    return GameCenterWrapper::LEADERBOARD_HIGHSCORE();
}

const std::vector<GameCenter::Achievement>& GameCenter::achievements() {
    static std::vector<Achievement> table;
    if (table.empty()) {
        for (const Row& r : kTable) {
            const std::string id = idFor(r.name);
            table.push_back({r.ach, r.threshold, id, id});
        }
        // Registered only when the table is filled, so there is one callback per fill. Clearing it
        // lets the ids be resolved again from the settings of a later engine, and resetting
        // isInited makes the next show call connect again.
        zx::engine().atShutdown([] {
            table.clear();
            isInited = false;
        });
    }
    return table;
}

void GameCenter::Init() {
    isInited = true;
    ScoreManager::Init();
    AchievementsManager::Instance().Connect();
}

void GameCenter::ShowAchievements() {
    if (!isInited) Init();
    AchievementsManager::Instance().ShowAchievements();
}

void GameCenter::ShowLeaderBoards() {
    if (!isInited) Init();
    ScoreManager::Instance().ShowLeaderBoardsUI();
}

void GameCenter::SubmitScore(int score) {
    ScoreManager::Instance().SubmitScore(LEADERBOARD_HIGHSCORES_ID(), score);
}

void GameCenter::ResetAllAchievements() {
    AchievementsManager::Instance().ResetAllAchievements();
}

void GameCenter::ResetAllLeaderboards() {
    ScoreManager::Instance().ResetScore(LEADERBOARD_HIGHSCORES_ID());
}

// The comparison is "at least", so a count past its threshold asks for the achievement again on
// each check: Crusher is requested at 10, 11 and so on.
void GameCenter::CheckAchievement(Ach ach, int Value) {
    for (const Achievement& a : achievements())
        if (a.Name == ach) {
            if (Value >= a.Value) AchievementsManager::Instance().OpenAchievement(a.Id_android);
            return;
        }
}

void GameCenter::checkAll(std::initializer_list<Ach> list, int value) {
    for (Ach a : list) CheckAchievement(a, value);
}

void GameCenter::OnObstacleDestroy() {
    // The counter is raised before the check, so the tenth obstacle passes 10 and opens Crusher at
    // once.
    checkAll({A::CRUSHER, A::DESTROYER, A::TORNADO}, ++counters().obstaclesDestroyed);
}

void GameCenter::OnBossDestroy(int bossNumber) {
    std::vector<int>& bosses = counters().bossesDestroyed;
    // Boss numbers start at 1 while the vector starts at 0: boss 2 raises bosses[1], which Valiant
    // reads. A number outside the vector counts nothing, but the checks below still run.
    if (bossNumber >= 1 && size_t(bossNumber) <= bosses.size()) ++bosses[size_t(bossNumber - 1)];
    const Ach checks[] = {A::STRONGMAN, A::VALIANT, A::UNSTOPPABLE, A::DECUMAN};
    // A vector shorter than four reads as 0 for the absent bosses, which stays below their
    // threshold of 1.
    for (size_t i = 0; i < 4; ++i) CheckAchievement(checks[i], i < bosses.size() ? bosses[i] : 0);
}

void GameCenter::OnDestroyEnemy() {
    checkAll({A::ROADROLLER, A::BULLDOZER, A::EXTERMINATOR}, ++counters().enemiesDestroyed);
}

void GameCenter::OnRubiesEarned(int toAdd) {
    // The compound assignment yields the new total, so the tiers are checked against all rubies
    // earned so far and not just this amount.
    checkAll({A::MAGNAT, A::TYCOON, A::RICHMAN}, counters().earnedRubies += toAdd);
}

void GameCenter::OnBoxCollect() {
    CheckAchievement(A::EXPLORER, counters().collectedBoxes());
}

void GameCenter::OnUseBooster() {
    CheckAchievement(A::PRUDENT, ++counters().usedBoosters);
}

void GameCenter::OnPurchaseUpgrade() {
    // Purchased upgrades, like collected boxes and days in game, are totals that the save works
    // out itself, so nothing is incremented here.
    checkAll({A::MECHANIC1, A::MECHANIC2, A::MECHANIC3}, counters().purchasedUpgrades());
}

void GameCenter::OnFlip() {
    checkAll({A::NIMBLE, A::FLIPPER, A::ACE}, ++counters().flipsDone);
}

void GameCenter::OnSpendFuel(int amount) {
    checkAll({A::SPRINTER, A::DRIVER, A::MARATHONER}, counters().fuelSpend += amount);
}

void GameCenter::OnStartLevel() {
    CheckAchievement(A::IMPREGNABLE, ++counters().levelStarts);
}

void GameCenter::CheckTimeKiller() {
    CheckAchievement(A::TIMEKILLER, counters().getTotalDaysInGame());
}

}  // namespace game
