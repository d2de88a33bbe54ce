// The scenes off the player's road whose car drives by itself, run as a player sees them. In the
// ground tools' scene the roads its buttons lay stay on the islands' tops, and its car drives over
// everything, with the hills as they are, shorter or longer, to the cliff at the end; in the XML
// level the car drives past the finish to the cliff there, as the nitro run's buggy and the ghost
// run's car do at the end of their road. No car falls off the world.
#include "car/car2d_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/atlas_loader.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_fixture.h"
#include "platform/storage/resources.h"
#include "world/legacy/ground_segment_tuner.h"
#include "world/legacy/island.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

struct SceneDrive : zx::testing::SceneTest {
    SceneDrive() {
        engine.system<zx::Resources>();
        engine.system<zx::PhysicsWorld>();
        zx::loadBakedArt(engine.system<zx::TextureStore>());
    }
    void open(const char* name) {
        engine.scenes().load(name);
        engine.frame();
    }
    /// The islands of the scene, without the roads laid on them.
    std::vector<Island*> islands() {
        std::vector<Island*> out = scene().findRoot("Islands")->getAllInChildren<Island>();
        std::erase_if(out, [](Island* i) { return i->isRoad; });
        return out;
    }
    /// What the tools' buttons do: build, smooth and lay the road on every island.
    void buildRoads() {
        for (Island* i : islands()) {
            i->CreateMesh();
            i->SmoothMesh();
            i->AddTop();
        }
    }
    void run(double seconds) {
        for (int f = 0; f < int(seconds * 60); ++f) engine.frame();
    }
    /// Runs the scene while its car drives; the car's lowest height on the way.
    float driveFor(zx::Object& car, int seconds) {
        float lowest = car.position().y;
        for (int second = 0; second < seconds; ++second) {
            run(1);
            lowest = std::min(lowest, car.position().y);
        }
        return lowest;
    }
};

TEST_F(SceneDrive, TheGroundToolsRoadsRunAlongTheIslandsTopsAndNotDownTheirSides) {
    open("TerrainTools");
    buildRoads();
    for (Island* i : islands()) {
        SCOPED_TRACE(i->object().name());
        zx::Object* road = i->object().findChild("Deco");
        ASSERT_TRUE(road);
        const auto& line = road->get<zx::EdgeCollider>()->points();
        ASSERT_FALSE(line.empty());
        // The tops lie between 0.8 under and 1.5 over the island's origin, its foot 7 under.
        const auto lowest =
            std::min_element(line.begin(), line.end(), [](auto a, auto b) { return a.y < b.y; });
        EXPECT_GT(lowest->y, -0.8f - i->roadHeight - 0.5f) << "at x " << lowest->x;
        // The road reads its picture inside it, not on the atlas's empty border.
        const auto* mesh = road->get<zx::MeshRenderer>();
        EXPECT_TRUE(std::all_of(mesh->uvs.begin(), mesh->uvs.end(), [&](zx::Vec2 uv) {
            const zx::Vec2 read = uv * mesh->textureScale + mesh->textureOffset;
            return read.x > 0 && read.x < 1 && read.y > 0 && read.y < 1;
        }));
    }
}

TEST_F(SceneDrive, TheGroundToolsCarCrossesTheIslandsAndStopsAtTheCliffWhateverTheHills) {
    struct Case {
        const char* hills;
        void (GroundSegmentTuner::*tool)();
    };
    for (const Case c :
         {Case{"as they are", nullptr}, Case{"lower", &GroundSegmentTuner::DecreaseSegments},
          Case{"higher", &GroundSegmentTuner::IncreaseSegments}}) {
        SCOPED_TRACE(c.hills);
        open("TerrainTools");
        if (c.tool) (scene().findRoot("Hills")->get<GroundSegmentTuner>()->*c.tool)();
        buildRoads();
        auto* car = scene().findRoot("PlayerCar");
        ASSERT_TRUE(car);
        EXPECT_GT(driveFor(*car, 30), -3) << "the car never drops below the ground";
        EXPECT_GT(car->position().x, 88) << "it has crossed the last island";
        EXPECT_LT(car->position().x, 96) << "and stands before the cliff";
    }
}

TEST_F(SceneDrive, TheXmlLevelTheNitroRunAndTheGhostRunEndAtACliffWhereTheCarStops) {
    struct Case {
        const char* scene;
        const char* car;
        float past, cliff;  ///< The x the car gets beyond, and where the cliff stands.
    };
    for (const Case c :
         {Case{"XmlLevel", "PlayerCar", 141, 196}, Case{"NitroRun", "Buggy", 178, 190},
          Case{"GhostRun", "PlayerCar", 178, 190}}) {
        SCOPED_TRACE(c.scene);
        open(c.scene);
        auto* car = scene().findRoot(c.car);
        ASSERT_TRUE(car);
        EXPECT_GT(driveFor(*car, 60), -3) << "the car never drops below the ground";
        EXPECT_GT(car->position().x, c.past) << "it has come to the end of the road";
        EXPECT_LT(car->position().x, c.cliff) << "and stands before the cliff";
    }
}

}  // namespace
}  // namespace game
