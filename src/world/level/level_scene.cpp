#include "world/level/level_scene.h"

#include "core/config/physics_settings.h"
#include "objects/pickups/collectible_item.h"
#include "platform/device/app.h"
#include "platform/device/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/terrain_segment.h"
#include "platform/render/zoom_zone.h"
#include "platform/scene/engine.h"
#include "platform/storage/resources.h"
#include "platform/storage/yaml_text.h"
#include "world/camera/on_camera_triggers.h"
#include "world/scene/boxes_for_level.h"
#include "world/streaming/new_enemy_generator.h"
#include "world/streaming/new_level_generator.h"

#include <algorithm>
#include <functional>

namespace game {

namespace {

/// The start stands this far above the ground: where the player's car waits in the start gate's
/// beam, its wheels five units up, before it drops onto the road. The race's first camera target
/// stands 3.5 units under the start, so the camera opens on the car in the beam with the ground
/// low in the view.
constexpr float kStartHeight = 6;
/// The walls at the ends reach higher than any field or ramp throws a car.
constexpr float kWallHeight = 400;
constexpr float kScatterMargin = 1.5f;  ///< No scattered decor this near a pit's rim.
constexpr float kFloorReach = 4;        ///< How far a pit's floor reaches under each rim.
constexpr float kFallOutDepth = 8;      ///< The last death marker, below the lowest pit floor.
constexpr float kDecorSink = 0.06f;     ///< Decor stands a little into the ground.
/// A rim's wall starts this far below the road, so that wheels rolling over the lip never touch
/// it, and reaches as far under the pit's floor.
constexpr float kRimWallSink = 0.1f;
constexpr float kRimProbe = 0.01f;  ///< How far outside a pit its rims' heights are read.
/// A pit's camera zone: units it reaches beyond the pit, its height, and the camera size in it.
constexpr float kZoneReach = 26, kZoneHeight = 24, kZoneSize = 13.5f;

std::string templateName(std::string_view name) {
    std::string out(name);
    std::replace(out.begin(), out.end(), ' ', '_');
    return out;
}

struct Builder {
    zx::Scene& scene;
    const LevelFile& level;
    const LevelLayout layout;
    zx::LoadProblems& problems;
    zx::Resources& resources = zx::engine().system<zx::Resources>();

    void fail(int line, std::string message) {
        problems.push_back({level.file, line, std::move(message)});
    }

    zx::Object* instantiate(const std::string& name, zx::Object& parent) {
        zx::Object* o = resources.instantiate(name, &parent);
        if (o) o->setName(name);
        return o;
    }

    float groundBelow(float x) const {
        if (auto h = layout.heightAt(x)) return *h;
        for (const auto& g : layout.gaps())
            if (x >= g.from && x <= g.to) return g.floor;
        return 0;
    }

    void ground(zx::Object& parent) {
        const std::string style = "ground_" + level.ground;
        if (!resources.hasTemplate(style)) {
            fail(0, fmt::format("no ground \"{}\" (template {})", level.ground, style));
            return;
        }
        const float bottom = layout.lowest() - level.bottom;
        int n = 0;
        auto piece = [&](zx::Vec2 at, const std::array<zx::Vec2, 3>& c,
                         int elements) -> zx::Object* {
            zx::Object* o = instantiate(style, parent);
            if (!o) return nullptr;
            o->setName(fmt::format("Ground_{}", ++n));
            o->setLocalPosition(at);
            auto* seg = o->get<zx::TerrainSegment>();
            if (!seg) return o;
            seg->p2 = c[0];
            seg->p3 = c[1];
            seg->p4 = c[2];
            seg->elementNumber = elements;
            seg->segmentHeight = bottom - at.y;
            seg->physicsOutline.clear();
            seg->groundOutline.clear();
            seg->recomputeMesh();
            return o;
        };
        for (const auto& s : layout.segments()) piece(s.position, s.controls, s.elements);
        // A pit's floor reaches under both rims, so that a car that falls in along a wall still
        // lands on it rather than slipping under the ground beside it.
        for (const auto& g : layout.gaps()) {
            const float l = g.to - g.from + 2 * kFloorReach;
            if (zx::Object* floor = piece({g.from - kFloorReach, g.floor},
                                          {{{l / 3, 0}, {2 * l / 3, 0}, {l, 0}}}, 8))
                rimWalls(*floor, g);
        }
    }

    /// The ground is solid from above only, so each rim gets a wall down its side to the floor:
    /// a car pushed sideways in the pit, by a force field or a hit, meets the rock there instead
    /// of slipping in under the road. The walls stand below the road's surface and face the pit
    /// only, leaving the open pit, and whatever crosses it, free. They come and go with the floor.
    void rimWalls(zx::Object& floor, const LevelLayout::Gap& g) {
        const zx::Vec2 origin = floor.localPosition();
        auto wall = [&](const char* name, float x, float top) {
            zx::Object& o = floor.addChild(name);
            if (groundLayer() >= 0) o.setLayer(groundLayer());
            // Solid on the left of its direction: down the near rim, up the far one.
            zx::Vec2 upper{x - origin.x, top - kRimWallSink - origin.y};
            zx::Vec2 lower{upper.x, -kRimWallSink};
            auto& edge = o.add<zx::EdgeCollider>();
            edge.setPoints(x == g.from ? std::vector{upper, lower} : std::vector{lower, upper});
        };
        wall("RimWallNear", g.from, groundBelow(g.from - kRimProbe));
        wall("RimWallFar", g.to, groundBelow(g.to + kRimProbe));
    }

    zx::Object& parentFor(LevelThing::Kind kind) {
        static constexpr const char* kParents[] = {"Decor", "Objects", "Enemies", "Bonuses"};
        return *scene.findRoot(kParents[int(kind)]);
    }

    /// A thing wears its world's own look where the world has one: "tunnel" in a level on the
    /// harbour's ground is the template "tunnel_harbour" when there is one, else "tunnel".
    std::string worldLook(const std::string& name) const {
        std::string own = name + "_" + level.ground;
        return resources.hasTemplate(own) ? own : name;
    }

    zx::Object* place(const LevelThing& t) {
        zx::Object& parent = parentFor(t.kind);
        const zx::Vec2 at{t.at, groundBelow(t.at) + t.lift};
        zx::Object* o = nullptr;
        if (t.kind == LevelThing::Kind::Decor) {
            const std::string name = "decor_" + templateName(t.name);
            if (!resources.hasTemplate(name)) {
                fail(t.line, fmt::format("no decor \"{}\" (template {})", t.name, name));
                return nullptr;
            }
            o = instantiate(name, parent);
            if (o) o->setLocalPosition(at - zx::Vec2{0, kDecorSink});
            return o;
        }
        // Things that no template draws yet stand as named places for the content to come.
        const std::string name = templateName(t.name);
        const std::string own = worldLook(name);
        o = resources.hasTemplate(own) ? instantiate(own, parent) : &parent.addChild(name);
        if (o) {
            o->setName(name);
            o->setLocalPosition(at);
        }
        return o;
    }

    /// A pit's death marker reaches across the whole floor: a car that lands beside a narrower
    /// one would lie there for ever.
    void widenToPit(zx::Object& marker, float width) {
        const auto* box = marker.get<zx::BoxCollider>();
        if (!box || box->size().x <= 0 || box->size().x >= width) return;
        marker.setLocalScale({width / box->size().x, 1});
    }

    void scatter() {
        const LevelScatter& d = level.decor;
        if (d.every <= 0 || d.kinds.empty()) return;
        for (const std::string& kind : d.kinds)
            if (!resources.hasTemplate("decor_" + templateName(kind))) {
                fail(0,
                     fmt::format("no decor \"{}\" (template decor_{})", kind, templateName(kind)));
                return;
            }
        // The same level file always strews the same decor.
        zx::Random random(std::hash<std::string>{}(level.file));
        for (float x = 2; x < layout.endX() - 2; x += d.every * random.range(0.6f, 1.4f)) {
            bool nearPit = false;
            for (const auto& g : layout.gaps())
                nearPit |= x > g.from - kScatterMargin && x < g.to + kScatterMargin;
            if (nearPit) continue;
            LevelThing t;
            t.at = x;
            t.name = d.kinds[size_t(random.range(0, int(d.kinds.size())))];
            place(t);
        }
    }

    /// The level's three ticket boxes, "ticket box 1" to "ticket box 3", shown by difficulty.
    void ticketBoxes() {
        zx::Object& bonuses = *scene.findRoot("Bonuses");
        auto& boxes = bonuses.add<BoxesForLevel>();
        zx::Ref<zx::Object>* holders[] = {&boxes.box1, &boxes.box2, &boxes.box3};
        zx::Ref<CollectibleItem>* items[] = {&boxes.box1It, &boxes.box2It, &boxes.box3It};
        for (int i = 0; i < bonuses.childCount(); ++i) {
            zx::Object& o = bonuses.child(i);
            for (int n = 0; n < 3; ++n) {
                if (o.name() != fmt::format("ticket_box_{}", n + 1)) continue;
                *holders[n] = zx::Ref<zx::Object>(&o);
                if (auto* item = o.getInChildren<CollectibleItem>(true))
                    *items[n] = zx::Ref<CollectibleItem>(item);
            }
        }
    }

    /// Over every pit, and over the stretches the level names, the camera stands back, so that
    /// the landing or the whole set piece is in view.
    void cameraZones() {
        zx::Object& root = scene.create("CameraZones");
        auto& triggers = root.add<OnCameraTriggers>();
        int n = 0;
        auto zone = [&](const std::string& name, zx::Vec2 at, float width, float size = kZoneSize,
                        float zoomTime = 0.8f, float restoreTime = 1.2f) {
            zx::Object& o = root.addChild(name);
            o.setPosition(at);
            auto& z = o.add<zx::ZoomZone>();
            z.area = {width, kZoneHeight};
            z.targetSize = size;
            z.zoomTime = zoomTime;
            z.restoreTime = restoreTime;
            triggers.Triggers.emplace_back(z);
        };
        for (const auto& g : layout.gaps())
            zone(fmt::format("OverPit_{}", ++n),
                 {(g.from + g.to) * 0.5f, groundBelow(g.from - 0.5f)}, g.to - g.from + kZoneReach);
        n = 0;
        for (const LevelZoom& z : level.zooms) {
            const float mid = (z.from + z.to) * 0.5f;
            zone(fmt::format("Zoom_{}", ++n), {mid, groundBelow(mid)}, z.to - z.from);
        }
    }

    /// The gates of the start and the finish stand on the ground there.
    void portal(const std::string& name, zx::Object& point, zx::Vec2 at) {
        if (!resources.hasTemplate(name)) return;
        if (zx::Object* o = instantiate(name, point)) o->setPosition(at);
    }

    /// What a level opened on its own brings with it (its camera, entrance and overlay), under
    /// one root so that they come and go with the level.
    void roots() {
        if (level.roots.empty()) return;
        zx::Object& holder = scene.create("Scene");
        for (const std::string& name : level.roots) {
            if (!resources.hasTemplate(name)) {
                fail(0, fmt::format("no template \"{}\" among the roots", name));
                continue;
            }
            zx::Object* o = resources.instantiate(name, &holder);
            if (o) o->setName(name.substr(name.rfind('/') + 1));
        }
    }

    static int groundLayer() { return zx::PhysicsWorld::current().layers().index("Ground"); }
    static zx::LayerMask groundMask() {
        const int layer = groundLayer();
        return layer < 0 ? 0 : zx::LayerMask(1u << layer);
    }

    void wall(zx::Object& parent, const char* name, float x) {
        zx::Object& o = parent.addChild(name);
        if (groundLayer() >= 0) o.setLayer(groundLayer());
        o.setLocalPosition({x, groundBelow(x) + kWallHeight * 0.5f - 2});
        o.add<zx::BoxCollider>().setSize({1, kWallHeight});
    }

    /// Below every pit floor, the length of the level, a last death marker: a car that flies
    /// into a pit so fast that it passes its floor would otherwise fall for ever under the next
    /// ground. It stands outside the streamers, so that it is always there.
    void fallOut(zx::Object& bounds) {
        if (layout.gaps().empty()) return;
        float lowest = layout.gaps().front().floor;
        for (const auto& g : layout.gaps()) lowest = std::min(lowest, g.floor);
        zx::Object* marker = instantiate("pit", bounds);
        if (!marker) return;
        marker->setName("FallOut");
        marker->setLocalPosition({layout.endX() * 0.5f, lowest - kFallOutDepth});
        widenToPit(*marker, layout.endX() + 2 * kFloorReach);
    }

    bool build() {
        zx::Object& root = scene.create("LevelGenerator");
        auto& generator = root.add<NewLevelGenerator>();
        root.add<NewLevelGeneratorSceneLeaveListener>();
        auto streamer = [&](const char* name) {
            return zx::Ref<NewLevelGeneratorItem>(root.addChild(name).add<NewLevelGeneratorItem>());
        };
        generator.groundGenerator = streamer("GroundGenerator");
        generator.objectsGenerator = streamer("ObjectsGenerator");
        generator.decorsGenerator = streamer("DecorsGenerator");
        auto& enemies = root.addChild("EnemiesGenerator").add<NewEnemyGenerator>();
        enemies.layerMask = groundMask();
        generator.enemiesGenerator = zx::Ref<NewLevelGeneratorItem>(enemies);
        generator.bonusesGenerator = streamer("BonusesGenerator");

        zx::Object& groundParent = scene.create("Ground");
        for (const char* name : {"Objects", "Decor", "Enemies", "Bonuses"}) scene.create(name);
        ground(groundParent);
        for (const auto& g : layout.gaps()) {
            LevelThing pit;
            pit.kind = LevelThing::Kind::Object;
            pit.at = (g.from + g.to) * 0.5f;
            pit.name = "pit";
            if (zx::Object* marker = place(pit))
                widenToPit(*marker, g.to - g.from + 2 * kFloorReach);
        }
        scatter();
        for (const LevelThing& t : level.things) place(t);
        ticketBoxes();
        cameraZones();

        const float finishX = std::max(level.start + 1, layout.endX() - level.finish);
        zx::Object& start = scene.create("Start");
        start.setPosition({level.start, groundBelow(level.start) + kStartHeight});
        zx::Object& finish = scene.create("Finish");
        finish.setPosition({finishX, groundBelow(finishX)});
        portal("StartPortal", start, {level.start, groundBelow(level.start)});
        if (!resources.hasTemplate(level.finishGate))
            fail(0, fmt::format("no finish gate \"{}\"", level.finishGate));
        portal(level.finishGate, finish, {finishX, groundBelow(finishX)});
        roots();
        zx::Object& bounds = scene.create("Bounds");
        wall(bounds, "WallBehindStart", -0.5f);
        wall(bounds, "WallAfterFinish", layout.endX() + 0.5f);
        fallOut(bounds);

        NewLevelGenerator::PushItemsIntoList(generator.grounds, groundParent);
        NewLevelGenerator::PushItemsIntoList(generator.objects, *scene.findRoot("Objects"));
        NewLevelGenerator::PushItemsIntoList(generator.decors, *scene.findRoot("Decor"));
        NewLevelGenerator::PushItemsIntoList(generator.enemies, *scene.findRoot("Enemies"));
        NewLevelGenerator::PushItemsIntoList(generator.bonuses, *scene.findRoot("Bonuses"));
        // Prepared as the tuning has it, so that the level streams the same when the camera
        // comes only after it.
        const PhysicsSettings& tuning = PhysicsSettings::instance();
        auto prepare = [](NewLevelGeneratorItem& s, std::vector<zx::Ref<zx::Object>> items,
                          float ahead, float back) {
            s.Init(std::move(items), ahead);
            s.distanceToActivateBack = back;
        };
        prepare(*generator.groundGenerator, generator.grounds, tuning.groundGenerator,
                tuning.groundGeneratorBack);
        prepare(*generator.objectsGenerator, generator.objects, tuning.objectsGenerator,
                tuning.objectsGeneratorBack);
        prepare(*generator.decorsGenerator, generator.decors, tuning.decorsGenerator,
                tuning.decorsGeneratorBack);
        prepare(*generator.enemiesGenerator, generator.enemies, tuning.enemiesGenerator,
                tuning.enemiesGeneratorBack);
        prepare(*generator.bonusesGenerator, generator.bonuses, tuning.bonusesGenerator,
                tuning.bonusesGeneratorBack);
        generator.start = start;
        generator.finish = finish;
        generator.DistanceStartoGround = groundBelow(level.start);
        return problems.empty();
    }
};

}  // namespace

bool buildLevelScene(zx::Scene& scene, const LevelFile& level, zx::LoadProblems& problems) {
    Builder b{scene, level, LevelLayout(level), problems};
    return b.build();
}

bool buildLevelSceneFromFile(zx::Scene& scene, const std::filesystem::path& file,
                             const std::string& shownName) {
    zx::LoadProblems problems;
    const zx::YamlText text = zx::YamlText::parseFile(file, shownName);
    auto level = readLevelFile(text, problems);
    if (level) buildLevelScene(scene, *level, problems);
    for (const auto& p : problems) zx::log::error("{}", p.text());
    return problems.empty();
}

void registerLevelScenes(zx::Engine& engine) {
    const std::filesystem::path folder = engine.system<zx::Resources>().root() / "levels";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".yaml") continue;
        const std::string name = entry.path().stem().string();
        const std::string shown = "levels/" + entry.path().filename().string();
        engine.scenes().addBuiltIn(name, [path = entry.path(), shown](zx::Scene& scene) {
            return buildLevelSceneFromFile(scene, path, shown);
        });
    }
}

namespace {
const bool registered = [] {
    zx::App::addSetup([](zx::App& app) { registerLevelScenes(app.engine()); });
    return true;
}();
}  // namespace

}  // namespace game
