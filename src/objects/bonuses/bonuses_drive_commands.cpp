// Script commands for the super bonuses: hand the race's car a bonus as its pickup would, fit the
// red button, and check what the bonuses have done to the race's enemies.
#include "car/car2d_controller.h"
#include "car/look/car_holder.h"
#include "car/modules/health_module.h"
#include "enemies/car2d_ai_controller.h"
#include "objects/bonuses/super_bonuses_manager.h"
#include "platform/device/drive.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace game {
namespace {

using Item = RaceLogic::enItem;

constexpr std::array<std::pair<std::string_view, Item>, 5> kKinds = {{{"cloud", Item::Cloud},
                                                                      {"meteors", Item::Metor},
                                                                      {"freeze", Item::Freeze},
                                                                      {"sleep", Item::Slowdown},
                                                                      {"mystery", Item::Enigma}}};

bool racing() {
    return RaceLogic::HasInstance() && RaceLogic::instance().car && RaceManager::exists();
}

/// `bonus cloud|meteors|freeze|sleep|mystery`: the race's car takes that super bonus.
zx::DriveResult bonus(zx::Driver&, const std::vector<std::string>& args) {
    if (!racing()) return zx::DriveResult::fail("no race runs");
    for (auto [name, item] : kKinds)
        if (args[0] == name) {
            RaceLogic::instance().Collect(item, 1);
            return {};
        }
    return zx::DriveResult::fail("bonus cloud|meteors|freeze|sleep|mystery");
}

/// `red-button`: fits the red button to the race's car, so that each bonus waits for its push.
zx::DriveResult redButton(zx::Driver&, const std::vector<std::string>&) {
    if (!racing() || !RaceLogic::instance().car->carHolder)
        return zx::DriveResult::fail("no race runs");
    RaceLogic::instance().car->carHolder->HasRedButton = true;
    return {};
}

/// `bonuses [idle|busy] [KILLED]`: prints the manager's state and the enemies' health; fails
/// unless the manager is in the state given and at least KILLED enemies have died this race.
zx::DriveResult bonuses(zx::Driver& d, const std::vector<std::string>& args) {
    if (!racing()) return zx::DriveResult::fail("no race runs");
    SuperBonusesManager& manager = SuperBonusesManager::instance();
    int dead = 0;
    std::string health;
    for (Car2DAIController* ai : d.engine().scenes().findComponents<Car2DAIController>(true)) {
        if (ai->dead()) {
            ++dead;
            continue;
        }
        if (!ai->object().activeInHierarchy()) continue;
        health +=
            fmt::format(" {}:{:.0f}{}{}", ai->object().name(), ai->HealthModule().gauge().Value(),
                        ai->Freeze ? " frozen" : "", ai->Sleep ? " asleep" : "");
    }
    const zx::Object* view = manager.NeutralTarget.get();
    d.out() << fmt::format("bonuses {}, {} waiting, {} enemies dead, view at {}, alive:{}\n",
                           manager.inProcess ? "busy" : "idle", manager.bonusesQueue.size(), dead,
                           view ? fmt::format("{:.1f}", view->position().x) : "none", health);
    if (!args.empty() && args[0] != "idle" && args[0] != "busy")
        return zx::DriveResult::fail("bonuses [idle|busy] [KILLED]");
    if (!args.empty() && (args[0] == "busy") != manager.inProcess)
        return zx::DriveResult::fail(fmt::format("the bonuses are not {}", args[0]));
    if (args.size() > 1) {
        const auto least = zx::driveNumber(args[1]);
        if (!least) return zx::DriveResult::fail("bonuses [idle|busy] [KILLED]");
        if (dead < *least)
            return zx::DriveResult::fail(
                fmt::format("{} enemies dead, fewer than {}", dead, *least));
    }
    return {};
}

const zx::DriveCommand bonusCommand{"bonus", "bonus cloud|meteors|freeze|sleep|mystery", 1, 1,
                                    &bonus};
const zx::DriveCommand redButtonCommand{"red-button", "red-button", 0, 0, &redButton};
const zx::DriveCommand bonusesCommand{"bonuses", "bonuses [idle|busy] [KILLED]", 0, 2, &bonuses};

}  // namespace
}  // namespace game
