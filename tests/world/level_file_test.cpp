// Level files: what they say, the faults they report, and how their pieces lie.
#include "world/level/level_file.h"
#include "platform/storage/yaml_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace game {
namespace {

// Turns level text into a LevelFile, or into problems that name a file and line, and lays the
// pieces out as ground segments and gaps. The helper parses every text under one made-up file
// name, which the fault test expects to find in its reports. The layout tests read a level first
// and then build a LevelLayout from it, asking for heights along x; a height is empty where there
// is no ground.
std::optional<LevelFile> read(std::string_view text, zx::LoadProblems& problems) {
    return readLevelFile(zx::YamlText::parseText(text, "levels/test.yaml"), problems);
}

TEST(LevelFileTest, ReadsPiecesThingsAndDecor) {
    zx::LoadProblems problems;
    auto level = read(R"(
ground: jungle
start: 4
decor: {every: 6, kinds: [fern, palm]}
pieces:
  - flat 10
  - hill 12 2
  - pit 5 -1
  - ramp 8 1.5
things:
  - [3, decor, fern]
  - [20, bonus, ruby arc, 1.5]
)",
                      problems);
    ASSERT_TRUE(level) << (problems.empty() ? "" : problems[0].text());
    ASSERT_EQ(level->pieces.size(), 4u);
    EXPECT_EQ(level->pieces[1].kind, LevelPiece::Kind::Hill);
    EXPECT_EQ(level->pieces[1].rise, 2);
    EXPECT_EQ(level->pieces[2].line, 8);
    ASSERT_EQ(level->things.size(), 2u);
    EXPECT_EQ(level->things[1].kind, LevelThing::Kind::Bonus);
    EXPECT_EQ(level->things[1].name, "ruby arc");
    EXPECT_EQ(level->things[1].lift, 1.5f);
    EXPECT_EQ(level->decor.kinds, (std::vector<std::string>{"fern", "palm"}));
    EXPECT_EQ(level->start, 4);
}

TEST(LevelFileTest, FaultsNameTheirLineAndReason) {
    struct Case {
        std::string text;
        int line;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"pieces:\n  - flat 10\n  - loop 4\n", 3, "a piece is"},
        {"pieces:\n  - hill 10\n", 2, "\"hill\" takes 2 numbers"},
        {"pieces:\n  - flat -3\n", 2, "not a number above 0"},
        {"pieces:\n  - flat 10\n  - bump 4 x\n", 3, "the rise \"x\""},
        {"pieces:\n  - pit 4 0\n  - flat 10\n", 2, "cannot begin with a pit"},
        {"pieces: [flat 10]\nthings:\n  - [4, tree, palm]\n", 3, "unknown kind \"tree\""},
        {"pieces: [flat 10]\nthings:\n  - [4, decor]\n", 3, "a thing is"},
        {"pieces: [flat 10]\nlenght: 4\n", 2, "unknown key \"lenght\""},
        {"pieces: [flat 10]\nroots: Camera\n", 2, "roots is a list"},
        {"ground: jungle\n", 1, "no pieces"},
        {"pieces: [flat 10\n", 2, ""},
    };
    for (const Case& c : cases) {
        zx::LoadProblems problems;
        EXPECT_FALSE(read(c.text, problems)) << c.text;
        ASSERT_FALSE(problems.empty()) << c.text;
        EXPECT_EQ(problems[0].file, "levels/test.yaml");
        EXPECT_EQ(problems[0].line, c.line) << c.text;
        EXPECT_NE(problems[0].message.find(c.reason), std::string::npos)
            << c.text << " -> " << problems[0].message;
    }
}

TEST(LevelFileTest, PiecesJoinWithoutStepsAndPitsLeaveGaps) {
    zx::LoadProblems problems;
    auto level = read("pieces: [flat 10, hill 10 3, bump 6 1, pit 4 -2, flat 10]\n", problems);
    ASSERT_TRUE(level);
    const LevelLayout layout(*level);
    ASSERT_EQ(layout.segments().size(), 8u)
        << "four pieces and 40 units of flat ground beyond each end, in two segments";
    ASSERT_EQ(layout.gaps().size(), 1u);
    // Segments 0 and 1 are the flat ground before x = 0, so the pieces begin at index 2. The pit
    // has no segment of its own, which makes index 5 the flat piece after it.
    EXPECT_EQ(layout.segments()[2].position, zx::Vec2(0, 0));
    EXPECT_EQ(layout.segments()[3].position, zx::Vec2(10, 0));
    EXPECT_EQ(layout.segments()[4].position, zx::Vec2(20, 3));
    EXPECT_EQ(layout.segments()[5].position, zx::Vec2(30, 1)) << "after the pit, 2 lower";
    EXPECT_EQ(layout.endX(), 40);
    EXPECT_NEAR(*layout.heightAt(-20), 0, 1e-4);
    EXPECT_NEAR(*layout.heightAt(60), 1, 1e-4);
    EXPECT_NEAR(*layout.heightAt(5), 0, 1e-4);
    EXPECT_NEAR(*layout.heightAt(15), 1.5f, 0.1f) << "halfway up the hill";
    // The bump runs from x = 20 to 26 and starts at the hill's top, 3, so its middle at 23 stands
    // at 3 + 1.
    EXPECT_NEAR(*layout.heightAt(23), 3 + 1, 0.05f)
        << "the bump's top stands its height above its ends";
    EXPECT_FALSE(layout.heightAt(28)) << "over the pit";
    EXPECT_GT(layout.gaps()[0].floor, layout.lowest() - 14);
    // The far rim is at height 1, so the floor must be more than 5 below it, under -4.
    EXPECT_LT(layout.gaps()[0].floor, 1 - 5);
    // Stops short of the pit at x = 26, because the second height is read 0.1 further on and would
    // be empty there.
    for (float x = -30; x < 25.8f; x += 0.1f) {
        auto a = layout.heightAt(x), b = layout.heightAt(x + 0.1f);
        ASSERT_TRUE(a && b);
        EXPECT_LT(std::abs(*b - *a), 0.1f) << "no step near x = " << x;
    }
}

TEST(LevelFileTest, LongPiecesAreLaidInShortSegmentsAlongTheSameCurve) {
    zx::LoadProblems problems;
    auto level = read("pieces: [hill 50 5]\n", problems);
    ASSERT_TRUE(level);
    const LevelLayout layout(*level);
    // 50 units in segments of at most 20 need three; the two on either side are the flat ground
    // beyond the ends.
    ASSERT_EQ(layout.segments().size(), 2u + 3u + 2u);
    float x = 0;
    for (size_t i = 2; i < 5; ++i) {
        const auto& s = layout.segments()[i];
        EXPECT_NEAR(s.position.x, x, 1e-3);
        EXPECT_LE(s.controls[2].x, 20.0f);
        // The last control point is relative to the segment's position, so adding its x gives the
        // place where the next segment must start.
        x += s.controls[2].x;
    }
    EXPECT_NEAR(x, 50, 1e-3);
    EXPECT_NEAR(*layout.heightAt(25), 2.5f, 0.05f) << "halfway up, as one curve";
    EXPECT_NEAR(*layout.heightAt(50), 5, 1e-3);
    // The last steps can read just past x = 50, where the flat ground after the end still gives a
    // height, so that join is checked as well.
    for (float at = 0; at < 50; at += 0.1f)
        EXPECT_LT(std::abs(*layout.heightAt(at + 0.1f) - *layout.heightAt(at)), 0.05f)
            << "no step near x = " << at;
}

}  // namespace
}  // namespace game
