// Draws the world every frame: each enabled camera in depth order shows the renderers its layers
// see, culled by bounds and sorted by sorting layer, order in layer and listing order; then the
// overlay passes (the UI) in screen pixels.
#pragma once

#include "platform/render/camera.h"
#include "platform/render/draw.h"
#include "platform/scene/engine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

class Display;

class RenderSystem : public System {
public:
    using Overlay = std::function<void(DrawList& list)>;

    RenderSystem();
    int order() const override { return 100; }
    void render() override;

    void add(Renderer& renderer);
    void remove(Renderer& renderer);
    void add(Camera& camera);
    void remove(Camera& camera);

    /// An overlay pass: fn fills a list in screen pixels (origin top left) after every camera
    /// drew; lower order draws first. Returns an id for removeOverlay.
    int addOverlay(int order, Overlay fn);
    void removeOverlay(int id);

    /// Draws this frame into a PNG of the display's size; false (with a logged reason) when it
    /// cannot.
    bool screenshot(const std::string& path);
    /// The frame as it would be drawn now, RGBA rows top to bottom, with its size.
    std::vector<uint32_t> capture(glm::ivec2& size);

    /// Draw and present at the end of every frame; the test driver turns this off and draws only
    /// for its screenshots.
    bool drawEachFrame = true;

    /// Sorting layers, back to front (read from assets/config/sorting_layers.yaml).
    const std::vector<std::string>& sortingLayers() const { return layers_; }
    void setSortingLayers(std::vector<std::string> names) { layers_ = std::move(names); }
    /// Position of a layer in the table; an unknown name sorts as "Default".
    int sortingLayerIndex(std::string_view name) const;

    /// Enabled cameras in drawing order.
    std::vector<Camera*> cameras() const;
    Camera* mainCamera() const;
    /// What a camera draws, in drawing order: seen layers, overlapping bounds, sorted.
    std::vector<Renderer*> visibleTo(const Camera& camera) const;

private:
    struct OverlayEntry {
        int id, order;
        Overlay fn;
    };
    template <class T>
    void list(std::vector<T*>& items, T& item);
    /// Draws everything into `screen` (nullptr: the window).
    void drawFrame(Display& display, const Texture* screen);
    void drawCamera(Display& display, Camera& camera, const Texture* screen);

    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<OverlayEntry> overlays_;
    std::vector<std::string> layers_;
    uint64_t sequence_ = 0;
    int nextOverlay_ = 1;
    DrawList list_;
};

}  // namespace zx
