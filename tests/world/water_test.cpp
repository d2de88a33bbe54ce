// A body of water: its columns and triggers from its width, banks found by rays, waves that never
// move the end points, splashes to the nearest point, and no fault from too few columns.
#include "world/water/water.h"
#include "car/car_fixture.h"
#include "platform/physics/collider.h"

using namespace game;
using namespace game::testing;

namespace {

struct WaterTest : CarTest {
    Water& water(float width, float detail, zx::Vec2 at = {0, 0}) {
        zx::Object& o = scene().create("Water");
        o.setPosition(at);
        auto& w = o.add<Water>();
        w._Left = -width / 2;
        w._Width = width;
        w.Detalization = detail;
        w.Build();
        return w;
    }
    int triggers(const Water& w) {
        int n = 0;
        for (int i = 0; i < w.object().childCount(); ++i)
            n += w.object().child(i).name() == "Trigger";
        return n;
    }
};

}  // namespace

TEST_F(WaterTest, ColumnsAndTriggersFollowTheWidthWithHalvesToEven) {
    struct Case {
        float width, detail;
        int columns, triggers;
    };
    for (const Case& c : {Case{20, 5, 100, 98}, Case{20.5f, 1, 20, 18}, Case{21.5f, 1, 22, 20}}) {
        Water& w = water(c.width, c.detail);
        EXPECT_EQ(w.columns(), c.columns) << c.width;
        EXPECT_EQ(int(w.ypositions.size()), c.columns + 1);
        EXPECT_EQ(triggers(w), c.triggers);
        EXPECT_EQ(int(w.meshes.size()), c.columns);
    }
}

TEST_F(WaterTest, WavesLeaveTheEndsStillAndSplashesGoToTheNearestPoint) {
    Water& w = water(20, 1);  // points at x = -10, -9, ..., 10
    w.Splash(-9.5f, -1);      // halfway between points 0 and 1: to the even one
    EXPECT_FLOAT_EQ(w.velocities[0], -1);
    w.Splash(0.2f, -2);
    EXPECT_FLOAT_EQ(w.velocities[10], -2);
    w.Splash(30, -5);  // off the water: nothing
    run(2);
    EXPECT_FLOAT_EQ(w.ypositions.front(), 0) << "the end points have no weight";
    EXPECT_FLOAT_EQ(w.ypositions.back(), 0);
    EXPECT_NE(w.ypositions[10], 0) << "the middle waves";
}

TEST_F(WaterTest, TheBanksNarrowTheWaterToTheGroundTheyMeet) {
    zx::Object& bank = scene().create("bank");
    bank.setLayer(zx::PhysicsWorld::current().layers().index("Ground"));
    bank.add<zx::EdgeCollider>().setPoints({{6, -5}, {6, 5}});
    run(0.05);
    Water& w = water(20, 1);
    EXPECT_NEAR(w.xpositions.back(), 6, 1e-3);
    EXPECT_EQ(w.columns(), 16);
}

TEST_F(WaterTest, TooFewColumnsMakeAStillPoolWithoutFault) {
    for (float width : {0.3f, 1.0f}) {
        Water& w = water(width, 1);
        w.Splash(0, -3);
        run(0.1);
        EXPECT_LE(w.columns(), 1) << width;
        EXPECT_EQ(triggers(w), 0);
    }
}
