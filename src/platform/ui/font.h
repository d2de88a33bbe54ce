// Text set in the game's fonts: Comfortaa Bold, falling back glyph by glyph to WenQuanYi Micro Hei,
// with outline, alignment and word wrap, rendered to RGBA pixels.
#pragma once

#include "platform/scene/math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    /// Pixel height of the font.
    int pixelSize = 32;
    Color color;
    Color outlineColor = Color::rgba(0x2a, 0x15, 0x35);
    /// Outline thickness in pixels; 0 for none.
    int outline = 0;
    /// Line advance as a share of the font's own.
    float lineSpacing = 1.0f;
    TextAlign align = TextAlign::Center;
    /// Lines wider than this (pixels) break between words; 0 never breaks.
    int wrapWidth = 0;
};

struct RenderedText {
    int width = 0;
    int height = 0;
    /// RGBA bytes in memory, rows top to bottom.
    std::vector<uint32_t> pixels;
};

class FontLibrary {
public:
    /// The fonts of the game, in the order glyphs are looked for.
    static constexpr const char* kFamilies[] = {"Comfortaa:bold", "WenQuanYi Micro Hei"};

    static FontLibrary& instance();
    ~FontLibrary();

    /// Size in pixels of the laid-out block (outline included).
    Vec2 measure(std::string_view utf8, const TextStyle& style);
    RenderedText render(std::string_view utf8, const TextStyle& style);
    /// Index in kFamilies of the font that draws a character; -1 when none has it.
    int fontFor(char32_t c);
    /// Characters of the text that no font draws.
    std::u32string missingGlyphs(std::string_view utf8);

private:
    FontLibrary();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// A font file as fontconfig finds it for a pattern ("Comfortaa:bold"); an empty path when none.
struct FontFile {
    std::string path;
    int index = 0;
};
FontFile locateFont(const char* pattern);

/// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view s);
std::string encodeUtf8(std::u32string_view s);

}  // namespace zx
