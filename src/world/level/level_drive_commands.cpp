// The test driver's look at a level on its own: `view LEVEL X` opens the level scene with a
// camera standing over its ground at x, in front of the level's background, so that scripts can
// check what streams in and take pictures of it.
#include "car/car2d_controller.h"
#include "car/car_test_drive.h"
#include "core/save/progress.h"
#include "platform/device/drive.h"
#include "race/entrance/entrance_script.h"

#include <fmt/format.h>
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/follow_camera.h"
#include "platform/render/parallax.h"
#include "platform/scene/engine.h"
#include "platform/storage/resources.h"
#include "world/streaming/new_level_generator.h"

#include <cstdio>

namespace game {
namespace {

constexpr float kViewSize = 11.25f;       ///< Half the view's height: 40 units across at 16:9.
constexpr float kAboveGround = 3.5f;      ///< Where the camera looks, above the ground.
constexpr float kBackgroundRise = 6.73f;  ///< The first world's background above the start.

zx::Object* viewPoint(zx::Engine& engine) {
    return engine.scenes().find("_view", true);
}

/// The background of the level's world: "parallax_P" for the level "P_L", else the jungle's.
std::string backgroundFor(const std::string& level) {
    const std::string own = "parallax_" + level.substr(0, level.find('_'));
    return zx::engine().system<zx::Resources>().hasTemplate(own) ? own : "parallax_1";
}

/// Makes "P_L" the active level, as the map does when it opens one, so that what dresses for
/// its level (the background's time of day) shows as in a race.
void markActive(const std::string& level) {
    int pack = 0, number = 0;
    if (std::sscanf(level.c_str(), "%d_%d", &pack, &number) != 2) return;
    Progress::levels().active_pack = pack;
    Progress::levels().active_level = number;
}

void makeCamera(zx::Scene& scene, float groundAtStart, const std::string& level) {
    zx::Object& point = scene.create("_view");
    zx::Object& cam = scene.create("Main Camera");
    cam.setActive(false);
    cam.setTag("MainCamera");
    cam.add<zx::Camera>().orthographicSize = kViewSize;
    auto& follow = cam.add<zx::FollowCamera>();
    follow.size = kViewSize;
    follow.addTarget(point);
    cam.setActive(true);
    const std::string background = backgroundFor(level);
    if (zx::Object* bg = zx::engine().system<zx::Resources>().instantiate(background)) {
        bg->setName(background);
        bg->setPosition({0, groundAtStart + kBackgroundRise});
        follow.parallaxRoot = bg->get<zx::ParallaxRoot>();
        follow.setParallaxRootHeight(groundAtStart + 1.18f);
    }
}

zx::DriveResult view(zx::Driver& d, const std::vector<std::string>& args) {
    const auto x = zx::driveNumber(args[1]);
    if (!x) return zx::DriveResult::fail("view LEVEL X: X is a number");
    zx::Engine& engine = d.engine();
    if (!engine.scenes().isLoaded(args[0])) {
        if (!engine.scenes().exists(args[0])) return zx::DriveResult::fail("no level " + args[0]);
        markActive(args[0]);
        engine.scenes().load(args[0]);
        d.runFrames(1);
        // A level that brings its own entrance (the tutorial) would set a race up under its
        // loading overlay; the view looks at the level without it.
        if (auto* entrance = engine.scenes().findComponent<EntranceScript>())
            entrance->object().setActive(false);
    }
    auto* level = engine.scenes().findComponent<NewLevelGenerator>(true);
    if (!level) return zx::DriveResult::fail(args[0] + " is not a level");
    if (!viewPoint(engine))
        makeCamera(*engine.scenes().active(), level->DistanceStartoGround, args[0]);
    // The streamers have the camera now; look down from above at the ground under x.
    zx::Object* point = viewPoint(engine);
    auto* camera = engine.scenes().findComponent<zx::FollowCamera>();
    point->setPosition({float(*x), level->DistanceStartoGround + kAboveGround});
    camera->snap();
    d.runFrames(2);
    auto& physics = zx::PhysicsWorld::current();
    if (auto hit = physics.raycast({float(*x), 500}, {0, -1}, 1000, physics.mask({"Ground"})))
        point->setPosition({float(*x), hit->point.y + kAboveGround});
    camera->snap();
    d.runFrames(2);
    return {};
}

/// `drive LEVEL SECONDS`: the player's car, driving itself from the level's start with the
/// camera on it; prints where it got to, so scripts can check that the ground can be driven.
zx::DriveResult drive(zx::Driver& d, const std::vector<std::string>& args) {
    const auto seconds = zx::driveNumber(args[1]);
    if (!seconds) return zx::DriveResult::fail("drive LEVEL SECONDS: SECONDS is a number");
    if (auto r = view(d, {args[0], "0"}); !r.ok()) return r;
    zx::Engine& engine = d.engine();
    auto* level = engine.scenes().findComponent<NewLevelGenerator>(true);
    zx::Object* start = level->startPoint();
    zx::Object* car = engine.system<zx::Resources>().instantiate("PlayerCar", start->parent());
    if (!car) return zx::DriveResult::fail("no PlayerCar");
    car->setPosition(start->position());
    car->setActive(false);
    if (auto* drive = car->add("CarTestDrive")) {
        zx::Ref<Car2DController> controller(car->get<Car2DController>());
        static_cast<CarTestDrive*>(drive)->car = controller;
    }
    car->setActive(true);
    auto* camera = engine.scenes().findComponent<zx::FollowCamera>();
    camera->removeAllTargets();
    camera->addTarget(*car, 1, 1, 0, {0, 1});
    d.runSeconds(*seconds);
    d.out() << fmt::format("{:.1f} {:.1f} {:.0f}\n", car->position().x, car->position().y,
                           car->rotation());
    return {};
}

const zx::DriveCommand viewCommand{"view", "view LEVEL X", 2, 2, &view};
const zx::DriveCommand driveCommand{"drive", "drive LEVEL SECONDS", 2, 2, &drive};

}  // namespace
}  // namespace game
