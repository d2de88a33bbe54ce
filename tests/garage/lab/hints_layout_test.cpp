// The garage's first-visit hints on the real garage screen: each bubble stands beside the pane
// that its tab opens, on a 16:9 and on a 4:3 screen, so that it hides nothing it talks about.
#include "../garage_fixture.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/ui_system.h"

#include <string>

namespace game::testing {
namespace {

struct HintsLayout : GarageTest, ::testing::WithParamInterface<zx::Vec2> {};

TEST_P(HintsLayout, EachBubbleStandsBesideItsPaneAndOnTheScreen) {
    const zx::Vec2 screen = GetParam();
    input->setScreenSize(int(screen.x), int(screen.y));
    Progress::shop().currency = 5000;
    engine.system<zx::PhysicsWorld>();  // names the layers of the garage's cars
    engine.scenes().load("LAB");
    struct Hint {
        std::string tab, pane;
    };
    for (const Hint& h : {Hint{"Upgrades", "RightPane"}, Hint{"Bombs", "RightPane"},
                          Hint{"Guns", "RightPane"}, Hint{"Gadgets", "LeftPane"}}) {
        SCOPED_TRACE(h.tab);
        // The upgrades hint comes by itself after the car's arrival; the others with their tab.
        if (h.tab != "Upgrades") tap(at("LabRoot/Canvas/TabBar/" + h.tab));
        run(h.tab == "Upgrades" ? 8 : 2.5);
        const zx::Object& bubble = at("LabRoot/Canvas/Hints/" + h.tab + "/Bubble");
        ASSERT_TRUE(bubble.activeInHierarchy());
        const zx::Rect b = *ui->screenRect(bubble);
        const zx::Rect pane = *ui->screenRect(at("LabRoot/Canvas/" + h.pane));
        EXPECT_FALSE(b.overlaps(pane)) << "the bubble covers the pane";
        EXPECT_GE(b.min.x, 0);
        EXPECT_LE(b.max.x, screen.x);
        tap(at("LabRoot/Canvas/Hints/Close"));
        run(0.5);
        // The tab shuts its pane again, so that the next tab opens its own.
        if (h.tab != "Gadgets") tap(at("LabRoot/Canvas/TabBar/" + h.tab));
        run(1.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HintsLayout,
                         ::testing::Values(zx::Vec2(1280, 720), zx::Vec2(800, 600)));

}  // namespace
}  // namespace game::testing
