/*
 * Turns UTF-8 text into RGBA pixels with SDL_ttf, using font files that fontconfig locates. Text
 * is decoded to code points, cut into paragraphs at newlines, wrapped to the width limit and split
 * into runs that each use one font. Measuring and rendering share this layout, so their sizes
 * agree, apart from the one-pixel minimum that rendering applies. Opened fonts are kept in one map
 * until the library is destroyed. If SDL_ttf fails to start, the public calls return empty results
 * instead of touching fonts.
 */
#include "platform/ui/font.h"

#include "platform/device/log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace zx {

// The lead byte's high bits give the sequence length, and each continuation byte adds six bits.
// For C3 A9 the length is 2, the lead keeps 0xC3 & 0x1F = 3, and (3 << 6) | 0x29 gives U+00E9.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto b = uint8_t(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // A stray continuation byte or a sequence cut off by the end of the text costs one byte,
        // so a text ending in E2 82 yields two replacement characters.
        if (len == 0 || i + size_t(len) > s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t c = len == 1 ? b : b & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto cb = uint8_t(s[i + size_t(k)]);
            if ((cb >> 6) != 2) ok = false;
            c = (c << 6) | (cb & 0x3F);
        }
        out.push_back(ok ? c : U'\uFFFD');
        // After a bad sequence only the lead byte is skipped, so a valid character that starts
        // inside the expected length is still decoded.
        i += ok ? size_t(len) : 1;
    }
    return out;
}

// The value picks one to four bytes: U+20AC falls in the three-byte range and becomes E2 82 AC.
// Code points are not checked for validity.
std::string encodeUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

FontFile locateFont(const char* pattern) {
    FontFile out;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return out;
    // Both substitutions have to come before FcFontMatch, which expects a pattern with the
    // configuration rules and defaults filled in.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
        FcChar8* file = nullptr;
        // The string belongs to the match pattern, so it is copied into the path before that
        // pattern is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            out.path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &out.index);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return out;
}

namespace {

/// A stretch of one line set in one font.
struct Run {
    int font;
    std::string utf8;
    // Measured with the plain font even when the text has an outline, so both drawing passes
    // advance by the same amount.
    int width;
};

struct Line {
    std::vector<Run> runs;
    int width = 0;
};

bool breaksAfter(char32_t c) {
    // Spaces, and any character of the scripts written without spaces.
    return c == U' ' || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

}  // namespace

struct FontLibrary::Impl {
    bool ready = false;
    std::vector<FontFile> files;
    std::map<std::tuple<int, int, int>, TTF_Font*> fonts;  // (family, pixels, outline)

    // Opens a font once per family, size and outline. The outline is part of the key because
    // SDL_ttf stores it as state on the font itself. Failures are cached as null too, so a missing
    // font is neither retried nor logged again for the same key. The family must index the files
    // list, which is filled only when the library is ready.
    TTF_Font* font(int family, int pixels, int outline) {
        const auto key = std::make_tuple(family, pixels, outline);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        const FontFile& f = files[size_t(family)];
        TTF_Font* font =
            f.path.empty() ? nullptr : TTF_OpenFontIndex(f.path.c_str(), pixels, f.index);
        if (!font && outline == 0)
            log::error("font {} ({}) cannot be opened: {}", kFamilies[family], f.path,
                       TTF_GetError());
        if (font && outline > 0) TTF_SetFontOutline(font, outline);
        fonts[key] = font;
        return font;
    }

    // Tries the families in order and returns the first with the glyph. The fixed size serves only
    // this lookup, since glyph coverage does not depend on size.
    int fontFor(char32_t c) {
        for (int i = 0; i < int(files.size()); ++i)
            if (TTF_Font* f = font(i, 16, 0); f && TTF_GlyphIsProvided32(f, uint32_t(c))) return i;
        return -1;
    }

    int runWidth(int family, int pixels, const std::string& utf8) {
        int w = 0, h = 0;
        if (TTF_Font* f = font(family, pixels, 0)) TTF_SizeUTF8(f, utf8.c_str(), &w, &h);
        return w;
    }

    /// Splits a line of code points into runs by font.
    Line shape(std::u32string_view text, int pixels) {
        Line line;
        // -2 matches no family, so the first character always sets the current font; the flush it
        // triggers finds nothing pending and does nothing.
        int current = -2;
        std::u32string pending;
        auto flush = [&] {
            if (pending.empty()) return;
            const int family = std::max(current, 0);
            Run r{family, encodeUtf8(pending), 0};
            r.width = runWidth(family, pixels, r.utf8);
            line.width += r.width;
            line.runs.push_back(std::move(r));
            pending.clear();
        };
        for (char32_t c : text) {
            // Spaces stay with the run they follow, so that a space never starts a new font.
            int family = c == U' ' && current >= 0 ? current : fontFor(c);
            // A character that no font has goes to the first font, so it still takes part in the
            // layout.
            if (family < 0) family = 0;
            if (family != current) {
                flush();
                current = family;
            }
            pending.push_back(c);
        }
        flush();
        return line;
    }

    std::vector<Line> layout(std::string_view utf8, const TextStyle& style) {
        std::vector<Line> lines;
        const std::u32string text = decodeUtf8(utf8);
        size_t start = 0;
        // The <= lets an empty text produce one empty line and a trailing newline add another:
        // "a\n" lays out as two lines.
        while (start <= text.size()) {
            size_t end = text.find(U'\n', start);
            if (end == std::u32string::npos) end = text.size();
            std::u32string_view para(text.data() + start, end - start);
            wrap(para, style, lines);
            start = end + 1;
        }
        return lines;
    }

    // Appends one paragraph as one or more lines. Each round takes at least one character off the
    // front, so the loop ends even when a single character is wider than the limit.
    void wrap(std::u32string_view para, const TextStyle& style, std::vector<Line>& lines) {
        // The outline takes room on both sides: a wrap width of 300 with an outline of 4 leaves
        // 292 for the letters. A limit of zero or less means no wrapping.
        const int limit = style.wrapWidth > 0 ? style.wrapWidth - 2 * style.outline : 0;
        while (true) {
            Line whole = shape(para, style.pixelSize);
            if (limit <= 0 || whole.width <= limit || para.size() <= 1) {
                lines.push_back(std::move(whole));
                return;
            }
            // The longest head that fits and ends at a break; a single long word is cut where
            // it overflows.
            size_t cut = 0;
            for (size_t i = 1; i <= para.size(); ++i) {
                if (i < para.size() && !breaksAfter(para[i - 1])) continue;
                // Every candidate head is shaped again from its start, because its width depends
                // on how its characters fall into font runs. A space at the break counts towards
                // this width, although it is trimmed from the line afterwards.
                if (shape(para.substr(0, i), style.pixelSize).width > limit) break;
                cut = i;
            }
            if (cut == 0) {
                // No break fits, so characters are added one at a time; the first is taken even if
                // it overflows, which guarantees progress.
                cut = 1;
                while (cut < para.size() &&
                       shape(para.substr(0, cut + 1), style.pixelSize).width <= limit)
                    ++cut;
            }
            std::u32string_view head = para.substr(0, cut);
            while (!head.empty() && head.back() == U' ') head.remove_suffix(1);
            lines.push_back(shape(head, style.pixelSize));
            para.remove_prefix(cut);
            while (!para.empty() && para.front() == U' ') para.remove_prefix(1);
            if (para.empty()) return;
        }
    }

    // The first font sets the advance for all lines, including those drawn in a fallback font. The
    // product is truncated: a skip of 33 at spacing 1.5 gives 49.
    int lineHeight(const TextStyle& style) {
        TTF_Font* f = font(0, style.pixelSize, 0);
        const int skip = f ? TTF_FontLineSkip(f) : style.pixelSize;
        return std::max(1, int(float(skip) * style.lineSpacing));
    }
};

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {
    if (TTF_Init() != 0) {
        log::error("the font renderer cannot start: {}", TTF_GetError());
        return;
    }
    impl_->ready = true;
    for (const char* family : kFamilies) {
        FontFile f = locateFont(family);
        if (f.path.empty()) log::error("font {} is not installed", family);
        // Pushed even when the path is empty, so that indices here keep matching kFamilies.
        impl_->files.push_back(std::move(f));
    }
}

// Fonts must be closed before TTF_Quit. When startup failed there is nothing to close and no
// TTF_Init to balance.
FontLibrary::~FontLibrary() {
    if (!impl_->ready) return;
    for (auto& [key, font] : impl_->fonts)
        if (font) TTF_CloseFont(font);
    TTF_Quit();
}

int FontLibrary::fontFor(char32_t c) {
    return impl_->ready ? impl_->fontFor(c) : -1;
}

// Lists each character once, in order of first appearance. If the library is not ready, fontFor
// gives -1 and every character except newlines is reported.
std::u32string FontLibrary::missingGlyphs(std::string_view utf8) {
    std::u32string out;
    for (char32_t c : decodeUtf8(utf8))
        if (c != U'\n' && fontFor(c) < 0 && out.find(c) == std::u32string::npos) out.push_back(c);
    return out;
}

// Empty text still measures one line high, because the layout gives it one empty line.
Vec2 FontLibrary::measure(std::string_view utf8, const TextStyle& style) {
    if (!impl_->ready) return Vec2(0.0f);
    const auto lines = impl_->layout(utf8, style);
    int width = 0;
    for (const Line& l : lines) width = std::max(width, l.width);
    const int height = impl_->lineHeight(style) * int(lines.size());
    return {float(width + 2 * style.outline), float(height + 2 * style.outline)};
}

namespace {

/// Draws a rendered run over the pixels with ordinary alpha blending.
void blit(SDL_Surface* run, int x0, int y0, RenderedText& out) {
    // Converting to a fixed byte order lets the loop read red, green, blue and alpha as bytes 0 to
    // 3.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(run, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    for (int y = 0; y < rgba->h; ++y) {
        const int ty = y0 + y;
        if (ty < 0 || ty >= out.height) continue;
        const auto* row =
            reinterpret_cast<const uint8_t*>(rgba->pixels) + ptrdiff_t(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const int tx = x0 + x;
            if (tx < 0 || tx >= out.width) continue;
            const uint8_t* s = row + ptrdiff_t(x) * 4;
            const float sa = float(s[3]) / 255.0f;
            // Skipping clear pixels also keeps the combined alpha above zero, and the colour below
            // is divided by it.
            if (sa <= 0.0f) continue;
            auto* d = reinterpret_cast<uint8_t*>(
                &out.pixels[size_t(ty) * size_t(out.width) + size_t(tx)]);
            const float da = float(d[3]) / 255.0f;
            const float a = sa + da * (1.0f - sa);
            // Colours are stored without alpha multiplied in. White at alpha 51 over an empty
            // pixel stays 255 with alpha 51; over opaque black it becomes 51 with alpha 255.
            for (int k = 0; k < 3; ++k)
                d[k] =
                    uint8_t(std::lround((float(s[k]) * sa + float(d[k]) * da * (1.0f - sa)) / a));
            d[3] = uint8_t(std::lround(a * 255.0f));
        }
    }
    SDL_FreeSurface(rgba);
}

SDL_Color sdlColor(const Color& c) {
    auto ch = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // Alpha is fixed at opaque, so transparency in the style's colours does not reach the rendered
    // pixels.
    return {ch(c.r), ch(c.g), ch(c.b), 255};
}

}  // namespace

RenderedText FontLibrary::render(std::string_view utf8, const TextStyle& style) {
    RenderedText out;
    if (!impl_->ready) return out;
    const auto lines = impl_->layout(utf8, style);
    int width = 0;
    for (const Line& l : lines) width = std::max(width, l.width);
    const int lineHeight = impl_->lineHeight(style);
    const int o = style.outline;
    out.width = std::max(1, width + 2 * o);
    out.height = std::max(1, lineHeight * int(lines.size()) + 2 * o);
    // Zero is fully transparent, so the area around the letters stays clear.
    out.pixels.assign(size_t(out.width) * size_t(out.height), 0);
    TTF_Font* primary = impl_->font(0, style.pixelSize, 0);
    const int ascent = primary ? TTF_FontAscent(primary) : style.pixelSize;
    // Outlines first, for the whole text, so that no outline covers a neighbouring letter.
    for (int pass = o > 0 ? 0 : 1; pass < 2; ++pass) {
        int y = o;
        for (const Line& line : lines) {
            int x = o;
            // Each line is placed within the widest one: a 150-pixel line in a 200-pixel block
            // starts 25 pixels further in when centred.
            if (style.align == TextAlign::Center) x += (width - line.width) / 2;
            if (style.align == TextAlign::Right) x += width - line.width;
            for (const Run& run : line.runs) {
                TTF_Font* f = impl_->font(run.font, style.pixelSize, pass == 0 ? o : 0);
                if (f && !run.utf8.empty()) {
                    // Runs in different fonts share the first font's baseline: with ascents of 30
                    // and 26, the second run is drawn 4 pixels lower.
                    const int baseline =
                        y + ascent - TTF_FontAscent(impl_->font(run.font, style.pixelSize, 0));
                    SDL_Surface* s = TTF_RenderUTF8_Blended(
                        f, run.utf8.c_str(),
                        sdlColor(pass == 0 ? style.outlineColor : style.color));
                    if (s) {
                        // An outlined rendering extends by the outline thickness on every side, so
                        // it is shifted back by that much to sit evenly around the letters.
                        blit(s, pass == 0 ? x - o : x, pass == 0 ? baseline - o : baseline, out);
                        SDL_FreeSurface(s);
                    }
                }
                x += run.width;
            }
            y += lineHeight;
        }
    }
    return out;
}

}  // namespace zx
