// Blob shadows: they wait for a started pool, share its sprites, and lie on the ground under
// their objects, tilted to the slope.
#include "car/car_fixture.h"

#include "world/legacy/shadow.h"
#include "world/legacy/shadow_pool.h"

#include <cmath>

using namespace game;
using game::testing::CarTest;

namespace {

// Puts objects with a Shadow component into the scene and checks which sprite the shared
// ShadowPool gives each of them. A shadow gets its sprite while the scene runs, not at Set, so
// each test casts, calls run and only then looks at the sprite pointer, which is null until the
// pool serves it. Init has to come before a sprite is expected.
struct ShadowTest : CarTest {
    zx::Object& caster(zx::Vec2 at) {
        zx::Object& o = scene().create("Prop");
        o.setPosition(at);
        o.add<Shadow>().Set(1.1f, Shadow::ShadowType::FixedSize);
        return o;
    }
    zx::Object* sprite(zx::Object& o) { return o.get<Shadow>()->shadow.get(); }
};

TEST_F(ShadowTest, ShadowsWaitForThePoolToStart) {
    ground();
    zx::Object& prop = caster({0, 2});
    run(0.5);
    EXPECT_FALSE(ShadowPool::IsStarted());
    EXPECT_EQ(sprite(prop), nullptr) << "no shadow before the pool runs";
    ShadowPool::instance().Init(1);
    run(0.1);
    ASSERT_NE(sprite(prop), nullptr) << "the waiting shadow picks the pool up";
    EXPECT_TRUE(ShadowPool::instance().objectsWithShadow.front().active);
}

TEST_F(ShadowTest, ThePoolGrowsAndGivesOneShadowPerObject) {
    ground();
    ShadowPool& pool = ShadowPool::instance();
    pool.Init(2);
    zx::Object &a = caster({0, 2}), &b = caster({5, 2}), &c = caster({10, 2});
    run(0.1);
    // Init(2) is one short of the three casters, so the last one can be served only if the pool
    // grows.
    EXPECT_EQ(pool.objectsWithShadow.size(), 3u) << "a third object still gets a sprite";
    EXPECT_NE(sprite(a), sprite(c));
    pool.CastShadow(b, 1.1f, Shadow::ShadowType::FixedSize);
    EXPECT_EQ(pool.objectsWithShadow.size(), 3u) << "casting again keeps one entry for it";
    // Counted after the repeated cast, so the one extra sprite below can only be the one b gives
    // back.
    const size_t free = pool.shadowStack.size();
    b.setActive(false);
    run(0.05);
    EXPECT_EQ(pool.objectsWithShadow.size(), 2u);
    EXPECT_EQ(pool.shadowStack.size(), free + 1) << "a switched-off object's sprite goes back";
}

TEST_F(ShadowTest, TheSpriteLiesOnTheGroundAlongItsSlope) {
    // Flat to x = 10, then down a slope of 30 degrees to x = 20, then a gap.
    zx::Object& g = scene().create("Ground");
    g.setLayer(zx::PhysicsWorld::current().layers().index("Ground"));
    // 10 * tan(30°) is about 5.77, so the middle of the slope, x = 15, lies at about -2.89.
    const float drop = 10 * std::tan(glm::radians(30.0f));
    g.add<zx::EdgeCollider>().setPoints({{-20, 0}, {10, 0}, {20, -drop}});
    ShadowPool::instance().Init(3);
    zx::Object &flat = caster({0, 2}), &slope = caster({15, 1});
    run(0.1);
    ASSERT_TRUE(sprite(flat) && sprite(slope));
    EXPECT_NEAR(sprite(flat)->position().y, 0, 1e-3);
    EXPECT_NEAR(sprite(flat)->rotation(), 0, 1e-3);
    EXPECT_NEAR(sprite(slope)->position().x, 15, 1e-3);
    EXPECT_NEAR(sprite(slope)->position().y, -drop / 2, 1e-2) << "on the slope under it";
    // Brings both ways of writing the same turn to one value: -30 + 360 = 330, and 330 + 360 =
    // 690, which leaves 330.
    const float turn = std::fmod(sprite(slope)->rotation() + 360.0f, 360.0f);
    EXPECT_NEAR(turn, 330, 0.1f) << "360 minus the slope's angle";
    // Over the gap one probe misses: the shadow stays where it was.
    const zx::Vec2 before = sprite(slope)->position();
    // The ground ends at x = 20, so the object now stands half a unit past it.
    slope.setPosition({20.5f, 1});
    run(0.05);
    EXPECT_EQ(sprite(slope)->position(), before);
}

}  // namespace
