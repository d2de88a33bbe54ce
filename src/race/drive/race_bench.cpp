// `bench`: the performance table of a race on the busiest level, measured in one run. A race with
// no drawing gives the speed against real time, the frame's cost against the physics library's own
// step and the slowest frames; a race drawn every frame gives the draw calls, the frame rate and
// the peak memory; the same level ten times over, raced in turn with the plain one, gives the cost
// of length; fifty short races give the memory's growth. `bench --json` prints the same as one
// JSON object.
#include "core/fuel/game_energy_logic.h"
#include "core/game/game.h"
#include "menus/map/map_view.h"
#include "platform/device/drive.h"
#include "platform/device/log.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/storage/resources.h"
#include "platform/storage/yaml_text.h"
#include "race/autopilot/race_autopilot.h"
#include "race/drive/race_drive.h"
#include "world/level/level_scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include <time.h>

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kRaceSeconds = 60;      ///< Longest stretch of one measured race.
constexpr double kSkipSeconds = 1;       ///< Frames after the start left out (first touches).
constexpr int kLongTimes = 10;           ///< How many times over the long level runs the busiest.
constexpr int kLengthRaces = 9;          ///< Races of each level, in turn, for the cost of length.
constexpr int kShortRaces = 50;          ///< Races for the memory's growth...
constexpr int kEarlyRaces = 5;           ///< ...measured against the memory after this many.
constexpr double kShortRaceSeconds = 3;  ///< Game seconds each of those races runs.
constexpr double kSceneLimit = 20;
constexpr const char* kLongScene = "BenchLongLevel";

double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Seconds of processor time this thread has used: unlike the wall clock, it does not count the
/// time the machine gave to other programs.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

/// A field of /proc/self/status in megabytes (VmRSS now, VmHWM the peak); 0 where there is none.
double memoryMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) != 0) continue;
        return std::stod(line.substr(field.size() + 1)) / 1024.0;
    }
    return 0;
}

/// A campaign level ("2_7") as its pack and number.
struct LevelName {
    int pack = 0, level = 0;
    std::string scene;
};

/// The campaign level with the most things along its ground, with its file read.
std::optional<std::pair<LevelName, LevelFile>> busiestLevel(zx::Engine& engine) {
    const auto folder = engine.system<zx::Resources>().root() / "levels";
    std::optional<std::pair<LevelName, LevelFile>> best;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string stem = entry.path().stem().string();
        int pack = 0, level = 0;
        if (entry.path().extension() != ".yaml" ||
            std::sscanf(stem.c_str(), "%d_%d", &pack, &level) != 2 || pack < 1 || pack > 4 ||
            level < 1 || level > 9)
            continue;
        zx::LoadProblems problems;
        auto file = readLevelFile(zx::YamlText::parseFile(entry.path(), stem), problems);
        if (!file) continue;
        if (!best || file->things.size() > best->second.things.size() ||
            (file->things.size() == best->second.things.size() && stem < best->first.scene))
            best = std::pair{LevelName{pack, level, stem}, std::move(*file)};
    }
    return best;
}

/// The level laid `times` times end to end, things and all.
LevelFile repeated(const LevelFile& level, int times) {
    float length = 0;
    for (const LevelPiece& piece : level.pieces) length += piece.length;
    LevelFile out = level;
    out.pieces.clear();
    out.things.clear();
    for (int i = 0; i < times; ++i) {
        out.pieces.insert(out.pieces.end(), level.pieces.begin(), level.pieces.end());
        for (LevelThing thing : level.things) {
            thing.at += float(i) * length;
            out.things.push_back(std::move(thing));
        }
    }
    return out;
}

bool racing() {
    return Game::currentState() == Game::gameState::Race;
}

/// What one measured race came to.
struct RaceRun {
    std::vector<double> frames;  ///< Wall seconds of each race frame after the first second.
    double physics = 0;          ///< Wall seconds in the physics library's step over them.
    double work = 0;             ///< Processor seconds of this thread over them.
    double gameSeconds = 0;
    int drawCallsMax = 0;

    double total() const { return std::accumulate(frames.begin(), frames.end(), 0.0); }
    double mean() const { return frames.empty() ? 0 : total() / double(frames.size()); }
    double workPerFrame() const { return frames.empty() ? 0 : work / double(frames.size()); }
    double percentile(double p) const {
        if (frames.empty()) return 0;
        std::vector<double> sorted = frames;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, size_t(p * double(sorted.size())))];
    }
};

RaceRun measureRace(zx::Driver& d, double seconds, bool drawn) {
    RaceRun run;
    auto& physics = d.engine().system<zx::PhysicsWorld>();
    auto* display = d.engine().findSystem<zx::Display>();
    auto& render = d.engine().system<zx::RenderSystem>();
    render.drawEachFrame = drawn;
    d.runSeconds(kSkipSeconds);
    const long long limit = (long long)(seconds / zx::Time::kFrame);
    const double workStart = threadSeconds();
    for (long long i = 0; i < limit && racing() && d.app().running(); ++i) {
        const double before = physics.stepSeconds();
        const auto start = Clock::now();
        d.runFrames(1);
        run.frames.push_back(since(start));
        run.physics += physics.stepSeconds() - before;
        if (drawn && display)
            run.drawCallsMax = std::max(run.drawCallsMax, display->presentedDrawCalls());
    }
    run.work = threadSeconds() - workStart;
    render.drawEachFrame = false;
    run.gameSeconds = double(run.frames.size()) * zx::Time::kFrame;
    return run;
}

zx::DriveResult backToMap(zx::Driver& d) {
    Game::LoadLevel("Levels", false);
    return d.runUntil(
        [] { return Game::currentState() == Game::gameState::Levels && MapView::IsSet; },
        kSceneLimit, "the level map");
}

zx::DriveResult race(zx::Driver& d, const LevelName& level, const std::string& scene,
                     double* loadSeconds = nullptr) {
    GameEnergyLogic::AddFuel(100, "bench");
    return startRace(d, level.pack, level.level, LevelDifficult::Hightmare, scene, loadSeconds);
}

struct Figure {
    const char* key;
    double value;
    const char* unit;
    bool atMost;  ///< The target is a ceiling (else a floor).
    double target;
    bool holds() const { return atMost ? value <= target : value >= target; }
};

zx::DriveResult bench(zx::Driver& d, const std::vector<std::string>& args) {
    const bool json = !args.empty() && args[0] == "--json";
    if (!args.empty() && !json) return zx::DriveResult::fail("bench [--json]");
    const auto busiest = busiestLevel(d.engine());
    if (!busiest) return zx::DriveResult::fail("no campaign level to measure");
    const LevelName& level = busiest->first;
    d.engine().scenes().addBuiltIn(
        kLongScene, [long_ = repeated(busiest->second, kLongTimes)](zx::Scene& scene) {
            zx::LoadProblems problems;
            const bool built = buildLevelScene(scene, long_, problems);
            for (const auto& p : problems) zx::log::error("{}", p.text());
            return built;
        });
    RaceAutopilot::setOn(true);
    if (auto r = zx::DriveCommand::find("skip-intro")->run(d, {}); !r.ok()) return r;

    double loadSeconds = 0;
    if (auto r = race(d, level, "", &loadSeconds); !r.ok()) return r;
    const auto plainStart = Clock::now();
    const RaceRun plain = measureRace(d, kRaceSeconds, false);
    const double plainWall = since(plainStart);
    if (auto r = backToMap(d); !r.ok()) return r;

    if (auto r = race(d, level, ""); !r.ok()) return r;
    const auto drawnStart = Clock::now();
    const RaceRun drawn = measureRace(d, kRaceSeconds, true);
    const double drawnWall = since(drawnStart);
    const double peak = memoryMb("VmHWM");
    if (auto r = backToMap(d); !r.ok()) return r;

    // The cost of length: the long level and the plain one raced in turn over the same span of
    // play, each frame's cost taken as this thread's processor time. A burst of load elsewhere
    // then falls on both alike or on one race only, which the medians leave out. They come after
    // the drawn race, so that the long level's memory has no part in the peak.
    std::vector<double> shortWork, longWork;
    for (int i = 0; i < kLengthRaces; ++i) {
        for (const bool isLong : {true, false}) {
            if (auto r = race(d, level, isLong ? kLongScene : ""); !r.ok()) return r;
            const RaceRun run = measureRace(d, plain.gameSeconds, false);
            (isLong ? longWork : shortWork).push_back(run.workPerFrame());
            if (auto r = backToMap(d); !r.ok()) return r;
        }
    }

    double early = 0;
    for (int i = 1; i <= kShortRaces; ++i) {
        if (auto r = race(d, level, ""); !r.ok()) return r;
        d.runSeconds(kShortRaceSeconds);
        if (auto r = backToMap(d); !r.ok()) return r;
        if (i == kEarlyRaces) early = memoryMb("VmRSS");
    }
    const double late = memoryMb("VmRSS");

    const std::vector<Figure> figures{
        {"realtime_factor", plain.gameSeconds / std::max(plainWall, 1e-9), "x", false, 40},
        {"frame_over_physics", plain.total() / std::max(plain.physics, 1e-9), "x", true, 4},
        {"long_level_ratio", median(longWork) / std::max(median(shortWork), 1e-12), "x", true,
         1.15},
        {"draw_calls_max", double(drawn.drawCallsMax), "", true, 40},
        {"fps", double(drawn.frames.size()) / std::max(drawnWall, 1e-9), "", false, 60},
        {"frame_p99_ms", plain.percentile(0.99) * 1000, "ms", true, 2},
        {"race_load_s", loadSeconds, "s", true, 0.3},
        {"peak_rss_mb", peak, "MB", true, 200},
        {"rss_growth", early > 0 ? (late / early - 1) * 100 : 0, "%", true, 5},
    };
    if (json) {
        std::string out = fmt::format("{{\"level\": \"{}\"", level.scene);
        for (const Figure& f : figures) out += fmt::format(", \"{}\": {:.4g}", f.key, f.value);
        d.out() << out << "}" << std::endl;
        return {};
    }
    d.out() << fmt::format(
        "bench: level {} on nightmare, {:.0f} s raced with no drawing, {:.0f} s "
        "drawn at {}x{}, {} short races\n",
        level.scene, plain.gameSeconds, drawn.gameSeconds,
        d.engine().system<zx::Input>().screenWidth(), d.engine().system<zx::Input>().screenHeight(),
        kShortRaces);
    for (const Figure& f : figures)
        d.out() << fmt::format("  {:<20} {:>9.3f} {:<3} target {} {:<6} {}\n", f.key, f.value,
                               f.unit, f.atMost ? "<=" : ">=", f.target,
                               f.holds() ? "holds" : "MISSED");
    return {};
}

const zx::DriveCommand benchCommand{"bench", "bench [--json]", 0, 1, &bench};

}  // namespace
}  // namespace game
