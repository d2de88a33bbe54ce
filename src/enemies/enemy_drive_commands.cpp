// Script commands for the enemies: put one beside the player's car to watch it drive and bite,
// clear them away again, and count those out on the road.
#include "car/car2d_controller.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/device/drive.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/storage/resources.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

/// `enemy NAME DX`: the enemy NAME on the ground DX units ahead of the player's car (behind when
/// negative), released against that car.
zx::DriveResult enemy(zx::Driver& d, const std::vector<std::string>& args) {
    const auto dx = zx::driveNumber(args[1]);
    if (!dx) return zx::DriveResult::fail("enemy NAME DX: DX is a number");
    zx::Engine& engine = d.engine();
    auto* car = engine.scenes().findComponent<Car2DController>();
    if (!car) return zx::DriveResult::fail("enemy: no player car; drive a level first");
    zx::Object* o = engine.system<zx::Resources>().instantiate(args[0], car->object().parent());
    if (!o || !o->get<Car2DAIController>())
        return zx::DriveResult::fail(fmt::format("enemy: no enemy template \"{}\"", args[0]));
    o->setName(args[0]);
    const float x = car->object().position().x + float(*dx);
    auto& physics = zx::PhysicsWorld::current();
    float y = car->object().position().y;
    if (auto hit = physics.raycast({x, 500}, {0, -1}, 1000, physics.mask({"Ground"})))
        y = hit->point.y + 0.1f;
    o->setPosition({x, y});
    d.runFrames(1);
    // Its lowest part, wheels or body, comes to stand on the ground.
    float lowest = y;
    for (zx::Collider* c : o->getAllInChildren<zx::Collider>())
        if (auto box = c->bounds(); box && !c->isTrigger()) lowest = std::min(lowest, box->first.y);
    o->setPosition({x, o->position().y + (y - lowest)});
    o->get<Car2DAIController>()->Init(&car->object());
    return {};
}

/// `enemies-off`: switches off every enemy in the scene, so that the next one stands alone.
zx::DriveResult enemiesOff(zx::Driver& d, const std::vector<std::string>&) {
    for (Car2DAIController* ai : d.engine().scenes().findComponents<Car2DAIController>())
        ai->object().setActive(false);
    return {};
}

/// `expect-enemies COUNT|some`: that many enemy cars are out on the road now (some: one or more).
zx::DriveResult expectEnemies(zx::Driver& d, const std::vector<std::string>& args) {
    const size_t out = d.engine().scenes().findComponents<Car2DAIController>().size();
    if (args[0] == "some") {
        if (out == 0) return zx::DriveResult::fail("expect-enemies: no enemy is out");
        return {};
    }
    const auto want = zx::driveNumber(args[0]);
    if (!want) return zx::DriveResult::fail("expect-enemies COUNT|some");
    if (double(out) != *want)
        return zx::DriveResult::fail(
            fmt::format("expect-enemies: {} enemies are out, not {}", out, args[0]));
    return {};
}

const zx::DriveCommand enemyCommand{"enemy", "enemy NAME DX", 2, 2, &enemy};
const zx::DriveCommand enemiesOffCommand{"enemies-off", "enemies-off", 0, 0, &enemiesOff};
const zx::DriveCommand expectEnemiesCommand{"expect-enemies", "expect-enemies COUNT|some", 1, 1,
                                            &expectEnemies};

}  // namespace
}  // namespace game
