/*
 * Reads a level written as YAML and lays its pieces end to end as ground. `readLevelFile` gathers
 * problems as it goes and gives a LevelFile only if it added none. `LevelLayout` then walks the
 * pieces from left to right with a running end point, turning each into curve segments with
 * sampled outlines, or into a gap for a pit. `heightAt` answers from those outlines alone, so it
 * knows the ground as sampled, not the exact curves.
 */
#include "world/level/level_file.h"

#include "platform/render/terrain_segment.h"
#include "platform/storage/yaml_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace game {

namespace {

// Aimed length of one ground element. A segment of 20 units gets 40 elements, while one of 3 units
// would get 6 and is raised to the minimum of 8.
constexpr float kUnitsPerElement = 0.5f;
constexpr int kMinElements = 8, kMaxElements = 64;
constexpr int kOutlineSamples = 48;
// Length of the flat run added before and after the level's own pieces.
constexpr float kMarginLength = 40;
/// The longest ground segment. The ground streamer switches a segment off once the camera is its
/// reach behind the segment's start, so a longer one would vanish under the car that is still on
/// its far end; longer pieces are laid as several segments along the same curve.
constexpr float kMaxSegmentLength = 20;

// Bundles the text with the list that problems go to. It holds references, so both must outlive
// it. Its readers report a wrong value and return nothing, which lets the caller go on and find
// further problems in the same pass.
struct Reader {
    const zx::YamlText& text;
    zx::LoadProblems& problems;

    void fail(const std::string& path, std::string message) {
        problems.push_back(text.problem(path, std::move(message)));
    }
    std::optional<float> number(const zx::Value& v, const std::string& path,
                                std::string_view what) {
        if (auto n = v.number()) return float(*n);
        fail(path, fmt::format("{} must be a number", what));
        return std::nullopt;
    }
    std::optional<std::string> text_(const zx::Value& v, const std::string& path,
                                     std::string_view what) {
        if (auto* s = v.as<std::string>()) return *s;
        fail(path, fmt::format("{} must be a name", what));
        return std::nullopt;
    }
};

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Accepts a string only if all of it is one finite number. "12m" fails because characters are left
// over, "+5" because from_chars takes no plus sign, and "inf" because of the finite check. An
// empty or out-of-range number fails through `ec`.
std::optional<float> parseNumber(const std::string& s) {
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

struct PieceKind {
    std::string_view name;
    LevelPiece::Kind kind;
    int numbers;  ///< Length, then the rise where the kind has one.
};
constexpr PieceKind kPieceKinds[] = {{"flat", LevelPiece::Kind::Flat, 1},
                                     {"hill", LevelPiece::Kind::Hill, 2},
                                     {"ramp", LevelPiece::Kind::Ramp, 2},
                                     {"bump", LevelPiece::Kind::Bump, 2},
                                     {"pit", LevelPiece::Kind::Pit, 2}};

std::optional<LevelPiece> readPiece(Reader& r, const zx::Value& v, const std::string& path) {
    const auto* s = v.as<std::string>();
    // A value that is not a string gives no words, and so ends in the same message as an unknown
    // kind.
    const std::vector<std::string> w = s ? words(*s) : std::vector<std::string>{};
    const PieceKind* kind = nullptr;
    if (!w.empty())
        for (const PieceKind& k : kPieceKinds)
            if (w[0] == k.name) kind = &k;
    if (!kind) {
        r.fail(path, "a piece is \"flat LENGTH\", or hill, ramp, bump or pit with LENGTH RISE");
        return std::nullopt;
    }
    // Must come before w[1] and w[2] are read. "hill 30 5" has 3 words for 2 numbers and passes;
    // "flat 10 2" has one word too many and is refused.
    if (int(w.size()) != kind->numbers + 1) {
        r.fail(path, fmt::format("\"{}\" takes {} number{}", kind->name, kind->numbers,
                                 kind->numbers == 1 ? "" : "s"));
        return std::nullopt;
    }
    LevelPiece p;
    p.kind = kind->kind;
    p.line = r.text.line(path);
    auto length = parseNumber(w[1]);
    // The layout moves on in x by this length, so zero or less would stop the ground from
    // advancing. The rise below has no such limit: a negative one leads downwards.
    if (!length || *length <= 0) {
        r.fail(path, fmt::format("the length \"{}\" is not a number above 0", w[1]));
        return std::nullopt;
    }
    p.length = *length;
    if (kind->numbers == 2) {
        auto rise = parseNumber(w[2]);
        if (!rise) {
            r.fail(path, fmt::format("the rise \"{}\" is not a number", w[2]));
            return std::nullopt;
        }
        p.rise = *rise;
    }
    return p;
}

constexpr std::pair<std::string_view, LevelThing::Kind> kThingKinds[] = {
    {"decor", LevelThing::Kind::Decor},
    {"object", LevelThing::Kind::Object},
    {"enemy", LevelThing::Kind::Enemy},
    {"bonus", LevelThing::Kind::Bonus}};

std::optional<LevelThing> readThing(Reader& r, const zx::Value& v, const std::string& path) {
    const auto* list = v.as<zx::ValueList>();
    if (!list || list->size() < 3 || list->size() > 4) {
        r.fail(path, "a thing is [X, KIND, NAME] or [X, KIND, NAME, HEIGHT]");
        return std::nullopt;
    }
    LevelThing t;
    t.line = r.text.line(path);
    auto at = r.number((*list)[0], path + "[0]", "its x");
    auto kind = r.text_((*list)[1], path + "[1]", "its kind");
    auto name = r.text_((*list)[2], path + "[2]", "its name");
    // Tested only after all three are read, so one entry with several wrong values reports each of
    // them.
    if (!at || !kind || !name) return std::nullopt;
    const auto* k = std::find_if(std::begin(kThingKinds), std::end(kThingKinds),
                                 [&](const auto& e) { return e.first == *kind; });
    if (k == std::end(kThingKinds)) {
        r.fail(path + "[1]",
               fmt::format("unknown kind \"{}\": decor, object, enemy or bonus", *kind));
        return std::nullopt;
    }
    t.at = *at;
    t.kind = k->second;
    t.name = *name;
    // With three items `lift` keeps the default it has in LevelThing.
    if (list->size() == 4) {
        auto lift = r.number((*list)[3], path + "[3]", "its height");
        if (!lift) return std::nullopt;
        t.lift = *lift;
    }
    return t;
}

std::optional<LevelZoom> readZoom(Reader& r, const zx::Value& v, const std::string& path) {
    const auto* list = v.as<zx::ValueList>();
    if (!list || list->size() != 2) {
        r.fail(path, "a zoom is [FROM, TO]");
        return std::nullopt;
    }
    auto from = r.number((*list)[0], path + "[0]", "its start");
    auto to = r.number((*list)[1], path + "[1]", "its end");
    if (!from || !to) return std::nullopt;
    // An empty stretch such as [5, 5] is refused as well as a reversed one.
    if (*to <= *from) {
        r.fail(path, "a zoom ends after it starts");
        return std::nullopt;
    }
    return LevelZoom{*from, *to, r.text.line(path)};
}

// Writes straight into `out` and returns nothing. After a problem `out` may be half filled, which
// does no harm because `readLevelFile` then drops the whole level.
void readScatter(Reader& r, const zx::Value& v, LevelScatter& out) {
    const auto* map = v.as<zx::ValueMap>();
    if (!map) {
        r.fail("decor", "decor is a map: {every: UNITS, kinds: [NAME, ...]}");
        return;
    }
    for (auto& [key, value] : *map) {
        if (key == "every") {
            // A negative distance is raised to 0 without reporting a problem.
            if (auto n = r.number(value, "decor.every", "every")) out.every = std::max(0.0f, *n);
        } else if (key == "kinds") {
            const auto* kinds = value.as<zx::ValueList>();
            if (!kinds) r.fail("decor.kinds", "kinds is a list of names");
            // The test of `kinds` in the loop condition skips the loop when the value was not a
            // list, after that has been reported.
            for (size_t i = 0; kinds && i < kinds->size(); ++i)
                if (auto s = r.text_((*kinds)[i], fmt::format("decor.kinds[{}]", i), "a kind"))
                    out.kinds.push_back(*s);
        } else {
            r.fail("decor." + key, fmt::format("unknown key \"{}\"", key));
        }
    }
}

}  // namespace

std::optional<LevelFile> readLevelFile(const zx::YamlText& text, zx::LoadProblems& problems) {
    if (text.error()) {
        problems.push_back(*text.error());
        return std::nullopt;
    }
    // The caller's list may already hold problems, so success is judged by whether it grew during
    // this call, not by whether it is empty.
    const size_t before = problems.size();
    Reader r{text, problems};
    LevelFile level;
    level.file = text.file();
    const auto* root = text.value().as<zx::ValueMap>();
    if (!root) {
        r.fail("", "a level file is a map with pieces and things");
        return std::nullopt;
    }
    for (auto& [key, v] : *root) {
        if (key == "ground") {
            if (auto s = r.text_(v, key, "ground")) level.ground = *s;
        } else if (key == "start") {
            if (auto n = r.number(v, key, "start")) level.start = *n;
        } else if (key == "finish") {
            if (auto n = r.number(v, key, "finish")) level.finish = *n;
        } else if (key == "bottom") {
            if (auto n = r.number(v, key, "bottom")) level.bottom = *n;
        } else if (key == "zooms") {
            const auto* list = v.as<zx::ValueList>();
            if (!list) r.fail(key, "zooms is a list of [FROM, TO]");
            for (size_t i = 0; list && i < list->size(); ++i)
                if (auto z = readZoom(r, (*list)[i], fmt::format("zooms[{}]", i)))
                    level.zooms.push_back(*z);
        } else if (key == "pieces" || key == "things") {
            // Pieces and things share the list handling. The path, such as "pieces[3]", counts
            // from 0 and leads a problem back to its place in the text.
            const auto* list = v.as<zx::ValueList>();
            if (!list) {
                r.fail(key, fmt::format("{} is a list", key));
                continue;
            }
            for (size_t i = 0; i < list->size(); ++i) {
                const std::string path = fmt::format("{}[{}]", key, i);
                if (key == "pieces") {
                    if (auto p = readPiece(r, (*list)[i], path)) level.pieces.push_back(*p);
                } else if (auto t = readThing(r, (*list)[i], path)) {
                    level.things.push_back(std::move(*t));
                }
            }
        } else if (key == "decor") {
            readScatter(r, v, level.decor);
        } else if (key == "finishGate") {
            if (auto t = r.text_(v, key, "finishGate")) level.finishGate = *t;
        } else if (key == "roots") {
            const auto* list = v.as<zx::ValueList>();
            if (!list) r.fail(key, "roots is a list of template names");
            for (size_t i = 0; list && i < list->size(); ++i)
                if (auto t = r.text_((*list)[i], fmt::format("roots[{}]", i), "a template"))
                    level.roots.push_back(*t);
        } else {
            r.fail(key, fmt::format("unknown key \"{}\"", key));
        }
    }
    // Asked only when nothing else went wrong, since a list whose pieces were all refused is empty
    // too and would get a misleading second message.
    if (problems.size() == before && level.pieces.empty()) r.fail("", "the level has no pieces");
    // The size test also guards `front()`: if the pieces are empty, the line above has just added
    // a problem, and this condition stops before touching the list.
    if (problems.size() == before && level.pieces.front().kind == LevelPiece::Kind::Pit)
        r.fail("pieces[0]", "the ground cannot begin with a pit");
    if (problems.size() != before) return std::nullopt;
    return level;
}

namespace {

/// Control points p2, p3, p4 of a piece, relative to its start.
std::array<zx::Vec2, 3> controlsOf(const LevelPiece& p) {
    // The last control point is where the piece ends: (l, r) for a hill or ramp, (l, 0) for a bump
    // or flat. The layout starts the next piece there, so changing it moves all the ground that
    // follows.
    const float l = p.length, r = p.rise;
    switch (p.kind) {
        case LevelPiece::Kind::Hill:
            // Level at both ends, so that neighbours meet without a kink.
            return {{{0.4f * l, 0}, {0.6f * l, r}, {l, r}}};
        case LevelPiece::Kind::Ramp:
            // Rises steeper and steeper to a lip that throws the car up.
            return {{{0.5f * l, 0}, {0.8f * l, 0.55f * r}, {l, r}}};
        case LevelPiece::Kind::Bump:
            // A cubic's middle takes 3/8 of each inner control point, so heights of 4r/3 put the
            // top at exactly r. With a rise of 3 both points lie at 4, and the middle is 1.5 + 1.5
            // = 3.
            return {{{l / 3, 4 * r / 3}, {2 * l / 3, 4 * r / 3}, {l, 0}}};
        case LevelPiece::Kind::Flat:
        case LevelPiece::Kind::Pit:
            break;
    }
    // Inner points at the thirds make x grow evenly with the curve parameter along the straight
    // line.
    return {{{l / 3, 0}, {2 * l / 3, 0}, {l, 0}}};
}

/// The part of a cubic curve between the parameters t0 and t1, as a cubic of its own.
zx::CubicCurve curvePart(const zx::CubicCurve& c, float t0, float t1) {
    // The tail from t0 (de Casteljau), then the head of that tail up to t1.
    auto split = [](const std::array<zx::Vec2, 4>& p, float t, bool head) {
        const zx::Vec2 a = glm::mix(p[0], p[1], t), b = glm::mix(p[1], p[2], t),
                       c2 = glm::mix(p[2], p[3], t);
        const zx::Vec2 d = glm::mix(a, b, t), e = glm::mix(b, c2, t);
        const zx::Vec2 m = glm::mix(d, e, t);
        // Both halves contain the point `m`, so neighbouring parts meet there without a gap.
        return head ? std::array<zx::Vec2, 4>{p[0], a, d, m}
                    : std::array<zx::Vec2, 4>{m, e, c2, p[3]};
    };
    std::array<zx::Vec2, 4> tail = t0 > 0 ? split(c.p, t0, false) : c.p;
    // The last part is the whole tail. Returning here also keeps the division below away from 1 -
    // t0 = 0.
    if (t1 >= 1) return {tail};
    // t1 belongs to the whole curve and must be restated for the tail. For the middle of three
    // parts, t0 = 1/3 and t1 = 2/3 give (1/3) / (2/3) = 0.5.
    return {split(tail, (t1 - t0) / (1 - t0), true)};
}

}  // namespace

LevelLayout::LevelLayout(const LevelFile& level) {
    // Flat ground runs on beyond both ends, so that the camera never looks past the edge.
    LevelPiece margin;
    margin.length = kMarginLength;
    std::vector<LevelPiece> pieces = {margin};
    pieces.insert(pieces.end(), level.pieces.begin(), level.pieces.end());
    pieces.push_back(margin);
    // Starting one margin to the left puts the level's first own piece at x = 0, y = 0.
    zx::Vec2 at{-kMarginLength, 0.0f};
    lowest_ = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const LevelPiece& p = pieces[i];
        // Taken before the closing margin is laid, so it marks the end of the level's own pieces,
        // not the edge of the ground.
        if (i + 1 == pieces.size()) end_ = at;
        if (p.kind == LevelPiece::Kind::Pit) {
            Gap g;
            g.from = at.x;
            g.to = at.x + p.length;
            // A pit lays no segment but still moves the end point. A pit of length 6 and rise -2
            // starting at (50, 1) runs from 50 to 56 with its low edge at -1, and the ground
            // resumes at (56, -1).
            g.lowEdge = std::min(at.y, at.y + p.rise);
            gaps_.push_back(g);
            at += zx::Vec2{p.length, p.rise};
            continue;
        }
        const std::array<zx::Vec2, 3> controls = controlsOf(p);
        const zx::CubicCurve whole{{zx::Vec2{0.0f}, controls[0], controls[1], controls[2]}};
        // A piece of 50 units gives ceil(2.5) = 3 parts, cut at equal steps of the curve
        // parameter.
        const int parts = std::max(1, int(std::ceil(p.length / kMaxSegmentLength)));
        for (int k = 0; k < parts; ++k) {
            const zx::CubicCurve c =
                curvePart(whole, float(k) / float(parts), float(k + 1) / float(parts));
            Segment s;
            s.position = at + c.p[0];
            // Control points are stored relative to the segment's own start, so the part's first
            // point is taken off each.
            s.controls = {c.p[1] - c.p[0], c.p[2] - c.p[0], c.p[3] - c.p[0]};
            s.elements = std::clamp(int(std::lround(p.length / float(parts) / kUnitsPerElement)),
                                    kMinElements, kMaxElements);
            s.line = p.line;
            zx::CubicCurve local{{zx::Vec2{0.0f}, s.controls[0], s.controls[1], s.controls[2]}};
            std::vector<zx::Vec2> points = local.sampleEvenly(kOutlineSamples);
            for (zx::Vec2& q : points) {
                q += s.position;
                // Starts from 0, so `lowest_` stays at 0 for a level that only climbs.
                lowest_ = std::min(lowest_, q.y);
            }
            outlines_.push_back(std::move(points));
            segments_.push_back(s);
        }
        // Advances by the piece's own end point and not by the sum of its parts, so rounding in
        // the split does not build up along the level.
        at += controls[2];
    }
    // Has to wait until all segments are laid, because `lowest_` covers the whole level. The floor
    // lies at least 6 below the pit's low edge: with a low edge of -1, a lowest point of -4 and a
    // bottom of 10, it is min(-7, -9) = -9.
    for (Gap& g : gaps_) g.floor = std::min(g.lowEdge - 6.0f, lowest_ - level.bottom * 0.5f);
}

std::optional<float> LevelLayout::heightAt(float x) const {
    for (const auto& points : outlines_) {
        // Relies on the outline's points running from left to right. Where two segments meet, the
        // first one laid answers.
        if (points.empty() || x < points.front().x || x > points.back().x) continue;
        for (size_t i = 1; i < points.size(); ++i) {
            if (x > points[i].x) continue;
            const zx::Vec2 a = points[i - 1], b = points[i];
            // Two points at the same x would divide by zero, so the left one's height is used.
            const float t = b.x > a.x ? (x - a.x) / (b.x - a.x) : 0.0f;
            return a.y + (b.y - a.y) * t;
        }
    }
    // Reached over the inside of a pit and beyond the outer margins. Callers must treat this as no
    // ground, not as height 0.
    return std::nullopt;
}

}  // namespace game
