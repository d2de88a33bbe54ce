/*
 * Draws one sprite frame as a single quad or as nine cells around its border. Sizes are worked out
 * in world units with the pivot at the local origin; emit() mirrors the points about it and, for
 * draw(), applies the object's world transform, while drawLocal() leaves them local. Each quad
 * goes through addRegionTriangles, which does the repeating.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/device/log.h"
#include "platform/render/region_geometry.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

#include <algorithm>

ZX_ENUM_NAMES(zx::SpriteDrawMode, {"Simple", 0}, {"Sliced", 1}, {"Tiled", 2});

namespace zx {

ZX_COMPONENT(SpriteRenderer);

namespace {

/// The part of a frame's region between region coordinates lo and hi (v up).
TextureRegion subRegion(const TextureRegion& whole, Vec2 lo, Vec2 hi) {
    // Region v runs up while texture v runs down, so the texture's top left comes from lo.x and
    // hi.y. In a whole texture, v from 0 to 0.25 becomes 0.75 to 1.
    const Vec2 topLeft = whole.map({lo.x, hi.y}), bottomRight = whole.map({hi.x, lo.y});
    return {whole.texture, topLeft, bottomRight};
}

/// Splits a length into start margin, middle and end margin, shrinking margins that do not fit.
std::array<float, 4> stops(float length, float start, float end) {
    // Margins of 1.5 and 0.5 in a length of 1 shrink by half to 0.75 and 0.25, leaving a middle of
    // zero that quad() skips.
    if (start + end > length && start + end > 0) {
        const float k = length / (start + end);
        start *= k;
        end *= k;
    }
    return {0.0f, start, length - end, length};
}

}  // namespace

void SpriteRenderer::fields(Fields& f) {
    Renderer::fields(f);
    f("sprite", sprite)("color", color)("flipX", flipX)("flipY", flipY)("drawMode", drawMode)(
        "size", size)("textureOffset", textureOffset)("textureScale", textureScale);
}

const SpriteFrame* SpriteRenderer::frame() const {
    if (sprite.empty()) return nullptr;
    const SpriteFrame* f = engine().system<TextureStore>().sprite(sprite);
    if (!f && reported_ != sprite) {
        reported_ = sprite;
        log::error("{}: no sprite '{}'", object().path(), sprite);
    }
    return f;
}

Vec2 SpriteRenderer::drawnSize() const {
    if (drawMode != SpriteDrawMode::Simple) return size;
    const SpriteFrame* f = frame();
    // A frame 64 pixels wide at 32 pixels per unit draws 2 units wide.
    return f ? f->size / f->pixelsPerUnit : Vec2(0.0f);
}

Rect SpriteRenderer::bounds() const {
    const SpriteFrame* f = frame();
    // Without a frame the bounds shrink to the object's position.
    if (!f) return {object().position(), object().position()};
    const Vec2 sz = drawnSize();
    const Vec2 lo = -f->pivot * sz, hi = lo + sz;
    const Affine& world = object().world();
    Rect r{world.apply(lo), world.apply(lo)};
    // All four corners are transformed, since under rotation any of them may be the outermost.
    for (Vec2 c : {Vec2(hi.x, lo.y), hi, Vec2(lo.x, hi.y)}) {
        const Vec2 p = world.apply(c);
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

void SpriteRenderer::draw(DrawList& list) const {
    emit(list, &object().world());
}

void SpriteRenderer::drawLocal(DrawList& list) const {
    emit(list, nullptr);
}

void SpriteRenderer::emit(DrawList& list, const Affine* toWorld) const {
    const SpriteFrame* f = frame();
    if (!f || !f->texture) return;
    const TextureRegion region = TextureRegion::of(*f);
    const Vec2 sz = drawnSize();
    const Vec2 origin = -f->pivot * sz;
    const Vec2 flip{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    auto place = [&](Vec2 local) {
        const Vec2 p = (origin + local) * flip;
        return toWorld ? toWorld->apply(p) : p;
    };
    auto quad = [&](const TextureRegion& r, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi) {
        if (hi.x - lo.x <= 0 || hi.y - lo.y <= 0) return;
        const Vertex v[4] = {{place(lo), color, uvLo},
                             {place({hi.x, lo.y}), color, {uvHi.x, uvLo.y}},
                             {place(hi), color, uvHi},
                             {place({lo.x, hi.y}), color, {uvLo.x, uvHi.y}}};
        static constexpr uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
        addRegionTriangles(list, r, BlendMode::Alpha, v, kQuad);
    };

    if (drawMode == SpriteDrawMode::Simple) {
        // An offset of 0 and a scale of 2 run the coordinates to 2, showing the picture twice each
        // way.
        quad(region, {0, 0}, sz, textureOffset, textureOffset + textureScale);
        return;
    }
    // Nine cells: margins from the sprite's border (left, bottom, right, top) stay at their size;
    // the middle stretches (sliced) or repeats (tiled).
    const Vec2 px = glm::max(f->size, Vec2(1.0f));
    const glm::vec4 b = f->border;
    const auto xs = stops(sz.x, b.x / f->pixelsPerUnit, b.z / f->pixelsPerUnit);
    const auto ys = stops(sz.y, b.y / f->pixelsPerUnit, b.w / f->pixelsPerUnit);
    // A left border of 8 in a frame 32 wide ends at 0.25 of the region, and at 16 pixels per unit
    // takes 0.5 units of the drawn size.
    const float us[4] = {0.0f, b.x / px.x, 1.0f - b.z / px.x, 1.0f};
    const float vs[4] = {0.0f, b.y / px.y, 1.0f - b.w / px.y, 1.0f};
    const Vec2 middle{(px.x - b.x - b.z) / f->pixelsPerUnit, (px.y - b.y - b.w) / f->pixelsPerUnit};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const Vec2 lo{xs[i], ys[j]}, hi{xs[i + 1], ys[j + 1]};
            const TextureRegion cell = subRegion(region, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
            Vec2 repeats{1.0f};
            if (drawMode == SpriteDrawMode::Tiled) {
                // A middle 1 unit wide drawn over 2.5 units repeats 2.5 times, the last copy cut.
                // Corners have neither index at 1 and keep a single copy.
                if (i == 1 && middle.x > 0) repeats.x = (hi.x - lo.x) / middle.x;
                if (j == 1 && middle.y > 0) repeats.y = (hi.y - lo.y) / middle.y;
            }
            quad(cell, lo, hi, {0, 0}, repeats);
        }
    }
}

}  // namespace zx
