// The effect components: that each pooled effect plays and puts itself away, the timing of the
// blasts, rings and stars, the results' fireworks, the pickup columns over the car, and the
// small timing components.
#include "core/pool/pool.h"
#include "enemies/car2d_ai_controller.h"
#include "objects/effects/blast_effects.h"
#include "objects/effects/boost_effects.h"
#include "objects/effects/effect_selection.h"
#include "objects/effects/reward_effects.h"
#include "objects/effects/small_effects.h"
#include "objects/effects/spark_effects.h"
#include "objects/objects_fixture.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

using namespace game;
using namespace game::testing;

namespace {

// Tools for timing effects: clip players that wait to be started by the component under test, and
// a frame counter for how long an object stays on. Tests that build their own object often keep it
// off until the fields are filled, because switching it on starts the effect.
struct Effects : ObjectsTest {
    /// An object with a clip player holding the shipped clips given.
    zx::Animation& player(zx::Object& parent, const std::string& name,
                          std::vector<std::string> clips) {
        zx::Object& o = parent.addChild(name);
        zx::Animation& a = o.add<zx::Animation>();
        // If a player started by itself, isPlaying would say nothing about the component under
        // test.
        a.playAutomatically = false;
        a.clip = clips.front();
        a.clips = std::move(clips);
        return a;
    }
    std::vector<zx::Ref<zx::Animation>> players(zx::Object& parent, int n,
                                                const std::vector<std::string>& clips) {
        std::vector<zx::Ref<zx::Animation>> out;
        for (int i = 0; i < n; ++i)
            out.emplace_back(&player(parent, "A" + std::to_string(i), clips));
        return out;
    }
    /// Frames until the object goes inactive, at most `limit` seconds of them; -1 if it stays.
    int framesUntilOff(zx::Object& o, double limit) {
        // A second is 60 frames, so a limit of 2 means up to 120. The result is the number of the
        // first frame after which the object is off.
        for (int f = 1; f <= int(limit * 60); ++f) {
            engine.frame();
            if (!o.activeSelf()) return f;
        }
        return -1;
    }
};

}  // namespace

// Takes each effect by name through the real pool. An effect has to switch itself off, because
// that is what makes it free for the next caller.
TEST_F(Effects, EveryPooledEffectPlaysAndGoesBackToThePool) {
    raceCar();
    Pool& pool = Pool::instance();
    pool.Init();
    // Each effect that shows once and then hands itself back; the flame and the shock that cling
    // to an enemy, the gravity pull and the column-less projectiles have their own owners.
    const char* names[] = {"Explosion",
                           "Explosion SoftEdge Air",
                           "ElectricityBall",
                           "FlameA",
                           "infinityinprobabilitybang",
                           "infinityinprobabilitybang_2",
                           "Sole_Smoke",
                           "Sole_Smoke_Rocket",
                           "Hit_Electric_A_Air",
                           "GroundExplosion",
                           "GroundExplosion_Text_optimized",
                           "GroundHit",
                           "Wave Explosion (Blue)",
                           "Firework A (Blue)",
                           "Firework A (Orange)",
                           "electro_boomb",
                           "flip",
                           "spark",
                           "souse_particle_chili",
                           "souse_particle_ketchup",
                           "souse_particle_mustard",
                           "souse_particle_wasabi"};
    for (const char* name : names) {
        zx::Object* e = Pool::Animate(std::string_view(name), {5, 3});
        ASSERT_NE(e, nullptr) << name;
        // Shown for a while, then put away within four seconds.
        engine.frame();
        EXPECT_TRUE(e->activeSelf()) << name << " shows for more than a frame";
        // One comparison covers two failures: -1 from an effect that stays on, and a small count
        // from one that vanishes almost at once.
        EXPECT_GT(framesUntilOff(*e, 4), 5) << name;
        // A reused copy plays again.
        zx::Object* again = Pool::Animate(std::string_view(name), {5, 3});
        // The same object has to come back; if the first copy were still held, the pool could not
        // hand it out here.
        ASSERT_EQ(again, e) << name << " is free again";
        EXPECT_GT(framesUntilOff(*again, 4), 5) << name << ", played a second time";
    }
}

TEST_F(Effects, TheResultsFireworksLaunchOncePerRaceEvenWhenAllAreBursting) {
    zx::Object& panel = scene().create("Win");
    panel.setActive(false);
    auto& fireworks = panel.add<ForResultsFireworks>();
    for (int i = 0; i < 3; ++i) fireworks.fire.emplace_back(&panel.addChild("F"));
    // More launches than fireworks, none of which goes out by itself: the draw used to spin.
    fireworks.CountForFire = 6;
    // Six launches 0.1 s apart after the opening wait of half a second end near 1.1 s, well inside
    // the 1.95 s that the test runs.
    fireworks.timez = 0.1f;
    // The flag is the race's single permission for the show. The first showing uses it up, so the
    // second showing further down launches nothing.
    Progress::shop().forFireWork = true;
    panel.setActive(true);
    EXPECT_FALSE(Progress::shop().forFireWork);
    for (auto& f : fireworks.fire) EXPECT_FALSE(f->activeSelf()) << "hidden at each showing";
    run(0.45);
    int lit = 0;
    for (auto& f : fireworks.fire) lit += f->activeSelf() ? 1 : 0;
    EXPECT_EQ(lit, 0) << "the show waits half a second";
    run(1.5);
    for (auto& f : fireworks.fire) EXPECT_TRUE(f->activeSelf());

    // Shown again in the same race: the fireworks are hidden and none is launched.
    panel.setActive(false);
    panel.setActive(true);
    run(1.5);
    for (auto& f : fireworks.fire) EXPECT_FALSE(f->activeSelf());
}

TEST_F(Effects, ATakenTicketClosesItsRingsInOrderAndThenStopsTheStars) {
    zx::Object& chest = scene().create("box_effect");
    chest.setActive(false);
    auto& anim = chest.add<ChestPickAnimation>();
    anim.circleAnimations = players(chest, 4, {"box_an", "box_an_2"});
    anim.starAnimations = players(chest.addChild("Stars"), 3, {"box_an_2"});
    // Four waits of 0.2 s make 0.8 s, so the 60 frames watched below cover the whole closing.
    anim.circleDelay = 0.2f;

    // Picked up while hidden: the rings only stop.
    anim.OnPickUp();
    for (auto& r : anim.circleAnimations) EXPECT_FALSE(r->isPlaying());

    chest.setActive(true);
    run(0.5);
    EXPECT_TRUE(anim.circleAnimations[0]->isPlaying("box_an"));
    anim.OnPickUp();
    // Which ring starts its closing clip, frame by frame.
    std::vector<int> order;
    // Holds each ring's state from the frame before, so a ring is noted on the frame where its
    // closing clip begins and not again while the clip goes on playing.
    bool was[4] = {};
    for (int f = 0; f < 60; ++f) {
        for (int i = 0; i < 4; ++i) {
            const bool now = anim.circleAnimations[size_t(i)]->isPlaying("box_an_2");
            if (now && !was[i]) order.push_back(i);
            was[i] = now;
        }
        engine.frame();
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    // After the fourth wait no star starts again.
    run(1.0);
    // The second that has just run lets clips already under way play out, so a star still playing
    // now would have been started again.
    for (auto& s : anim.starAnimations) EXPECT_FALSE(s->isPlaying());
}

// The bolts alternate between the two clips by index: 0 and 2 take the second clip, 1 takes the
// first. Bolt 0 is lit by the switching on itself, and each of the others one frame after the bolt
// before it.
TEST_F(Effects, TheShockBlastLightsItsBoltsOneAFrameAndLastsTwoSeconds) {
    zx::Object& blast = scene().create("ElectricityBall");
    blast.setActive(false);
    auto& bomb = blast.add<ElectroBomb>();
    bomb.Light = players(blast, 3, {"particle_an_electro", "particle_an_electro_2"});
    blast.setActive(true);
    EXPECT_TRUE(bomb.Light[0]->isPlaying("particle_an_electro_2"));
    EXPECT_FALSE(bomb.Light[1]->isPlaying());
    engine.frame();
    EXPECT_TRUE(bomb.Light[1]->isPlaying("particle_an_electro"));
    engine.frame();
    EXPECT_TRUE(bomb.Light[2]->isPlaying("particle_an_electro_2"));
    // Counting begins two frames after the start, which the tolerance of 2 around 120 frames, or 2
    // s, allows for.
    const int frames = framesUntilOff(blast, 3);
    EXPECT_NEAR(frames, 120, 2);
}

// Fifteen sparks go out ten at a time: items 0 to 9 after two frames, and items 10 to 14 after a
// further 0.1 s. The edge of the first batch is checked from both sides, at items 9 and 10.
TEST_F(Effects, ThePlainBlastFiresItsSparksInBatchesAndEndsWithTheLast) {
    zx::Object& blast = scene().create("Explosion");
    blast.setActive(false);
    auto& one = blast.add<BombAnimOne>();
    one.Boom = zx::Ref<zx::Animation>(&player(blast, "Ring", {"an_boom_bomb"}));
    one.animations = players(blast, 15, {"particle_an_bomb_1"});
    for (auto& a : one.animations) a->object().setActive(false);
    one.TimeZaderjka = 0.1f;
    blast.setActive(true);
    engine.frame();
    EXPECT_FALSE(one.animations[0]->object().activeSelf()) << "sparks wait two frames";
    engine.frame();
    EXPECT_TRUE(one.animations[9]->isPlaying());
    EXPECT_FALSE(one.animations[10]->object().activeSelf());
    // Just over the 0.1 s set as TimeZaderjka, which leaves about a frame for rounding.
    run(0.12);
    EXPECT_TRUE(one.animations[14]->isPlaying()) << "the second batch";
    // The last batch is empty; the blast ends when item 14 has played.
    EXPECT_GT(framesUntilOff(blast, 2), 0);
    // Guards against a blast that goes out while its last spark is still playing.
    EXPECT_FALSE(one.animations[14]->isPlaying());
}

// The flame judges each turbo value against the one before, so the order of the cases matters.
// 0.95 after 0.9 is a rise, 0.5 is a fall, 0 hides the flame although it is a fall, and 0.3 rises
// again from 0.
TEST_F(Effects, AnEnemyTurboFlameShowsOnlyForAFallingTurbo) {
    zx::Object& enemy = scene().create("enemy");
    auto& controller = enemy.add<Car2DAIController>();
    zx::Object& flame = enemy.addChild("Flame");
    auto& sprite = flame.add<zx::SpriteRenderer>();
    auto& turbo = flame.add<TurboEffect>();
    // The flame is not wired by hand; this frame lets it start and attach itself to the controller
    // above it before the first value arrives.
    engine.frame();
    struct Case {
        float value;
        bool shown;
    } cases[] = {{0.9f, true}, {0.95f, false}, {0.5f, true}, {0.0f, false}, {0.3f, false}};
    for (auto [value, shown] : cases) {
        controller.OnTurboChanged(value);
        EXPECT_EQ(sprite.enabled(), shown) << value;
        // Called by hand in place of a frame. A falling value lights the flame just until the next
        // update, so it stays visible only while the values keep falling.
        turbo.update();
        EXPECT_FALSE(sprite.enabled()) << "hidden again each frame";
    }
}

TEST_F(Effects, APickupShowsTheLooksOfItsKind) {
    zx::Object& item = make("boost_turbo", {0, 2});
    auto& boosts = *item.get<BoostAnimator>();
    auto shown = [&](const char* path) { return item.findChild(path)->activeSelf(); };
    EXPECT_TRUE(shown("Look/Turbo"));
    EXPECT_FALSE(shown("Look/Health"));
    EXPECT_TRUE(shown("Glow"));
    // A ticket has none of these looks, so everything goes off, including the glow that the turbo
    // had on.
    boosts.UpdateBoost(RaceLogic::enItem::Ticket);
    for (const char* path : {"Look/Turbo", "Look/Health", "Look/Bomb", "Glow"})
        EXPECT_FALSE(shown(path)) << path;
}

TEST_F(Effects, AFlipWreathShrinksItsRingsAndResetsTheSmallest) {
    zx::Object& flip = scene().create("Wreath");
    flip.setActive(false);
    auto& effect = flip.add<FlipEffect>();
    effect._Circle = zx::Ref<zx::Object>(&flip.addChild("Ring"));
    // At speed 0 the rings keep their starting sizes and the spacing can be read: the single ring
    // given becomes four, and the added ones are made at 0.7, 0.4 and 0.1, 0.3 apart.
    effect.CircleSpeed = 0;
    flip.setActive(true);
    std::vector<float> scales;
    // Read before any frame is run. Switching the object on already carries out the first step of
    // the motion, which is why the fourth ring no longer has the size it was made with.
    for (int i = 0; i < flip.childCount(); ++i) scales.push_back(flip.child(i).localScale().x);
    ASSERT_EQ(scales.size(), 4u);
    EXPECT_FLOAT_EQ(scales[1], 0.7f);
    EXPECT_FLOAT_EQ(scales[2], 0.4f);
    EXPECT_FLOAT_EQ(scales[3], 1.0f) << "made at 0.1, reset to full in the first frame of motion";
    engine.frame();
    EXPECT_FLOAT_EQ(flip.child(2).localScale().x, 0.4f);
    // The wreath's end does not depend on its rings shrinking: even at speed 0 it goes out within
    // two seconds.
    EXPECT_GT(framesUntilOff(flip, 2), 0);
}

TEST_F(Effects, ASauceBulletDropsItsTrailEveryStepUpToAHundred) {
    EXPECT_EQ(BulletTrack::puffOf("sose_bulet_wasabi"), "souse_particle_wasabi");
    EXPECT_EQ(BulletTrack::puffOf("gun_01"), "");
    raceCar();
    Pool::instance().Init();
    zx::Object* bullet = Pool::instance().spawnAtPoint("sose_bulet_ketchup", {3, 3});
    ASSERT_TRUE(bullet);
    const float step = bullet->get<BulletTrack>()->TimeSpawnTrack;
    auto puffs = [] {
        int n = 0;
        for (zx::Object* o : Pool::instance().allObjectsWithName("souse_particle_ketchup"))
            n += o->activeSelf() ? 1 : 0;
        return n;
    };
    // Four intervals plus nearly five frames, which absorbs the rounding of each drop to a whole
    // frame without reaching the fifth drop.
    run(step * 4 + 0.08);
    EXPECT_EQ(puffs(), 4);
    // The bullet is switched off first so that no new puff appears while the old ones fade.
    bullet->setActive(false);
    run(2);
    EXPECT_EQ(puffs(), 0) << "each drop drips away";
}

TEST_F(Effects, AStartedColumnRisesOverTheCarAndAnotherPickupCutsItOff) {
    Car2DController& car = raceCar({0, 1.3f});
    // The columns are moved between two objects with these names: under LevelGenerator while they
    // play, and back under Effects once they have played out.
    scene().create("LevelGenerator");
    zx::Object& kept = scene().create("Effects");
    efekt_selection& selection = *car.object().get<efekt_selection>();
    // Kept as a baseline because Pusk adds to OnDie, and the car may already carry handlers of its
    // own.
    const int before = car.OnDie.count();

    selection.Change = efekt_selection::change::enone;
    selection.Pusk();
    EXPECT_EQ(car.OnDie.count(), before + 1) << "nothing plays, one more registration";
    EXPECT_FALSE(selection.heal->activeSelf());

    selection.Change = efekt_selection::change::eturbo;
    selection.Pusk();
    run(0.4);
    EXPECT_TRUE(selection.turbo->activeSelf());
    EXPECT_EQ(selection.turbo->parent()->name(), "LevelGenerator");
    int popped = 0;
    for (auto& p : selection.animationsT) popped += p->object().activeSelf() ? 1 : 0;
    EXPECT_GT(popped, 0) << "sparkles pop up";

    selection.Change = efekt_selection::change::eheal;
    selection.Pusk();
    EXPECT_FALSE(selection.turbo->activeSelf()) << "cut off at once";
    // A column that is cut off is hidden where it stands and is not moved back to Effects, unlike
    // one that plays to its end.
    EXPECT_EQ(selection.turbo->parent()->name(), "LevelGenerator");
    EXPECT_TRUE(selection.heal->activeSelf());
    run(3);
    EXPECT_FALSE(selection.heal->activeSelf()) << "the heal column played out";
    EXPECT_EQ(selection.heal->parent(), &kept);
    // The choice is cleared at the end, so another Pusk without a new choice would show nothing.
    EXPECT_EQ(selection.Change, efekt_selection::change::enone);

    // The car's death takes every column away and clears its registrations.
    selection.Change = efekt_selection::change::ebomb;
    selection.Pusk();
    // Fires the event as a death would. Pusk has been called four times by now, and the count has
    // to fall back to what it was before the first call, with the car's earlier handlers still in
    // place.
    car.OnDie();
    EXPECT_FALSE(selection.bomb->activeSelf());
    EXPECT_EQ(car.OnDie.count(), before);
}

TEST_F(Effects, SmallTimersStartClipsInTurnAndActOutTheCar) {
    zx::Object& row = scene().create("Row");
    row.setActive(false);
    auto& delayed = row.add<deleayanim>();
    delayed.anim = players(row, 3, {"an_boom_2"});
    delayed.delay = 0.5f;
    row.setActive(true);
    auto started = [&] {
        int n = 0;
        for (auto& a : delayed.anim) n += a->isPlaying() ? 1 : 0;
        return n;
    };
    // The clips loop: one plays at 0.95 s, two at 1.45 s, three at 1.95 s.
    run(0.45);
    EXPECT_EQ(started(), 0);
    // The clips start 0.5 s apart and each sample falls 0.05 s before the next start, so rounding
    // to frames cannot carry a clip across a sample. Because the clips loop, the ones already
    // started stay in the count.
    for (int n = 1; n <= 3; ++n) {
        run(0.5);
        EXPECT_EQ(started(), n) << "after " << 0.45 + 0.5 * n << " s";
    }

    Car2DController& car = raceCar();
    zx::Object& bug = scene().create("Bug");
    auto& animator = bug.add<zx::Animator>();
    // All three are declared so that the check below can tell the one that is on from the two that
    // are off.
    for (const char* p : {"fly", "walk", "stady"})
        animator.parameters.push_back({p, zx::AnimatorParameterType::Bool});
    auto& acting = bug.add<AnimatorControlerForBug>();
    acting.Anim = zx::Ref<zx::Animator>(&animator);
    struct Case {
        bool turbo;
        float speed;
        const char* on;
    } cases[] = {{false, 10, "stady"}, {false, 10.5f, "walk"}, {true, 0, "fly"}};
    // Speed 10 still counts as standing and 10.5 as walking, so 10 itself is not yet a walk. The
    // turbo wins over speed: the bug flies even at speed 0.
    for (auto [turbo, speed, on] : cases) {
        car.TurboModule().isUsed = turbo;
        car.EngineModule().Speed = speed;
        acting.update();
        for (const char* p : {"fly", "walk", "stady"})
            EXPECT_EQ(animator.getBool(p), std::string_view(p) == on) << on << " " << p;
    }
}

TEST_F(Effects, AParticleEffectGoesOutWhenItsLastParticleDies) {
    zx::Object& o = scene().create("Burst");
    o.setActive(false);
    auto& burst = o.add<zx::ParticleSystem>();
    burst.looping = false, burst.duration = 0.1f, burst.emissionRate = 0;
    // The ten particles are born together at time 0 and live 0.8 s, so the object should go off
    // after about 0.8 x 60 = 48 frames. Going off with the 0.1 s emission would give about 6.
    burst.bursts = {{0, 10}};
    burst.lifetime = {0.8f, 0.8f};
    o.add<DeactivateParticle>();
    o.setActive(true);
    const int frames = framesUntilOff(o, 2);
    EXPECT_NEAR(frames, 48, 3) << "off with its particles, not with its emission";

    // One that never started goes out in its first frame.
    zx::Object& idle = scene().create("Idle");
    idle.setActive(false);
    idle.add<zx::ParticleSystem>().playOnAwake = false;
    idle.add<DeactivateParticle>();
    idle.setActive(true);
    EXPECT_EQ(framesUntilOff(idle, 1), 1);
}

TEST_F(Effects, ParticlesThatIgnoreTheTimeScaleGoOnDuringAPause) {
    zx::Object& o = scene().create("Fountain");
    o.setActive(false);
    auto& particles = o.add<zx::ParticleSystem>();
    particles.emissionRate = 30;
    o.add<ParticleIgnoreTimeScale>();
    o.setActive(true);
    engine.time().setTimeScale(0);
    // run still covers half a second of real time at time scale 0. At 30 a second that is about 15
    // particles, so more than 5 is a loose bound, while a paused system would give none.
    run(0.5);
    EXPECT_GT(particles.particleCount(), 5) << "half a second of real time emitted";
    engine.time().setTimeScale(1);
}

TEST_F(Effects, ASawThrowsThreeSparksAFrameWhileTheCarGrindsOnIt) {
    Car2DController& car = raceCar();
    Pool::instance().Init();
    zx::Object& saw = make("saw_stone", {5, 0});
    auto& sparks = *saw.getInChildren<SparkOnColision>(true);
    auto flying = [] {
        int n = 0;
        for (zx::Object* o : Pool::instance().allObjectsWithName("spark"))
            n += o->activeSelf() ? 1 : 0;
        return n;
    };
    zx::Contact touch = touchBy(car.object());
    // The contact gets one known point, so the place the sparks come from can be compared with it
    // exactly.
    touch.points[0] = {4.2f, 2.1f};
    touch.pointCount = 1;
    // The touch switches the sparks on, and they are then thrown frame by frame until the exit:
    // two frames at three each give the 6 counted below.
    sparks.onCollisionEnter(touch);
    EXPECT_EQ(sparks.Saw->position(), zx::Vec2(4.2f, 2.1f)) << "the sparks come from the contact";
    engine.frame();
    engine.frame();
    EXPECT_EQ(flying(), 6) << "three a frame";
    sparks.onCollisionExit(touch);
    // The exit stops new sparks; this second is for the ones already in the air.
    run(1);
    EXPECT_EQ(flying(), 0) << "each spark goes out";

    // A dead car's race stops the sparks, though the touch still sounds and moves the point.
    logic.chekSparkl = false;
    // A different point from the first touch, so the check proves that this touch moved the
    // source.
    touch.points[0] = {5.5f, 2.4f};
    sparks.onCollisionEnter(touch);
    EXPECT_EQ(sparks.Saw->position(), zx::Vec2(5.5f, 2.4f));
    // Twelve frames at three each would have thrown 36 sparks with the flag on.
    run(0.2);
    EXPECT_EQ(flying(), 0);
}
