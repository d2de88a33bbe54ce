// Draws the world every frame: each enabled camera in depth order shows the renderers its layers
// see, culled by bounds and sorted by sorting layer, order in layer and listing order; then the
// overlay passes (the UI) in screen pixels.
#pragma once

#include "platform/render/camera.h"
#include "platform/render/draw.h"
#include "platform/render/frame_changes.h"
#include "platform/scene/engine.h"

#include <cstdint>
#include <functional>
#include <memory>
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
    /// and map), and is drawn again only where it changed; a race, a comic or a video keeps the
    /// full rate and, changing everywhere, is drawn whole.
    bool calmWhenIdle = false;
    /// Forgets the picture on screen, so that the next frame is drawn whole even if it is the
    /// same (the window was uncovered or resized).
    void redraw() { onScreenKnown_ = false; }
    /// Frames drawn and presented to the window so far.
    uint64_t presentedFrames() const { return presented_; }
    /// A calm scene's frame that changes at most this share of the screen is drawn only where it
    /// changed, into a copy of the screen kept for it; a larger change draws the whole window.
    static constexpr float kPartialShare = 0.5f;
    /// The kept copy of the screen, while frames are drawn in part (none otherwise).
    const Texture* screenCopy() const { return screenCopy_.get(); }

    /// Position of a sorting layer, back to front as assets/config/sorting_layers.yaml lists them;
    /// an unknown name sorts as "Default".
    int sortingLayerIndex(std::string_view name) const;

    /// Enabled cameras in drawing order.
    std::vector<Camera*> cameras() const;
    Camera* mainCamera() const;
    /// Whether some enabled camera shows this layer and sees into this world area.
    bool seen(const Rect& area, int layer) const;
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
    /// Draws the recorded passes into render targets: all of them, or those in `only`.
    void replayTargets(Display& display, const std::vector<const Texture*>* only) const;
    /// Draws the recorded passes of the screen into `screen` (nullptr: the window), within `area`
    /// (pixels) when given.
    void replayScreen(Display& display, const Texture* screen,
                      const std::optional<Rect>& area = std::nullopt) const;
    /// What the recorded passes draw, step by step, for telling what changed.
    void describe(const Display& display, FramePicture& picture) const;
    /// Draws the frame into the kept copy of the screen, only where it changed when the copy holds
    /// the frame before, and shows the copy.
    void drawChanged(Display& display, const FrameChanges& changes);

    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<OverlayEntry> overlays_;
    std::vector<std::string> layers_;
    uint64_t sequence_ = 0;
    int nextOverlay_ = 1;
    std::vector<Pass> passes_;
    size_t passCount_ = 0;
    FramePicture onScreen_;       ///< The picture presented last,
    bool onScreenKnown_ = false;  ///< unless it was forgotten.
    FramePicture recorded_;       ///< The picture of this frame.
    std::unique_ptr<Texture> screenCopy_;
    bool copyCurrent_ = false;  ///< The copy holds the picture on screen.
    uint64_t presented_ = 0;
};

}  // namespace zx
