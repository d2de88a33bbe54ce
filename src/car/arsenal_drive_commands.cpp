// Script commands for the player's arsenal: run the race until one gun or gadget of the car is
// seen doing its job, and picture that moment.
#include "car/car2d_controller.h"
#include "car/guns/player_gun.h"
#include "car/look/car_holder.h"
#include "car/modules/car2d_module_base.h"
#include "car/modules/health_module.h"
#include "car/modules/power_module.h"
#include "core/save/progress.h"
#include "enemies/car2d_ai_controller.h"
#include "objects/pickups/collectible_item.h"
#include "platform/device/drive.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "race/controller/race_logic.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace game {
namespace {

/// Beyond this many units from the car an enemy is out of reach of its jaws and its ram, so
/// health it loses there was taken by a shot.
constexpr float kBiteReach = 3.0f;

/// True once the piece watched has done its job since the watch began; called before each frame.
using Watch = std::function<bool()>;

Watch counterRises(AchievementItem& counter) {
    return [&counter, start = counter.currentCount] { return counter.currentCount > start; };
}

/// Something that each frame changes for the active enemies, compared with the frame before.
template <class Value>
Watch enemiesChange(zx::Engine& engine,
                    std::function<bool(Car2DAIController&, const Value& before)> changed,
                    std::function<Value(Car2DAIController&)> read) {
    auto last = std::make_shared<std::map<const Car2DAIController*, Value>>();
    return [&engine, changed, read, last] {
        bool seen = false;
        std::map<const Car2DAIController*, Value> now;
        for (Car2DAIController* ai : engine.scenes().findComponents<Car2DAIController>()) {
            if (ai->dead()) continue;
            if (auto it = last->find(ai); it != last->end() && changed(*ai, it->second))
                seen = true;
            now[ai] = read(*ai);
        }
        *last = std::move(now);
        return seen;
    };
}

/// A shot of the shown gun: an enemy out of the car's reach loses health.
Watch gunHits(zx::Engine& engine, Car2DController& car) {
    zx::Ref<Car2DController> carRef(&car);
    return enemiesChange<float>(
        engine,
        [carRef](Car2DAIController& ai, const float& before) {
            const float distance =
                carRef ? glm::length(ai.object().position() - carRef->object().position()) : 0;
            return ai.HealthModule().gauge().Value() < before && distance > kBiteReach;
        },
        [](Car2DAIController& ai) { return ai.HealthModule().gauge().Value(); });
}

/// The shocker's stun: an enemy whose engine ran stands switched off.
Watch enemyStunned(zx::Engine& engine) {
    return enemiesChange<bool>(
        engine,
        [](Car2DAIController& ai, const bool& wasRunning) {
            return wasRunning && !ai.EngineModule().moduleEnabled();
        },
        [](Car2DAIController& ai) { return ai.EngineModule().moduleEnabled(); });
}

/// The magnet's pull: a ruby of the level moves toward the car.
Watch rubyPulled(zx::Engine& engine, Car2DController& car) {
    zx::Ref<Car2DController> carRef(&car);
    auto last = std::make_shared<std::map<const CollectibleItem*, zx::Vec2>>();
    return [&engine, carRef, last] {
        if (!carRef) return false;
        bool seen = false;
        std::map<const CollectibleItem*, zx::Vec2> now;
        for (CollectibleItem* item : engine.scenes().findComponents<CollectibleItem>()) {
            if (item->itemType != RaceLogic::enItem::Rubin) continue;
            const zx::Vec2 at = item->object().position();
            if (auto it = last->find(item); it != last->end()) {
                const zx::Vec2 moved = at - it->second;
                const zx::Vec2 toCar = carRef->object().position() - it->second;
                if (glm::length(moved) > 1e-3f && glm::dot(moved, toCar) > 0) seen = true;
            }
            now[item] = at;
        }
        *last = std::move(now);
        return seen;
    };
}

/// The refiller's work: the car's turbo gauge, which does not refill by itself, rises.
Watch turboRefills(Car2DController& car) {
    zx::Ref<Car2DController> carRef(&car);
    auto last = std::make_shared<float>(car.TurboModule().gauge().Value());
    return [carRef, last] {
        if (!carRef) return false;
        const float now = carRef->TurboModule().gauge().Value();
        const bool rose = now > *last;
        *last = now;
        return rose;
    };
}

/// The launcher's own gun fires.
Watch launcherFires(zx::Object& launcher) {
    PlayerGun* gun = launcher.getInChildren<PlayerGun>(true);
    if (!gun) return {};
    zx::Ref<PlayerGun> ref(gun);
    auto last = std::make_shared<int>(gun->ammo);
    return [ref, last] {
        if (!ref) return false;
        const bool fired = ref->ammo < *last;
        *last = ref->ammo;
        return fired;
    };
}

/// The watch for NAME on this car, or why there is none.
std::variant<Watch, std::string> watchFor(zx::Engine& engine, Car2DController& car,
                                          std::string_view name) {
    CarHolder* holder = car.carHolder.get();
    if (!holder) return std::string("the car has no look");
    if (name.starts_with("gun") && name.size() == 4) {
        const int type = name[3] - '0';
        if (holder->GunType != type) return fmt::format("the car does not show {}", name);
        return gunHits(engine, car);
    }
    save::Achievements& counters = Progress::achievements();
    const std::pair<std::string_view, zx::Ref<zx::Object>*> gadgets[] = {
        {"Magnet", &holder->Magnet},
        {"Shield", &holder->Shield},
        {"Recharger", &holder->Recharger},
        {"Refiller", &holder->Refiller},
        {"Ram", &holder->Ram},
        {"Shocker", &holder->Shocker},
        {"MissileLauncher", &holder->MissileLauncher}};
    for (auto [gadget, object] : gadgets) {
        if (gadget != name) continue;
        if (!*object || !(*object)->activeInHierarchy())
            return fmt::format("the car does not show its {}", name);
        if (name == "Magnet") return rubyPulled(engine, car);
        if (name == "Shield") return counterRises(counters.Protector);
        if (name == "Recharger") return counterRises(counters.Bomber);
        if (name == "Refiller") return turboRefills(car);
        if (name == "Ram") return counterRises(counters.Pusher);
        if (name == "Shocker") return enemyStunned(engine);
        if (Watch w = launcherFires(**object)) return w;
        return std::string("the launcher has no gun");
    }
    return fmt::format("no gun or gadget \"{}\"", name);
}

/// `acts NAME SECONDS [FILE.png]`: runs the race until the car's gun NAME (gun1 to gun4) or
/// gadget NAME is seen doing its job, at most SECONDS; pictures that moment in FILE.
zx::DriveResult acts(zx::Driver& d, const std::vector<std::string>& args) {
    const auto limit = zx::driveNumber(args[1]);
    if (!limit) return zx::DriveResult::fail("acts NAME SECONDS [FILE.png]: SECONDS is a number");
    if (!RaceLogic::HasInstance() || !RaceLogic::instance().car)
        return zx::DriveResult::fail("acts: no race runs");
    Car2DController& car = *RaceLogic::instance().car;
    auto watch = watchFor(d.engine(), car, args[0]);
    if (auto* why = std::get_if<std::string>(&watch)) return zx::DriveResult::fail(*why);
    const double start = d.engine().time().time();
    if (auto r = d.runUntil(std::get<Watch>(watch), *limit, fmt::format("{} acts", args[0]));
        !r.ok())
        return r;
    d.out() << fmt::format("{} acted after {:.2f} s\n", args[0], d.engine().time().time() - start);
    if (args.size() > 2) return zx::DriveCommand::find("shot")->run(d, {args[2]});
    return {};
}

const zx::DriveCommand actsCommand{"acts", "acts NAME SECONDS [FILE.png]", 2, 3, &acts};

}  // namespace
}  // namespace game
