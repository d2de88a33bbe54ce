// The level streamers: the window around the camera, its edges, the tuning by streamer name,
// and switching a kind of content off.
#include "core/config/physics_settings.h"
#include "platform/device/log.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "race/entrance/entrance_script.h"
#include "world/streaming/new_level_generator.h"

#include "platform/scene/scene_fixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Places items at chosen x positions, moves the camera and reads back which items are active. A
// streamer shows what lies between the camera's x less its back distance and x plus its forward
// distance, and keeps the rest in a left and a right stack. Those distances come from the shared
// PhysicsSettings according to the streamer object's name, so the fixture sets them before a
// streamer is made.
struct StreamerTest : zx::testing::SceneTest {
    StreamerTest() {
        PhysicsSettings& tuning = PhysicsSettings::instance();
        tuning.objectsGenerator = 150, tuning.objectsGeneratorBack = 0;
        tuning.decorsGenerator = 30, tuning.decorsGeneratorBack = 5;
        zx::Object& cam = scene().create("Main Camera");
        cam.setTag("MainCamera");
        cam.add<zx::Camera>();
        camera = &cam;
    }
    // The settings are a shared instance, so they return to their defaults for whatever test runs
    // next.
    ~StreamerTest() override { PhysicsSettings::instance() = PhysicsSettings(); }

    /// A streamer object of that name over items at the given x, switched on with the camera.
    NewLevelGeneratorItem& streamer(const std::string& name, std::vector<float> xs) {
        zx::Object& parent = scene().create("Items_" + name);
        std::vector<zx::Ref<zx::Object>> items;
        for (float x : xs) {
            // The name carries the position as fmt prints it, -0.01f as "at-0.01" and 0 as "at0",
            // and the expected lists are spelt to match.
            zx::Object& o = parent.addChild(fmt::format("at{}", x));
            o.setPosition({x, 0});
            items.emplace_back(o);
        }
        zx::Object& s = scene().create(name);
        // Init hands over the items while the object is off, so the streamer has its list before
        // it is switched on.
        s.setActive(false);
        auto& item = s.add<NewLevelGeneratorItem>();
        item.Init(items, 50);
        s.setActive(true);
        return item;
    }
    void cameraAt(float x) {
        camera->setPosition({x, 0});
        engine.frame();
    }
    // Names come in the order of allItems, not in the order of activation, and references to
    // destroyed items are passed over.
    static std::vector<std::string> shown(const NewLevelGeneratorItem& s) {
        std::vector<std::string> out;
        for (auto& o : s.allItems)
            if (o && o->activeSelf()) out.push_back(o->name());
        return out;
    }

    zx::Object* camera = nullptr;
};

TEST_F(StreamerTest, BothEdgesOfTheWindowShow) {
    auto& s = streamer("ObjectsGenerator", {-0.01f, 0, 40, 150, 150.01f});
    EXPECT_EQ(s.distanceToActivate, 150) << "props' distances for a props streamer";
    cameraAt(0);
    EXPECT_EQ(shown(s), (std::vector<std::string>{"at0", "at40", "at150"}))
        << "x = 150 is shown, 150.01 is not, and with no reach behind, -0.01 is hidden";
    // The window is now 40.5 to 190.5, so 40 falls behind it and 150.01 comes in.
    cameraAt(40.5f);
    EXPECT_EQ(shown(s), (std::vector<std::string>{"at150", "at150.01"}));
    cameraAt(40);
    EXPECT_EQ(shown(s), (std::vector<std::string>{"at40", "at150", "at150.01"}))
        << "shown again when the camera comes back to it exactly";
    // The two are -0.01 and 0, both behind x = 40. With three active and none on the right, the
    // sum below shows that no item is lost or held twice.
    EXPECT_EQ(s.leftStack.Count(), 2);
    EXPECT_EQ(int(s.activeItems.size()) + s.leftStack.Count() + s.rightStack.Count(), 5);
}

TEST_F(StreamerTest, TheStreamersNameChoosesItsTuning) {
    auto& decor = streamer("DecorsGenerator", {-6, -4, 20, 31});
    auto& other = streamer("SomethingElse", {});
    EXPECT_EQ(decor.distanceToActivate, 30);
    EXPECT_EQ(decor.distanceToActivateBack, 5);
    EXPECT_EQ(other.distanceToActivate, 150) << "any other name streams as the props do";
    // With 30 ahead and 5 behind, the window is -5 to 30, which leaves out -6 and 31 by one unit
    // each.
    cameraAt(0);
    EXPECT_EQ(shown(decor), (std::vector<std::string>{"at-4", "at20"}));
}

TEST_F(StreamerTest, AnItemDestroyedByPlayLeavesTheStreamerQuietly) {
    auto& s = streamer("ObjectsGenerator", {10, 20, 300});
    cameraAt(0);
    // The two are destroyed in different places: x = 10 is active in the window 0 to 150, while x
    // = 300 still waits on the right stack.
    s.allItems[0]->destroy();
    s.allItems[2]->destroy();
    cameraAt(100);
    // The window 400 to 550 has passed all three positions, so the right stack must be used up,
    // dead item included.
    cameraAt(400);
    EXPECT_TRUE(s.activeItems.empty());
    EXPECT_EQ(s.rightStack.Count(), 0) << "the dead one dropped as it came to the top";
    cameraAt(15);
    EXPECT_EQ(shown(s), (std::vector<std::string>{"at20"}));
    // Coming back to x = 15 takes 20 off the left stack, and the count of zero shows that neither
    // destroyed item was left there.
    EXPECT_EQ(s.leftStack.Count(), 0);
    EXPECT_EQ(zx::log::errorCount(), 0);
}

TEST_F(StreamerTest, ASwitchedOffKindIsDestroyedAndStopsStreaming) {
    zx::Object& root = scene().create("LevelGenerator");
    auto& level = root.add<NewLevelGenerator>();
    level.groundGenerator = &streamer("GroundGenerator", {0, 10});
    level.decorsGenerator = &streamer("DecorsGenerator", {0, 10});
    cameraAt(0);
    // Taken before Setup, which empties allItems; the reference turns false once its object is
    // destroyed.
    zx::Ref<zx::Object> decor = level.decorsGenerator->allItems[0];
    // The flag is static and is put back straight after Setup, so Setup itself has to read it.
    EntranceScript::UseDecors = false;
    level.Setup();
    EntranceScript::UseDecors = true;
    engine.frame();
    EXPECT_FALSE(level.decorsGenerator->enabled());
    EXPECT_TRUE(level.decorsGenerator->allItems.empty());
    EXPECT_FALSE(decor) << "destroyed";
    EXPECT_TRUE(level.groundGenerator->enabled());
    // The ground streamer's name gets the props' window, 0 to 150 here, so both of its items stay
    // shown.
    EXPECT_EQ(shown(*level.groundGenerator).size(), 2u);
}

}  // namespace
}  // namespace game
