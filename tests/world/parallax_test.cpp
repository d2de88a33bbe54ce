// The game's own strips of decor: they scroll by their share of the camera's motion, repeat
// without a seam while the camera moves right, and keep within their band of heights; and the
// backgrounds that dress for the level they stand behind.
#include "platform/render/parallax.h"
#include "core/save/progress.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_fixture.h"
#include "platform/storage/resources.h"
#include "world/parallax/background_look.h"
#include "world/parallax/parallax_system.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

// Drives a hand-built decor strip by moving the camera and running a frame, then compares piece
// positions with the camera's. The strip ends up as a child of the camera, so a piece's motion is
// the camera's own shift less its scroll share, and the checks depend on that sum. The last test
// leaves the strip aside and instantiates whole backgrounds, with the active level in Progress
// deciding which layer set they show.
struct ParallaxStripTest : zx::testing::SceneTest {
    ParallaxStripTest() {
        camera = &scene().create("Main Camera");
        camera->setTag("MainCamera");
        camera->add<zx::Camera>().orthographicSize = 5;
        engine.frame();
    }
    /// A strip system under the camera with one strip.
    ParallaxSystem& strip(zx::Vec2 speed) {
        zx::Object& o = scene().create("Strips");
        // The object is off while the component is added, so location is already set when the
        // system is switched on.
        o.setActive(false);
        auto& s = o.add<ParallaxSystem>();
        s.location = 99;  // no such decor set: the strip is made by hand
        o.setActive(true);
        engine.frame();
        zx::Object& piece = o.addChild("Piece");
        ParallaxSystem::DecorPart part;
        // A piece 10 units wide about its x, as the set-up measures its pictures.
        part.distanceLeft = -5;
        part.distanceRight = 5;
        part.Decor = {zx::Ref<zx::Object>(piece)};
        part.DecorSpeed = speed;
        part.DecorYOffestMin = -3;
        part.DecorYOffestMax = 2;
        part.CameraHeight = 1;
        s.LocationComponent = {part};
        // The assignment above copied part into the system, so the twin has to be made on the
        // stored element; doing it on the local would leave the system with one piece.
        s.AddDecorCopy(s.LocationComponent[0]);
        return s;
    }
    zx::Object* camera = nullptr;
};

TEST_F(ParallaxStripTest, AMissingDecorSetLeavesTheSystemIdle) {
    auto& s = strip({0.5f, 0});
    EXPECT_EQ(s.object().parent(), camera) << "it travels with the camera";
    EXPECT_EQ(zx::log::errorCount(), 0);
}

TEST_F(ParallaxStripTest, PiecesScrollByTheirShareAndJumpAheadOfTheirTwin) {
    auto& s = strip({0.5f, 0});
    auto& part = s.LocationComponent[0];
    ASSERT_EQ(part.Decor.size(), 2u);
    // The spacing equals the piece's width, distanceRight - distanceLeft = 5 - (-5) = 10, so the
    // twin starts where the first piece ends.
    EXPECT_NEAR(part.Decor[1]->position().x - part.Decor[0]->position().x, 10, 1e-3);

    // Measured relative to the camera: a 2 unit move at speed 0.5 shifts the piece by -1 here,
    // which is +1 in world space.
    const float before = part.Decor[0]->position().x - camera->position().x;
    camera->setPosition(camera->position() + zx::Vec2{2, 0});
    engine.frame();
    EXPECT_NEAR(part.Decor[0]->position().x - camera->position().x, before - 1, 1e-3)
        << "half the camera's 2 units back";

    // Twenty steps of 2 move the camera 40 units, so the strip slides back 20 against the view.
    // That is two piece widths, enough to force jumps.
    for (int i = 0; i < 20; ++i) {
        camera->setPosition(camera->position() + zx::Vec2{2, 0});
        engine.frame();
    }
    // Jumps swap which twin leads, hence the absolute distance here and the minimum below.
    const float a = part.Decor[0]->position().x, b = part.Decor[1]->position().x;
    EXPECT_NEAR(std::abs(a - b), 10, 0.05f) << "the twins still lie end to end";
    const float leftEdge = zx::Camera::main()->worldBounds().min.x;
    // Adding distanceRight (5) to the rearmost centre gives its right edge. The 1.5 of slack
    // covers the 1 unit the strip slides in one step.
    EXPECT_GE(std::min(a, b) + 5, leftEdge - 1.5f) << "a piece gone past the left edge came round";

    const float held = part.Decor[0]->position().x;
    camera->setPosition(camera->position() - zx::Vec2{30, 0});
    engine.frame();
    // The camera carries the piece 30 left and the scroll gives 15 back, a net -15. That slide is
    // wider than a piece, so a wrap in this direction would show up as a wrong position.
    EXPECT_NEAR(part.Decor[0]->position().x, held - 30 + 15, 1e-3) << "no jump moving left";
}

TEST_F(ParallaxStripTest, AStripStaysWithinItsBand) {
    // A vertical speed of 1 would cancel the camera's motion entirely, so both large moves below
    // run into the limits of the band.
    auto& s = strip({0, 1});
    auto& part = s.LocationComponent[0];
    camera->setPosition({0, -20});
    engine.frame();
    // The upper limit is camera y + DecorYOffestMax + CameraHeight, here -17. The lower one,
    // checked below, is camera y + DecorYOffestMin without CameraHeight, 40 - 3 = 37.
    EXPECT_NEAR(part.Decor[0]->position().y, -20 + 2 + 1, 1e-3) << "held at the top of the band";
    camera->setPosition({0, 40});
    engine.frame();
    EXPECT_NEAR(part.Decor[0]->position().y, 40 - 3, 1e-3) << "and at its bottom";
}

TEST_F(ParallaxStripTest, EachWorldsBackgroundWearsTheLookOfItsLevel) {
    struct Case {
        const char* background;
        int level;
        const char* shown;
    };
    // The harbour's time of day, the factory's day and night shift, the moon's base and mines.
    const std::vector<std::pair<const char*, std::vector<const char*>>> sets{
        {"parallax_2", {"Afternoon", "Sunset", "Dusk"}},
        {"parallax_3", {"Day", "NightShift"}},
        {"parallax_4", {"Base", "Mines"}}};
    // Pairs such as 3 and 4 for parallax_2, or 5 and 6 for parallax_3, sit on both sides of a
    // change of look; level 12 shows that parallax_2 comes round to its first look again.
    for (const Case& c : {Case{"parallax_2", 1, "Afternoon"}, Case{"parallax_2", 3, "Afternoon"},
                          Case{"parallax_2", 4, "Sunset"}, Case{"parallax_2", 6, "Sunset"},
                          Case{"parallax_2", 9, "Dusk"}, Case{"parallax_2", 12, "Afternoon"},
                          Case{"parallax_3", 5, "Day"}, Case{"parallax_3", 6, "NightShift"},
                          Case{"parallax_3", 9, "NightShift"}, Case{"parallax_4", 4, "Base"},
                          Case{"parallax_4", 5, "Mines"}, Case{"parallax_4", 9, "Mines"}}) {
        SCOPED_TRACE(std::string(c.background) + " level " + std::to_string(c.level));
        // The level must be set before the background is instantiated: no frame runs before the
        // checks, so the look has to be in place when instantiate returns.
        Progress::levels().active_level = c.level;
        zx::Object* bg = engine.system<zx::Resources>().instantiate(c.background);
        ASSERT_TRUE(bg);
        // The result is dereferenced unchecked, so a background used in a case must also have an
        // entry in sets.
        const auto& names = std::ranges::find_if(sets, [&](const auto& s) {
                                return std::string_view(s.first) == c.background;
                            })->second;
        for (const char* set : names)
            EXPECT_EQ(bg->findChild(set)->activeSelf(), std::string_view(set) == c.shown) << set;
        const auto* look = bg->get<BackgroundLook>();
        const auto shown = std::ranges::find_if(
            look->looks, [&](const auto& l) { return l.layers->name() == c.shown; });
        ASSERT_NE(shown, look->looks.end());
        EXPECT_EQ(bg->get<zx::ParallaxRoot>()->skyColor, shown->skyColor)
            << "far layers fade toward the sky of the look";
        bg->destroy();
    }
    // Progress is reached statically rather than through the fixture, so the level is put back by
    // hand.
    Progress::levels().active_level = 1;
}

}  // namespace
}  // namespace game
