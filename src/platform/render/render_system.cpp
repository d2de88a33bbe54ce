/*
 * Records a frame into passes first and replays them afterwards, so that one recording can be
 * compared, drawn in part or read back. record() fills a pass per camera in drawing order and a
 * last one for the overlays; describe() reduces them to digests and pixel boxes; render() sets
 * those against the picture presented last and skips, patches or redraws the window. Passes into
 * textures are replayed before those of the screen, since screen passes may sample them. capture()
 * uses the same recording but leaves the comparison state alone.
 */
#include "platform/render/render_system.h"

#include "platform/device/log.h"
#include "platform/render/display.h"
#include "platform/render/image_file.h"
#include "platform/scene/object.h"
#include "platform/storage/resources.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace zx {
namespace {

// A file that fails to load, or a bad entry, is logged and whatever was read before it is kept.
// "Default" goes in at the back if missing, so the list is never empty and sortingLayerIndex has a
// fallback.
std::vector<std::string> readSortingLayers() {
    const std::string path =
        (Resources::locateAssets() / "config" / "sorting_layers.yaml").string();
    std::vector<std::string> layers;
    try {
        for (const auto& node : YAML::LoadFile(path)) layers.push_back(node.as<std::string>());
    } catch (const YAML::Exception& e) {
        log::error("{}:{}: {}", path, e.mark.line + 1, e.msg);
    }
    if (std::find(layers.begin(), layers.end(), "Default") == layers.end())
        layers.insert(layers.begin(), "Default");
    return layers;
}

}  // namespace

void Renderer::activeChanged(bool active) {
    auto& system = engine().system<RenderSystem>();
    if (active) {
        system.add(*this);
        return;
    }
    system.remove(*this);
}

bool Renderer::isVisible() const {
    return isActiveAndEnabled() && engine().system<RenderSystem>().seen(bounds(), object().layer());
}

RenderSystem::RenderSystem() : layers_(readSortingLayers()) {}

/// Lists an item once, stamping the listing order that breaks ties in sorting.
template <class T>
void RenderSystem::list(std::vector<T*>& items, T& item) {
    // A second add keeps the first stamp. Removing and adding again gives a new, higher one, so a
    // renderer switched off and on sorts after its equals.
    if (std::find(items.begin(), items.end(), &item) != items.end()) return;
    item.sequence_ = ++sequence_;
    items.push_back(&item);
}

void RenderSystem::add(Renderer& renderer) {
    list(renderers_, renderer);
}

void RenderSystem::remove(Renderer& renderer) {
    std::erase(renderers_, &renderer);
}

void RenderSystem::add(Camera& camera) {
    list(cameras_, camera);
}

void RenderSystem::remove(Camera& camera) {
    std::erase(cameras_, &camera);
}

int RenderSystem::addOverlay(int order, Overlay fn) {
    overlays_.push_back({nextOverlay_, order, std::move(fn)});
    // Stable, so overlays of equal order run in the order they were added.
    std::stable_sort(overlays_.begin(), overlays_.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    return nextOverlay_++;
}

void RenderSystem::removeOverlay(int id) {
    std::erase_if(overlays_, [id](const auto& o) { return o.id == id; });
}

int RenderSystem::sortingLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i] == name) return int(i);
    // Falls back with a single extra call: the name is then "Default" and cannot recurse again.
    if (name != "Default") return sortingLayerIndex("Default");
    return 0;
}

std::vector<Camera*> RenderSystem::cameras() const {
    std::vector<Camera*> out = cameras_;
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->sequence_ < b->sequence_;
    });
    return out;
}

bool RenderSystem::seen(const Rect& area, int layer) const {
    for (const Camera* camera : cameras_)
        if (camera->sees(layer) && area.overlaps(camera->worldBounds())) return true;
    return false;
}

Camera* RenderSystem::mainCamera() const {
    // A camera destroyed this frame is no longer the main one: the one replacing it is.
    std::vector<Camera*> ordered;
    for (Camera* c : cameras())
        if (!c->object().destroyPending()) ordered.push_back(c);
    // Tagged cameras win in drawing order; without one, the camera drawn first, with the lowest
    // depth, is taken.
    for (Camera* c : ordered)
        if (c->object().hasTag("MainCamera")) return c;
    return ordered.empty() ? nullptr : ordered.front();
}

std::vector<Renderer*> RenderSystem::visibleTo(const Camera& camera) const {
    const Rect view = camera.worldBounds();
    struct Keyed {
        int layer, order;
        uint64_t sequence;
        Renderer* renderer;
    };
    std::vector<Keyed> keyed;
    for (Renderer* r : renderers_) {
        if (!r->isActiveAndEnabled() || !camera.sees(r->object().layer())) continue;
        if (!r->bounds().overlaps(view)) continue;
        keyed.push_back({sortingLayerIndex(r->sortingLayer), r->sortingOrder, r->sequence_, r});
    }
    // Sequences are unique, so this order is total and an unstable sort still gives the same
    // result each frame.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    std::vector<Renderer*> out;
    out.reserve(keyed.size());
    for (const auto& k : keyed) out.push_back(k.renderer);
    return out;
}

// Reuses the passes of earlier frames; entries from passCount_ on are leftovers. Only the list is
// emptied here, so the caller must set target, clear, area and toPixels itself. The reference may
// dangle after the next call, which can grow the vector.
RenderSystem::Pass& RenderSystem::nextPass() {
    if (passCount_ == passes_.size()) passes_.emplace_back();
    Pass& pass = passes_[passCount_++];
    pass.list.clear();
    return pass;
}

void RenderSystem::record() {
    passCount_ = 0;
    for (Camera* camera : cameras()) {
        Pass& pass = nextPass();
        pass.target = nullptr;
        if (!camera->targetTexture.empty()) {
            auto& store = engine().system<TextureStore>();
            Texture* t = store.texture(camera->targetTexture);
            const int w = std::max(1, camera->targetWidth), h = std::max(1, camera->targetHeight);
            if (!t) t = &store.create(camera->targetTexture, w, h, {});
            // An existing texture is updated here only when the camera's target size differs from
            // its own; sizes below 1 count as 1.
            if (t->width() != w || t->height() != h) t->update(w, h, {});
            pass.target = t;
        }
        pass.area = camera->pixelViewport();
        pass.clear =
            camera->clear == CameraClear::Color ? std::optional(camera->background) : std::nullopt;
        pass.toPixels = camera->worldToPixels();
        for (Renderer* r : visibleTo(*camera))
            engine().guarded(&r->object(), [&] { r->draw(pass.list); });
    }
    Pass& overlays = nextPass();
    overlays.target = nullptr;
    // Reset because this slot may have held a camera's pass when there were more cameras.
    overlays.clear.reset();
    overlays.area.reset();
    overlays.toPixels = Affine{};
    for (auto& overlay : overlays_) engine().guarded(nullptr, [&] { overlay.fn(overlays.list); });
}

namespace {

// Corners are sorted again because the transform may flip an axis, turning a minimum into a
// maximum.
Rect toPixelRect(const Rect& r, const Affine& toPixels) {
    const Vec2 a = toPixels.apply(r.min), b = toPixels.apply(r.max);
    return {glm::min(a, b), glm::max(a, b)};
}

bool covers(const Rect& r, const Rect& whole) {
    return r.min.x <= whole.min.x && r.min.y <= whole.min.y && r.max.x >= whole.max.x &&
           r.max.y >= whole.max.y;
}

}  // namespace

void RenderSystem::replayTargets(Display& display, const std::vector<const Texture*>* only) const {
    for (size_t i = 0; i < passCount_; ++i) {
        const Pass& pass = passes_[i];
        if (!pass.target) continue;
        if (only && std::find(only->begin(), only->end(), pass.target) == only->end()) continue;
        display.setTarget(pass.target);
        if (pass.clear) display.clear(*pass.clear, pass.area);
        display.draw(pass.list, pass.toPixels, pass.area);
    }
}

void RenderSystem::replayScreen(Display& display, const Texture* screen,
                                const std::optional<Rect>& area) const {
    display.setTarget(screen);
    const Rect whole{{0.0f, 0.0f}, Vec2(display.targetSize())};
    const Rect within = area ? *area : whole;
    // With no camera on the screen this finds the overlay pass, which has no clear, so the black
    // clear below still happens.
    const Pass* first = nullptr;
    for (size_t i = 0; i < passCount_ && !first; ++i)
        if (!passes_[i].target) first = &passes_[i];
    // Black where no camera fills the screen; a first camera that fills all of it hides it.
    if (!first || !first->clear || (first->area && !covers(*first->area, whole)))
        display.clear(Color::rgba(0, 0, 0), within);
    for (size_t i = 0; i < passCount_; ++i) {
        const Pass& pass = passes_[i];
        if (pass.target) continue;
        // Clear and drawing share this limit, so redrawing one changed area leaves the pixels
        // around it as they were.
        const Rect limit = pass.area ? pass.area->intersection(within) : within;
        if (limit.empty()) continue;
        if (pass.clear) display.clear(*pass.clear, limit);
        display.draw(pass.list, pass.toPixels, limit);
    }
}

// Turns the screen passes into steps in drawing order, each a digest of what shapes its pixels and
// the box it may touch. Equal digests then stand for equal drawing, which is what lets render()
// skip or patch a frame.
void RenderSystem::describe(const Display& display, FramePicture& picture) const {
    picture.clear();
    picture.size = display.pixelSize();
    const Rect screen{{0.0f, 0.0f}, Vec2(picture.size)};
    for (size_t i = 0; i < passCount_; ++i) {
        const Pass& pass = passes_[i];
        const auto& vertices = pass.list.vertices();
        const auto& indices = pass.list.indices();
        if (pass.target) {
            // A render target is told apart whole: what shows it is drawn again when it changes.
            Digest d;
            // The presence flag goes in first, so a pass without a clear differs from one that
            // clears.
            d.add(pass.clear.has_value());
            if (pass.clear) d.add(*pass.clear);
            d.add(pass.area.has_value());
            if (pass.area) d.add(*pass.area);
            d.add(pass.toPixels);
            d.add(vertices.data(), vertices.size() * sizeof(Vertex));
            d.add(indices.data(), indices.size() * sizeof(uint32_t));
            for (const DrawList::Batch& b : pass.list.batches()) {
                d.add(b.texture ? b.texture->version() : 0);
                d.add(b.blend);
                d.add(b.clip.has_value());
                if (b.clip) d.add(*b.clip);
                d.add(b.indexCount);
            }
            picture.targets.push_back({pass.target, d.value()});
            continue;
        }
        const Rect area = pass.area ? pass.area->intersection(screen) : screen;
        if (pass.clear) {
            Digest d;
            d.add(*pass.clear);
            d.add(area);
            picture.steps.push_back({d.value(), area, nullptr});
        }
        for (const DrawList::Piece& piece : pass.list.pieces()) {
            const DrawList::Batch& batch = pass.list.batches()[size_t(piece.batch)];
            const Rect limit =
                batch.clip ? area.intersection(toPixelRect(*batch.clip, pass.toPixels)) : area;
            Digest d;
            d.add(pass.toPixels);
            d.add(limit);
            // Versions are never shared, so a texture's version names its pixels too.
            d.add(batch.texture ? batch.texture->version() : 0);
            d.add(batch.texture && batch.texture->repeat);
            d.add(batch.blend);
            // Starts inside out, so the first vertex sets both corners.
            Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
            for (int k = 0; k < piece.indexCount; ++k) {
                const Vertex& v = vertices[indices[size_t(piece.firstIndex) + size_t(k)]];
                d.add(v);
                const Vec2 p = pass.toPixels.apply(v.position);
                box.min = glm::min(box.min, p);
                box.max = glm::max(box.max, p);
            }
            // A piece wholly outside its limit adds no step, so its changes cause no redraw.
            const Rect pixels = box.intersection(limit);
            if (!pixels.empty()) picture.steps.push_back({d.value(), pixels, batch.texture});
        }
    }
}

void RenderSystem::render() {
    auto* display = engine().findSystem<Display>();
    if (!drawEachFrame) {
        // Drawn now and then (the driver's pictures): no copy of the screen is kept waiting.
        screenCopy_.reset();
        copyCurrent_ = false;
        return;
    }
    // A frame held back is not even recorded: the window keeps the last picture.
    if (!drawThisFrame || !display || !display->isOpen()) return;
    record();
    describe(*display, recorded_);
    // The window still shows this picture: drawing it again would only burn time.
    if (onScreenKnown_ && recorded_.sameAs(onScreen_)) return;
    // Only a calm scene is drawn in part; a race changes everywhere, so it is not compared.
    FrameChanges changes;
    // After redraw() there is no picture to compare with, so the frame is treated as changed
    // everywhere.
    changes.whole = !onScreenKnown_ || !calmWhenIdle;
    if (!changes.whole) changes = FrameChanges::compare(onScreen_, recorded_);
    if (changes.share(recorded_.size) <= kPartialShare) {
        drawChanged(*display, changes);
    } else {
        // The window is drawn directly, so a kept copy would fall behind; the next partial frame
        // builds a new one.
        screenCopy_.reset();
        copyCurrent_ = false;
        replayTargets(*display, nullptr);
        replayScreen(*display, nullptr);
    }
    display->present();
    // The old description becomes scratch space that describe() clears next time. Swapping only
    // after present() keeps onScreen_ true to the window.
    std::swap(onScreen_, recorded_);
    onScreenKnown_ = true;
    ++presented_;
}

void RenderSystem::drawChanged(Display& display, const FrameChanges& changes) {
    const glm::ivec2 size = recorded_.size;
    // A new copy, on first use or after a change of window size, holds nothing yet and must be
    // filled whole below.
    if (!screenCopy_ || screenCopy_->width() != size.x || screenCopy_->height() != size.y) {
        screenCopy_ =
            std::make_unique<Texture>("screen copy", size.x, size.y, std::vector<uint32_t>{});
        copyCurrent_ = false;
    }
    if (copyCurrent_) {
        // The copy already holds the last picture, so only changed render targets and rectangles
        // are drawn. Targets come first because the rectangles may show them.
        replayTargets(display, &changes.targets);
        for (const Rect& r : changes.rects) replayScreen(display, screenCopy_.get(), r);
    } else {
        replayTargets(display, nullptr);
        replayScreen(display, screenCopy_.get());
    }
    // The window receives the whole copy, not just the changed rectangles.
    display.setTarget(nullptr);
    display.copy(*screenCopy_);
    copyCurrent_ = true;
}

std::vector<uint32_t> RenderSystem::capture(glm::ivec2& size) {
    auto* display = engine().findSystem<Display>();
    if (!display || !display->isOpen()) {
        log::error("Cannot capture the screen: no display is open");
        return {};
    }
    // Drawn into a texture of the window's size, so that the window itself is left as it was.
    size = display->pixelSize();
    Texture frame("screenshot", size.x, size.y, {});
    // Overwrites the recorded passes but not onScreen_ or recorded_, so the next render() still
    // compares with what the window shows.
    record();
    replayTargets(*display, nullptr);
    replayScreen(*display, &frame);
    auto pixels = display->readPixels();
    // The frame texture dies on return, so the display must not keep it as its target.
    display->setTarget(nullptr);
    return pixels;
}

bool RenderSystem::screenshot(const std::string& path) {
    PixelImage image;
    glm::ivec2 size{0, 0};
    image.pixels = capture(size);
    // capture() returns nothing when no display is open; size is then still 0 by 0.
    if (image.pixels.empty()) return false;
    image.width = size.x;
    image.height = size.y;
    return writePng(path, image);
}

}  // namespace zx
