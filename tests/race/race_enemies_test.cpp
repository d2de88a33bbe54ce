// The race controller's enemies: numbered and held until the start, registered again when they
// came before the player's car, sped up only in the race whose debuff meter filled, and killed,
// paid and counted once.
#include "car/car_fixture.h"

#include "car/modules/engine_module.h"
#include "car/modules/health_module.h"
#include "car/modules/power_module.h"
#include "core/config/level_difficulty_manager.h"
#include "core/config/level_difficulty_settings.h"
#include "core/game/game.h"
#include "enemies/car2d_ai_controller.h"
#include "enemies/enemy_race_link.h"
#include "platform/physics/body.h"
#include "platform/render/atlas_loader.h"
#include "platform/render/draw.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"
#include "services/devtools/scene_test_scripts.h"

#include <algorithm>

using namespace game;
using game::testing::CarTest;

namespace {

// These references are bound after the CarTest base is built and before the constructor body runs,
// so the engine is there when instance() is called. The body then resets the race.
struct RaceEnemies : CarTest {
    RaceLogic& logic = RaceLogic::instance();
    RaceManager& race = RaceManager::instance();

    RaceEnemies() {
        // The enemies' eyes follow the race's car by the size of their pictures.
        zx::loadBakedArt(engine.system<zx::TextureStore>());
        ground();
        race.Reset();
        Progress::shop().tutorial = false;
        // Easy is the base that the enemies' strength is compared with. A test of another
        // difficulty has to set it before it registers its enemy.
        LevelDifficultyManager::instance().setDirectly(LevelDifficult::Easy);
    }

    // The frame lets the new enemy's components start before a test uses them. The enemy is not
    // registered with the race yet; each test calls InitAI itself, because when that happens is
    // often what it checks.
    Car2DAIController& enemy(zx::Vec2 at) {
        zx::Object* o = engine.system<zx::Resources>().instantiate("enemy_04_smarty");
        o->setName("enemy_04_smarty");
        o->setPosition(at);
        engine.frame();
        return *o->get<Car2DAIController>();
    }

    /// The race set up around a player car, waiting for the difficulty.
    Car2DController& prepared() {
        Car2DController& car = playerCar({0, 1.3f});
        // Init alone does not finish the preparation. Until DifficultChoosen is set and a frame
        // runs, enemies that came early stay in NonInitedAI.
        logic.Init(race, car, nullptr, nullptr, 1, 1);
        return car;
    }

    // An object without bodies also gives true, since there is none that differs.
    static bool allBodies(const zx::Object& o, zx::BodyType type) {
        for (zx::Body* b : o.getAllInChildren<zx::Body>())
            if (b->type() != type) return false;
        return true;
    }
};

}  // namespace

TEST_F(RaceEnemies, AnEnemyBeforeTheCarIsRegisteredAgainOnceTheRaceIsPrepared) {
    Car2DAIController& early = enemy({30, 0.2f});
    // Without a player car the enemy gets a number and is switched off, but it has no target and
    // is not counted as active. It is kept in NonInitedAI to go through the registration again.
    logic.InitAI(early, true);
    EXPECT_EQ(early.id, 1);
    EXPECT_FALSE(early.Enabled());
    EXPECT_EQ(early.Target(), nullptr);
    EXPECT_TRUE(race.activeAIs.empty());
    ASSERT_EQ(logic.NonInitedAI.size(), 1u);

    Car2DController& car = prepared();
    // This stands for the player's choice of difficulty. The next frame completes the preparation
    // and registers the waiting enemy, now with the car as its target.
    logic.DifficultChoosen = true;
    engine.frame();
    EXPECT_TRUE(logic.NonInitedAI.empty());
    EXPECT_EQ(early.id, 2) << "a second number when the registration runs again";
    EXPECT_EQ(early.Target(), &car.object());
    ASSERT_EQ(race.activeAIs.size(), 1u);
    EXPECT_FALSE(early.Enabled()) << "held until the start";
    // Holding an enemy disables its controller only. Its bodies stay dynamic, so physics still
    // acts on it while it waits.
    EXPECT_TRUE(allBodies(early.object(), zx::BodyType::Dynamic)) << "held under physics";

    // The state change by itself is not enough: the frame after it sets gameStarted and enables
    // the enemies being held.
    Game::OnStateChange(Game::gameState::PreRace);
    engine.frame();
    EXPECT_TRUE(logic.gameStarted);
    EXPECT_TRUE(early.Enabled()) << "released with the start";
}

TEST_F(RaceEnemies, TheSpeedUpOfAFullDebuffMeterStaysInItsOwnRace) {
    LevelDifficultySettings::Debuff& debuff = LevelDifficultySettings::instance().debuff;
    debuff.percentSpeedingAiEasy = 20;
    debuff.OnDebuff = true;  // left on by the race before
    prepared();
    EXPECT_FALSE(debuff.OnDebuff) << "cleared at the race's start";

    Car2DAIController& plain = enemy({30, 0.2f});
    logic.InitAI(plain, true);
    // The speed is copied after registration, so it serves both as the base for the faster enemy
    // and as the check that this one stays unchanged.
    const float speed = plain.EngineModule().MaxSpeed;

    // 20 percent means a factor of 1 + 20/100 = 1.2. It applies to enemies registered from now on,
    // so the call has to stand between the two InitAI calls.
    logic.accelerationAI(20);
    Car2DAIController& faster = enemy({40, 0.2f});
    logic.InitAI(faster, true);
    EXPECT_FLOAT_EQ(faster.EngineModule().MaxSpeed, speed * 1.2f);
    EXPECT_FLOAT_EQ(plain.EngineModule().MaxSpeed, speed) << "enemies already out keep theirs";
}

// The harder modes send the same enemies stronger: health and bite by the difficulty's factor,
// counted once however often an enemy is let out again.
TEST_F(RaceEnemies, HardAndNightmareEnemiesCarryMoreHealthAndBiteHarder) {
    LevelDifficultySettings::HP& hp = LevelDifficultySettings::instance().hp;
    hp.hard = 1.5f;
    hp.hightmare = 2;
    prepared();
    Car2DAIController& easy = enemy({30, 0.2f});
    logic.InitAI(easy, true);
    // These are the values of an enemy registered on Easy, used as the base for both factors
    // below.
    const float health = easy.HealthModule().gauge().MaxValue, bite = easy.EatDamage;
    ASSERT_GT(health, 0);
    ASSERT_GT(bite, 0);
    for (auto [difficulty, factor] :
         {std::pair{LevelDifficult::Hard, 1.5f}, std::pair{LevelDifficult::Hightmare, 2.0f}}) {
        LevelDifficultyManager::instance().setDirectly(difficulty);
        Car2DAIController& ai = enemy({40, 0.2f});
        // Registering the same enemy twice catches a factor applied to an already raised value:
        // Hard would then reach 1.5 * 1.5 = 2.25 times the base and Nightmare 4 times.
        for (int release = 0; release < 2; ++release) {
            logic.InitAI(ai, true);
            EXPECT_FLOAT_EQ(ai.HealthModule().gauge().MaxValue, health * factor);
            // The current health has to rise with the maximum, or a stronger enemy would enter the
            // race already hurt.
            EXPECT_FLOAT_EQ(ai.HealthModule().gauge().Value(), health * factor);
            EXPECT_FLOAT_EQ(ai.EatDamage, bite * factor);
        }
    }
}

TEST_F(RaceEnemies, ABittenEnemyDiesOncePaysOnceAndGivesTheTurboBack) {
    Car2DController& car = prepared();
    // Setting the flag directly skips the start sequence, so InitAI lets the enemy go at once
    // instead of holding it.
    logic.gameStarted = true;
    car.SetEnabled(true);
    Car2DAIController& ai = enemy({30, 0.2f});
    logic.InitAI(ai, true);
    ASSERT_TRUE(ai.Enabled());
    // The turbo gauge is switched off first, so that the kill switching it on again can be seen.
    car.TurboModule().gauge().Enable = false;
    const int kills = Progress::achievements().killsHighscore;

    // The bites go on whether or not the enemy is already dead. Those that come after its death
    // must not pay or count again.
    for (int bite = 0; bite < 4; ++bite) {
        car.Eating(ai.object());
        run(0.35);
    }
    EXPECT_FALSE(ai.object().activeSelf());
    EXPECT_EQ(race.rubinsAI, ai.reward) << "paid once";
    EXPECT_EQ(Progress::achievements().killsHighscore, kills + 1);
    EXPECT_TRUE(race.activeAIs.empty());
    EXPECT_TRUE(car.TurboModule().gauge().Enable);
}

TEST_F(RaceEnemies, TheWinTakesTheEnemiesStillRacingWithoutReward) {
    prepared();
    logic.gameStarted = true;
    Car2DAIController& a = enemy({30, 0.2f});
    Car2DAIController& b = enemy({50, 0.2f});
    logic.InitAI(a, true);
    logic.InitAI(b, true);
    Game::OnStateChange(Game::gameState::Race);
    logic.OnFinish1();
    EXPECT_FALSE(a.object().activeSelf());
    EXPECT_FALSE(b.object().activeSelf());
    EXPECT_TRUE(race.activeAIs.empty());
    // The enemies leave the race as they would after a kill, but the ruby count must not move,
    // since the player did not earn them.
    EXPECT_EQ(race.rubinsAI, 0);
}

TEST_F(RaceEnemies, TheRaceLinkIsEmptiedWithTheRace) {
    prepared();
    EXPECT_TRUE(EnemyRaceLink::current().initAI);
    // The link holds a function that leads to the race controller. It has to be emptied when the
    // controller goes, or a later enemy would call into a destroyed object. The frame lets the
    // destruction take effect.
    logic.object().destroy();
    engine.frame();
    EXPECT_FALSE(EnemyRaceLink::current().initAI);
}

TEST_F(RaceEnemies, TheDuelWonKillsEveryEnemyButTheBosses) {
    prepared();
    logic.gameStarted = true;
    Car2DAIController& car = enemy({30, 0.2f});
    Car2DAIController& boss = enemy({50, 0.2f});
    // The enemy is renamed before it is registered and passed with false where the ordinary one
    // has true, so the race knows it as a boss from the start.
    boss.object().setName("BOS_01_Driller");
    logic.InitAI(car, true);
    logic.InitAI(boss, false);
    logic.KillAllCars();
    EXPECT_FALSE(car.object().activeSelf());
    EXPECT_TRUE(boss.object().activeSelf()) << "a boss is left to the duel";
    // The boss must also stay on the active list, not merely visible, so that the race still
    // counts it.
    EXPECT_EQ(race.activeAIs.size(), 1u);
}

TEST_F(RaceEnemies, TheTestSceneButtonsKillTheLastEnemyAndDropANewOneAheadOfTheCar) {
    Car2DController& car = prepared();
    logic.gameStarted = true;
    Car2DAIController& first = enemy({30, 0.2f});
    Car2DAIController& last = enemy({50, 0.2f});
    logic.InitAI(first, true);
    logic.InitAI(last, true);
    TempScript& buttons = engine.scenes().active()->create("Buttons").add<TempScript>();
    // The enemy registered last is the one to go; the first must survive, which shows that the
    // button takes one enemy and not all of them.
    buttons.KillEnemy();
    engine.frame();
    EXPECT_TRUE(last.dead());
    EXPECT_FALSE(first.dead());

    // The count is taken after the kill, so the spawn alone can change it.
    const size_t before = engine.scenes().findComponents<Car2DAIController>(true).size();
    buttons.SpawnEnemy();
    const auto all = engine.scenes().findComponents<Car2DAIController>(true);
    ASSERT_EQ(all.size(), before + 1);
    const zx::Vec2 at = car.object().position() + zx::Vec2(2.0f, 5.0f);
    // The new enemy is looked for by its place, so the order of the list does not matter. No frame
    // runs after the spawn, so it has not begun to fall and a tolerance of a thousandth is enough.
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](Car2DAIController* ai) {
        return glm::distance(ai->object().position(), at) < 1e-3f;
    })) << "two units ahead of the car and five above";
}
