// Anchors place elements on every screen shape, and images fill the part they should.
#include "ui_fixture.h"

using namespace zx;
using namespace zx::uitest;

namespace {

// Builds elements under the fixture's canvas and compares the rectangles the UI system reports
// with positions worked out by hand. Anchors and offsets are in canvas units with y pointing up,
// while screenRect answers in pixels with y pointing down, so an element's bottom edge is max.y on
// screen. The fill tests take polygons straight from Image::fillPolygons and judge them through
// area and centroid, and the last test reads the vertices of a real draw list.
struct Layout : UiFixture {};

TEST_F(Layout, AnchorsHoldAcrossScreenShapes) {
    struct Case {
        int w, h;
        Vec2 canvas;
    };
    // The reference canvas stays whole: wider screens add width, narrower ones height.
    const Case cases[] = {{1024, 768, {1280, 960}},
                          {1280, 720, {1280, 720}},
                          {2560, 1080, {1706.67f, 720}},
                          {1920, 1080, {1280, 720}}};
    // The centre lies 60 units in from the corner and half the size is 50, which leaves the gap of
    // 10 units checked below.
    Object& corner = element(canvas->object(), "TopRight", {1, 1}, {-60, -60}, {100, 100});
    Object& bar = element(canvas->object(), "BottomBar", {0, 0}, {0, 40}, {0, 80});
    RectTransform& barRect = *bar.get<RectTransform>();
    // With the anchors spread over the parent's width, a sizeDelta.x of 0 means exactly as wide as
    // the parent; the height stays 80.
    barRect.anchorMax = {1, 0};
    Object& child = element(corner, "Badge", {0, 0}, {0, 0}, {20, 20});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        setScreen(c.w, c.h);
        engine.frame();
        // Pixels per canvas unit: 768 / 960 = 0.8 on the first screen, so the gap of 10 units
        // becomes 8 pixels there.
        const float s = float(c.h) / c.canvas.y;
        EXPECT_NEAR(canvas->size().x, c.canvas.x, 0.01f);
        EXPECT_NEAR(canvas->size().y, c.canvas.y, 0.01f);
        const Rect r = *ui->screenRect(corner);
        EXPECT_NEAR(r.max.x, c.w - 10 * s, 0.01f) << "10 units from the right edge";
        EXPECT_NEAR(r.min.y, 10 * s, 0.01f) << "10 units from the top";
        EXPECT_NEAR(r.size().x, 100 * s, 0.01f);
        const Rect b = *ui->screenRect(bar);
        EXPECT_NEAR(b.min.x, 0, 0.01f);
        EXPECT_NEAR(b.max.x, float(c.w), 0.01f) << "stretched over the width";
        EXPECT_NEAR(b.max.y, float(c.h), 0.01f);
        EXPECT_NEAR(b.size().y, 80 * s, 0.01f);
        const Rect k = *ui->screenRect(child);
        EXPECT_NEAR(k.center().x, r.min.x, 0.01f) << "on its parent's bottom left corner";
        EXPECT_NEAR(k.center().y, r.max.y, 0.01f);
    }
}

TEST_F(Layout, ScaledParentsScaleChildrenAndMovedTransformsKeepTheirPlace) {
    Object& panel = element(canvas->object(), "Panel", {0.5f, 0.5f}, {0, 0}, {400, 200});
    Object& child = element(panel, "Child", {1, 1}, {0, 0}, {40, 40});
    // Halves the panel to 200 x 100 units around its centre, so its right edge is 100 from the
    // middle and the child of 40 shows 20 wide. At 1280 x 720 a unit is a pixel.
    panel.setLocalScale({0.5f, 0.5f});
    engine.frame();
    Rect r = *ui->screenRect(child);
    EXPECT_NEAR(r.center().x, 640 + 100, 0.01f);
    EXPECT_NEAR(r.size().x, 20, 0.01f);
    // Code that moves the object itself (an older widget) moves the element.
    child.setLocalPosition(child.localPosition() + Vec2(10, 0));
    engine.frame();
    // The frame has carried the object's move over into the anchored position, so the next layout
    // doesn't undo it.
    EXPECT_NEAR(child.get<RectTransform>()->anchoredPosition.x, 10, 0.01f);
    r = *ui->screenRect(child);
    // The 10 units were local to the panel at half scale, so they are 5 pixels on screen.
    EXPECT_NEAR(r.center().x, 640 + 105, 0.01f);
}

// Shoelace sum over the closed outlines. The sign is dropped only at the end, so pieces must all
// wind the same way or they would cancel out. No pieces give 0.
double area(const std::vector<std::vector<Vec2>>& pieces) {
    double a = 0;
    for (const auto& p : pieces)
        for (size_t i = 0; i < p.size(); ++i) {
            const Vec2 u = p[i], v = p[(i + 1) % p.size()];
            a += 0.5 * (double(u.x) * v.y - double(v.x) * u.y);
        }
    return std::abs(a);
}

// Mean of the corner points, not the true centre of area; it is good enough to tell the side. It
// divides by the number of points, so at least one is needed.
Vec2 centroid(const std::vector<std::vector<Vec2>>& pieces) {
    Vec2 sum(0);
    int n = 0;
    for (const auto& p : pieces)
        for (Vec2 v : p) sum += v, ++n;
    return sum / float(n);
}

TEST_F(Layout, FillsCoverTheirShareFromTheirOrigin) {
    const Rect r{{-100, -50}, {100, 50}};  // 200 x 100, centred on the pivot
    using M = Image::FillMethod;
    struct Case {
        M method;
        int origin;
        float amount;
        bool clockwise;
        Vec2 side;  // sign of where the filled part lies
    };
    // Radial origins run 0 bottom, 1 right, 2 top, 3 left. A clockwise quarter from the bottom
    // covers the lower left, a counterclockwise one the lower right. A side of 0 leaves that axis
    // unchecked.
    const Case cases[] = {
        {M::Horizontal, 0, 0.3f, true, {-1, 0}},  {M::Horizontal, 1, 0.3f, true, {1, 0}},
        {M::Vertical, 0, 0.25f, true, {0, -1}},   {M::Vertical, 1, 0.25f, true, {0, 1}},
        {M::Radial360, 0, 0.25f, true, {-1, -1}}, {M::Radial360, 0, 0.25f, false, {1, -1}},
        {M::Radial360, 2, 0.25f, true, {1, 1}},   {M::Radial360, 1, 0.5f, true, {0, -1}},
        {M::Radial360, 0, 0.75f, true, {-1, 0}},  {M::Radial360, 3, 1.0f, true, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.method) << " origin " << c.origin << " amount "
                                          << c.amount << (c.clockwise ? " cw" : " ccw"));
        const auto pieces = Image::fillPolygons(r, c.method, c.origin, c.amount, c.clockwise);
        EXPECT_NEAR(area(pieces), 20000.0 * c.amount, 1.0);
        const Vec2 m = centroid(pieces);
        for (int k = 0; k < 2; ++k) {
            if (c.side[k] > 0) {
                EXPECT_GT(m[k], 1.0f);
            } else if (c.side[k] < 0) {
                EXPECT_LT(m[k], -1.0f);
            }
        }
    }
    // No amount gives no pieces at all, so callers have nothing to draw.
    EXPECT_TRUE(Image::fillPolygons(r, M::Radial360, 0, 0.0f, true).empty());
    EXPECT_NEAR(area(Image::fillPolygons(r, M::Horizontal, 0, 1.7f, true)), 20000.0, 1.0)
        << "clamped";
}

TEST_F(Layout, DrawnFillFollowsTheAmount) {
    Object& bar = element(canvas->object(), "Bar", {0, 0}, {100, 100}, {200, 20});
    Image& img = *bar.get<Image>();
    img.type = Image::Type::Filled;
    img.fillAmount = 0.5f;
    DrawList list;
    // Draws without a frame in between, so the vertices must come from the fill amount just set.
    ui->draw(list);
    float maxX = 0;
    for (const Vertex& v : list.vertices()) maxX = std::max(maxX, v.position.x);
    EXPECT_NEAR(maxX, 100.0f, 0.01f) << "the bar spans 0..200 on screen; half of it is drawn";
}

}  // namespace
