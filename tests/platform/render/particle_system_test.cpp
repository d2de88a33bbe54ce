// Particle systems: emission, bursts, cycles, limits, forces, spaces and repeatable runs.
#include "render_fixture.h"

#include "platform/render/particle_system.h"

namespace zx::testing {
namespace {

struct ParticleTest : RenderTest {
    void SetUp() override { loadBakedArt(store()); }
    ParticleSystem& system(bool playOnAwake = true) {
        Object& o = scene().create("Sparks");
        // The object is inactive while the fields are set, so playOnAwake and the other settings
        // are in place when it is activated.
        o.setActive(false);
        auto& ps = o.add<ParticleSystem>();
        ps.playOnAwake = playOnAwake;
        // With no steady emission and a life of ten seconds, a test counts only what it asks for,
        // and nothing dies during a short run.
        ps.emissionRate = 0;
        ps.lifetime = {10, 10};
        o.setActive(true);
        return ps;
    }
};

TEST_F(ParticleTest, EmitsAtItsRateAndInBurstsEachCycle) {
    auto& ps = system();
    ps.emissionRate = 30;
    ps.duration = 1;
    ps.bursts = {{0.0f, 5}, {0.5f, 7}};
    ps.simulate(0.25f);
    EXPECT_EQ(ps.particleCount(), 5 + 7);  // the first burst and 0.25 s at 30 a second
    // The first step made 7.5 particles and emitted 7. The half left over joins the next 15, so
    // 15.5 gives 15 and keeps a half again.
    ps.simulate(0.5f);
    EXPECT_EQ(ps.particleCount(), 5 + 7 + 7 + 15);  // the second burst and 15.5 more
    // Time runs from 0.75 to 1.25. It passes the cycle's start at 1.0 but not the second burst,
    // due at 1.5.
    ps.simulate(0.5f);                              // into the second cycle: its first burst again
    EXPECT_EQ(ps.particleCount(), 5 + 7 + 7 + 15 + 15 + 5);
    EXPECT_TRUE(ps.isPlaying());
}

TEST_F(ParticleTest, AOneShotStopsAfterItsDurationAndIsAliveUntilItsParticlesDie) {
    auto& ps = system();
    ps.looping = false;
    ps.duration = 0.5f;
    ps.lifetime = {1, 1};
    ps.bursts = {{0, 3}};
    // At 0.6 s the 0.5 s duration is over, but the burst's particles have 0.4 s left to live. The
    // next step takes them to 1.1 s.
    ps.simulate(0.6f);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.isAlive());
    EXPECT_EQ(ps.particleCount(), 3);
    ps.simulate(0.5f);
    EXPECT_FALSE(ps.isAlive());
    // Playing again starts the cycle from its beginning, so the burst at time 0 fires once more.
    ps.play();
    ps.simulate(0.1f);
    EXPECT_EQ(ps.particleCount(), 3);
}

TEST_F(ParticleTest, StopClearAndTheParticleLimit) {
    auto& ps = system(false);
    EXPECT_FALSE(ps.isPlaying());
    ps.maxParticles = 4;
    // emit() works on a system that is not playing. The particles beyond maxParticles are dropped,
    // not kept for later.
    ps.emit(10);
    EXPECT_EQ(ps.particleCount(), 4);
    ps.play();
    ps.stop();
    EXPECT_EQ(ps.particleCount(), 4);
    // A plain stop() leaves the living particles alone; passing true removes them as well.
    ps.stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.emit(2);
    ps.clear();
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleTest, GravityPullsDownAndColourAndSizeChangeOverLife) {
    auto& ps = system(false);
    // Without a starting speed the velocity comes from gravity alone: 9.81 down after one second.
    ps.speed = {0, 0};
    ps.gravityModifier = 1;
    ps.lifetime = {2, 2};
    ps.size = {1, 1};
    ps.colorA = ps.colorB = Color::rgba(255, 255, 255);
    // One second of a two second life is the halfway point, so alpha is 0.5 and the size factor
    // between 1 and 3 is 2.
    ps.colorOverLifetime = {Color{1, 1, 1, 1}, Color{1, 1, 1, 0}};
    ps.sizeOverLifetime = {1, 3};
    ps.emit(1);
    ps.simulate(1.0f);
    ASSERT_EQ(ps.particleCount(), 1);
    EXPECT_NEAR(ps.particles()[0].velocity.y, -9.81f, 1e-4);
    EXPECT_LT(ps.particles()[0].position.y, -4.0f);
    DrawList list;
    ps.draw(list);
    ASSERT_EQ(list.vertices().size(), 4u);
    EXPECT_NEAR(list.vertices()[0].color.a, 0.5f, 1e-4);  // halfway through its life
    EXPECT_NEAR(list.vertices()[1].position.x - list.vertices()[0].position.x, 2.0f, 1e-4);
}

TEST_F(ParticleTest, LocalParticlesMoveWithTheObjectAndWorldOnesStayBehind) {
    auto& world = system(false);
    auto& local = system(false);
    local.simulationSpace = SimulationSpace::Local;
    for (auto* ps : {&world, &local}) {
        // No speed and a point shape put the particle exactly on the object, so the centres below
        // can be compared without a tolerance.
        ps->speed = {0, 0};
        ps->shape = ParticleShape::Point;
        ps->emit(1);
        // The object moves after the emission and nothing is simulated in between, so only the
        // simulation space can make the two bounds differ.
        ps->object().setPosition({5, 0});
    }
    EXPECT_EQ(world.bounds().center(), Vec2(0, 0));
    EXPECT_EQ(local.bounds().center(), Vec2(5, 0));
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticlesAndLeavesPlayAlone) {
    auto run = [this] {
        // Both generators are seeded anew in each run, so the second run starts from the same
        // state as the first.
        engine.cosmeticRandom().seed(42);
        engine.random().seed(7);
        auto& ps = system();
        ps.shape = ParticleShape::Cone;
        ps.emissionRate = 50;
        ps.speed = {1, 3};
        ps.size = {0.1f, 0.4f};
        ps.simulate(0.5f);
        std::vector<Vec2> out;
        for (const auto& p : ps.particles()) out.push_back(p.position);
        ps.object().destroy();
        // Particles draw from the cosmetic generator only: play's is where it was.
        EXPECT_EQ(engine.random().value(), Random(7).value());
        return out;
    };
    const auto first = run();
    const auto second = run();
    // Two empty lists would also be equal, so this makes sure that the comparison below means
    // something.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    for (Vec2 p : first) EXPECT_GT(p.y, 0.0f);  // a cone heads up, 25 degrees either side
}

TEST_F(ParticleTest, ShapesPlaceTheirParticles) {
    struct Case {
        ParticleShape shape;
        float maxDistance;
    };
    // A corner of the 1 x 1 box lies about 0.707 from its centre, just within the 0.75 allowed.
    for (const Case c : {Case{ParticleShape::Point, 0.0f}, Case{ParticleShape::Circle, 0.5f},
                         Case{ParticleShape::Box, 0.75f}}) {
        auto& ps = system(false);
        ps.shape = c.shape;
        ps.radius = 0.5f;
        ps.boxSize = {1.0f, 1.0f};
        // With no speed and no simulate() call, the positions checked are those the shape gave.
        ps.speed = {0, 0};
        ps.emit(50);
        for (const auto& p : ps.particles())
            EXPECT_LE(glm::length(p.position), c.maxDistance + 1e-4f) << int(c.shape);
        ps.object().destroy();
    }
}

}  // namespace
}  // namespace zx::testing
