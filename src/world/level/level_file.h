// The level file: a run of curved ground pieces, each starting where the last one ended, with
// named things placed along them. Short enough to write by hand; the loader turns it into the
// level scene.
#pragma once

#include "platform/scene/math.h"
#include "platform/storage/load_problem.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {
class YamlText;
}

namespace game {

/// One piece of ground as the file names it: "flat 20", "hill 18 3", "ramp 10 2.5",
/// "bump 8 1.5", "pit 6 -1".
struct LevelPiece {
    enum class Kind { Flat, Hill, Ramp, Bump, Pit };
    Kind kind = Kind::Flat;
    float length = 0;  ///< Units along x.
    float rise = 0;    ///< Units the end stands above the start (a bump's height; a pit's step).
    int line = 0;
};

/// A named thing along the ground: `at` is x from the level's start, `lift` units above the
/// ground there.
struct LevelThing {
    enum class Kind { Decor, Object, Enemy, Bonus };
    Kind kind = Kind::Decor;
    float at = 0;
    std::string name;
    float lift = 0;
    int line = 0;
};

/// A stretch where the camera stands back, as it does over a pit: from `from` to `to` along x.
struct LevelZoom {
    float from = 0, to = 0;
    int line = 0;
};

/// Decor strewn along the ground: one of `kinds` every `every` units or so.
struct LevelScatter {
    float every = 0;  ///< 0: none.
    std::vector<std::string> kinds;
};

struct LevelFile {
    std::string file;               ///< As messages name it.
    std::string ground = "jungle";  ///< The look of the ground: templates "ground_NAME".
    float start = 6;                ///< Where the start stands, along the ground.
    float finish = 12;              ///< How far before the end of the ground the finish stands.
    float bottom = 14;              ///< Depth of the ground below its lowest point; pit floors too.
    std::string finishGate = "FinishPortal";  ///< The template of the gate at the finish.
    /// Templates made whole beside the ground, for a level that runs without the race scene.
    std::vector<std::string> roots;
    std::vector<LevelPiece> pieces;
    std::vector<LevelThing> things;
    std::vector<LevelZoom> zooms;
    LevelScatter decor;
};

/// Reads a level file; nullopt with the problems (file, line, reason) when it does not read.
std::optional<LevelFile> readLevelFile(const zx::YamlText& text, zx::LoadProblems& problems);

/// The ground of a level laid out in the world: one curve per piece that is not a pit.
class LevelLayout {
public:
    struct Segment {
        zx::Vec2 position{0.0f};             ///< World position of the first control point.
        std::array<zx::Vec2, 3> controls{};  ///< p2, p3, p4 relative to `position`.
        int elements = 8;
        int line = 0;
    };
    struct Gap {
        float from = 0, to = 0;  ///< World x.
        float floor = 0;         ///< World y of the pit's floor.
        float lowEdge = 0;       ///< The lower of the two rims.
    };

    explicit LevelLayout(const LevelFile& level);

    const std::vector<Segment>& segments() const { return segments_; }
    const std::vector<Gap>& gaps() const { return gaps_; }
    /// Where the last piece of the file ends; flat ground runs on beyond both ends.
    float endX() const { return end_.x; }
    /// The lowest point of the ground.
    float lowest() const { return lowest_; }
    /// The ground's height at x; nullopt over a pit or beyond the ends.
    std::optional<float> heightAt(float x) const;

private:
    std::vector<Segment> segments_;
    std::vector<Gap> gaps_;
    std::vector<std::vector<zx::Vec2>> outlines_;  ///< World points of each segment, by x.
    zx::Vec2 end_{0.0f};
    float lowest_ = 0;
};

}  // namespace game
