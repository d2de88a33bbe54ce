// The race pool: fill, hand-out and growth, kind names, effects that follow, sorting layers.
#include "core/pool/pool.h"
#include "core_fixture.h"

#include "platform/physics/physics_world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/resources.h"

#include <algorithm>

namespace game::testing {
namespace {

// Fills the race pool from templates made in the scene or loaded by name, takes copies out and
// checks their names, activity, position and sorting layers. A copy counts as free while it is
// switched off: GetObject returns the first free one without activating it, so the taker has to
// switch it on, while Animate does both. When no copy is free, the pool grows by one and logs a
// line. LogLines gathers the log during its own lifetime, so it has to exist before the call whose
// line a test looks for.
struct LogLines {
    LogLines() {
        id = zx::log::addSink(
            [this](zx::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    // The sink writes into this object through its captured `this`, so it must be removed before
    // the lines are destroyed.
    ~LogLines() { zx::log::removeSink(id); }
    bool has(std::string_view text) const {
        // Compares whole lines; a part of a line is not found.
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    int id;
    std::vector<std::string> lines;
};

struct PoolTest : CoreTest {
    zx::Scene& scene() { return *engine.scenes().active(); }
    /// A template in hand: a parent effect with a child renderer.
    zx::Object& prototype(const std::string& name, const std::string& layer = "Car") {
        zx::Object& o = scene().create(name);
        o.add<zx::SpriteRenderer>().sortingLayer = layer;
        // The second renderer sits on a child, so the layer tests can tell a change of the whole
        // effect from a change of its root.
        o.addChild("Glow").add<zx::SpriteRenderer>().sortingLayer = layer;
        o.setActive(false);
        return o;
    }
    Pool& pool() { return Pool::instance(); }
};

TEST_F(PoolTest, HandsOutFreeCopiesAndGrowsByOneWhenAllAreBusy) {
    zx::Object& bullet = prototype("gun_01");
    pool().Add(bullet, 10);
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(pool().allObjectsWithName("gun_01").size(), 10u);
    zx::Object* first = pool().allObjectsWithName("gun_01").front();
    EXPECT_EQ(first->name(), "gun_01") << "no copy suffix";
    // The copies of one name are gathered under a parent named with a leading underscore.
    EXPECT_EQ(first->parent()->name(), "_gun_01");
    EXPECT_FALSE(first->activeSelf());

    for (int i = 0; i < 10; ++i) {
        zx::Object* o = pool().GetObject("gun_01");
        ASSERT_TRUE(o);
        EXPECT_FALSE(o->activeSelf()) << "taking never activates";
        // Switching the copy on is what marks it as taken; without this line the ten calls would
        // return the same copy.
        o->setActive(true);
    }
    // Moving the first copy shows where the eleventh comes from: it appears at (4, 5), so it was
    // cloned from that copy and not from the template. The first one is active at that moment, yet
    // the clone comes out switched off.
    first->setPosition({4, 5});
    LogLines log;
    zx::Object* eleventh = pool().GetObject("gun_01");
    ASSERT_TRUE(eleventh);
    EXPECT_TRUE(log.has("!!!!!!!!!!!!!Create NEW! gun_01"));
    EXPECT_FALSE(eleventh->activeSelf());
    EXPECT_EQ(eleventh->name(), "gun_01");
    EXPECT_EQ(eleventh->parent(), first->parent());
    EXPECT_EQ(eleventh->localPosition(), zx::Vec2(4, 5)) << "a copy of the first as it stands";
    EXPECT_EQ(pool().allObjectsWithName("gun_01").size(), 11u);

    first->setActive(false);
    // The eleventh was never switched on and is free as well, but the first stands earlier in the
    // list.
    EXPECT_EQ(pool().GetObject("gun_01"), first) << "the first free one, in creation order";
    // A name that was never filled gives null; the pool grows only for names it already has copies
    // of.
    EXPECT_EQ(pool().GetObject("nothing"), nullptr);
    EXPECT_EQ(pool().GetObject(""), nullptr);
}

TEST_F(PoolTest, AddingWithoutARootOrTemplateMakesNothing) {
    zx::Object& o = scene().create("Loose");
    // No CreatePool has been called on this one, so it has no root to put copies under, and Add
    // logs a line and leaves the list empty.
    PoolBase& loose = o.add<PoolBase>();
    LogLines log;
    loose.Add(prototype("spark"), 3);
    EXPECT_TRUE(log.has("Create Pool before adding objects to it."));
    EXPECT_TRUE(loose.objects.empty());

    pool().Add("no_such_template_anywhere", 2);
    EXPECT_TRUE(log.has("Error loading no_such_template_anywhere"));
    EXPECT_TRUE(pool().allObjectsWithName("no_such_template_anywhere").empty());
    // Both errors come from the two tries to load the template, so the line about the missing root
    // is not counted as an error.
    EXPECT_EQ(zx::log::errorCount(), 2) << "one error line per repetition";
    zx::log::resetErrorCount();
}

TEST_F(PoolTest, KindsNameTheirTemplates) {
    struct Case {
        std::string name, expected, logged;
    };
    // Has to stand before the table, because the Name calls run, and log, while the table is being
    // built.
    LogLines log;
    const std::vector<Case> cases = {
        {Pool::Name(Pool::Bullets::PlayerCarBullet1), "gun_01", ""},
        {Pool::Name(Pool::Bullets::Mustargparticls), "souse_particle_mustard", ""},
        {Pool::Name(Pool::Bullets(40)), "", ""},
        {Pool::Name(Pool::Particle::ZeppelinBombExplosion), "Explosion", ""},
        {Pool::Name(Pool::Explosion::exp4), "Explosion", ""},
        {Pool::Name(Pool::Explosion::exp22), "SoftStar", ""},
        {Pool::Name(Pool::Explosion::polymorph_explosion), "infinityinprobabilitybang", ""},
        {Pool::Name(Pool::Explosion(33)), "", "invalid name!"},
        {Pool::Name(Pool::Explosion::none), "", "none!"},
        {Pool::Name(Pool::Bombs::bomb4_1), "FlameA", ""},
        {Pool::Name(Pool::Bombs::ice), "Ice", ""},
        {Pool::Name(Pool::Bonus::spark), "spark", ""},
        {Pool::Name(Pool::Bonus(4)), "", "invalid name!"},
        {Pool::Name(Pool::Trash::rocket), "criters_01", ""},
        {Pool::Name(Pool::Scraps::Ice), "scraps_Ice", ""},
        {Pool::Name(Pool::Scraps::none), "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.name, c.expected);
    // The two lines come from Explosion(33) and Bonus(4). Bullets(40) is out of range too but
    // gives its empty name silently, just as Scraps::none logs nothing where Explosion::none does.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "invalid name!"), 2);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "none!"), 1);
}

TEST_F(PoolTest, KindsWithoutCopiesShowNothingAndSharedNamesShareCopies) {
    pool().Add(prototype("Explosion"), 15);
    // Copies are kept by template name and not by kind, so exp4 finds those of "Explosion", the
    // name it shares with the zeppelin bomb's particle.
    EXPECT_NE(Pool::Animate(Pool::Explosion::exp4, zx::Vec2{1, 2}), nullptr)
        << "filled through the particle table";
    EXPECT_EQ(Pool::Animate(Pool::Explosion::exp1, zx::Vec2{1, 2}), nullptr);
    zx::Object& car = scene().create("Car");
    LogLines log;
    // A kind whose template was not filled shows nothing and returns null, so a caller has to
    // check the result before using it.
    EXPECT_EQ(Pool::Animate(Pool::Bonus::health, car), nullptr);
    EXPECT_EQ(Pool::Animate(Pool::Bonus::none, car), nullptr);
    EXPECT_TRUE(log.has("none!"));
}

TEST_F(PoolTest, AFollowingEffectTracksItsTargetAndStopsWithIt) {
    pool().Add(prototype("flip"), 2);
    zx::Object& car = scene().create("Car");
    car.setPosition({3, 1});
    // Given an object and not a point, the effect starts at the object's position and moves with
    // it at each frame.
    zx::Object* effect = Pool::Animate(Pool::Bonus::flip, car);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->position(), zx::Vec2(3, 1));
    car.setPosition({8, 2});
    engine.frame();
    EXPECT_EQ(effect->position(), zx::Vec2(8, 2));
    // Only the target is switched off here; the effect notices it in its own update, hence the
    // frame before the check.
    car.setActive(false);
    engine.frame();
    EXPECT_FALSE(effect->activeSelf()) << "hidden the frame after its target went";
}

TEST_F(PoolTest, EffectsGoToTheParticlesLayerUnlessTheyAreOnTheAskedOne) {
    pool().Add(prototype("Sole_Smoke"), 1);
    // No layer is asked for, so the renderers of the root and of its child both move from "Car" to
    // "Particles".
    zx::Object* smoke = Pool::Animate(Pool::Explosion::exp5, zx::Vec2{0, 0});
    ASSERT_TRUE(smoke);
    for (auto* r : smoke->getAllInChildren<zx::Renderer>(true))
        EXPECT_EQ(r->sortingLayer, "Particles");

    pool().Add(prototype("GroundHit", "Car"), 1);
    // Taking does not activate, so this single copy is still free and Animate below hands out the
    // same object.
    zx::Object* hit = Pool::instance().GetObject("GroundHit");
    // The child now differs from the asked layer "Car" while the root is on it. The root's own
    // renderer decides, so the child keeps "Ground".
    hit->child(0).get<zx::Renderer>()->sortingLayer = "Ground";
    Pool::Animate("GroundHit", zx::Vec2{0, 0}, "Car");
    EXPECT_EQ(hit->child(0).get<zx::Renderer>()->sortingLayer, "Ground")
        << "its own renderer is on the layer already: nothing changes";
}

TEST_F(PoolTest, APoolPlacedInTheSceneRebuildsFromItsStoredListOnce) {
    zx::Object& placed = scene().create("Pool");
    Pool& p = placed.add<Pool>();
    p.CreatePool(placed);
    p.Add(prototype("spark"), 3);
    p.CopyToSerializedList();
    // Leaves the pool as a loaded scene would have it: the stored list is there, the table of
    // copies is empty.
    p.objects.clear();
    // instance() takes the pool already placed in the scene and makes no second one.
    EXPECT_EQ(&Pool::instance(), &p);
    EXPECT_TRUE(p.isCached);
    p.Init();
    EXPECT_TRUE(p.init);
    EXPECT_EQ(p.allObjectsWithName("spark").size(), 3u);
    EXPECT_EQ(p.poolList.size(), 1u) << "nothing loaded, nothing copied again";
    p.Init();
    // A second rebuild would have made six copies.
    EXPECT_EQ(p.allObjectsWithName("spark").size(), 3u);
    p.Stop();
}

TEST_F(PoolTest, TheRaceFillFindsEveryTemplateAndEffectsComeBack) {
    // The resources come after the physics here, so they learn the layer names by hand.
    engine.system<zx::Resources>().setLayerLookup(
        [](std::string_view name) { return zx::PhysicsWorld::current().layers().index(name); });
    pool().Init();
    EXPECT_EQ(zx::log::errorCount(), 0) << "every template of the fill exists";
    // The fill only registers names and counts; the copies themselves are made when a name is
    // first asked for.
    EXPECT_TRUE(pool().allObjectsWithName("spark").empty()) << "copies wait until first taken";
    const size_t names = pool().objects.size();
    pool().Init();
    EXPECT_EQ(pool().objects.size(), names) << "a second fill does nothing";

    // Each name hands out the copies it was filled with before it has to grow.
    struct Fill {
        const char* name;
        size_t count;
    };
    // The counts are what each name should hand out before it grows. A name filled from two tables
    // gets the sum of both.
    for (Fill f : {Fill{"spark", 55}, Fill{"FlameA", 15} /* 5 as an effect, 10 as a bomb */,
                   Fill{"scraps_Barrel", 30}}) {
        LogLines log;
        for (size_t i = 0; i < f.count; ++i) {
            zx::Object* copy = pool().GetObject(f.name);
            ASSERT_TRUE(copy) << f.name;
            EXPECT_FALSE(copy->activeInHierarchy()) << f.name << ": made switched off";
            // Keeps this copy busy, so the next turn of the loop has to find another one.
            copy->setActive(true);
        }
        EXPECT_FALSE(log.has(std::string("!!!!!!!!!!!!!Create NEW! ") + f.name)) << f.name;
        EXPECT_EQ(pool().allObjectsWithName(f.name).size(), f.count);
        // One more than the filled count forces the growth line, which shows that the count is
        // exact and not just a lower bound.
        ASSERT_TRUE(pool().GetObject(f.name));
        EXPECT_TRUE(log.has(std::string("!!!!!!!!!!!!!Create NEW! ") + f.name)) << f.name;
    }
    // The name is known, but with no copies there is none to clone, so the pool can't grow and
    // returns null.
    EXPECT_EQ(pool().GetObject("HealthEffect"), nullptr) << "filled with none";
    pool().Stop();

    zx::Object* flame = Pool::Animate(Pool::Explosion::exp7, zx::Vec2{3, 0});
    ASSERT_TRUE(flame);
    EXPECT_EQ(flame->get<zx::Renderer>()->sortingLayer, "Particles");
    // Lets 1.2 seconds of engine time pass, enough for the effect to play out and switch itself
    // off, which makes it free again.
    engine.run(1.2);
    EXPECT_FALSE(flame->activeSelf()) << "an effect that has played gives itself back";
    EXPECT_EQ(zx::log::errorCount(), 0);
}

}  // namespace
}  // namespace game::testing
