// The test driver's race commands: `skip-intro` to the level map, `race PACK LEVEL DIFFICULTY`
// started as the map starts it (on a level scene of its own when one is named), the
// `autopilot`, `race-state`, which prints where the race stands, and `until car-x X`, which holds
// once the player's car has got as far as X.
#include "car/car2d_controller.h"
#include "car/modules/barrel.h"
#include "car/modules/health_module.h"
#include "car/modules/weapon_module.h"
#include "core/fuel/game_energy_logic.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "core/util/date_time.h"
#include "core/util/utilities.h"
#include "menus/map/map_view.h"
#include "platform/device/drive.h"
#include "platform/scene/engine.h"
#include "race/autopilot/race_autopilot.h"
#include "race/controller/race_logic.h"
#include "race/drive/race_drive.h"
#include "services/publisher/gevo.h"

#include <fmt/format.h>

#include <chrono>

namespace game {
namespace {

constexpr double kSceneLimit = 20;     ///< Seconds a scene may take to come up.
constexpr double kWindowSettle = 0.6;  ///< Seconds a window's opening clip takes.

zx::DriveResult skipIntro(zx::Driver& d, const std::vector<std::string>&) {
    save::Settings& settings = Progress::settings();
    settings.showAge = true;
    if (settings.yourAge == 0) settings.yourAge = 18;
    settings.showGDPRads = true;
    settings.showComics = false;
    Progress::shop().tutorial = false;
    // Today's daily bonus counts as taken, so that no window stands over the map.
    save::Levels& levels = Progress::levels();
    if (levels.DailyCurrentGetDay == 1) levels.DailyCurrentGetDay = 2;
    levels.DailyTakeDate = nowIsoText();
    // The splash makes the fuel meter on the way; a first start fills it.
    GameEnergyLogic::Init();
    d.runFrames(1);
    if (!d.engine().scenes().exists("Levels")) return zx::DriveResult::fail("no scene Levels");
    Game::LoadLevel("Levels", false);
    // The map is there for the player once its own overlay has gone.
    return d.runUntil(
        [] { return Game::currentState() == Game::gameState::Levels && MapView::IsSet; },
        kSceneLimit, "the level map");
}

std::string difficultyButton(LevelDifficult d) {
    return d == LevelDifficult::Easy ? "Easy" : d == LevelDifficult::Hard ? "Hard" : "Nightmare";
}

zx::DriveResult race(zx::Driver& d, const std::vector<std::string>& args) {
    const auto pack = zx::driveNumber(args[0]), level = zx::driveNumber(args[1]);
    if (!pack || *pack < 1 || *pack > 4 || !level || *level < 1 || *level > 9)
        return zx::DriveResult::fail("PACK is 1 to 4 and LEVEL 1 to 9");
    const auto difficulty = difficultyNamed(args[2]);
    if (!difficulty) return zx::DriveResult::fail("the difficulty is easy, hard or nightmare");
    // A level scene of its own (the showcase) races as the pack's level it is given.
    return startRace(d, int(*pack), int(*level), *difficulty, args.size() > 3 ? args[3] : "");
}

zx::DriveResult autopilot(zx::Driver&, const std::vector<std::string>& args) {
    if (args[0] != "on" && args[0] != "off") return zx::DriveResult::fail("autopilot on|off");
    RaceAutopilot::setOn(args[0] == "on");
    return {};
}

/// The developer cheat menu's race buttons: "End" ends the race as a death marker does, "Win"
/// puts the car just before the finish.
zx::DriveResult cheat(zx::Driver& d, const std::vector<std::string>& args) {
    if (!RaceLogic::HasInstance() || !RaceLogic::instance().car)
        return zx::DriveResult::fail("no race runs");
    RaceLogic& race = RaceLogic::instance();
    if (args[0] == "End") {
        race.EndRace(true);
    } else if (args[0] == "Win") {
        race.WinRace();
    } else {
        return zx::DriveResult::fail("cheat End|Win");
    }
    d.runFrames(1);
    return {};
}

/// Prints the race's frame, the car's x, tilt, health and bombs and the kills so far, exactly
/// enough that two runs of one race can be told apart.
zx::DriveResult raceState(zx::Driver& d, const std::vector<std::string>&) {
    if (!RaceLogic::HasInstance() || !RaceLogic::instance().car)
        return zx::DriveResult::fail("no race runs");
    Car2DController& car = *RaceLogic::instance().car;
    d.out() << fmt::format(
        "race frame {} car x {:.4f} tilt {:.1f} health {:.4f} bombs {} kills {}\n",
        d.engine().time().frameCount(), car.object().position().x, car.object().rotation(),
        car.HealthModule().gauge().Value(), car.BombModule().gauge().Value(),
        Progress::achievements().killsHighscore);
    return {};
}

const zx::DriveCommand skipIntroCommand{"skip-intro", "skip-intro", 0, 0, &skipIntro};
const zx::DriveCommand raceCommand{"race", "race PACK LEVEL easy|hard|nightmare [SCENE]", 3, 4,
                                   &race};
const zx::DriveCommand autopilotCommand{"autopilot", "autopilot on|off", 1, 1, &autopilot};
const zx::DriveCommand cheatCommand{"cheat", "cheat End|Win", 1, 1, &cheat};
const zx::DriveCommand raceStateCommand{"race-state", "race-state", 0, 0, &raceState};

bool carReached(zx::Driver&, const std::string& x) {
    const auto goal = zx::driveNumber(x);
    return goal && RaceLogic::HasInstance() && RaceLogic::instance().car &&
           RaceLogic::instance().car->object().position().x >= *goal;
}

const zx::DriveCondition carXCondition{"car-x", &carReached};

}  // namespace

std::optional<LevelDifficult> difficultyNamed(std::string_view name) {
    if (name == "easy") return LevelDifficult::Easy;
    if (name == "hard") return LevelDifficult::Hard;
    if (name == "nightmare") return LevelDifficult::Hightmare;
    return std::nullopt;
}

zx::DriveResult startRace(zx::Driver& d, int p, int l, LevelDifficult difficulty,
                          const std::string& named, double* loadSeconds) {
    const std::string scene = named.empty() ? fmt::format("{}_{}", p, l) : named;
    if (!d.engine().scenes().exists(scene))
        return zx::DriveResult::fail(fmt::format("no level scene {}", scene));

    // As the map's level cell does: the car drives forwards, whichever way an arena fight left
    // it, and the race is no arena fight.
    Progress::shop().forward = true;
    Progress::shop().arena = false;
    save::Levels& levels = Progress::levels();
    levels.Pack(p).isOpen = true;
    levels.Pack(p).Level(l).isOpen = true;
    levels.active_pack = p;
    levels.active_level = l;
    if (!GameEnergyLogic::isEnoughForRace())
        return zx::DriveResult::fail("not enough fuel for a race");
    sdk::Gevo::TrackLevelStartEvent(std::to_string(Utilities::LevelNumberGlobal(l, p)));
    const auto requested = std::chrono::steady_clock::now();
    Game::LoadLevel("Race", false);
    Game::LoadLevelAdditive(scene);

    auto setUp = [] {
        return RaceLogic::HasInstance() && Game::currentState() == Game::gameState::PreRace;
    };
    if (auto r = d.runUntil(setUp, kSceneLimit, "the race's set-up"); !r.ok()) return r;
    if (loadSeconds)
        *loadSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - requested).count();
    // The player's road: the difficulty, then play, in the pre-race window.
    const zx::DriveCommand* tap = zx::DriveCommand::find("tap");
    const std::string window = "LevelDifficultRoot";
    for (const std::string& button : {window + "/Window/Difficulty/" + difficultyButton(difficulty),
                                      window + "/Buttons/Play"}) {
        const zx::DriveCondition* visible = zx::DriveCondition::find("visible");
        if (auto r = d.runUntil([&] { return visible->holds(d, button); }, kSceneLimit, button);
            !r.ok())
            return r;
        d.runSeconds(kWindowSettle);
        if (auto r = tap->run(d, {button}); !r.ok()) return r;
    }
    return d.runUntil([] { return Game::currentState() == Game::gameState::Race; }, kSceneLimit,
                      "the race's start");
}

}  // namespace game
