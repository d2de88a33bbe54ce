// The small components of race and level scenes: animation culling and the image fade.
#include "platform/anim/animation.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "world/scene/alpha_actor.h"
#include "world/scene/animator_controller.h"

#include "platform/scene/scene_fixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Checks how animation players are divided and switched with their objects, and how an image fade
// runs through its phases. This component counts calls to a handler registered by name, which
// gives the fade's callback something to reach. The culling tests build players under one root and
// let CullAll gather them, then run frames for the buckets to be visited.
struct Done : zx::Component {
    int calls = 0;
    void handlers(zx::Handlers& h) override {
        h("Done", [this] { ++calls; });
    }
};
ZX_COMPONENT(Done);

struct SceneComponentsTest : zx::testing::SceneTest {
    SceneComponentsTest() {}
    // The returned pointers do not own the players; destroying the "Players" root, which one test
    // finds by that name, removes them all.
    std::vector<zx::Animation*> players(int n) {
        std::vector<zx::Animation*> out;
        zx::Object& root = scene().create("Players");
        for (int i = 0; i < n; ++i) {
            auto& a = root.addChild(fmt::format("p{}", i)).add<zx::Animation>();
            a.playAutomatically = false;
            out.push_back(&a);
        }
        return out;
    }
};

TEST_F(SceneComponentsTest, CullingSharesThePlayersOutInFourBuckets) {
    struct Case {
        int players;
        std::array<size_t, 4> sizes;
    };
    // Each bucket gets players / 4 rounded down and the last also takes the remainder: 10 gives 2,
    // 2, 2 and 2 + 2 = 4, while 3 gives three empty buckets and one of 3.
    for (const Case& c : {Case{10, {2, 2, 2, 4}}, Case{3, {0, 0, 0, 3}}, Case{8, {2, 2, 2, 2}}}) {
        players(c.players);
        auto& culling = AnimatorController::CullAll();
        for (size_t k = 0; k < 4; ++k)
            EXPECT_EQ(culling.allBehaviours[k].size(), c.sizes[k]) << c.players << " players";
        // Players and culling object both go before the next case, so its counts and the lookup by
        // name start fresh.
        scene().findRoot("Players")->destroy();
        culling.object().destroy();
        engine.frame();
    }
}

TEST_F(SceneComponentsTest, APlayerFollowsItsObjectWithinFourFrames) {
    auto list = players(6);
    auto& culling = AnimatorController::CullAll();
    (void)culling;
    list[5]->object().setActive(false);
    // As many frames as there are buckets, so it does not matter which one holds the player.
    for (int i = 0; i < 4; ++i) engine.frame();
    EXPECT_FALSE(list[5]->enabled());
    list[5]->object().setActive(true);
    for (int i = 0; i < 4; ++i) engine.frame();
    EXPECT_TRUE(list[5]->enabled());

    list[0]->object().destroy();
    for (int i = 0; i < 8; ++i) engine.frame();
    EXPECT_EQ(zx::log::errorCount(), 0) << "a destroyed player is skipped";
}

TEST_F(SceneComponentsTest, TheFadeHoldsOrFadesBackAndThenCallsBack) {
    zx::Object& o = scene().create("Fader");
    auto& done = o.add<Done>();
    auto& image = o.add<zx::Image>();
    o.setActive(false);
    auto& fade = o.add<AlphaActor>();
    fade.target = &image;
    fade.startAutomaticaly = false;
    fade.inTime = 2;
    fade.stayTime = 0.5f;
    fade.outTime = -1;
    // The call names its target object and a handler string, which must match the one Done
    // registers.
    zx::PersistentCall call;
    call.target = o;
    call.handler = "Done";
    fade.callback = {call};
    o.setActive(true);
    // Time is stopped first to show that Run sets the scale back to 1; the fade could not advance
    // otherwise.
    engine.time().setTimeScale(0);
    fade.Run();
    EXPECT_EQ(engine.time().timeScale(), 1);
    engine.run(1);
    EXPECT_NEAR(image.color.a, 0.5f, 0.05f);
    // 2.6 s in total, just past inTime + stayTime = 2.5. With a negative outTime the callback
    // comes then.
    engine.run(1.6);
    EXPECT_EQ(image.color, fade.finishColor) << "no fade-out: it stays";
    EXPECT_EQ(done.calls, 1);

    fade.outTime = 0.5f;
    fade.Run();
    // With a fade-out the end moves to 2 + 0.5 + 0.5 = 3 s: 2.6 s is still inside it and 3.15 s is
    // past it.
    engine.run(2.6);
    EXPECT_EQ(done.calls, 1) << "not before the fade-out";
    engine.run(0.55);
    EXPECT_EQ(image.color, fade.startColor);
    EXPECT_EQ(done.calls, 2);
}

}  // namespace
}  // namespace game
