// Level scenes: what the level files become, the 36 levels as a whole, and the faults they log.
#include "world/level/level_scene.h"
#include "enemies/car2d_constructor.h"
#include "enemies/enemy_names.h"
#include "menus/monstropedia/monstropedia_view.h"
#include "objects/markers/marker_death.h"
#include "platform/device/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/terrain_segment.h"
#include "platform/render/zoom_zone.h"
#include "platform/scene/engine.h"
#include "platform/storage/resources.h"
#include "platform/storage/yaml_text.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "world/camera/on_camera_triggers.h"
#include "world/level/level_file.h"
#include "world/streaming/new_level_generator.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <unistd.h>

namespace game {
namespace {

/// A scratch folder of this test process's own: the suites of other builds may run at the same
/// time and clear a folder of the same name.
std::filesystem::path scratchDir(std::string_view name) {
    return std::filesystem::temp_directory_path() / fmt::format("{}-{}", name, ::getpid());
}

const std::string kJungle[] = {"1_1", "1_2", "1_3", "1_4", "1_5", "1_6", "1_7", "1_8", "1_9"};

/// The 36 levels of the four worlds, in their order.
const std::vector<std::string> kLevels = [] {
    std::vector<std::string> names;
    for (int pack = 1; pack <= 4; ++pack)
        for (int level = 1; level <= 9; ++level) names.push_back(fmt::format("{}_{}", pack, level));
    return names;
}();

struct LevelSceneTest : ::testing::Test {
    LevelSceneTest() {
        zx::log::resetErrorCount();
        engine.system<zx::Resources>();
        zx::PhysicsWorld::current();
        registerLevelScenes(engine);
    }
    NewLevelGenerator& open(const std::string& name) {
        engine.scenes().load(name);
        engine.frame();
        auto* generator = engine.scenes().findComponent<NewLevelGenerator>(true);
        if (!generator) throw std::runtime_error(name + " has no level generator");
        return *generator;
    }
    /// The enemies of the open level by their encyclopedia index; each fails the test when its
    /// card opens only after the global level `global`.
    std::set<int> enemiesOpenBy(int global) {
        std::set<int> here;
        zx::Object* enemies = engine.scenes().find("Enemies", true);
        EXPECT_TRUE(enemies);
        for (int i = 0; enemies && i < enemies->childCount(); ++i) {
            const auto index = EnemyNames::indexOf(enemies->child(i).name());
            EXPECT_TRUE(index) << enemies->child(i).name();
            if (!index) continue;
            const int opens = MonstropediaView::GetEnemyInfo(*index)->LevelToOpen;
            EXPECT_LE(opens, global) << enemies->child(i).name() << " races before its card opens";
            here.insert(*index);
        }
        return here;
    }
    /// As in a race, a camera that is there before the level's streamers start.
    zx::Object& raceCamera() {
        zx::Object& camera = engine.scenes().persistent().create("Main Camera");
        camera.setTag("MainCamera");
        camera.add<zx::Camera>();
        return camera;
    }
    zx::Engine engine;
};

TEST_F(LevelSceneTest, TheJungleLevelsBuildWholeAndPrepared) {
    float previousLength = 0;
    for (const std::string& name : kJungle) {
        SCOPED_TRACE(name);
        NewLevelGenerator& level = open(name);
        EXPECT_EQ(zx::log::errorCount(), 0);
        for (auto* s : {&level.groundGenerator, &level.objectsGenerator, &level.decorsGenerator,
                        &level.enemiesGenerator, &level.bonusesGenerator})
            ASSERT_TRUE(*s);
        EXPECT_EQ(level.groundGenerator->object().name(), "GroundGenerator");
        EXPECT_EQ(level.decorsGenerator->object().name(), "DecorsGenerator");
        ASSERT_FALSE(level.grounds.empty());
        EXPECT_EQ(level.groundGenerator->rightStack.Count(), int(level.grounds.size()))
            << "every item waits ahead until a camera comes";
        EXPECT_FALSE(level.decors.empty());
        EXPECT_FALSE(level.enemies.empty());
        EXPECT_FALSE(level.bonuses.empty());

        // The pieces chain: each starts where one before it ended (pit floors aside).
        const auto* first = level.grounds.front()->get<zx::TerrainSegment>();
        ASSERT_TRUE(first);
        float end = first->worldEnd().x;
        for (size_t i = 1; i < level.grounds.size(); ++i) {
            const auto* seg = level.grounds[i]->get<zx::TerrainSegment>();
            if (seg->worldStart().x < end - 0.01f) break;  // the pit floors come last
            EXPECT_GE(seg->worldStart().x, end - 0.01f);
            end = seg->worldEnd().x;
        }
        ASSERT_TRUE(level.startPoint() && level.finishPoint());
        EXPECT_NEAR(level.startPoint()->position().y - level.DistanceStartoGround, 6.0f, 1e-3);
        EXPECT_LT(level.finishPoint()->position().x, end);
        const float length = level.finishPoint()->position().x - level.startPoint()->position().x;
        EXPECT_GT(length, 650) << "45 s and more of driving";
        EXPECT_GT(length, previousLength) << "each level longer than the last";
        previousLength = length;
        for (const char* parent : {"Ground", "Objects", "Decor", "Enemies", "Bonuses"})
            EXPECT_TRUE(engine.scenes().find(parent, true)) << parent;
        EXPECT_TRUE(engine.scenes().find("enemy_04_smarty", true)) << "places for the enemies";
        auto* zones = engine.scenes().findComponent<OnCameraTriggers>(true);
        ASSERT_TRUE(zones);
        ASSERT_FALSE(zones->Triggers.empty()) << "a camera zone over each pit";
        EXPECT_FALSE(zones->Triggers[0]->object().activeSelf()) << "until the race camera exists";
        EXPECT_TRUE(std::any_of(zones->Triggers.begin(), zones->Triggers.end(), [](const auto& z) {
            return z->object().name().starts_with("Zoom_");
        })) << "a zoom zone frames the level's big moment";

        // Every thing a jungle level places is drawn: a misspelt name would stand empty.
        for (const char* parent : {"Objects", "Enemies", "Bonuses"}) {
            const zx::Object& root = *engine.scenes().find(parent, true);
            for (int i = 0; i < root.childCount(); ++i) {
                const zx::Object& thing = root.child(i);
                EXPECT_TRUE(thing.name() == "pit" || thing.componentCount() > 0 ||
                            thing.childCount() > 0)
                    << parent << "/" << thing.name() << " has no template";
            }
        }
    }
}

// The 36 levels against the encyclopedia's table: no enemy races before its card opens, and each
// card's enemy races first in the level the card opens with (the race boss comes in its mini
// game, not on the road).
TEST_F(LevelSceneTest, EachEnemyFirstRacesInTheLevelItsCardOpensWith) {
    std::map<int, int> debut;  // encyclopedia index -> the first global level it races in
    for (int global = 1; global <= 36; ++global) {
        const std::string name = fmt::format("{}_{}", (global - 1) / 9 + 1, (global - 1) % 9 + 1);
        SCOPED_TRACE(name);
        NewLevelGenerator& level = open(name);
        EXPECT_EQ(zx::log::errorCount(), 0);
        std::set<std::string> names;
        for (const auto& enemy : level.enemies) {
            ASSERT_TRUE(enemy);
            // An ambush or a convoy names its cars in the constructors counted below.
            if (EnemyNames::indexOf(enemy->name()) || !enemy->getInChildren<Car2DConstructor>(true))
                names.insert(enemy->name());
        }
        for (const Car2DConstructor* c : engine.scenes().findComponents<Car2DConstructor>(true))
            for (const auto* list : {&c->carsList, &c->bossList})
                for (const auto& car : *list) names.insert(car.carName);
        for (const std::string& enemy : names) {
            const auto index = EnemyNames::indexOf(enemy);
            ASSERT_TRUE(index) << enemy;
            EXPECT_LE(MonstropediaView::GetEnemyInfo(*index)->LevelToOpen, global)
                << enemy << " races before its card opens";
            debut.emplace(*index, global);
        }
    }
    for (int i = 0; i < MonstropediaView::kEntries; ++i) {
        if (i == EnemyNames::kRaceBoss) continue;
        EXPECT_EQ(debut[i], MonstropediaView::GetEnemyInfo(i)->LevelToOpen)
            << EnemyNames::nameOf(i) << " first races where its card opens";
    }
}

TEST_F(LevelSceneTest, TheGroundUnderTheCarStaysAsTheCameraRunsAhead) {
    // The race camera looks up to 6 units ahead of the car, whose wheels stand 1.5 either side.
    constexpr float kLookAhead = 6, kHalfCar = 1.5f, kWheelRadius = 0.36f;
    zx::Object& camera = raceCamera();
    for (const std::string& name : kLevels) {
        SCOPED_TRACE(name);
        camera.setPosition({0, 0});
        NewLevelGenerator& level = open(name);
        const zx::LayerMask ground = zx::PhysicsWorld::current().mask({"Ground"});
        const float from = level.startPoint()->position().x, to = level.finishPoint()->position().x;
        for (float car = from; car < to; car += 0.5f) {
            camera.setPosition({car + kLookAhead, 0});
            engine.frame();
            for (float wheel : {car - kHalfCar, car + kHalfCar}) {
                auto hit = zx::PhysicsWorld::current().circleCast({wheel, 40}, kWheelRadius,
                                                                  {0, -1}, 80, ground);
                ASSERT_TRUE(hit) << "no ground under x = " << wheel;
            }
        }
    }
}

// Every pit of the 36 levels kills across its whole floor, and its rims are walled down to the
// floor: a car shoved sideways in the pit meets rock, not the underside of the road. Rays from
// the pit's middle at every depth below the road stop at the rim.
TEST_F(LevelSceneTest, EveryPitIsWalledUnderBothRimsAndKillsAcrossItsFloor) {
    zx::Object& camera = raceCamera();
    for (const std::string& name : kLevels) {
        SCOPED_TRACE(name);
        camera.setPosition({0, 0});
        open(name);
        zx::LoadProblems problems;
        const auto level = readLevelFile(
            zx::YamlText::parseFile(
                engine.system<zx::Resources>().root() / "levels" / (name + ".yaml"), name),
            problems);
        ASSERT_TRUE(level && problems.empty());
        const LevelLayout layout(*level);
        const zx::LayerMask ground = zx::PhysicsWorld::current().mask({"Ground"});
        float widest = 0;
        for (const auto& g : layout.gaps()) {
            const float middle = (g.from + g.to) * 0.5f;
            camera.setPosition({middle, 0});
            engine.frame();
            for (const auto& [rim, side] : {std::pair{g.from, -1.0f}, std::pair{g.to, 1.0f}}) {
                const float road = layout.heightAt(rim + side * 0.01f).value();
                for (float y = road - 0.3f; y > g.floor + 0.2f; y -= 0.5f) {
                    auto hit =
                        zx::PhysicsWorld::current().raycast({middle, y}, {side, 0}, 60, ground);
                    ASSERT_TRUE(hit) << "nothing beside the pit at x " << rim << ", y " << y;
                    EXPECT_NEAR(hit->point.x, rim, 0.05f) << "y " << y;
                }
            }
            // The death marker stands over the pit's middle and reaches across its floor.
            const zx::Object& objects = *engine.scenes().find("Objects", true);
            int markers = 0;
            for (int i = 0; i < objects.childCount(); ++i) {
                const zx::Object& o = objects.child(i);
                if (o.name() != "pit" || std::abs(o.position().x - middle) > 0.01f) continue;
                const float width = o.get<zx::BoxCollider>()->size().x * o.lossyScale().x;
                EXPECT_GE(width, g.to - g.from) << "the pit at " << g.from;
                widest = std::max(widest, width);
                ++markers;
            }
            EXPECT_EQ(markers, 1) << "the pit at " << g.from;
        }
        // The harbour's long jumps cross pits of 12 units and more.
        if (name.starts_with("2_")) {
            EXPECT_GE(widest, 12 - 1e-3f);
        }
    }
}

TEST_F(LevelSceneTest, AThingWearsItsWorldsOwnLookWhereTheWorldHasOne) {
    const auto dir = scratchDir("zx_level_look_test");
    std::filesystem::create_directories(dir);
    struct Case {
        const char* ground;
        const char* thing;
        const char* part;
        const char* sprite;
    };
    for (const Case& c : {Case{"harbour", "tunnel", "Front", "harbour/tunnel_front"},
                          Case{"harbour", "cage", "Cage/Frame", "harbour/cage_frame"},
                          Case{"moon", "tunnel", "Front", "moon/tunnel_front"},
                          Case{"factory", "saw_stone", "Wheel", "factory/saw"},
                          Case{"jungle", "tunnel", "Front", "mechanisms/tunnel_front"},
                          Case{"harbour", "spikes", "Spikes", "mechanisms/spikes"}}) {
        SCOPED_TRACE(fmt::format("{} on {}", c.thing, c.ground));
        std::ofstream(dir / "9_8.yaml") << fmt::format(
            "ground: {}\npieces:\n  - flat 40\nthings:\n  - [20, object, {}]\n", c.ground, c.thing);
        zx::Scene scene("9_8");
        ASSERT_TRUE(buildLevelSceneFromFile(scene, dir / "9_8.yaml", "levels/9_8.yaml"));
        zx::Object* thing = scene.find(fmt::format("Objects/{}", c.thing), true);
        ASSERT_TRUE(thing) << "keeps the name the level gave it";
        zx::Object* part = thing->findChild(c.part);
        ASSERT_TRUE(part);
        EXPECT_EQ(part->get<zx::SpriteRenderer>()->sprite, c.sprite);
    }
    std::filesystem::remove_all(dir);
}

TEST_F(LevelSceneTest, ACarThatFliesPastAPitsFloorIsStillLost) {
    const auto dir = scratchDir("zx_level_fall_test");
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "9_7.yaml") << "pieces:\n  - flat 40\n  - pit 12 -1\n  - flat 40\n";
    zx::Scene scene("9_7");
    ASSERT_TRUE(buildLevelSceneFromFile(scene, dir / "9_7.yaml", "levels/9_7.yaml"));
    const zx::Object* floorMarker = scene.find("Objects/pit", true);
    const zx::Object* last = scene.find("Bounds/FallOut", true);
    ASSERT_TRUE(floorMarker && last);
    EXPECT_LT(last->position().y, floorMarker->position().y) << "below the pit's floor";
    const auto* box = last->get<zx::BoxCollider>();
    const float half = box->size().x * last->lossyScale().x * 0.5f;
    EXPECT_LE(last->position().x - half, 0);
    EXPECT_GE(last->position().x + half, 92) << "under the whole level, past the pit's floor";
    EXPECT_TRUE(last->get<MarkerDeath>());
    std::filesystem::remove_all(dir);
}

// A field or a ramp can throw a fast car high over the end of a level: the finish beam reaches
// as high as the wall after the end, and both far above any throw, so that no car flies out of
// the level and falls for ever.
TEST_F(LevelSceneTest, NoCarLeapsOverTheFinishOrTheWallAfterIt) {
    const auto dir = scratchDir("zx_level_end_test");
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "9_8.yaml")
        << "finish: 14\npieces:\n  - flat 60\n  - hill 20 4\n  - flat 40\n";
    zx::Scene scene("9_8");
    ASSERT_TRUE(buildLevelSceneFromFile(scene, dir / "9_8.yaml", "levels/9_8.yaml"));
    auto top = [](const zx::Object& o, const zx::BoxCollider& box) {
        return o.position().y + (box.offset().y + box.size().y * 0.5f) * o.lossyScale().y;
    };
    const zx::Object* wall = scene.find("Bounds/WallAfterFinish", true);
    const zx::Object* finish = scene.find("Finish", true);
    ASSERT_TRUE(wall && finish);
    const zx::BoxCollider* beam = nullptr;
    for (zx::BoxCollider* box : finish->getAllInChildren<zx::BoxCollider>(true))
        if (box->isTrigger()) beam = box;
    ASSERT_TRUE(beam) << "the finish gate has its beam";
    const float ground = 4;
    EXPECT_GT(top(*wall, *wall->get<zx::BoxCollider>()) - ground, 200) << "far above any throw";
    EXPECT_GE(top(beam->object(), *beam) + 0.01f, top(*wall, *wall->get<zx::BoxCollider>()))
        << "the beam reaches as high as the wall";
    std::filesystem::remove_all(dir);
}

TEST_F(LevelSceneTest, ABrokenLevelLogsItsFaultsByLine) {
    const auto dir = scratchDir("zx_level_test");
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "9_9.yaml") << "pieces:\n  - flat 10\nthings:\n  - [4, decor, nothing]\n"
                                       "finishGate: NoGate\nroots: [NoRoot]\n";
    std::vector<std::string> lines;
    const int sink =
        zx::log::addSink([&](zx::LogLevel, std::string_view l) { lines.emplace_back(l); });
    zx::Scene scene("9_9");
    EXPECT_FALSE(buildLevelSceneFromFile(scene, dir / "9_9.yaml", "levels/9_9.yaml"));
    zx::log::removeSink(sink);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "levels/9_9.yaml:4: no decor \"nothing\" (template decor_nothing)");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find("no finish gate \"NoGate\""), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("no template \"NoRoot\""), std::string::npos) << lines[2];
    zx::log::resetErrorCount();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game
