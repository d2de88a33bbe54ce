// Labels: glyphs that the main font lacks come from the fallback, and long texts shrink to fit.
#include "platform/ui/text.h"
#include "platform/ui/font.h"
#include "ui_fixture.h"

using namespace zx;
using namespace zx::uitest;

namespace {

// Checks which font serves a character, how a size is fitted to a box and how wrapped text is
// measured and drawn. Glyph tests ask the shared FontLibrary directly; the others make a Text
// through label() and read its measurements.
struct Labels : UiFixture {
    // Labels hang right under the canvas object and share one name, which gives the path
    // "Canvas/Label".
    Text& label(const std::string& s, Vec2 size) {
        Object& o = canvas->object().addChild("Label");
        o.add<RectTransform>().sizeDelta = size;
        Text& t = o.add<Text>();
        t.text = s;
        return t;
    }
};

TEST_F(Labels, FallsBackGlyphByGlyph) {
    FontLibrary& fonts = FontLibrary::instance();
    EXPECT_EQ(fonts.fontFor(U'A'), 0);
    EXPECT_EQ(fonts.fontFor(U'\u5B9D'), 1) << "a CJK glyph comes from the fallback";
    EXPECT_TRUE(fonts.missingGlyphs("Rubies \u5B9D\u77F3 \u0416").empty());
    // Mixed text draws both: wider than the Latin part alone.
    TextStyle style;
    const float latin = fonts.measure("Go", style).x;
    const float mixed = fonts.measure("Go\u5B9D\u77F3", style).x;
    // Dropped glyphs would leave both widths equal; the two CJK glyphs must add more than one font
    // size.
    EXPECT_GT(mixed, latin + style.pixelSize);
}

TEST_F(Labels, ShrinksToFitAndNotBelowTheFloor) {
    Text& t = label("A rather long caption for a small badge", {300, 60});
    t.fontSize = 40;
    t.shrinkToFit = true;
    t.minFontSize = 10;
    const float fitted = t.fittedFontSize();
    EXPECT_LT(fitted, 40.0f);
    EXPECT_GE(fitted, 10.0f);
    // With shrinking off, preferredSize measures the text at the fitted size itself, which shows
    // that this size does fit the width of 300.
    t.fontSize = fitted;
    t.shrinkToFit = false;
    EXPECT_LE(t.preferredSize().x, 300.5f);

    Text& shortText = label("OK", {300, 60});
    shortText.fontSize = 40;
    shortText.shrinkToFit = true;
    EXPECT_EQ(shortText.fittedFontSize(), 40.0f) << "a text that fits keeps its size";

    Text& floor = label("An extremely long caption that can never fit into this", {50, 20});
    floor.shrinkToFit = true;
    floor.minFontSize = 18;
    // The minimum wins over the box, even if the text then overflows.
    EXPECT_EQ(floor.fittedFontSize(), 18.0f);
}

TEST_F(Labels, WrapsAtTheWidthAndListsWhatIsShown) {
    Text& t = label("one two three four five six", {160, 200});
    t.fontSize = 30;
    const float oneLine = t.preferredSize().y;
    t.wrap = true;
    // 2.5 / 1.2 is about 2.08 single heights, so two lines of equal height fail and three pass.
    EXPECT_GT(t.preferredSize().y, 2.5f * oneLine / 1.2f);
    EXPECT_LE(t.preferredSize().x, 160.5f);
    DrawList list;
    ui->draw(list);
    ASSERT_EQ(list.batches().size(), 1u);
    ASSERT_NE(list.batches()[0].texture, nullptr);
    const auto texts = ui->visibleTexts();
    ASSERT_EQ(texts.size(), 1u);
    // The text is reported as it was set, without the line breaks of the wrapping.
    EXPECT_EQ(texts[0].text, "one two three four five six");
    EXPECT_EQ(texts[0].path, "Canvas/Label");
}

}  // namespace
