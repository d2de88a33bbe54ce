/*
 * Builds meshes for sprite and texture images: plain, nine-part, tiled or partly filled. Drawing
 * starts by looking up the sprite, whose absence still leaves a plain coloured shape, and then
 * branches on the image type. A type whose sprite lacks what it needs, such as borders for
 * slicing, falls back to a single quad. Partial fills come from polygons computed in the element's
 * units, and a bordered sprite filled along a line is first sliced and then clipped to the filled
 * part.
 */
#include "platform/ui/image.h"

#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace zx {

ZX_COMPONENT(Image);
ZX_COMPONENT(RawImage);

void Image::fields(Fields& f) {
    Graphic::fields(f);
    f("sprite", sprite)("type", type)("fillMethod", fillMethod)("fillOrigin", fillOrigin)(
        "fillAmount", fillAmount)("fillClockwise", fillClockwise)("preserveAspect", preserveAspect);
}

const SpriteFrame* Image::frame() const {
    if (sprite.empty()) return nullptr;
    const SpriteFrame* f = engine().system<TextureStore>().sprite(sprite);
    // The flag limits the warning to one per image; otherwise every call with a missing sprite
    // would log again.
    if (!f && !reportedMissing_) {
        reportedMissing_ = true;
        log::warn("{}: no sprite \"{}\"", object().path(), sprite);
    }
    return f;
}

// Shrinks one side to the sprite's proportions and keeps the centre. A 200 x 100 sprite has aspect
// 2: in a 300 x 100 rectangle it draws at 200 x 100, in a 100 x 100 one at 100 x 50.
Rect Image::drawnRect(const SpriteFrame* f) const {
    Rect r = rectTransform().rect();
    if (!preserveAspect || !f || f->size.x <= 0 || f->size.y <= 0) return r;
    const float aspect = f->size.x / f->size.y;
    Vec2 size = r.size();
    if (size.x / std::max(size.y, 1e-6f) > aspect)
        size.x = size.y * aspect;
    else
        size.y = size.x / aspect;
    const Vec2 c = r.center();
    return {c - size * 0.5f, c + size * 0.5f};
}

namespace {

constexpr float kPi = 3.14159265358979f;

/// Where a ray from the centre of the square [-1, 1]^2 at `angle` radians leaves it.
Vec2 squareEdge(float angle) {
    const Vec2 d{std::cos(angle), std::sin(angle)};
    // Scaling by the larger component puts the point on the border: at 45 degrees (0.71, 0.71) is
    // scaled by 1.41 to (1, 1).
    const float t = 1.0f / std::max(std::abs(d.x), std::abs(d.y));
    return d * t;
}

}  // namespace

// Returns convex polygons covering the filled share, or none when the amount is zero. A straight
// fill gives one rectangle, growing from the minimum side for origin 0 and from the maximum side
// otherwise: a quarter of a 200-wide rectangle covers the first or last 50 units.
std::vector<std::vector<Vec2>> Image::fillPolygons(const Rect& r, FillMethod method, int origin,
                                                   float amount, bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return {};
    const Vec2 s = r.size();
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        Rect part = r;
        const int axis = method == FillMethod::Horizontal ? 0 : 1;
        if (origin == 0)
            part.max[axis] = r.min[axis] + s[axis] * amount;
        else
            part.min[axis] = r.max[axis] - s[axis] * amount;
        // Points 0 and 2 are the minimum and maximum corners, which populate uses to rebuild the
        // rectangle.
        return {{part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}}};
    }
    // Radial: worked out in the unit square around the centre, so that a quarter always ends on a
    // corner whatever the rectangle's shape, then mapped onto the rectangle.
    static constexpr float kOriginAngle[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};
    const float start = kOriginAngle[std::clamp(origin, 0, 3)];
    const float sweep = amount * 2.0f * kPi;
    // Angles always run upwards, so a clockwise fill is the same sweep placed before the start
    // angle.
    const float from = clockwise ? start - sweep : start;
    const float to = clockwise ? start : start + sweep;
    const Vec2 centre = r.center();
    auto map = [&](Vec2 unit) { return centre + unit * s * 0.5f; };
    std::vector<std::vector<Vec2>> pieces;
    // Steps of at most a quarter turn keep each piece convex, as addFan needs. From the bottom, a
    // quarter anticlockwise gives the centre, (0, -1), the corner (1, -1) and (1, 0). The small
    // tolerance stops rounding from adding a sliver at the end.
    for (float a = from; a < to - 1e-6f; a += kPi / 2) {
        const float b = std::min(a + kPi / 2, to);
        std::vector<Vec2> piece{centre, map(squareEdge(a))};
        // Corners of the square lie at odd multiples of 45 degrees.
        for (int k = -8; k <= 8; ++k) {
            const float corner = kPi / 4 + float(k) * kPi / 2;
            if (corner > a + 1e-6f && corner < b - 1e-6f) piece.push_back(map(squareEdge(corner)));
        }
        piece.push_back(map(squareEdge(b)));
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

void Image::populate(UiMesh& mesh) {
    const SpriteFrame* f = frame();
    mesh.texture = f ? f->texture : nullptr;
    const Vec2 uvMin = f ? f->uvMin : Vec2(0.0f);
    const Vec2 uvMax = f ? f->uvMax : Vec2(1.0f);
    switch (type) {
        case Type::Sliced:
            if (f && f->border != glm::vec4(0.0f)) {
                // Sliced and tiled images use the whole rectangle; preserveAspect affects only the
                // simple and filled paths and the fallback quad.
                populateSliced(mesh, *f, rectTransform().rect());
                return;
            }
            break;
        case Type::Tiled:
            if (f && f->size.x > 0 && f->size.y > 0) {
                populateTiled(mesh, *f, rectTransform().rect());
                return;
            }
            break;
        case Type::Filled: {
            const Rect r = drawnRect(f);
            // A bar with rounded ends keeps its ends: the sliced picture cut at the fill.
            if (f && f->border != glm::vec4(0.0f) && fillMethod != FillMethod::Radial360) {
                const auto part = fillPolygons(r, fillMethod, fillOrigin, fillAmount, true);
                if (part.empty()) return;
                UiMesh sliced;
                populateSliced(sliced, *f, r);
                // The temporary mesh needs no texture, because clipping copies only its quads into
                // the mesh whose texture is already set.
                clipQuads(sliced, {part[0][0], part[0][2]}, mesh);
                return;
            }
            for (const auto& piece :
                 fillPolygons(r, fillMethod, fillOrigin, fillAmount, fillClockwise))
                mesh.addFan(piece, r, uvMin, uvMax, color);
            return;
        }
        case Type::Simple:
            break;
    }
    mesh.addQuad(drawnRect(f), uvMin, uvMax, color);
}

// Cuts axis-aligned quads, four vertices each in addQuad's order, to a rectangle. Quads wholly
// outside are dropped, and texture coordinates are interpolated at the cut: keeping 25 of a
// 100-wide quad keeps a quarter of its u range.
void Image::clipQuads(const UiMesh& quads, const Rect& keep, UiMesh& out) {
    for (size_t q = 0; q + 3 < quads.vertices.size(); q += 4) {
        const Vertex& bl = quads.vertices[q];
        const Vertex& tr = quads.vertices[q + 2];
        const Rect cell{bl.position, tr.position};
        const Rect cut{glm::max(cell.min, keep.min), glm::min(cell.max, keep.max)};
        if (cut.min.x >= cut.max.x || cut.min.y >= cut.max.y) continue;
        const Vec2 span = glm::max(cell.size(), Vec2(1e-6f));
        auto uvAt = [&](Vec2 p) {
            const Vec2 t = (p - cell.min) / span;
            return Vec2{bl.uv.x + (tr.uv.x - bl.uv.x) * t.x, bl.uv.y + (tr.uv.y - bl.uv.y) * t.y};
        };
        const Vec2 a = uvAt(cut.min), b = uvAt(cut.max);
        // addQuad takes the top left of the region first: v of the top edge, then the bottom's.
        out.addQuad(cut, {a.x, b.y}, {b.x, a.y}, bl.color);
    }
}

void Image::populateSliced(UiMesh& mesh, const SpriteFrame& f, const Rect& r) const {
    // Borders: left, bottom, right, top, in canvas units, shrunk together when the rectangle is
    // smaller than they are.
    glm::vec4 b = f.border * unitsPerPixel(f);
    const Vec2 size = r.size();
    // Each axis shrinks separately: borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20
    // each, leaving no middle column. The texture cuts below still use the full border, so the
    // corners are squeezed, not cropped.
    const float sx = b.x + b.z > size.x ? size.x / (b.x + b.z) : 1.0f;
    const float sy = b.y + b.w > size.y ? size.y / (b.y + b.w) : 1.0f;
    b.x *= sx;
    b.z *= sx;
    b.y *= sy;
    b.w *= sy;
    const float xs[4] = {r.min.x, r.min.x + b.x, r.max.x - b.z, r.max.x};
    const float ys[4] = {r.min.y, r.min.y + b.y, r.max.y - b.w, r.max.y};
    // Texture units per sprite pixel; the floor of 1 avoids dividing by a zero size.
    const Vec2 du = (f.uvMax - f.uvMin) / glm::max(f.size, Vec2(1.0f));
    const float us[4] = {f.uvMin.x, f.uvMin.x + f.border.x * du.x, f.uvMax.x - f.border.z * du.x,
                         f.uvMax.x};
    // Atlas v grows downwards: the bottom row of the picture is at uvMax.y.
    const float vs[4] = {f.uvMax.y, f.uvMax.y - f.border.y * du.y, f.uvMin.y + f.border.w * du.y,
                         f.uvMin.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Columns or rows without extent, such as those of a zero border, add no quad.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            mesh.addQuad({{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}}, {us[i], vs[j + 1]},
                         {us[i + 1], vs[j]}, color);
        }
}

// Lays tiles from the bottom left and cuts those at the right and top edges: a 250 x 100 rectangle
// with 100 x 100 tiles gets three quads, the last 50 wide with half the u range. The sprite size
// must be positive, which populate checks first; a zero step would never end the loops.
void Image::populateTiled(UiMesh& mesh, const SpriteFrame& f, const Rect& r) const {
    const Vec2 tile = f.size * unitsPerPixel(f);
    constexpr int kMaxTiles = 4096;  // a tiny sprite over a huge rectangle stays drawable
    const Vec2 count = glm::ceil(r.size() / tile);
    // The count is compared as a float, so a huge value cannot overflow an integer. Above the
    // limit the sprite is stretched once over the rectangle.
    if (count.x * count.y > kMaxTiles) {
        mesh.addQuad(r, f.uvMin, f.uvMax, color);
        return;
    }
    // The tolerance keeps accumulated rounding from adding a hair-thin extra row.
    for (float y = r.min.y; y < r.max.y - 1e-4f; y += tile.y)
        for (float x = r.min.x; x < r.max.x - 1e-4f; x += tile.x) {
            const Rect cell{{x, y}, {std::min(x + tile.x, r.max.x), std::min(y + tile.y, r.max.y)}};
            const Vec2 part = cell.size() / tile;
            // The cut tiles keep their left and bottom part of the picture.
            const Vec2 uvMin{f.uvMin.x, f.uvMax.y - (f.uvMax.y - f.uvMin.y) * part.y};
            const Vec2 uvMax{f.uvMin.x + (f.uvMax.x - f.uvMin.x) * part.x, f.uvMax.y};
            mesh.addQuad(cell, uvMin, uvMax, color);
        }
}

void RawImage::fields(Fields& f) {
    Graphic::fields(f);
    f("texture", texture)("uvMin", uvMin)("uvMax", uvMax);
}

void RawImage::populate(UiMesh& mesh) {
    // An empty name means no texture, and the quad is still added in the plain colour.
    mesh.texture = texture.empty() ? nullptr : engine().system<TextureStore>().texture(texture);
    mesh.addQuad(rectTransform().rect(), uvMin, uvMax, color);
}

}  // namespace zx
