// The super bonuses: one at a time in pickup order, armed on the red button, each bonus's damage
// over its time, and the particles of their looks.
#include "objects/objects_fixture.h"

#include "car/modules/engine_module.h"
#include "car/modules/health_module.h"
#include "core/pool/pool.h"
#include "enemies/car2d_ai_controller.h"
#include "objects/bonuses/bonus_particles.h"
#include "objects/bonuses/cloud_script.h"
#include "objects/bonuses/ice_effect.h"
#include "objects/bonuses/meteor_shower.h"
#include "objects/bonuses/slowdown_ai.h"
#include "objects/bonuses/super_bonuses_manager.h"
#include "platform/physics/body.h"
#include "platform/render/atlas_loader.h"
#include "race/hud/gui_container.h"

#include <cmath>

using namespace game;
using namespace game::testing;
using Bonus = SuperBonusesManager::enBonus;

namespace {

// Puts a ground, a view for the effects to follow and a stocked pool under each bonus test. Tests
// call init() themselves; it hands the manager the address of the race's enemy list, so enemies
// added after it are seen too.
struct Bonuses : ObjectsTest {
    SuperBonusesManager& manager = SuperBonusesManager::instance();
    zx::Object& view = scene().create("view");

    Bonuses() {
        ground();
        Pool::instance().Add(Pool::Name(Pool::Bombs::ice), 4);
        // Twelve copies of each kind mean that the twelve spawns of the meteor test fit even if
        // they all draw the same kind.
        for (auto kind : {Pool::Bombs::meteor1, Pool::Bombs::meteor2, Pool::Bombs::meteor3})
            Pool::instance().Add(Pool::Name(kind), 12);
    }

    /// An enemy on the ground at x, racing, with that much health, on the race's list.
    Car2DAIController& enemy(float x, float health = 1000, std::string name = "enemy_04_smarty") {
        zx::Object* o = engine.system<zx::Resources>().instantiate("enemy_04_smarty");
        // Enemies here come from one prefab, so it is the name that makes one a boss (miniBOS_...)
        // or a copter (enemy_Copter) to the effects. It is set before the first frame and before
        // Init.
        o->setName(name);
        o->setPosition({x, 0.2f});
        engine.frame();
        Car2DAIController& ai = *o->get<Car2DAIController>();
        ai.Init(nullptr);
        ai.setEnabled(true);
        ai.HealthModule().UpdateModuleValue(health);
        // Appended in creation order; the cloud and sleep tests depend on that order.
        race.activeAIs.emplace_back(&ai);
        return ai;
    }
    static float health(Car2DAIController& ai) { return ai.HealthModule().gauge().Value(); }

    void init() { manager.Init(&view, &race.activeAIs); }
    // A null effect counts as off, so running() can be asked before the effects exist.
    bool on(SuperBonusEffect* effect) { return effect && effect->object().activeSelf(); }
    /// Which effect runs now: "cloud", "meteors", "freeze", "sleep" or "".
    std::string running() {
        if (on(manager.Cloud.get())) return "cloud";
        if (on(manager.Meteor.get())) return "meteors";
        if (on(manager.Freeze.get())) return "freeze";
        if (on(manager.slowdownAI.get())) return "sleep";
        return "";
    }
    // Sets the working time of all four effects. It follows the references without a check, so
    // init() has to come first.
    void shorten(float seconds) {
        manager.Cloud->_Time = manager.Meteor->_Time = seconds;
        manager.Freeze->_Time = manager.slowdownAI->_Time = seconds;
    }
};

}  // namespace

TEST_F(Bonuses, PickupsRunOneAfterAnotherInPickupOrderAndTheSameKindTwiceRunsTwice) {
    manager.ActiveBonus(Bonus::Cloud);
    EXPECT_FALSE(manager.inProcess) << "before Init a pickup is dropped";
    init();
    EXPECT_EQ(running(), "") << "the effects are stored off";
    shorten(1);
    for (Bonus b : {Bonus::Freeze, Bonus::Cloud, Bonus::Cloud, Bonus::Metor, Bonus::Slowdown})
        manager.ActiveBonus(b);
    // A second of work each; a cloud climbs away for three more.
    const struct {
        double at;
        const char* running;
        size_t waiting;
    } timeline[] = {{0.5, "freeze", 4},  {3, "cloud", 3},    {7, "cloud", 2},
                    {9.5, "meteors", 1}, {10.5, "sleep", 0}, {12, "", 0}};
    double now = 0;
    // With one second of work each, the freeze runs from 0 to 1 s, the clouds from 1 to 5 and 5 to
    // 9, the meteors from 9 to 10 and the sleep from 10 to 11. The running bonus has already left
    // the queue, hence 4 of the 5 waiting at 0.5 s.
    for (const auto& step : timeline) {
        // run takes a length and not a moment, so each step runs just the difference from the one
        // before.
        run(step.at - now);
        now = step.at;
        EXPECT_EQ(running(), step.running) << step.at;
        EXPECT_EQ(manager.bonusesQueue.size(), step.waiting) << step.at;
    }
    EXPECT_FALSE(manager.inProcess);
    EXPECT_TRUE(manager.bonusesQueue.empty());
    EXPECT_EQ(running(), "");
}

// Three pickups are armed and each click releases one. The mystery in the middle has no icon, so
// its push must leave the freeze's entry in forRedButton and the freeze's icon on.
TEST_F(Bonuses, ARedButtonHoldsEachBonusUntilPushedAndTheMysteryTakesNoOtherIcon) {
    Car2DController& car = raceCar();
    car.carHolder->HasRedButton = true;
    GuiContainer& hud = scene().create("HUD").add<GuiContainer>();
    zx::Object& cloudIcon = scene().create("Cloud");
    zx::Object& freezeIcon = scene().create("Frozen");
    hud.cloud = zx::Ref<zx::Object>(&cloudIcon);
    hud.freeze = zx::Ref<zx::Object>(&freezeIcon);
    logic.gui = zx::Ref<GuiContainer>(&hud);
    init();
    shorten(0.5f);
    auto push = [&] {
        run(0.2);
        hud.OnRedButtonClick();
        run(0.05);
    };

    logic.Collect(RaceLogic::enItem::Cloud, 1);
    logic.Collect(RaceLogic::enItem::Enigma, 1);
    logic.Collect(RaceLogic::enItem::Freeze, 1);
    run(1);
    EXPECT_EQ(running(), "") << "armed, not started";
    EXPECT_TRUE(cloudIcon.activeSelf());
    EXPECT_FALSE(freezeIcon.activeSelf());

    push();
    EXPECT_EQ(running(), "cloud");
    EXPECT_FALSE(cloudIcon.activeSelf());
    EXPECT_TRUE(freezeIcon.activeSelf()) << "the next waiting icon shows";
    // Four seconds outlast the longest bonus: a cloud with 0.5 s of work and a climb of 3 s is
    // gone after 3.5 s.
    run(4);
    EXPECT_EQ(running(), "") << "the mystery bonus waits for its own push";
    // A bonus that waits for its push still counts as in process, although no effect is on.
    EXPECT_TRUE(manager.inProcess);

    push();
    // Which bonus the mystery becomes is not fixed, so the test can ask only that some effect
    // runs.
    EXPECT_NE(running(), "") << "the mystery turned into one of the four";
    ASSERT_EQ(logic.forRedButton.size(), 1u);
    EXPECT_TRUE(freezeIcon.activeSelf()) << "the freeze's icon still waits";
    run(4);
    EXPECT_EQ(running(), "");

    push();
    EXPECT_EQ(running(), "freeze");
    EXPECT_TRUE(logic.forRedButton.empty());
    EXPECT_FALSE(freezeIcon.activeSelf());
}

// Checks the mapping apart from the draw, so that each outcome can be asked for by number.
TEST(EnigmaDraws, MapOneToFourOntoTheFourRealBonuses) {
    EXPECT_EQ(SuperBonusesManager::EnigmaDraw(1), Bonus::Cloud);
    EXPECT_EQ(SuperBonusesManager::EnigmaDraw(2), Bonus::Freeze);
    EXPECT_EQ(SuperBonusesManager::EnigmaDraw(3), Bonus::Metor);
    EXPECT_EQ(SuperBonusesManager::EnigmaDraw(4), Bonus::Slowdown);
}

// Stop means something different to each effect. The cloud skips the rest of its work and starts
// its climb, while the sleep spell ignores it: it is still on 4.5 s after its start and over by
// 5.5 s.
TEST_F(Bonuses, StopEndsACloudAtOnceButLetsTheSleepSpellRunOn) {
    init();
    manager.ActiveBonus(Bonus::Cloud);
    run(1);
    manager.Stop();
    run(3.2);
    EXPECT_FALSE(manager.inProcess) << "straight into its three-second climb, and reported";

    manager.ActiveBonus(Bonus::Slowdown);
    run(1);
    manager.Stop();
    run(3.5);
    EXPECT_EQ(running(), "sleep");
    run(1);
    EXPECT_FALSE(manager.inProcess);
}

// The hunt goes by list order among the cars in reach. The far car leads the list but is too far
// away at x 40, so the boss, second in the list, is struck and the third car is spared.
TEST_F(Bonuses, TheCloudStrikesTheFirstCarInReachAndABossForATenth) {
    init();
    CloudScript& cloud = *manager.Cloud;
    Car2DAIController& far = enemy(40);
    Car2DAIController& boss = enemy(8, 1000, "miniBOS_test");
    // Health of 100000 leaves ample room for strikes of 300 without the car dying midway.
    Car2DAIController& second = enemy(12, 100000);
    for (Car2DAIController* car : {&far, &boss, &second}) car->EngineModule().Break(true);
    cloud.object().setActive(true);
    cloud.Activate(&view, &race.activeAIs, {});
    run(2.5);
    EXPECT_FLOAT_EQ(health(far), 1000) << "out of reach";
    const float bossLoss = 1000 - health(boss);
    EXPECT_GT(bossLoss, 0);
    // The number of strikes is left open: the remainder is 0 for any whole number of them, as with
    // 90 after three. The check above rules out no strike at all.
    EXPECT_FLOAT_EQ(std::fmod(bossLoss, 30.0f), 0.0f) << "30 a strike";
    EXPECT_FLOAT_EQ(health(second), 100000) << "the boss came first in the list";

    // With the boss gone, the next car in reach is hunted.
    boss.object().setActive(false);
    run(1.5);
    const float loss = 100000 - health(second);
    EXPECT_GT(loss, 0);
    EXPECT_FLOAT_EQ(std::fmod(loss, 300.0f), 0.0f) << "300 a strike";
}

TEST_F(Bonuses, WithNoCarInReachTheCloudWaitsAboveTheViewAndStillEnds) {
    init();
    view.setPosition({100, 5});
    // The car stands 100 units from the view.
    Car2DAIController& car = enemy(0);
    // Counted rather than flagged, so that a second report of the end would be caught.
    int ends = 0;
    CloudScript& cloud = *manager.Cloud;
    cloud.object().setActive(true);
    cloud.Activate(&view, &race.activeAIs, [&] { ++ends; });
    run(4);
    EXPECT_NEAR(cloud.object().position().x, 100, 0.1f);
    EXPECT_NEAR(cloud.object().position().y, 5 + cloud.DeltaPos.y, 0.1f);
    // Together with the run above this makes 8.5 s, enough for the cloud's full working time and
    // its climb.
    run(4.5);
    EXPECT_FLOAT_EQ(health(car), 1000);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(cloud.object().activeSelf());
}

TEST_F(Bonuses, TheFreezeCagesAllButCoptersAndTheThawGivesBackTheHealthBeforeItsDamage) {
    init();
    Car2DAIController& car = enemy(5, 1000);
    Car2DAIController& boss = enemy(10, 1000, "miniBOS_01");
    Car2DAIController& copter = enemy(15, 1000, "enemy_Copter");
    // A value that is not 0, so that both the clearing during the freeze and the return after it
    // can be seen.
    car.EatDamage = 7;
    manager.ActiveBonus(Bonus::Freeze);
    run(1);
    EXPECT_TRUE(car.Freeze);
    // The cage holds the car at 1 health while the real figure is kept aside for the thaw.
    EXPECT_FLOAT_EQ(health(car), 1);
    EXPECT_FLOAT_EQ(car.EatDamage, 0);
    EXPECT_FALSE(copter.Freeze);
    EXPECT_FLOAT_EQ(health(copter), 1000);
    run(4.5);
    EXPECT_FALSE(car.Freeze);
    EXPECT_FLOAT_EQ(car.EatDamage, 7);
    EXPECT_FLOAT_EQ(health(car), 600) << "its old health, less 400";
    // Half of the damage, not of the health: 400 / 2 = 200, and 1000 - 200 = 800.
    EXPECT_FLOAT_EQ(health(boss), 800) << "a boss loses half";
    EXPECT_FALSE(manager.inProcess);
}

// A frozen car reads 1 health and 0 EatDamage. If the second freeze stored these as the values to
// give back, the thaw would leave the car below zero health and with its EatDamage lost, so the
// pair saved first has to survive.
TEST_F(Bonuses, ASecondFreezeOfAFrozenCarKeepsTheHealthFromBeforeTheFirst) {
    init();
    Car2DAIController& car = enemy(5, 1000);
    car.EatDamage = 7;
    manager.ActiveBonus(Bonus::Freeze);
    run(1);
    manager.Stop();  // the storm ends; the cage still holds for its time
    run(0.5);
    ASSERT_TRUE(car.Freeze);
    manager.ActiveBonus(Bonus::Freeze);
    run(6);
    EXPECT_FALSE(car.Freeze);
    EXPECT_FLOAT_EQ(car.EatDamage, 7);
    EXPECT_FLOAT_EQ(health(car), 600) << "not 1 - 400";
    int holding = 0;
    // Blocks already put away are found too and add 0; one still in use adds 1.
    for (GlacierScript* block : engine.scenes().findComponents<GlacierScript>(true))
        holding += block->object().activeSelf();
    EXPECT_EQ(holding, 0) << "every cage is back in the pool";
}

TEST_F(Bonuses, ThePlayersTouchShattersTheIceAndKillsTheFrozenCar) {
    // The enemies' eyes follow the player's car by the size of their pictures.
    zx::loadBakedArt(engine.system<zx::TextureStore>());
    Car2DController& player = raceCar({-20, 1.3f});
    init();
    // The boss is the tight case: it takes half of a blow, so a hit of 2 becomes 1, exactly the
    // health the cage left it.
    Car2DAIController& boss = enemy(5, 1000, "miniBOS_01");
    manager.ActiveBonus(Bonus::Freeze);
    run(0.5);
    GlacierScript* cage = nullptr;
    // The pool stocks several cages, so the right one is found by the car it holds.
    for (GlacierScript* block : engine.scenes().findComponents<GlacierScript>())
        if (block->ai == &boss) cage = block;
    ASSERT_NE(cage, nullptr);
    // The contact is handed in directly; the player's car was placed at x -20, well away from the
    // cage at 5.
    cage->onTriggerEnter(touchBy(player.object()));
    engine.frame();
    EXPECT_TRUE(boss.dead()) << "1 health, and 2 x 0.5 taken";
    EXPECT_FALSE(cage->object().activeSelf());
}

TEST_F(Bonuses, MeteorsFallAheadOfTheViewAndBlowUpOnceOnAnythingButAnotherMeteor) {
    init();
    view.setPosition({50, 2});
    MeteorShowerScript& shower = *manager.Meteor;
    // SpawnMeteor is used here before any Activate, so the object it measures from is set by hand.
    shower.Car = zx::Ref<zx::Object>(&view);
    for (int i = 0; i < 12; ++i) shower.SpawnMeteor();
    int falling = 0;
    for (MeteorScript* m : engine.scenes().findComponents<MeteorScript>()) {
        ++falling;
        // The allowed span runs from 10 behind the view to 20 ahead of it: 50 - 10 = 40 and 50 +
        // 20 = 70.
        EXPECT_GE(m->object().position().x, 40);
        EXPECT_LE(m->object().position().x, 70);
        EXPECT_FLOAT_EQ(m->object().position().y, 15);
        // Switched off so that the counts further down start from zero.
        m->object().setActive(false);
    }
    // Without this the loop could pass by having checked no meteor at all.
    EXPECT_GT(falling, 0);

    // The shower drops its first meteor a third of a second in, not at once.
    auto countFalling = [&] { return engine.scenes().findComponents<MeteorScript>().size(); };
    shower.object().setActive(true);
    shower.Activate(&view, &race.activeAIs, {});
    // 0.3 s falls just short of the first drop, and the 0.1 s added next goes just past it.
    run(0.3);
    EXPECT_EQ(countFalling(), 0u);
    run(0.1);
    EXPECT_EQ(countFalling(), 1u);
    manager.Stop();
    run(0.1);
    EXPECT_FALSE(shower.object().activeSelf()) << "Stop ends the shower at its next step";
    for (MeteorScript* m : engine.scenes().findComponents<MeteorScript>())
        m->object().setActive(false);

    Car2DAIController& car = enemy(60, 1000);
    zx::Object* a = Pool::instance().spawnAtPoint("Meteor_0", {60, 1.5f});
    zx::Object* b = Pool::instance().spawnAtPoint("Meteor_1", {90, 1.5f});
    ASSERT_TRUE(a && b);
    // The other meteor is really 30 units away and the contact is made up, so this tests the rule
    // for a meteor's touch and not the flight.
    a->get<MeteorScript>()->onCollisionEnter(touchBy(*b));
    EXPECT_TRUE(a->activeSelf()) << "meteors pass each other";
    // Now the same meteor comes down by itself at the car's x, and its landing has to set off the
    // blast.
    run(2);
    EXPECT_FALSE(a->activeSelf()) << "it landed and went back to the pool";
    EXPECT_LT(health(car), 1000) << "the blast reached the car";
}

TEST_F(Bonuses, TheSleepSpellKillsTheCarsStillAsleepButNotThoseWokenOrPlacedAsleep) {
    init();
    Car2DAIController& a = enemy(10);
    Car2DAIController& b = enemy(14);
    Car2DAIController& woken = enemy(18);
    Car2DAIController& placed = enemy(22);
    Car2DAIController& c = enemy(26);
    // IsSleeping marks a car that was placed asleep, while the spell sets Sleep. This car ends up
    // with both, and the earlier flag has to spare it.
    placed.IsSleeping = true;
    manager.ActiveBonus(Bonus::Slowdown);
    run(1);
    for (Car2DAIController* car : {&a, &b, &woken, &placed, &c}) {
        EXPECT_TRUE(car->Sleep);
        EXPECT_EQ(car->object().layer(), SlowdownAI::sleepLayer);
    }
    woken.Sleep = false;
    run(4.5);
    EXPECT_TRUE(a.dead());
    // A killed car leaves activeAIs, so a walk that simply stepped on by index would miss its
    // neighbour: with the first car gone from place 0, the second moves into it.
    EXPECT_TRUE(b.dead()) << "next to a in the list";
    EXPECT_TRUE(c.dead());
    EXPECT_FALSE(woken.dead());
    EXPECT_FALSE(placed.dead());
    EXPECT_EQ(race.activeAIs.size(), 2u);
    EXPECT_EQ(race.rubinsAI, a.reward + b.reward + c.reward) << "the kills pay";
    EXPECT_FALSE(manager.inProcess);
}

// ---- particles ----

namespace {

struct Particles : Bonuses {
    // Builds a T over the given number of clip players. The root starts switched off so that a
    // test can set the timing fields first; switching it on starts the cycle.
    template <class T>
    T& cycle(int count, zx::Object*& root) {
        root = &scene().create("fx");
        root->setActive(false);
        T& c = root->add<T>();
        for (int i = 0; i < count; ++i) {
            zx::Object& p = root->addChild("p" + std::to_string(i));
            p.setActive(false);
            zx::Animation& clip = p.add<zx::Animation>();
            clip.clip = "bonus_mote";
            clip.clips = {"bonus_mote"};
            c.animations.emplace_back(&clip);
        }
        return c;
    }
};

}  // namespace

TEST_F(Particles, TheFirstParticleIsTheSecondOfTheListAndAnEmptyListWaits) {
    zx::Object* root = nullptr;
    storm& empty = cycle<storm>(0, root);
    root->setActive(true);
    run(0.5);
    EXPECT_TRUE(empty.actives.empty());

    storm& s = cycle<storm>(3, root);
    // An interval of 10 s keeps a second particle from going out, so the first one is seen alone.
    s.TimeZ = 10;
    // Taken before the start, because a launched particle moves from animations to actives.
    zx::Animation* second = s.animations[1].get();
    root->setActive(true);
    engine.frame();
    ASSERT_EQ(s.actives.size(), 1u);
    EXPECT_EQ(s.actives[0].get(), second);
    EXPECT_TRUE(second->object().activeSelf());
}

TEST_F(Particles, ParticlesInFlightComeBackWhenTheObjectIsSwitchedOff) {
    zx::Object* root = nullptr;
    slow_bonus& s = cycle<slow_bonus>(3, root);
    s.TimeZ = 0.1f;
    root->setActive(true);
    // With the first launch at once and 0.1 s between launches, the three go out near 0, 0.1 and
    // 0.2 s.
    run(0.35);
    EXPECT_EQ(s.actives.size(), 3u);
    EXPECT_TRUE(s.animations.empty());
    root->setActive(false);
    EXPECT_EQ(s.animations.size(), 3u);
    EXPECT_TRUE(s.actives.empty());
    for (auto& p : s.animations) EXPECT_EQ(p->object().localPosition(), zx::Vec2(0, 0));
    root->setActive(true);
    // 0.05 s is shorter than the interval, so only one launch fits.
    run(0.05);
    EXPECT_EQ(s.actives.size(), 1u) << "the next use sends them out again";
}

// Between Min and Max the speed falls evenly from MaxC to MinC: at 2, halfway, it is 180 - (180 -
// 60) / 2 = 120.
TEST_F(Particles, ACentreStormTurnsFastInsideAndSlowOutside) {
    zx::Object* root = nullptr;
    storm& s = cycle<storm>(1, root);
    s.Speeds = storm::speed::Centre;
    s.Min = 1;
    s.Max = 3;
    s.MaxC = 180;
    s.MinC = 60;
    EXPECT_FLOAT_EQ(s.turnSpeed(1), 180);
    EXPECT_FLOAT_EQ(s.turnSpeed(3), 60);
    EXPECT_FLOAT_EQ(s.turnSpeed(2), 120);
}

TEST_F(Particles, AnArmagedonParticleFallsAwayFromTheCentre) {
    zx::Object* root = nullptr;
    Armagedon& a = cycle<Armagedon>(1, root);
    // Repeated because the result may differ from call to call. At exactly 0 either side is
    // allowed, but not a size below 0.5.
    for (int i = 0; i < 20; ++i) {
        EXPECT_LT(a.fallDirection(-0.1f), -0.49f);
        EXPECT_GT(a.fallDirection(0.1f), 0.49f);
        EXPECT_GE(std::abs(a.fallDirection(0)), 0.5f);
    }
}
