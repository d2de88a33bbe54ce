// The art baker on a small drawing: regions, pivots, borders and edge-filled padding, and its
// errors.
#include "render_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zx::testing {
namespace {

namespace fs = std::filesystem;

// Runs the baker as a separate process in a temporary folder: write() puts sources in
// root/fixture, bake() turns its atlas.yaml into files under root/out, and the tests load that
// sheet into the store. The folder's name matters, since it becomes the name of the sheet,
// fixture.atlas, and the prefix of its sprites, as in fixture/plate.
struct BakerTest : RenderTest {
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() / fmt::format("zorbix-baker-{}", ::getpid());
        fs::remove_all(root);
        fs::create_directories(root / "fixture");
    }
    void TearDown() override {
        fs::remove_all(root);
        RenderTest::TearDown();
    }
    void write(const std::string& name, const std::string& text) {
        // An existing file is replaced, and the stream closes with the statement, so the baker
        // finds the full text.
        std::ofstream(root / "fixture" / name) << text;
    }
    /// Runs the baker; returns its exit status and leaves its messages in `messages`.
    int bake() {
        const auto log = root / "baker.log";
        const std::string command = fmt::format("'{}' '{}' '{}' 2> '{}'", ZORBIX_ART_BAKER,
                                                (root / "fixture" / "atlas.yaml").string(),
                                                (root / "out").string(), log.string());
        // The call waits for the baker to end. Its value is in a platform's own form, so the tests
        // only compare it with zero.
        const int status = std::system(command.c_str());
        std::stringstream text;
        // A silent run leaves an empty log, and messages is then an empty string.
        text << std::ifstream(log).rdbuf();
        messages = text.str();
        return status;
    }
    fs::path root;
    std::string messages;
};

// Two squares without strokes, so that their ink is exact: 20 x 10 at (10, 30), 8 x 8 at (50, 2).
constexpr const char* kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48">
<g id="plate"><rect x="10" y="30" width="20" height="10" fill="#ff0000"/></g>
<g id="bolt"><rect x="50" y="2" width="8" height="8" fill="#00ff00"/></g>
</svg>)";

TEST_F(BakerTest, BakesGroupsAndWholeFilesWithPivotsAndBorders) {
    write("parts.svg", kDrawing);
    write("atlas.yaml", R"(pixelsPerUnit: 10
scale: 2
padding: 1
sprites:
  - {file: parts.svg, group: plate, pivotAt: [15, 40], border: [2, 1, 3, 4]}
  - {name: bolt, file: parts.svg, group: bolt}
  - {name: whole, file: parts.svg, pivot: [0, 0]}
)");
    ASSERT_EQ(bake(), 0) << messages;
    ASSERT_TRUE(loadAtlas(store(), (root / "out" / "fixture.atlas").string()));

    // This entry has no name, so the sprite is called after its group. An entry with neither name
    // nor group takes the name of its file, as fixture/parts does in a later test.
    const SpriteFrame* plate = store().sprite("fixture/plate");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->size, Vec2(40, 20));
    // Scale 2 doubles both the pixels and the pixels per unit, so the plate keeps its size in the
    // world: 40 / 20 = 2 units wide, just as 20 / 10 was.
    EXPECT_FLOAT_EQ(plate->pixelsPerUnit, 20);
    EXPECT_NEAR(plate->pivot.x, 0.25, 1e-6);  // x 15 of 10..30
    // pivotAt is given in the drawing's coordinates, where y runs down, while the pivot is a
    // fraction that runs up. The plate covers y 30 to 40, so 40 becomes 0.
    EXPECT_NEAR(plate->pivot.y, 0.0, 1e-6);   // the bottom edge
    // The manifest's border of 2, 1, 3, 4 is in drawing units and is doubled by the scale.
    EXPECT_EQ(plate->border, glm::vec4(4, 2, 6, 8));

    const SpriteFrame* bolt = store().sprite("fixture/bolt");
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->size, Vec2(16, 16));
    // With no pivot in the manifest, the centre is used.
    EXPECT_EQ(bolt->pivot, Vec2(0.5f, 0.5f));
    // The page is read from its file only when its pixels are first wanted.
    const Texture& page = *bolt->texture;
    EXPECT_FALSE(page.pixelsHeld());
    // The region holds the bolt's green and nothing of its neighbours.
    const int x0 = int(std::lround(bolt->uvMin.x * float(page.width())));
    const int y0 = int(std::lround(bolt->uvMin.y * float(page.height())));
    for (int y = y0; y < y0 + 16; ++y)
        for (int x = x0; x < x0 + 16; ++x) {
            // Each pixel is one 32-bit value seen here as four bytes, with green at index 1 and
            // alpha at index 3. The first call to pixels() is what reads the page.
            const auto* p = reinterpret_cast<const uint8_t*>(&page.pixels()[y * page.width() + x]);
            ASSERT_EQ(p[1], 255);
            ASSERT_EQ(p[3], 255);
        }
    // Its padding repeats its edge, so that a tiled fill of it shows no seam.
    for (const auto& [x, y] : {std::pair{x0 - 1, y0}, {x0 + 16, y0 + 15}, {x0 - 1, y0 - 1}}) {
        SCOPED_TRACE(::testing::Message() << "at " << x << ", " << y);
        const auto* p = reinterpret_cast<const uint8_t*>(&page.pixels()[y * page.width() + x]);
        EXPECT_EQ(p[1], 255);
        EXPECT_EQ(p[3], 255);
    }
    const SpriteFrame* whole = store().sprite("fixture/whole");
    ASSERT_NE(whole, nullptr);
    // An entry without a group keeps the full 64 x 48 canvas, doubled, and is not cut down to its
    // ink as the groups are.
    EXPECT_EQ(whole->size, Vec2(128, 96));
    EXPECT_NE(bolt->uvMin, plate->uvMin);
}

TEST_F(BakerTest, BadSourcesFailWithTheFileAndTheReason) {
    struct Case {
        const char* manifest;
        // A null svg means that no drawing is written for the case.
        const char* svg;
        const char* expected;
    };
    const Case cases[] = {
        {"sprites:\n  - {file: missing.svg}\n", nullptr, "missing.svg: no such file"},
        {"sprites:\n  - {file: parts.svg, group: wheel}\n", kDrawing,
         "parts.svg: no group with id 'wheel'"},
        {"sprites:\n  - {file: parts.svg}\n", "<svg xmlns=\"http://www.w3.org/2000/svg\"><g>",
         "parts.svg:"},
        {"sprites:\n  - {file: parts.svg, colour: red}\n", kDrawing, "atlas.yaml:2: unknown key"},
        {"sprites:\n  - {file: parts.svg}\n  - {file: parts.svg}\n", kDrawing, "listed twice"},
    };
    for (const auto& c : cases) {
        // The drawing of the case before is removed, so that each case sees only its own files.
        fs::remove(root / "fixture" / "parts.svg");
        if (c.svg) write("parts.svg", c.svg);
        write("atlas.yaml", c.manifest);
        EXPECT_NE(bake(), 0) << c.manifest;
        EXPECT_NE(messages.find(c.expected), std::string::npos) << messages;
        // A failed bake must not leave a sheet that could be taken for a good one.
        EXPECT_FALSE(fs::exists(root / "out" / "fixture.atlas"));
    }
}

TEST_F(BakerTest, APageUnlikeItsSheetIsReportedWhenFirstRead) {
    write("parts.svg", kDrawing);
    write("atlas.yaml", "sprites:\n  - {file: parts.svg}\n");
    ASSERT_EQ(bake(), 0) << messages;
    const fs::path sheet = root / "out" / "fixture.atlas";
    std::stringstream text;
    text << std::ifstream(sheet).rdbuf();
    std::string changed = text.str();
    const auto page = changed.find("page fixture_0.png ");
    ASSERT_NE(page, std::string::npos) << changed;
    // The searched text is 19 characters long, so page + 19 is the first digit of the width and
    // the next space follows its last. A width of 128 would become 1280.
    changed.insert(changed.find(' ', page + 19), "0");  // ten times as wide as the picture
    std::ofstream(sheet) << changed;
    // The sheet is still well formed, so loading succeeds; the mismatch can only show when the
    // picture itself is read.
    ASSERT_TRUE(loadAtlas(store(), sheet.string()));
    const Texture& t = *store().sprite("fixture/parts")->texture;
    EXPECT_TRUE(t.pixels().empty());
    EXPECT_TRUE(t.pixels().empty());
    EXPECT_EQ(log::errorCount(), 1);  // reported once, not at every draw
    log::resetErrorCount();
}

TEST(TextureTest, ASourcedTextureReadsOnDemandAndLetsGoOnlyWhatItCanReadAgain) {
    int reads = 0;
    Texture sourced("page", 0, 0, {});
    // The size is given up front and the callback is only stored. It may run at any later pixels()
    // call, so the counter it captures by reference is declared before the texture and outlives
    // it.
    sourced.updateFromSource(2, 1, [&]() -> std::optional<std::vector<uint32_t>> {
        ++reads;
        return std::vector<uint32_t>{1, 2};
    });
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(sourced.pixels().size(), 2u);
    EXPECT_EQ(sourced.pixels()[1], 2u);
    EXPECT_EQ(reads, 1);
    sourced.dropPixels();
    EXPECT_FALSE(sourced.pixelsHeld());
    EXPECT_EQ(sourced.pixels()[0], 1u);
    EXPECT_EQ(reads, 2);

    Texture drawn("text", 1, 1, std::vector<uint32_t>{7});
    drawn.dropPixels();  // nothing to read it again from: it stays
    ASSERT_EQ(drawn.pixels().size(), 1u);
    EXPECT_EQ(drawn.pixels()[0], 7u);

    int failures = 0;
    Texture broken("gone", 0, 0, {});
    broken.updateFromSource(1, 1, [&]() -> std::optional<std::vector<uint32_t>> {
        ++failures;
        return std::nullopt;
    });
    EXPECT_TRUE(broken.pixels().empty());
    EXPECT_TRUE(broken.pixels().empty());
    // The failure is remembered: the second pixels() call returns empty without asking the source
    // again.
    EXPECT_EQ(failures, 1);
}

TEST_F(BakerTest, MalformedSheetIsReportedWithItsLine) {
    // The baker does not run in this test; the sheet is written by hand, so its folder has to be
    // made first.
    fs::create_directories(root / "out");
    std::ofstream(root / "out" / "broken.atlas")
        << "zorbix-atlas 1\nsprite a 3 0 0 1 1 1 0 0 0 0 0 0\n";
    EXPECT_FALSE(loadAtlas(store(), (root / "out" / "broken.atlas").string()));
    EXPECT_EQ(log::errorCount(), 1);
    log::resetErrorCount();
}

}  // namespace
}  // namespace zx::testing
