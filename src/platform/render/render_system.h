// Draws the world every frame: each enabled camera in depth order shows the renderers its layers
// see, culled by bounds and sorted by sorting layer, order in layer and listing order; then the
// overlay passes (the UI) in screen pixels.
#pragma once

#include "platform/render/camera.h"
#include "platform/render/draw.h"
#include "platform/scene/engine.h"

#include <cstdint>
#include <functional>
#include <optional>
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
    /// Whether this frame may be drawn: the window's loop holds frames back to draw a calm scene
    /// at a lower rate. A frame whose picture is the one on screen is not drawn again either way.
    bool drawThisFrame = true;
    /// The scene may be drawn at a calm rate while the player leaves it alone (the game's menus
    /// and map); a race, a comic or a video keeps the full rate.
    bool calmWhenIdle = false;
    /// Forgets the picture on screen, so that the next frame is drawn even if it is the same (the
    /// window was uncovered or resized).
    void redraw() { onScreen_.reset(); }
    /// Frames drawn and presented to the window so far.
    uint64_t presentedFrames() const { return presented_; }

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
    /// One stretch of drawing into one target: a camera's view, or the overlays.
    struct Pass {
        const Texture* target = nullptr;  ///< A camera's own texture; nullptr is the screen.
        std::optional<Color> clear;
        std::optional<Rect> area;  ///< Pixels that the clear and the drawing keep to.
        Affine toPixels;
        DrawList list;
    };
    template <class T>
    void list(std::vector<T*>& items, T& item);
    /// Lists what this frame draws, camera by camera, then the overlays.
    void record();
    Pass& nextPass();
    /// Draws the recorded passes into `screen` (nullptr: the window).
    void replay(Display& display, const Texture* screen) const;
    /// A digest of the recorded picture: equal digests draw the same pixels.
    uint64_t fingerprint(const Display& display) const;

    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<OverlayEntry> overlays_;
    std::vector<std::string> layers_;
    uint64_t sequence_ = 0;
    int nextOverlay_ = 1;
    std::vector<Pass> passes_;
    size_t passCount_ = 0;
    std::optional<uint64_t> onScreen_;  ///< Digest of the picture presented last.
    uint64_t presented_ = 0;
};

}  // namespace zx
