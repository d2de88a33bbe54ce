// Script commands for the effects: set off a pooled effect beside the player's car, and put a
// boost in its way, to watch them in a race.
#include "car/car2d_controller.h"
#include "core/pool/pool.h"
#include "platform/device/drive.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/storage/resources.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

Car2DController* playerCar(zx::Driver& d) {
    return d.engine().scenes().findComponent<Car2DController>();
}

/// `effect NAME DX DY`: the pooled effect NAME, set off DX, DY units from the player's car.
zx::DriveResult effect(zx::Driver& d, const std::vector<std::string>& args) {
    const auto dx = zx::driveNumber(args[1]), dy = zx::driveNumber(args[2]);
    if (!dx || !dy) return zx::DriveResult::fail("effect NAME DX DY: DX and DY are numbers");
    Car2DController* car = playerCar(d);
    if (!car || !Pool::exists()) return zx::DriveResult::fail("effect: race first");
    // Names with spaces are written with underscores in a script.
    std::string name = args[0];
    if (!Pool::instance().objects.contains(name)) std::replace(name.begin(), name.end(), '_', ' ');
    const zx::Vec2 at = car->object().position() + zx::Vec2(float(*dx), float(*dy));
    if (!Pool::Animate(std::string_view(name), at))
        return zx::DriveResult::fail(fmt::format("effect: the pool holds no \"{}\"", args[0]));
    return {};
}

/// `boost health|turbo|bomb DX`: a boost of that kind DX units ahead of the player's car.
zx::DriveResult boost(zx::Driver& d, const std::vector<std::string>& args) {
    const auto dx = zx::driveNumber(args[1]);
    if (!dx) return zx::DriveResult::fail("boost KIND DX: DX is a number");
    Car2DController* car = playerCar(d);
    if (!car) return zx::DriveResult::fail("boost: race first");
    zx::Object* o =
        d.engine().system<zx::Resources>().instantiate("boost_" + args[0], car->object().parent());
    if (!o) return zx::DriveResult::fail("boost: the kind is health, turbo or bomb");
    o->setPosition(car->object().position() + zx::Vec2(float(*dx), 0.5f));
    return {};
}

const zx::DriveCommand effectCommand{"effect", "effect NAME DX DY", 3, 3, &effect};
const zx::DriveCommand boostCommand{"boost", "boost health|turbo|bomb DX", 2, 2, &boost};

}  // namespace
}  // namespace game
