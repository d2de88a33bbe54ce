// Telling what a frame changed: the rectangles drawn again must cover every step that differs, in
// the old frame and the new, and leave out what both draw alike.
#include "platform/render/frame_changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zx {
namespace {

using Step = FramePicture::Step;

Rect box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y1}};
}

/// A 200 x 100 screen: a backdrop fill, then three small pieces left, middle and right.
FramePicture menu() {
    FramePicture p;
    p.size = {200, 100};
    // The first value of a step is its digest. The four differ, so compare() can tell the pieces
    // apart by digest as well as by place.
    p.steps = {{1, box(0, 0, 200, 100)},
               {2, box(10, 10, 30, 30)},
               {3, box(90, 40, 110, 60)},
               {4, box(170, 70, 190, 90)}};
    return p;
}

// One rectangle alone must hold all of r. Two that cover it only together do not count, shared
// edges do, and an empty list gives false.
bool inside(const Rect& r, const std::vector<Rect>& rects) {
    for (const Rect& c : rects)
        if (c.min.x <= r.min.x && c.min.y <= r.min.y && c.max.x >= r.max.x && c.max.y >= r.max.y)
            return true;
    return false;
}

// Adds the areas up without looking for overlap, so pixels under two rectangles count twice and
// the sum is never less than what is really covered.
float covered(const std::vector<Rect>& rects) {
    float area = 0;
    for (const Rect& r : rects) area += r.area();
    return area;
}

TEST(FrameChanges, CoversWhatChangedInBothFramesAndNothingElse) {
    struct Case {
        std::string what;
        std::function<void(FramePicture&)> change;
        std::vector<Rect> mustCover;
        float mostArea;  ///< Pixels the rectangles may cover at most.
    };
    const std::vector<Case> cases{
        {"nothing", [](FramePicture&) {}, {}, 0},
        {"the middle piece moved",
         [](FramePicture& p) {
             // The old box spans x 90 to 110 and the new one 100 to 120, so together they fill 30
             // x 20. The limit of 32 x 22 leaves one pixel of margin on each side.
             p.steps[2] = {5, box(100, 40, 120, 60)};
         },
         {box(90, 40, 110, 60), box(100, 40, 120, 60)},
         32 * 22},
        {"a piece drawn anew",
         [](FramePicture& p) {
             // The insertion shifts the middle and right pieces to indices 3 and 4. A comparison
             // by index alone would report them too and break the 12 x 12 limit.
             p.steps.insert(p.steps.begin() + 2, {6, box(50, 50, 60, 60)});
         },
         {box(50, 50, 60, 60)},
         12 * 12},
        {"a piece gone",
         [](FramePicture& p) { p.steps.erase(p.steps.begin() + 3); },
         {box(170, 70, 190, 90)},
         22 * 22},
        {"two far apart pieces changed",
         [](FramePicture& p) {
             // One rectangle round both pieces would span 180 x 80, which is 14400 pixels against
             // a limit of 968, so the two must stay apart.
             p.steps[1].digest = 7;
             p.steps[3].digest = 8;
         },
         {box(10, 10, 30, 30), box(170, 70, 190, 90)},
         2 * 22 * 22},
        {"the backdrop's colour",
         [](FramePicture& p) { p.steps[0].digest = 9; },
         {box(0, 0, 200, 100)},
         200 * 100},
    };
    for (const Case& c : cases) {
        FramePicture now = menu();
        c.change(now);
        const FrameChanges changes = FrameChanges::compare(menu(), now);
        // Even the backdrop case, where the whole screen differs, must be told through rectangles
        // and not through this flag.
        EXPECT_FALSE(changes.whole) << c.what;
        EXPECT_EQ(changes.none(), c.mustCover.empty()) << c.what;
        for (const Rect& r : c.mustCover) EXPECT_TRUE(inside(r, changes.rects)) << c.what;
        EXPECT_LE(covered(changes.rects), c.mostArea) << c.what;
    }
}

TEST(FrameChanges, ManyChangesMergeIntoFewRectanglesThatStillCoverThem) {
    FramePicture before, now;
    before.size = now.size = {1000, 100};
    for (int i = 0; i < 10; ++i) {
        const float x = float(i) * 100;
        // Digests run from 0 to 9 before and from 100 to 109 now. None match, so all twenty boxes
        // count as changed.
        before.steps.push_back({uint64_t(i), box(x, 0, x + 10, 10)});
        now.steps.push_back({uint64_t(100 + i), box(x, 50, x + 10, 60)});
    }
    const FrameChanges changes = FrameChanges::compare(before, now);
    EXPECT_LE(changes.rects.size(), FrameChanges::kMaxRects);
    for (const Step& s : before.steps) EXPECT_TRUE(inside(s.pixels, changes.rects));
    for (const Step& s : now.steps) EXPECT_TRUE(inside(s.pixels, changes.rects));
}

TEST(FrameChanges, ARenderTargetDrawnAgainChangesWhatShowsItAndANewSizeChangesAll) {
    Texture screen("garage screen", 8, 8, {});
    FramePicture before = menu();
    before.targets = {{&screen, 1}};
    before.steps[2].source = &screen;
    // Copied once the target and its source are in place, so the digest set next is the only
    // difference between the frames.
    FramePicture now = before;
    now.targets[0].digest = 2;
    FrameChanges changes = FrameChanges::compare(before, now);
    EXPECT_EQ(changes.targets, std::vector<const Texture*>{&screen});
    // This step has the same digest and box in both frames. It is drawn again only because its
    // source texture was.
    EXPECT_TRUE(inside(before.steps[2].pixels, changes.rects));
    EXPECT_FALSE(inside(before.steps[1].pixels, changes.rects));

    now = before;
    now.targets.clear();
    EXPECT_TRUE(FrameChanges::compare(before, now).whole) << "a render target no longer drawn";
    now = before;
    now.size = {201, 100};
    EXPECT_TRUE(FrameChanges::compare(before, now).whole) << "the window resized";
}

}  // namespace
}  // namespace zx
