// A label: outlined text in the game's fonts, aligned in its rectangle, wrapped and shrunk to fit.
#pragma once

#include "platform/ui/font.h"
#include "platform/ui/graphic.h"

#include <string>

namespace zx {

class Text : public Graphic {
public:
    enum class VerticalAlign { Top, Middle, Bottom };

    Text();

    std::string text;
    /// Letter height in canvas units; labels stay at 18 or more.
    float fontSize = 32.0f;
    /// Outline in canvas units (0 for none), in the ink colour by default.
    float outlineWidth = 3.0f;
    Color outlineColor = Color::rgba(0x2a, 0x15, 0x35);
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines at the rectangle's width.
    bool wrap = false;
    /// Lowers the size, down to minFontSize, until the text fits the rectangle.
    bool shrinkToFit = false;
    float minFontSize = 18.0f;
    float lineSpacing = 1.0f;

    void fields(Fields& f) override;
    void onDestroy() override;
    void populate(UiMesh& mesh) override;

    /// The size the text is set in after shrinking, canvas units.
    float fittedFontSize();
    /// Size of the set text in canvas units.
    Vec2 preferredSize();
    /// Whether the text, at the size it is set in, is wider or taller than its rectangle.
    bool overflows();

private:
    TextStyle style(float size, float scale) const;
    void refresh();

    // What the texture was made from; a change makes a new one.
    std::string madeText_;
    TextStyle madeStyle_;
    float madeScale_ = 0.0f;
    Vec2 madeRect_{0.0f};
    float fitted_ = 0.0f;
    Texture* texture_ = nullptr;
    Vec2 textureUnits_{0.0f};
};

}  // namespace zx

ZX_ENUM_NAMES(zx::TextAlign, {"Left", 0}, {"Center", 1}, {"Right", 2});
ZX_ENUM_NAMES(zx::Text::VerticalAlign, {"Top", 0}, {"Middle", 1}, {"Bottom", 2});
