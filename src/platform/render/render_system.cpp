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

void RenderSystem::drawCamera(Display& display, Camera& camera, const Texture* screen) {
    const Texture* target = screen;
    if (!camera.targetTexture.empty()) {
        auto& store = engine().system<TextureStore>();
        Texture* t = store.texture(camera.targetTexture);
        const int w = std::max(1, camera.targetWidth), h = std::max(1, camera.targetHeight);
        if (!t) t = &store.create(camera.targetTexture, w, h, {});
        if (t->width() != w || t->height() != h) t->update(w, h, {});
        target = t;
    }
    display.setTarget(target);
    const Rect viewport = camera.pixelViewport();
    if (camera.clear == CameraClear::Color) display.clear(camera.background, viewport);
    list_.clear();
    for (Renderer* r : visibleTo(camera)) {
        engine().guarded(&r->object(), [&] { r->draw(list_); });
        r->visible_ = true;
    }
    display.draw(list_, camera.worldToPixels(), viewport);
}

void RenderSystem::drawFrame(Display& display, const Texture* screen) {
    for (Renderer* r : renderers_) r->visible_ = false;
    display.setTarget(screen);
    display.clear(Color::rgba(0, 0, 0));
    for (Camera* camera : cameras()) drawCamera(display, *camera, screen);
    display.setTarget(screen);
    list_.clear();
    for (auto& overlay : overlays_) engine().guarded(nullptr, [&] { overlay.fn(list_); });
    display.draw(list_, Affine{});
}

void RenderSystem::render() {
    auto* display = engine().findSystem<Display>();
    if (!drawEachFrame || !display || !display->isOpen()) return;
    drawFrame(*display, nullptr);
    display->present();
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
    drawFrame(*display, &frame);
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
