// The race controller's endings: the win's rewards and level progression, the loss's payment,
// and one outcome and one payment per race whatever arrives after it.
#include "race/controller/race_logic.h"
#include "core/config/level_difficulty_manager.h"
#include "core/config/level_difficulty_settings.h"
#include "core/core_fixture.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "race/controller/race_manager.h"
#include "race/entrance/entrance_script.h"
#include "services/gameservices/game_center_wrapper.h"
#include "services/gameservices/game_services.h"

using namespace game;
using namespace game::testing;

namespace {

// Ends a race through OnFinish1 or OnDie and reads what came of it from the save, the game state
// and the local leaderboard. Tests that end a race call running() first: it fixes the level, the
// difficulty and the rubies, then enters the Race state in which a finish counts. The controller,
// the manager and the save are reached through references to shared objects, so payments are
// checked against the wallet's value from before the race. The plain tests call static functions
// and need no fixture.
struct RaceEndings : CoreTest {
    RaceLogic& logic = RaceLogic::instance();
    RaceManager& race = RaceManager::instance();
    save::Levels& levels = Progress::levels();
    // A copy, unlike the references above it: it keeps the balance from before the race, so a
    // payment shows as wallet plus the amount.
    int wallet = Progress::shop().currency;

    RaceEndings() {
        // Races in the tutorial neither pay nor open levels, so the flag must be down before any
        // reward is checked.
        Progress::shop().tutorial = false;
        // The controller reads the rubies through this reference, so it has to be the same manager
        // that running() fills.
        logic.race = zx::Ref<RaceManager>(&race);
        // Bonus percents by difficulty, Easy first: a win with 45 rubies pays 4 more on Easy's 10
        // percent and 11 more on Hard's 25.
        LevelDifficultySettings::instance().rubies = {10, 25, 50};
    }

    /// A race of pack 2 level 5 that has collected rubies and is running.
    void running(LevelDifficult difficulty, int collected = 30, int fromKills = 15) {
        // The controller keeps its own pack and level beside the save's active ones. Both are set
        // to 2 and 5, so that the level a win marks and the active level it moves on from are the
        // same.
        logic.pack = 2;
        logic.level = 5;
        levels.active_pack = 2;
        levels.active_level = 5;
        LevelDifficultyManager::instance().setDirectly(difficulty);
        // The two counters add up: 30 + 15 gives the 45 on which the expected payments rest.
        race.rubins = collected;
        race.rubinsAI = fromKills;
        // Entered last, with the race fully described; OnFinish1 does nothing in another state
        // such as PausedRace.
        Game::OnStateChange(Game::gameState::Race);
    }
    /// The best score the race sent to a leaderboard; none before any.
    static std::optional<int64_t> board(const std::string& id) {
        // A cast to a reference throws std::bad_cast if the current services are not the local
        // ones, so a wrong setup fails the test instead of reading as an empty score.
        return dynamic_cast<LocalGameServices&>(GameServices::current()).best(id);
    }
};

}  // namespace

TEST(RaceRewards, TheDifficultyBonusIsTheWholePercentOfTheTotal) {
    struct Case {
        int total;
        float percent;
        // The fraction is cut off, not rounded: 45 at 10 percent is 4.5 and gives 4, 99 at 25
        // percent is 24.75 and gives 24.
        int bonus;
    } cases[] = {{45, 10, 4}, {45, 50, 22}, {0, 50, 0}, {99, 25, 24}, {100, 25, 25}};
    for (const Case& c : cases)
        EXPECT_EQ(RaceLogic::difficultyBonus(c.total, c.percent), c.bonus)
            << c.total << " at " << c.percent;
}

TEST_F(RaceEndings, AFirstWinPaysTheBonusOpensTheNextLevelAndRaisesTheStars) {
    running(LevelDifficult::Easy);
    logic.OnFinish1();
    EXPECT_EQ(Game::currentState(), Game::gameState::Finish);
    EXPECT_TRUE(logic.RaceIsFinished);
    // 45 collected plus Easy's 10 percent, 4.5 cut to 4.
    EXPECT_EQ(logic.total, 49);
    EXPECT_EQ(Progress::shop().currency, wallet + 49);
    EXPECT_TRUE(levels.Pack(2).Level(5).rewarded);
    EXPECT_TRUE(levels.Pack(2).Level(6).isOpen);
    EXPECT_EQ(levels.active_level, 6);
    EXPECT_EQ(levels.Pack(2).Level(5).stars, 1);
    EXPECT_EQ(Progress::achievements().rubiesHighscore, 45) << "without the percent";
    EXPECT_EQ(board(GameCenterWrapper::LEADERBOARD_HIGHSCORE()), 45);
    // The score is optional, and an empty one equals no number, so this also fails if nothing was
    // sent.
    EXPECT_EQ(board(GameCenterWrapper::LEADERBOARD_KILLS()),
              Progress::achievements().killsHighscore);

    // A second finish, or a death after the win, changes nothing.
    logic.OnFinish1();
    logic.OnDie();
    EXPECT_EQ(Progress::shop().currency, wallet + 49);
    EXPECT_FALSE(logic.gameIsOver);
}

TEST_F(RaceEndings, StarsNeverGoDownAndALaterWinOpensNothingNew) {
    // The mark of an earlier win. It is what keeps level 6 shut here, while the first win above
    // opened it.
    levels.Pack(2).Level(5).rewarded = true;
    // More than a win on Hard is worth, which is two stars, so the lower result must not replace
    // it.
    levels.Pack(2).Level(5).stars = 3;
    running(LevelDifficult::Hard);
    logic.OnFinish1();
    EXPECT_EQ(levels.Pack(2).Level(5).stars, 3);
    EXPECT_FALSE(levels.Pack(2).Level(6).isOpen);
    EXPECT_EQ(levels.active_level, 6) << "the active level still moves on";
    // A repeated win still pays in full: 45 plus 25 percent, 11.25 cut to 11.
    EXPECT_EQ(Progress::shop().currency, wallet + 45 + 11);
}

TEST_F(RaceEndings, WinningTheNinthLevelOpensTheNextPack) {
    running(LevelDifficult::Hightmare);
    // Set after running(), which would put both back to 5. Level 9 ends a pack, so the next one is
    // level 1 of pack 3.
    logic.level = 9;
    levels.active_level = 9;
    logic.OnFinish1();
    EXPECT_TRUE(levels.Pack(3).isOpen);
    EXPECT_TRUE(levels.Pack(3).Level(1).isOpen);
    EXPECT_EQ(levels.active_pack, 3);
    EXPECT_EQ(levels.Pack(2).Level(9).stars, 3);
}

TEST_F(RaceEndings, WithoutAnOfferTheDeathLosesOnceAndPaysTheRubiesWithoutPercent) {
    running(LevelDifficult::Hightmare);
    logic.OnDie();
    EXPECT_EQ(logic.outcome(), RaceLogic::Outcome::Lost);
    EXPECT_TRUE(logic.gameIsOver);
    EXPECT_EQ(Game::currentState(), Game::gameState::Finish);
    // The same race won would add 50 percent, 22 more; the loss pays the bare 30 + 15.
    EXPECT_EQ(Progress::shop().currency, wallet + 45);
    EXPECT_FALSE(race.isStarted());
    engine.run(2);  // the loss sends its records once its screen is up
    EXPECT_EQ(board(GameCenterWrapper::LEADERBOARD_HIGHSCORE()), 45);

    // The wreck reaching the portal, another death, a late revive: nothing more.
    logic.OnDie();
    logic.EndRace(true);
    logic.GameContinue();
    // The loss left the state at Finish. Putting Race back makes sure that the settled outcome
    // turns the finish away, not the state check.
    Game::OnStateChange(Game::gameState::Race);
    logic.OnFinish1();
    EXPECT_EQ(Progress::shop().currency, wallet + 45);
    EXPECT_FALSE(logic.RaceIsFinished);
    EXPECT_FALSE(levels.Pack(2).Level(5).rewarded);
}

TEST_F(RaceEndings, AMissionRaceCreditsNoRubiesButKeepsTheStars) {
    // Raised before the finish, the moment at which the 45 rubies would otherwise reach the
    // wallet.
    Progress::shop().MissionPlayedNow = true;
    running(LevelDifficult::Hard);
    logic.OnFinish1();
    EXPECT_EQ(Progress::shop().currency, wallet);
    EXPECT_EQ(levels.Pack(2).Level(5).stars, 2);
}

TEST_F(RaceEndings, TheTutorialAndTheArenaChangeNoLevelRecord) {
    Progress::shop().arena = true;
    running(LevelDifficult::Easy);
    logic.OnFinish1();
    EXPECT_EQ(Progress::shop().currency, wallet);
    EXPECT_FALSE(levels.Pack(2).Level(5).rewarded);
    // Outside the arena this win would have moved the active level to 6.
    EXPECT_EQ(levels.active_level, 5);
}

TEST_F(RaceEndings, AFinishOutsideTheRaceStateDoesNothing) {
    running(LevelDifficult::Easy);
    Game::OnStateChange(Game::gameState::PausedRace);
    logic.OnFinish1();
    EXPECT_FALSE(logic.RaceIsFinished);
    EXPECT_EQ(Progress::shop().currency, wallet);
}

TEST_F(RaceEndings, RubiesCountOnlyOutsideMissionRaces) {
    logic.SetRubins(3, false);
    logic.SetRubinsAI(4, false);
    logic.SetRubinsBonus(500, false);
    // The 500 bonus rubies went into neither counter.
    EXPECT_EQ(race.rubins, 3);
    EXPECT_EQ(race.rubinsAI, 4);
    Progress::shop().MissionPlayedNow = true;
    logic.SetRubins(3, false);
    // Differs from the stored 4, so both adding to the counter and overwriting it would show.
    logic.SetRubinsAI(3, false);
    EXPECT_EQ(race.rubins, 3);
    EXPECT_EQ(race.rubinsAI, 4);
}

TEST_F(RaceEndings, BoxTicketsAreRecordedByPositionAndCounted) {
    // Tickets are recorded under the save's active level, which is set here directly because
    // running() is not called.
    levels.active_pack = 1;
    levels.active_level = 2;
    const int fortune = levels.tickets;
    logic.CollectTicket(412, {412, 3});
    logic.CollectTicket(1337, {1337, 3});
    // Positions are joined by a bar in the order they were collected.
    EXPECT_EQ(levels.Pack(1).Level(2).tickets, "412|1337");
    EXPECT_EQ(levels.tickets, fortune + 2);
    EXPECT_EQ(logic.boxes.size(), 2u);
    EXPECT_EQ(logic.ticketz, 2);

    Progress::shop().arena = true;
    logic.CollectTicket(2000, {2000, 3});
    EXPECT_EQ(levels.Pack(1).Level(2).tickets, "412|1337") << "the arena keeps no record";
    EXPECT_EQ(logic.boxes.size(), 2u);
    // The race's own count still grows in the arena, from 2 to 3, though the level's record and
    // the box list stay as they were.
    EXPECT_EQ(logic.ticketz, 3);
}

TEST(RaceEntrance, ALevelSceneByItselfNamesItsPackAndLevel) {
    struct Case {
        std::string_view name;
        // Only two whole numbers with a single underscore between them name a level. Other names
        // fall back to pack 1 level 1, so a missing number, a letter or a third part never yields
        // half a result. Level 0 is valid, and a number may have more than one digit.
        int pack, level;
    } cases[] = {{"3_4", 3, 4},   {"1_0", 1, 0}, {"Tutorial", 1, 1}, {"3_x", 1, 1},
                 {"3_4_5", 1, 1}, {"_4", 1, 1},  {"12_7", 12, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(EntranceScript::packAndLevelOf(c.name), std::pair(c.pack, c.level)) << c.name;
}

TEST(RaceEntrance, TheBackgroundStandsByPack) {
    // The float comparison allows for rounding in the last bits, which an exact one would not.
    EXPECT_FLOAT_EQ(EntranceScript::parallaxHeight(1, -2, 9), 4.73f);
    EXPECT_FLOAT_EQ(EntranceScript::parallaxHeight(5, 0, 9), 2.27f);
    EXPECT_FLOAT_EQ(EntranceScript::parallaxHeight(7, 0, 9), 11.18f)
        << "unknown packs follow the car";
}
