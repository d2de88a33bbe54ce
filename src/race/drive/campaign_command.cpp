// The test driver's `campaign`: plays the whole game in its order from a new save, as a player
// who only drives with the four controls would: the first start and the tutorial, every level
// of the four worlds and the three arena fights, taking the encyclopedia's rewards that its kills
// earn, spending in the garage only the rubies that it earned and waiting on the clock for fuel. It
// prints a row a level and fails on the first level that it cannot win, that is not there yet or
// that leaves the car stuck.
//
//   campaign [--through P_L] [--difficulty easy|hard|nightmare] [--best] [--parts N] [--hands-off]
//
// `--best` starts on a car with every upgrade and skips the garage, `--parts N` on one with every
// part at level N, to show which world asks for which upgrades; `--hands-off` races the stock car
// with no control touched, to show that playing matters.
#include "car/car2d_controller.h"
#include "car/modules/barrel.h"
#include "car/modules/health_module.h"
#include "core/game/game.h"
#include "core/save/progress.h"
#include "garage/shop/lab_price.h"
#include "platform/device/drive.h"
#include "platform/scene/engine.h"
#include "race/autopilot/race_autopilot.h"
#include "race/controller/race_logic.h"
#include "race/drive/campaign_steps.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using namespace campaign;

constexpr int kPacks = 4, kLevels = 9, kArenas = 3;
constexpr int kTriesPerLevel = 4;   ///< Races at one level before the campaign gives up.
constexpr int kReplaysInAll = 36;   ///< Races beyond one a level that the whole run may take.
constexpr double kRaceLimit = 360;  ///< Game seconds a race may run before the car is stuck.
constexpr double kAfterRace = 6;    ///< Seconds the results take to count up and settle.

/// One stop of the campaign: a level of a world, an arena fight or the tutorial.
struct Stage {
    enum class Kind { Tutorial, Level, Arena };
    Kind kind = Kind::Level;
    int pack = 1, level = 1;  ///< An arena is pack 5, level N.
    std::string name() const { return fmt::format("{}_{}", pack, level); }
};

/// The order a player meets them: the tutorial, then world by world, each arena as soon as the
/// first level of the world that opens it is won.
std::vector<Stage> campaignOrder() {
    std::vector<Stage> order{{Stage::Kind::Tutorial, 1, 0}};
    for (int p = 1; p <= kPacks; ++p)
        for (int l = 1; l <= kLevels; ++l) {
            order.push_back({Stage::Kind::Level, p, l});
            if (l == 1 && p >= 2 && p - 1 <= kArenas)
                order.push_back({Stage::Kind::Arena, 5, p - 1});
        }
    return order;
}

struct Options {
    std::optional<std::string> through;
    std::string difficulty = "easy";
    std::optional<int> parts;  ///< The level of every part of a measuring run's car.
    bool handsOff = false;
};

struct Row {
    std::string level;
    int tries = 0;
    std::string result;
    double seconds = 0;  ///< Game seconds of the last race.
    int rubies = 0;
    int kills = 0;
    int health = 0;  ///< Share of the car's health left at the end, per cent.
    int stars = 0;
    std::string purchases;
    float endX = 0;  ///< Where the car was when the race ended.
};

/// Enemies killed so far in races.
int killsSoFar() {
    return Progress::achievements().killsHighscore;
}

/// The player's car's health as a share of its maximum, per cent; 0 with no car.
int healthLeft() {
    if (!RaceLogic::HasInstance() || !RaceLogic::instance().car) return 0;
    Barrel& health = RaceLogic::instance().car->HealthModule().gauge();
    return health.MaxValue > 0 ? int(std::lround(100 * health.Value() / health.MaxValue)) : 0;
}

/// Runs frames until the race is won or lost, then lets the results settle; fails when it runs
/// on past the limit. Fills the row's time, kills and health.
zx::DriveResult awaitOutcome(zx::Driver& d, RaceLogic::Outcome& outcome, Row& row) {
    const double start = d.engine().time().time();
    const int kills = killsSoFar();
    auto ended = [] {
        if (!RaceLogic::HasInstance()) return false;
        const auto o = RaceLogic::instance().outcome();
        return o == RaceLogic::Outcome::Won || o == RaceLogic::Outcome::Lost;
    };
    if (auto r = d.runUntil(ended, kRaceLimit, "the race's end"); !r.ok()) {
        if (RaceLogic::HasInstance() && RaceLogic::instance().car)
            return zx::DriveResult::fail(fmt::format(
                "the car is stuck at x {:.0f}", RaceLogic::instance().car->object().position().x));
        return r;
    }
    outcome = RaceLogic::instance().outcome();
    row.seconds = d.engine().time().time() - start;
    row.health = healthLeft();
    if (RaceLogic::instance().car) row.endX = RaceLogic::instance().car->object().position().x;
    d.runSeconds(kAfterRace);
    row.kills = killsSoFar() - kills;
    return {};
}

class Campaign {
public:
    Campaign(zx::Driver& d, Options o) : d_(d), o_(std::move(o)) {}

    zx::DriveResult run() {
        RaceAutopilot::setOn(!o_.handsOff);
        zx::DriveResult result = firstStart(d_);
        Row tutorial;
        tutorial.level = "1_0";
        tutorial.tries = 1;
        tutorial.result = result.ok() ? "won" : "lost";
        tutorial.rubies = Progress::shop().currency;
        rows_.push_back(tutorial);
        if (result.ok() && o_.parts) fitParts(*o_.parts);
        for (const Stage& stage : campaignOrder()) {
            if (!result.ok()) break;
            if (stage.kind == Stage::Kind::Tutorial) continue;
            result = play(stage);
            if (result.ok() && o_.through && *o_.through == stage.name()) break;
        }
        if (result.ok() && !o_.through && !measuring()) result = closingComic();
        table();
        RaceAutopilot::setOn(false);
        return result;
    }

private:
    /// A measuring run plays each level once and goes on past a loss, to count the wins.
    bool measuring() const { return o_.parts.has_value() || o_.handsOff; }

    zx::DriveResult play(const Stage& stage) {
        if (!d_.engine().scenes().exists(stage.name()))
            return zx::DriveResult::fail(
                fmt::format("level {} is not there yet: the campaign needs all 40", stage.name()));
        if (stage.kind == Stage::Kind::Level && !measuring() &&
            !Progress::levels().Pack(stage.pack).Level(stage.level).isOpen)
            return zx::DriveResult::fail(
                fmt::format("level {} did not open when the one before was won", stage.name()));
        Row row;
        row.level = stage.name();
        // On the level that opens an arena the wallet keeps that arena's fee, and so does the
        // arena itself; the garage before a world's last level, its boss, is spent in full.
        const int arena = stage.kind == Stage::Kind::Arena                       ? stage.level
                          : stage.kind == Stage::Kind::Level && stage.level == 1 ? stage.pack - 1
                                                                                 : 0;
        const int reserve = arena >= 1 && arena <= kArenas ? arenaFee(arena) : 0;
        if (measuring() && stage.kind == Stage::Kind::Arena)
            Progress::shop().currency += arenaFee(stage.level);  // the fee, not a reward
        const int tries = measuring() ? 1 : kTriesPerLevel;
        for (;;) {
            // Before each try, as a player who lost goes to the garage with what the loss paid.
            if (!measuring()) {
                if (auto r = takeEncyclopediaRewards(d_, row.purchases); !r.ok()) return r;
                if (auto r = shop(d_, reserve, row.purchases); !r.ok()) return r;
            }
            if (!waitForFuel(d_))
                return zx::DriveResult::fail("the fuel did not come back in two days");
            if (row.tries > 0 && ++replays_ > kReplaysInAll)
                return failRow(row, "more replays than the campaign allows");
            // Each fight pays its fee, the one after a lost fight too.
            if (stage.kind == Stage::Kind::Arena && !measuring())
                if (auto r = earnFee(arenaFee(stage.level)); !r.ok()) return r;
            ++row.tries;
            const int before = Progress::shop().currency;
            zx::DriveResult started = stage.kind == Stage::Kind::Arena
                                          ? startArena(d_, stage.level)
                                          : step(d_, {"race", std::to_string(stage.pack),
                                                      std::to_string(stage.level), o_.difficulty});
            if (!started.ok()) return failRow(row, started.error);
            RaceLogic::Outcome outcome{};
            zx::DriveResult ended = awaitOutcome(d_, outcome, row);
            // A won fight ends on its briefing, with its chests; the player leaves it for the map.
            if (ended.ok() && stage.kind == Stage::Kind::Arena &&
                outcome == RaceLogic::Outcome::Won)
                ended = steps(d_, {{"until", "visible", "Panel/Bottom/Levels", "60"},
                                   {"wait", "4"},
                                   {"tap", "Panel/Bottom/Levels"},
                                   {"until", "scene", "Levels", "20"}});
            Progress::shop().arena = false;
            row.rubies += Progress::shop().currency - before;
            if (ended.ok() && outcome == RaceLogic::Outcome::Won) break;
            if (!ended.ok() && !measuring()) return failRow(row, ended.error);
            if (row.tries >= tries) {
                if (!measuring()) return failRow(row, fmt::format("lost {} times", row.tries));
                row.result = ended.ok() ? "lost" : "stuck";
                row.purchases =
                    ended.ok() ? fmt::format("lost at x {:.0f}", row.endX) : ended.error;
                rows_.push_back(row);
                return {};
            }
        }
        row.result = "won";
        if (stage.kind == Stage::Kind::Level) {
            row.stars = Progress::levels().Pack(stage.pack).Level(stage.level).stars;
            lastLevel_ = stage;
        }
        rows_.push_back(row);
        return {};
    }

    /// Races the last level won again until the wallet pays `fee`, as a player short of rubies
    /// for an arena would.
    zx::DriveResult earnFee(int fee) {
        for (;;) {
            std::string took;
            if (auto r = takeEncyclopediaRewards(d_, took); !r.ok()) return r;
            if (std::string& p = rows_.back().purchases; !took.empty())
                p += (p.empty() ? "" : " ") + took;
            if (Progress::shop().currency > fee) return {};
            Row row;
            row.level = lastLevel_.name();
            row.purchases = "(again, for the fee)";
            if (++replays_ > kReplaysInAll)
                return failRow(row, "more replays than the campaign allows");
            if (!waitForFuel(d_))
                return zx::DriveResult::fail("the fuel did not come back in two days");
            row.tries = 1;
            const int before = Progress::shop().currency;
            if (auto r = step(d_, {"race", std::to_string(lastLevel_.pack),
                                   std::to_string(lastLevel_.level), o_.difficulty});
                !r.ok())
                return failRow(row, r.error);
            RaceLogic::Outcome outcome{};
            if (auto r = awaitOutcome(d_, outcome, row); !r.ok()) return failRow(row, r.error);
            row.rubies = Progress::shop().currency - before;
            row.result = outcome == RaceLogic::Outcome::Won ? "won" : "lost";
            row.stars = Progress::levels().Pack(lastLevel_.pack).Level(lastLevel_.level).stars;
            rows_.push_back(row);
        }
    }

    zx::DriveResult failRow(Row row, const std::string& why) {
        row.result = "lost";
        rows_.push_back(row);
        return zx::DriveResult::fail(fmt::format("{}: {}", row.level, why));
    }

    /// The last level won, the player leaves its results for the map, and the game tells the
    /// end of the story instead.
    zx::DriveResult closingComic() {
        if (auto r = steps(d_, {{"until", "visible", "Results/Win/Buttons/Levels", "30"},
                                {"tap", "Results/Win/Buttons/Levels"}});
            !r.ok())
            return r;
        return d_.runUntil([] { return Game::currentState() == Game::gameState::Comics; }, 60,
                           "the closing comic");
    }

    void table() const {
        std::ostream& out = d_.out();
        out << fmt::format("{:<6} {:>5} {:<6} {:>6} {:>7} {:>5} {:>6} {:>5}  {}\n", "level",
                           "tries", "result", "time", "rubies", "kills", "health", "stars",
                           "purchases");
        int races = 0;
        for (const Row& r : rows_) {
            races += r.tries;
            out << fmt::format("{:<6} {:>5} {:<6} {:>5.0f}s {:>+7} {:>5} {:>5}% {:>5}  {}\n",
                               r.level, r.tries, r.result, r.seconds, r.rubies, r.kills, r.health,
                               r.stars, r.purchases.empty() ? "-" : r.purchases);
        }
        const auto won = std::count_if(rows_.begin(), rows_.end(),
                                       [](const Row& r) { return r.result == "won"; });
        out << fmt::format("{} races, {} replays, {} of {} won, {} rubies left\n", races, replays_,
                           won, rows_.size(), Progress::shop().currency);
    }

    zx::Driver& d_;
    Options o_;
    std::vector<Row> rows_;
    int replays_ = 0;
    Stage lastLevel_;  ///< The last level won, raced again for rubies.
};

std::optional<Options> readOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--best") {
            o.parts = LabPrice::MaxUpgradeLevel;
        } else if (a == "--parts" && i + 1 < args.size()) {
            const std::string& n = args[++i];
            if (n.size() != 1 || n[0] < '0' || n[0] > '0' + LabPrice::MaxUpgradeLevel) {
                error =
                    fmt::format("--parts takes a level from 0 to {}", LabPrice::MaxUpgradeLevel);
                return std::nullopt;
            }
            o.parts = n[0] - '0';
        } else if (a == "--hands-off") {
            o.handsOff = true;
        } else if (a == "--through" && i + 1 < args.size()) {
            o.through = args[++i];
        } else if (a == "--difficulty" && i + 1 < args.size()) {
            o.difficulty = args[++i];
        } else {
            error = fmt::format("unknown argument {}", a);
            return std::nullopt;
        }
    }
    if (o.difficulty != "easy" && o.difficulty != "hard" && o.difficulty != "nightmare") {
        error = "the difficulty is easy, hard or nightmare";
        return std::nullopt;
    }
    if (o.through) {
        const auto& order = campaignOrder();
        if (std::none_of(order.begin(), order.end(),
                         [&](const Stage& s) { return s.name() == *o.through; })) {
            error = fmt::format("{} is no level of the campaign", *o.through);
            return std::nullopt;
        }
    }
    return o;
}

zx::DriveResult campaign(zx::Driver& d, const std::vector<std::string>& args) {
    std::string error;
    auto options = readOptions(args, error);
    if (!options) return zx::DriveResult::fail(error);
    // The garage's hints are a tour of their own, not a purchase.
    save::Shop& s = Progress::shop();
    s.tutorialLab = s.tutorialLabUpg = s.tutorialLabBomb = s.tutorialLabGuns = s.tutorialLabGadget =
        false;
    return Campaign(d, *options).run();
}

const zx::DriveCommand campaignCommand{
    "campaign", "campaign [--through P_L] [--difficulty D] [--best] [--parts N] [--hands-off]", 0,
    8, &campaign};

}  // namespace
}  // namespace game
