// The window (or an offscreen surface) and the GPU renderer behind it: uploads textures and turns
// draw lists into batched geometry calls. Events are pumped by the app shell, not here.
#pragma once

#include "platform/render/draw.h"
#include "platform/scene/engine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace zx {

struct DisplayOptions {
    std::string title = "Zorbix 2";
    int width = 1280;  ///< Window size in screen coordinates when windowed.
    int height = 720;
    bool fullscreen = false;  ///< Desktop-sized full screen.
    bool resizable = true;
    bool vsync = true;
};

/// Raised when no window or renderer can be made; the message is one line for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Display : public System {
public:
    /// A texture that can be read again from its source and has not been drawn for this many
    /// presented frames gives up its uploaded copy; it is uploaded again when next drawn.
    static constexpr uint64_t kIdleFrames = 600;

    Display();
    ~Display() override;
    int order() const override { return 1000; }

    /// Opens the window and its renderer; throws DisplayError. With SDL_VIDEODRIVER=offscreen it
    /// draws without any screen.
    void open(const DisplayOptions& options = {});
    void close();
    bool isOpen() const { return renderer_ != nullptr; }

    /// For the shell's event routing.
    uint32_t windowId() const;
    /// Size of the drawable in pixels (differs from the window size on high-density screens).
    glm::ivec2 pixelSize() const;
    bool fullscreen() const;
    void setFullscreen(bool on);

    // ---- drawing (the RenderSystem drives these) ----
    /// Draws into a texture from now on (nullptr: the window). A texture becomes a render target
    /// of its size the first time.
    void setTarget(const Texture* target);
    /// Size in pixels of what is drawn into now.
    glm::ivec2 targetSize() const;
    /// Fills the target, or a rectangle of it in pixels (origin top left).
    void clear(Color color, const std::optional<Rect>& area = std::nullopt);
    /// Draws a list whose coordinates `toPixels` maps to target pixels; `limit` (pixels) clips all
    /// of it, on top of the list's own clips.
    void draw(const DrawList& list, const Affine& toPixels,
              const std::optional<Rect>& limit = std::nullopt);
    /// Copies a texture that this display drew into over the whole of the current target, pixel
    /// for pixel, replacing what was there.
    void copy(const Texture& drawn);
    void present();
    /// The target's pixels, RGBA, rows top to bottom.
    std::vector<uint32_t> readPixels() const;
    /// Geometry calls made since the last present, for tests and the developer panel.
    int drawCalls() const { return drawCalls_; }
    /// Geometry calls of the last presented frame.
    int presentedDrawCalls() const { return presentedDrawCalls_; }
    /// Whether the display holds an uploaded copy of the texture now.
    bool holds(const Texture& texture) const;

private:
    struct GpuTexture;
    void* upload(const Texture& texture);
    void releaseIdleTextures();
    /// Whether a batch of the list being drawn reaches into a clip (pixels).
    bool meets(const DrawList::Batch& batch, const Rect& clip) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<int>
        alive_;  ///< Expires with the renderer, so stale texture handles are known.
    const Texture* target_ = nullptr;
    int drawCalls_ = 0;
    int presentedDrawCalls_ = 0;
    bool ownsVideo_ = false;
    bool finishEachFrame_ = false;
    uint64_t frame_ = 0;                                 ///< Presented frames.
    std::vector<std::weak_ptr<GpuTexture>> reloadable_;  ///< Uploaded copies that may be let go.
    std::vector<float> xy_, uv_;
    std::vector<uint32_t> colors_;
    std::vector<int> indices_;
};

}  // namespace zx
