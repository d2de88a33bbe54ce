// Images of the UI: a sprite drawn whole, nine-sliced, tiled or filled, and a raw texture.
#pragma once

#include "platform/ui/graphic.h"

#include <string>

namespace zx {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    /// The sprite's name in the texture store ("ui/panel"); empty draws a flat colour.
    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Where the fill starts: Horizontal left 0, right 1; Vertical bottom 0, top 1; Radial360
    /// bottom 0, right 1, top 2, left 3.
    int fillOrigin = 0;
    /// Shown part, 0..1.
    float fillAmount = 1.0f;
    /// Radial fills sweep clockwise.
    bool fillClockwise = true;
    /// Simple and filled images keep the sprite's aspect inside the rectangle.
    bool preserveAspect = false;

    void fields(Fields& f) override;
    void populate(UiMesh& mesh) override;

    const SpriteFrame* frame() const;
    /// Canvas units per sprite pixel.
    static float unitsPerPixel(const SpriteFrame& f) { return 100.0f / f.pixelsPerUnit; }

    /// The shown part of a filled rectangle as convex polygons (none when nothing shows); a radial
    /// fill comes in pieces of at most a quarter turn.
    static std::vector<std::vector<Vec2>> fillPolygons(const Rect& r, FillMethod method, int origin,
                                                       float amount, bool clockwise);

private:
    mutable bool reportedMissing_ = false;
    Rect drawnRect(const SpriteFrame* f) const;
    void populateSliced(UiMesh& mesh, const SpriteFrame& f, const Rect& r) const;
    void populateTiled(UiMesh& mesh, const SpriteFrame& f, const Rect& r) const;
    /// Keeps the part of each axis-aligned quad that lies in `keep`.
    static void clipQuads(const UiMesh& quads, const Rect& keep, UiMesh& out);
};

/// A whole texture (a render target, a screenshot) drawn over the rectangle.
class RawImage : public Graphic {
public:
    /// The texture's name in the texture store.
    std::string texture;
    /// Region of the texture shown, 0..1 from the top left.
    Vec2 uvMin{0.0f};
    Vec2 uvMax{1.0f};

    void fields(Fields& f) override;
    void populate(UiMesh& mesh) override;
};

}  // namespace zx

ZX_ENUM_NAMES(zx::Image::Type, {"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3});
ZX_ENUM_NAMES(zx::Image::FillMethod, {"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2});
