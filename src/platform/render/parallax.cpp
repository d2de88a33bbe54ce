/*
 * Shifts background layers against the camera and tiles their pictures across its view. In the
 * late frame ParallaxSystem steps each active root, which picks a camera, records its view and
 * calls follow() on the layers beneath it. follow() moves the layer and stores the view and sky
 * colour that bounds() and draw() use later, so a layer draws nothing until a step has given it a
 * view.
 */
#include "platform/render/parallax.h"

#include "platform/device/log.h"
#include "platform/render/follow_camera.h"
#include "platform/render/terrain_segment.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/storage/content_check.h"

#include <algorithm>
#include <cmath>

namespace zx {

ZX_COMPONENT(ParallaxRoot);
ZX_COMPONENT(ParallaxLayer);
ZX_CONTENT_CHECKER(ParallaxLayerSprites, [](Component& c, ContentCheck& check) {
    if (auto* layer = dynamic_cast<ParallaxLayer*>(&c))
        for (const std::string& sprite : layer->sprites) check.expectName(c, "sprite", sprite);
});

void ParallaxRoot::fields(Fields& f) {
    f("height", height)("skyColor", skyColor)("camera", camera);
}

void ParallaxRoot::onEnable() {
    engine().system<ParallaxSystem>().roots.add(*this);
}

void ParallaxRoot::onDisable() {
    if (auto* system = engine().findSystem<ParallaxSystem>()) system->roots.remove(*this);
}

void ParallaxRoot::step() {
    // The root's own camera wins over the system's main one. With neither, the layers keep their
    // last place and view.
    FollowCamera* cam = camera.get();
    if (!cam)
        if (auto* system = engine().findSystem<FollowCameraSystem>()) cam = system->main();
    if (!cam) return;
    const Vec2 at = cam->object().position();
    const Vec2 half = cam->halfExtents();
    view_ = {at - half, at + half};
    for (ParallaxLayer* layer : object().getAllInChildren<ParallaxLayer>())
        layer->follow(at, *this);
}

void ParallaxLayer::fields(Fields& f) {
    Renderer::fields(f);
    f("sprites", sprites)("tileSize", tileSize)("motion", motion)("fade", fade)("color", color)(
        "baseColor", baseColor)("cover", cover);
}

void ParallaxLayer::awake() {
    // follow() always starts from this position instead of adding to the current one, so no error
    // builds up over time; other changes to the local position are overwritten at the next step.
    placed_ = object().localPosition();
}

void ParallaxLayer::follow(Vec2 camera, const ParallaxRoot& root) {
    // The camera offset is measured from the root's x and from height. With motion.x = 0.5, a
    // camera 10 units right of the root shifts the layer 5 units right, in its parent's space.
    const Vec2 reference{root.object().position().x, root.height};
    object().setLocalPosition(placed_ + motion * (camera - reference));
    view_ = root.view();
    sky_ = root.skyColor;
}

Color ParallaxLayer::tint() const {
    const Color faded = lerp(color, sky_, std::clamp(fade, 0.0f, 1.0f));
    return faded.withAlpha(color.a);
}

Rect ParallaxLayer::bounds() const {
    // The layer repeats across the whole view, so it is seen wherever the camera looks.
    return view_;
}

void ParallaxLayer::draw(DrawList& list) const {
    if (sprites.empty() || tileSize.x <= 0 || view_.size().x <= 0) return;
    auto& store = engine().system<TextureStore>();
    const Vec2 origin = object().position();
    const SpriteFrame* first = store.sprite(sprites.front());
    if (!first) {
        if (!reportedMissing_) log::error("{}: no sprite \"{}\"", object().path(), sprites.front());
        reportedMissing_ = true;
        return;
    }
    const float w = tileSize.x;
    float h = tileSize.y;
    // A tile 20 wide showing a 512 by 256 frame becomes 10 high.
    if (h <= 0) h = first->size.x > 0 ? w * first->size.y / first->size.x : w;
    float bottom = origin.y, top = origin.y + h;
    if (cover) bottom = view_.min.y, top = view_.max.y;

    const Color c = tint();
    // The base is added before the pictures so that they cover its upper edge. The overlap is 5%
    // of the picture height but no more than the visible gap: for h = 10 and a gap of 0.2 it is
    // 0.2, not 0.5.
    if (baseColor.a > 0 && view_.min.y < bottom) {
        Vertex base[4];
        const Color bc = lerp(baseColor, sky_, std::clamp(fade, 0.0f, 1.0f)).withAlpha(baseColor.a);
        const float seam = std::min(0.05f * h, bottom - view_.min.y);  // tucked under the art
        base[0].position = {view_.min.x, view_.min.y};
        base[1].position = {view_.max.x, view_.min.y};
        base[2].position = {view_.max.x, bottom + seam};
        base[3].position = {view_.min.x, bottom + seam};
        for (Vertex& v : base) v.color = bc;
        list.addQuad(nullptr, BlendMode::Alpha, base);
    }
    const auto n = int(sprites.size());
    // floor() keeps tiles left of the origin right, where a cast would round toward zero. With
    // origin 0, w = 20 and a view from -30 to 30, tiles -2 to 1 are drawn, covering -40 to 40.
    const int firstTile = int(std::floor((view_.min.x - origin.x) / w));
    const int lastTile = int(std::floor((view_.max.x - origin.x) / w));
    for (int k = firstTile; k <= lastTile; ++k) {
        // The second modulo makes negative tiles count backwards through the list: with three
        // sprites, tile -1 uses index 2, where a plain % would give -1.
        const SpriteFrame* frame = store.sprite(sprites[size_t(((k % n) + n) % n)]);
        if (!frame) frame = first;
        const UvRect uv = insetUvs(*frame);
        const float x0 = origin.x + float(k) * w, x1 = x0 + w;
        Vertex q[4];
        q[0].position = {x0, bottom};
        // Texture v grows downwards, so the bottom corners take the larger value.
        q[0].uv = {uv.min.x, uv.max.y};
        q[1].position = {x1, bottom};
        q[1].uv = {uv.max.x, uv.max.y};
        q[2].position = {x1, top};
        q[2].uv = {uv.max.x, uv.min.y};
        q[3].position = {x0, top};
        q[3].uv = {uv.min.x, uv.min.y};
        for (Vertex& v : q) v.color = c;
        list.addQuad(frame->texture, BlendMode::Alpha, q);
    }
}

void ParallaxSystem::lateFrame() {
    for (ParallaxRoot* root : roots.live())
        if (root->isActiveAndEnabled())
            Engine::current().guarded(&root->object(), [&] { root->step(); });
}

}  // namespace zx
