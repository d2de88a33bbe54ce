// Script commands for the bosses: hit the player's car with the burritos' debuff shots, report
// how the race stands around the duel, and start the race boss's encounter.
#include "car/car2d_controller.h"
#include "car/modules/health_module.h"
#include "enemies/bosses/omnomnom_logic.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/device/drive.h"
#include "platform/scene/fields.h"
#include "race/controller/race_logic.h"

#include <fmt/format.h>

namespace game {
namespace {

/// `debuff COUNT`: COUNT debuff shots reach the player's car, as a burrito's bullets do.
zx::DriveResult debuff(zx::Driver& d, const std::vector<std::string>& args) {
    const auto count = zx::driveNumber(args[0]);
    if (!count || *count < 1) return zx::DriveResult::fail("debuff COUNT: COUNT is at least 1");
    if (!RaceLogic::HasInstance() || !RaceLogic::instance().car)
        return zx::DriveResult::fail("debuff: no race runs");
    for (int i = 0; i < int(*count); ++i)
        RaceLogic::instance().OnBulletReachCar(Car2DController::kDebuffBullet);
    d.runFrames(1);
    return {};
}

/// `duel on|off`: fails unless the duel's flag stands so; prints the debuff and the car's
/// health, as "duel on debuff 1 health 999999".
zx::DriveResult duel(zx::Driver& d, const std::vector<std::string>& args) {
    if (args[0] != "on" && args[0] != "off") return zx::DriveResult::fail("duel on|off");
    if (!RaceLogic::HasInstance() || !RaceLogic::instance().car)
        return zx::DriveResult::fail("duel: no race runs");
    RaceLogic& race = RaceLogic::instance();
    const char* state = race.MGplay ? "on" : "off";
    d.out() << fmt::format("duel {} debuff {:g} health {:g}\n", state, race.car->percentDebuff,
                           race.car->HealthModule().gauge().Value());
    if (args[0] != state) return zx::DriveResult::fail(fmt::format("the duel is {}", state));
    return {};
}

/// `omnomnom`: the race boss's encounter begins, as a level's marker would start it.
zx::DriveResult omnomnom(zx::Driver& d, const std::vector<std::string>&) {
    if (!RaceLogic::HasInstance() || !RaceLogic::instance().car)
        return zx::DriveResult::fail("omnomnom: no race runs");
    if (!RaceLogic::instance().OnnomnomCont) return zx::DriveResult::fail("omnomnom: no boss");
    RaceLogic::instance().OnOmNomNom();
    d.runFrames(1);
    return {};
}

/// `boss [MOUTH]`: prints how the race boss stands, as "boss Follow Open health 120 x 4.2 y 1.0
/// tilt -3 car 1.3 wheels -1.7 1.3" (its tilt in degrees, its wheels across its own frame); with
/// MOUTH (`Eat`, `Stop`, ...) fails unless its jaw stands so, and with `dead` unless it has died.
zx::DriveResult boss(zx::Driver& d, const std::vector<std::string>& args) {
    if (!RaceLogic::HasInstance() || !RaceLogic::instance().car)
        return zx::DriveResult::fail("boss: no race runs");
    RaceLogic& race = RaceLogic::instance();
    if (!race.OnnomnomCont) return zx::DriveResult::fail("boss: no boss");
    Car2DAIController& ai = *race.OnnomnomCont;
    const omNomNomLogic* logic = ai.object().get<omNomNomLogic>();
    if (!logic) return zx::DriveResult::fail("boss: the boss has no logic");
    const std::string mouth{zx::enumName(logic->stanMouth)};
    std::string wheels;
    for (const zx::Ref<zx::Body>& w : ai.WheelsRigitbodies())
        wheels += fmt::format(" {:.1f}", ai.object().toLocal(w->object().position()).x);
    d.out() << fmt::format(
        "boss {} {} health {:g} x {:.1f} y {:.2f} tilt {:.0f} car {:.1f} wheels{}{}\n",
        zx::enumName(logic->stanCar), mouth, ai.HealthModule().gauge().Value(),
        ai.object().position().x, ai.object().position().y, ai.object().rotation(),
        race.car->object().position().x, wheels, ai.dead() ? " dead" : "");
    if (args.empty()) return {};
    if (args[0] == "dead") {
        if (!ai.dead()) return zx::DriveResult::fail("the boss lives");
    } else if (args[0] != mouth) {
        return zx::DriveResult::fail(fmt::format("the boss's jaw stands {}", mouth));
    }
    return {};
}

const zx::DriveCommand bossCommand{"boss", "boss [MOUTH|dead]", 0, 1, &boss};
const zx::DriveCommand omnomnomCommand{"omnomnom", "omnomnom", 0, 0, &omnomnom};
const zx::DriveCommand debuffCommand{"debuff", "debuff COUNT", 1, 1, &debuff};
const zx::DriveCommand duelCommand{"duel", "duel on|off", 1, 1, &duel};

}  // namespace
}  // namespace game
