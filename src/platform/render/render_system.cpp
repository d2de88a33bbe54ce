#include "platform/render/render_system.h"

#include "platform/device/log.h"
#include "platform/render/display.h"
#include "platform/render/image_file.h"
#include "platform/scene/object.h"
#include "platform/storage/resources.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <filesystem>

namespace zx {
namespace {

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
    visible_ = false;
}

RenderSystem::RenderSystem() : layers_(readSortingLayers()) {}

/// Lists an item once, stamping the listing order that breaks ties in sorting.
template <class T>
void RenderSystem::list(std::vector<T*>& items, T& item) {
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

Camera* RenderSystem::mainCamera() const {
    // A camera destroyed this frame is no longer the main one: the one replacing it is.
    std::vector<Camera*> ordered;
    for (Camera* c : cameras())
        if (!c->object().destroyPending()) ordered.push_back(c);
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

RenderSystem::Pass& RenderSystem::nextPass() {
    if (passCount_ == passes_.size()) passes_.emplace_back();
    Pass& pass = passes_[passCount_++];
    pass.list.clear();
    return pass;
}

void RenderSystem::record() {
    for (Renderer* r : renderers_) r->visible_ = false;
    passCount_ = 0;
    for (Camera* camera : cameras()) {
        Pass& pass = nextPass();
        pass.target = nullptr;
        if (!camera->targetTexture.empty()) {
            auto& store = engine().system<TextureStore>();
            Texture* t = store.texture(camera->targetTexture);
            const int w = std::max(1, camera->targetWidth), h = std::max(1, camera->targetHeight);
            if (!t) t = &store.create(camera->targetTexture, w, h, {});
            if (t->width() != w || t->height() != h) t->update(w, h, {});
            pass.target = t;
        }
        pass.area = camera->pixelViewport();
        pass.clear =
            camera->clear == CameraClear::Color ? std::optional(camera->background) : std::nullopt;
        pass.toPixels = camera->worldToPixels();
        for (Renderer* r : visibleTo(*camera)) {
            engine().guarded(&r->object(), [&] { r->draw(pass.list); });
            r->visible_ = true;
        }
    }
    Pass& overlays = nextPass();
    overlays.target = nullptr;
    overlays.clear.reset();
    overlays.area.reset();
    overlays.toPixels = Affine{};
    for (auto& overlay : overlays_) engine().guarded(nullptr, [&] { overlay.fn(overlays.list); });
}

void RenderSystem::replay(Display& display, const Texture* screen) const {
    display.setTarget(screen);
    display.clear(Color::rgba(0, 0, 0));
    for (size_t i = 0; i < passCount_; ++i) {
        const Pass& pass = passes_[i];
        display.setTarget(pass.target ? pass.target : screen);
        if (pass.clear) display.clear(*pass.clear, pass.area);
        display.draw(pass.list, pass.toPixels, pass.area);
    }
    display.setTarget(screen);
}

namespace {

/// FNV-1a over raw bytes, folded into a running digest.
void digest(uint64_t& h, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
}

template <class T>
void digest(uint64_t& h, const T& value) {
    digest(h, &value, sizeof value);
}

}  // namespace

uint64_t RenderSystem::fingerprint(const Display& display) const {
    uint64_t h = 14695981039346656037ull;
    digest(h, display.pixelSize());
    for (size_t i = 0; i < passCount_; ++i) {
        const Pass& pass = passes_[i];
        digest(h, pass.target);
        digest(h, pass.clear.has_value());
        if (pass.clear) digest(h, *pass.clear);
        digest(h, pass.area.has_value());
        if (pass.area) digest(h, *pass.area);
        digest(h, pass.toPixels);
        const auto& vertices = pass.list.vertices();
        const auto& indices = pass.list.indices();
        digest(h, vertices.data(), vertices.size() * sizeof(Vertex));
        digest(h, indices.data(), indices.size() * sizeof(uint32_t));
        for (const DrawList::Batch& b : pass.list.batches()) {
            // A texture whose pixels changed draws differently through the same triangles.
            digest(h, b.texture);
            if (b.texture) digest(h, b.texture->version());
            digest(h, b.blend);
            digest(h, b.clip.has_value());
            if (b.clip) digest(h, *b.clip);
            digest(h, b.firstIndex);
            digest(h, b.indexCount);
        }
    }
    return h;
}

void RenderSystem::render() {
    auto* display = engine().findSystem<Display>();
    // A frame held back is not even recorded: the window keeps the last picture.
    if (!drawEachFrame || !drawThisFrame || !display || !display->isOpen()) return;
    record();
    const uint64_t print = fingerprint(*display);
    // The window still shows this picture: drawing it again would only burn time.
    if (print == onScreen_) return;
    replay(*display, nullptr);
    display->present();
    onScreen_ = print;
    ++presented_;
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
    record();
    replay(*display, &frame);
    auto pixels = display->readPixels();
    display->setTarget(nullptr);
    return pixels;
}

bool RenderSystem::screenshot(const std::string& path) {
    PixelImage image;
    glm::ivec2 size{0, 0};
    image.pixels = capture(size);
    if (image.pixels.empty()) return false;
    image.width = size.x;
    image.height = size.y;
    return writePng(path, image);
}

}  // namespace zx
