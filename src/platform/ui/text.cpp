/*
 * Renders a string into a texture and offers it to the UI as a single quad. Drawing and the fitted
 * size both go through refresh(), which settles the font size, compares text, style, scale and
 * rectangle with those the texture was made from, and renders again only on a difference. Sizes
 * are kept in canvas units, multiplied by the screen scale for the font library and divided by it
 * on the way back.
 */
#include "platform/ui/text.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <fmt/format.h>

#include <cmath>

namespace zx {

ZX_COMPONENT(Text);

namespace {

// Both styles come out of the same arithmetic in style(), so exact float comparison holds for
// unchanged input. A field left out here would keep the old texture on screen after it changes.
bool sameStyle(const TextStyle& a, const TextStyle& b) {
    return a.pixelSize == b.pixelSize && a.color == b.color && a.outlineColor == b.outlineColor &&
           a.outline == b.outline && a.lineSpacing == b.lineSpacing && a.align == b.align &&
           a.wrapWidth == b.wrapWidth;
}

float screenScale() {
    return Canvas::scaleFor(engine().system<UiSystem>().screenSize());
}

}  // namespace

Text::Text() {
    raycastTarget = false;
}

void Text::fields(Fields& f) {
    Graphic::fields(f);
    f("text", text)("fontSize", fontSize)("outlineWidth", outlineWidth)(
        "outlineColor", outlineColor)("align", align)("verticalAlign", verticalAlign)("wrap", wrap)(
        "shrinkToFit", shrinkToFit)("minFontSize", minFontSize)("lineSpacing", lineSpacing);
}

TextStyle Text::style(float size, float scale) const {
    TextStyle s;
    s.pixelSize = std::max(1, int(std::lround(size * scale)));
    // The colour is baked opaque; alpha is applied when drawing, so that fades cost nothing.
    s.color = color.withAlpha(1.0f);
    s.outlineColor = outlineColor;
    // The outline shrinks with the letters: width 3 at fontSize 32, set in size 16 at scale 2,
    // gives 3 * 2 * 16 / 32 = 3 pixels. A wanted outline never rounds away to 0.
    s.outline =
        outlineWidth > 0
            ? std::max(1, int(std::lround(outlineWidth * scale * size / std::max(fontSize, 1.0f))))
            : 0;
    s.lineSpacing = lineSpacing;
    s.align = align;
    s.wrapWidth = wrap ? std::max(1, int(rectTransform().size().x * scale)) : 0;
    return s;
}

float Text::fittedFontSize() {
    refresh();
    return fitted_;
}

// Measured at fontSize, before any shrinking; with wrap on, the rectangle's current width still
// breaks the lines.
Vec2 Text::preferredSize() {
    const float scale = screenScale();
    return FontLibrary::instance().measure(text, style(fontSize, scale)) / scale;
}

bool Text::overflows() {
    if (text.empty()) return false;
    const float scale = screenScale();
    const Vec2 box = rectTransform().size() * scale;
    const Vec2 m = FontLibrary::instance().measure(text, style(fittedFontSize(), scale));
    // The outline may stand over the edge.
    const float slack = 2.0f * float(style(fittedFontSize(), scale).outline) + 1.0f;
    return m.x > box.x + slack || m.y > box.y + slack;
}

void Text::refresh() {
    const float scale = screenScale();
    const Vec2 rectSize = rectTransform().size();
    float size = fontSize;
    TextStyle s = style(size, scale);
    if (shrinkToFit && !text.empty()) {
        // Whole pixel sizes from the set one down to the smallest allowed; the largest that fits.
        auto fits = [&](int px) {
            const TextStyle t = style(float(px) / scale, scale);
            const Vec2 m = FontLibrary::instance().measure(text, t);
            return m.x <= rectSize.x * scale + 0.5f && m.y <= rectSize.y * scale + 0.5f;
        };
        const int top = s.pixelSize;
        const int bottom = std::max(1, int(std::lround(minFontSize * scale)));
        if (!fits(top)) {
            int lo = bottom, hi = top;  // lo is the answer when nothing fits
            // With a range of 18 to 40 and 25 the largest that fits, mid runs 29, 23, 26, 24, 25.
            // Mid must round up: rounded down, lo = 24 and hi = 25 would try 24 for ever.
            while (lo < hi) {
                const int mid = (lo + hi + 1) / 2;
                if (fits(mid))
                    lo = mid;
                else
                    hi = mid - 1;
            }
            // If minFontSize is above fontSize, the loop does not run and lo is the larger of the
            // two; std::min then keeps the text from growing.
            size = float(std::min(lo, top)) / scale;
            s = style(size, scale);
        }
    }
    fitted_ = size;
    if (texture_ && madeText_ == text && sameStyle(madeStyle_, s) && madeScale_ == scale &&
        madeRect_ == rectSize)
        return;
    TextureStore& store = engine().system<TextureStore>();
    if (texture_) store.release(*texture_);
    texture_ = nullptr;
    madeText_ = text;
    madeStyle_ = s;
    madeScale_ = scale;
    madeRect_ = rectSize;
    if (text.empty()) return;
    RenderedText r = FontLibrary::instance().render(text, s);
    static int serial = 0;
    texture_ =
        &store.create(fmt::format("text:{}", ++serial), r.width, r.height, std::move(r.pixels));
    textureUnits_ = Vec2(float(r.width), float(r.height)) / scale;
}

void Text::populate(UiMesh& mesh) {
    refresh();
    if (!texture_) return;
    const Rect r = rectTransform().rect();
    const Vec2 size = textureUnits_;
    Vec2 min;
    switch (align) {
        case TextAlign::Left:
            min.x = r.min.x;
            break;
        case TextAlign::Center:
            min.x = r.center().x - size.x * 0.5f;
            break;
        case TextAlign::Right:
            min.x = r.max.x - size.x;
            break;
    }
    // Canvas y grows upwards and min is the lower left corner, so text 30 high in a rectangle from
    // 0 to 100 starts at 70, 35 or 0.
    switch (verticalAlign) {
        case VerticalAlign::Top:
            min.y = r.max.y - size.y;
            break;
        case VerticalAlign::Middle:
            min.y = r.center().y - size.y * 0.5f;
            break;
        case VerticalAlign::Bottom:
            min.y = r.min.y;
            break;
    }
    mesh.texture = texture_;
    // The texture already holds the colour, so the quad is white and carries only the alpha.
    mesh.addQuad({min, min + size}, {0.0f, 0.0f}, {1.0f, 1.0f}, Color{1, 1, 1, color.a});
}

void Text::onDestroy() {
    if (texture_)
        if (TextureStore* store = engine().findSystem<TextureStore>()) store->release(*texture_);
    texture_ = nullptr;
}

}  // namespace zx
