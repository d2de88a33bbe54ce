/*
 * Owns the SDL window and renderer and turns draw lists into geometry calls. draw() converts a
 * whole list to target pixels in reused arrays, then issues one call per batch that survives
 * clipping, uploading textures on demand through upload(). Uploaded copies hang on the Texture
 * itself and carry a weak link to alive_, which marks the renderer they belong to. present() ends
 * the frame, moves the counters on and regularly frees copies that have gone idle, which the next
 * upload() rebuilds from their source.
 */
#include "platform/render/display.h"

#include "platform/device/log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace zx {

/// An uploaded texture; destroyed with its Texture unless the renderer went first (it then took
/// its textures with it).
struct Display::GpuTexture {
    SDL_Texture* texture = nullptr;  ///< Null once let go while idle.
    // Expires when the renderer that made the texture is closed; SDL has then freed the texture
    // along with the renderer, and destroying it again would be a double free.
    std::weak_ptr<int> owner;
    uint64_t lastDrawn = 0;  ///< The display's frame count when it was last drawn.
    ~GpuTexture() {
        if (texture && !owner.expired()) SDL_DestroyTexture(texture);
    }
};

namespace {

uint8_t channel(float v) {
    // Rounds to the nearest step: 0.5 becomes 127.5 and then 128. Values outside 0..1 are clamped
    // first, since they would wrap in eight bits.
    return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

uint32_t packColor(const Color& c) {
    const uint8_t bytes[4] = {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    uint32_t out;
    // Copying bytes keeps the order r, g, b, a in memory on either endianness, which is how draw()
    // hands them to SDL as SDL_Color.
    std::memcpy(&out, bytes, 4);
    return out;
}

// Rounds outwards so that partly covered pixels stay inside: x from 10.2 to 19.5 becomes 10 to 20,
// a width of 10. An inverted rectangle gets size 0.
SDL_Rect toSdlRect(const Rect& r) {
    const int x0 = int(std::floor(r.min.x)), y0 = int(std::floor(r.min.y));
    const int x1 = int(std::ceil(r.max.x)), y1 = int(std::ceil(r.max.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Mapping to pixels can flip y, which exchanges the corners, so they are sorted again into min and
// max.
Rect pixelRect(const Rect& r, const Affine& toPixels) {
    const Vec2 a = toPixels.apply(r.min), b = toPixels.apply(r.max);
    return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

Display::Display() = default;

Display::~Display() {
    close();
}

void Display::open(const DisplayOptions& options) {
    if (isOpen()) return;
    // The video subsystem is started here only if nobody else did, and ownsVideo_ records that, so
    // close() shuts down no more than open() started.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw DisplayError(fmt::format("No display available: {}", SDL_GetError()));
        ownsVideo_ = true;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the first upload.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window_) {
        // The message is copied first because the SDL calls in close() may replace it.
        const std::string why = SDL_GetError();
        close();
        throw DisplayError(fmt::format("No display available: {}", why));
    }
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
    if (!renderer_) {
        const std::string why = SDL_GetError();
        close();
        throw DisplayError(fmt::format("No graphics renderer available: {}", why));
    }
    alive_ = std::make_shared<int>(0);
    target_ = nullptr;
    // A window that is never shown is never swapped, and the graphics driver then queues frame
    // after frame in memory without bound; such a display finishes each frame itself.
    const char* driver = SDL_GetCurrentVideoDriver();
    finishEachFrame_ = driver && std::string_view(driver) == "offscreen";
}

// Also cleans up after a half-finished open(), hence the null checks; as the handles are cleared,
// a second call does nothing.
void Display::close() {
    // Has to come before the renderer goes: from here on a GpuTexture destructor sees its owner
    // expired and leaves its texture alone.
    alive_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ownsVideo_ = false;
}

uint32_t Display::windowId() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

glm::ivec2 Display::pixelSize() const {
    glm::ivec2 size{0, 0};
    if (renderer_) {
        SDL_Texture* current = SDL_GetRenderTarget(renderer_);
        // With a render target bound, SDL reports the size of that target, so the window is
        // selected for the query and the former target is put back.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
        SDL_SetRenderTarget(renderer_, current);
    }
    return size;
}

bool Display::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Display::setFullscreen(bool on) {
    if (window_ && SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log::warn("Cannot switch full screen: {}", SDL_GetError());
}

bool Display::holds(const Texture& texture) const {
    auto* held = static_cast<GpuTexture*>(texture.gpu.get());
    return held && held->texture && held->owner.lock() == alive_;
}

// Returns the SDL texture to draw with, or null if there is none. The copy on the GPU is reused
// while its version matches. Otherwise the pixels are fetched, which may run the texture's source,
// and are written into the existing SDL texture if size and kind still fit, or into a new one.
void* Display::upload(const Texture& texture) {
    auto* held = static_cast<GpuTexture*>(texture.gpu.get());
    const bool fresh = holds(texture);
    if (fresh) held->lastDrawn = frame_;
    if (fresh && texture.gpuVersion == texture.version()) return held->texture;
    // Without a full set of pixels, as after a failed read, an earlier upload stays in use rather
    // than the texture vanishing.
    if (texture.width() <= 0 || texture.height() <= 0 ||
        texture.pixels().size() != size_t(texture.width()) * size_t(texture.height()))
        return fresh ? held->texture : nullptr;
    SDL_Texture* sdl = fresh ? held->texture : nullptr;
    int w = 0, h = 0;
    Uint32 format = 0;
    int access = 0;
    if (sdl) SDL_QueryTexture(sdl, &format, &access, &w, &h);
    // A static texture cannot change size, and one made as a render target has another access
    // mode, so both cases need a new texture.
    if (!sdl || w != texture.width() || h != texture.height() ||
        access != SDL_TEXTUREACCESS_STATIC) {
        sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                texture.width(), texture.height());
        if (!sdl) {
            log::error("Cannot upload texture '{}': {}", texture.name(), SDL_GetError());
            return nullptr;
        }
        auto gpu = std::make_shared<GpuTexture>();
        gpu->texture = sdl;
        gpu->owner = alive_;
        gpu->lastDrawn = frame_;
        // Only textures with a source are listed as releasable; the pixels of others could not be
        // read back in.
        if (texture.reloadable()) reloadable_.push_back(gpu);
        // Dropping the previous handle here destroys the SDL texture it held, if its renderer is
        // still alive.
        texture.gpu = gpu;
    }
    SDL_UpdateTexture(sdl, nullptr, texture.pixels().data(), texture.width() * 4);
    texture.gpuVersion = texture.version();
    // Comes after the copy to the GPU; it frees the memory only of textures that can be read
    // again.
    texture.dropPixels();
    return sdl;
}

void Display::setTarget(const Texture* target) {
    if (!renderer_) return;
    target_ = target;
    if (!target) {
        SDL_SetRenderTarget(renderer_, nullptr);
        return;
    }
    auto* held = static_cast<GpuTexture*>(target->gpu.get());
    int access = 0, w = 0, h = 0;
    const bool fresh = held && held->owner.lock() == alive_;
    if (fresh) SDL_QueryTexture(held->texture, nullptr, &access, &w, &h);
    // The texture may have been uploaded as a static one or have changed size since; either way a
    // new target replaces it.
    if (!fresh || access != SDL_TEXTUREACCESS_TARGET || w != target->width() ||
        h != target->height()) {
        SDL_Texture* sdl =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                              std::max(1, target->width()), std::max(1, target->height()));
        if (!sdl) {
            log::error("Cannot make render target '{}': {}", target->name(), SDL_GetError());
            // On failure, drawing goes to the window, and targetSize() has to agree with that.
            target_ = nullptr;
            SDL_SetRenderTarget(renderer_, nullptr);
            return;
        }
        auto gpu = std::make_shared<GpuTexture>();
        gpu->texture = sdl;
        gpu->owner = alive_;
        target->gpu = gpu;
        held = gpu.get();
    }
    // What is drawn into it is now the texture's content; the pixels in memory no longer are.
    target->gpuVersion = target->version();
    SDL_SetTextureBlendMode(held->texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, held->texture);
}

glm::ivec2 Display::targetSize() const {
    if (target_) return {target_->width(), target_->height()};
    return pixelSize();
}

void Display::clear(Color color, const std::optional<Rect>& area) {
    if (!renderer_) return;
    // A clip left from earlier drawing would cut the filled rectangle short.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b),
                           channel(color.a));
    // Without blending, the colour replaces what is there, alpha included, so a target can be
    // cleared to transparent.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (area) {
        const SDL_Rect r = toSdlRect(*area);
        SDL_RenderFillRect(renderer_, &r);
    } else {
        SDL_RenderClear(renderer_);
    }
}

// Reads xy_ and indices_, so draw() must have filled them for the current list. It compares the
// bounding box of the batch, which may let through a batch whose triangles all miss the clip.
bool Display::meets(const DrawList::Batch& batch, const Rect& clip) const {
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
        const Vec2 p{xy_[2 * size_t(indices_[size_t(i)])],
                     xy_[2 * size_t(indices_[size_t(i)]) + 1]};
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect{lo, hi}.overlaps(clip);
}

void Display::draw(const DrawList& list, const Affine& toPixels, const std::optional<Rect>& limit) {
    if (!renderer_ || list.batches().empty()) return;
    const auto& vertices = list.vertices();
    xy_.resize(vertices.size() * 2);
    uv_.resize(vertices.size() * 2);
    colors_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 p = toPixels.apply(vertices[i].position);
        xy_[2 * i] = p.x;
        xy_[2 * i + 1] = p.y;
        uv_[2 * i] = vertices[i].uv.x;
        uv_[2 * i + 1] = vertices[i].uv.y;
        colors_[i] = packColor(vertices[i].color);
    }
    indices_.assign(list.indices().begin(), list.indices().end());

    for (const auto& batch : list.batches()) {
        if (batch.indexCount == 0) continue;
        std::optional<Rect> clip = limit;
        if (batch.clip) {
            // Has to be tested before pixelRect(), which sorts the corners and would turn an
            // inverted, empty clip into a real area.
            const Rect& c = *batch.clip;
            if (c.max.x <= c.min.x || c.max.y <= c.min.y) continue;  // nested clips that miss
            const Rect r = pixelRect(*batch.clip, toPixels);
            // Both limits apply: a batch clip from x = 600 to 700 under a limit ending at 640
            // leaves 600 to 640.
            clip = clip ? Rect{glm::max(r.min, clip->min), glm::min(r.max, clip->max)} : r;
        }
        if (clip) {
            const SDL_Rect r = toSdlRect(*clip);
            if (r.w <= 0 || r.h <= 0 || !meets(batch, *clip)) continue;
            SDL_RenderSetClipRect(renderer_, &r);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        const SDL_BlendMode blend =
            batch.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        SDL_Texture* texture = nullptr;
        if (batch.texture) {
            texture = static_cast<SDL_Texture*>(upload(*batch.texture));
            // A batch whose texture cannot be had is left out; passing null on would draw it as
            // plain coloured shapes.
            if (!texture) continue;
            // The blend mode sticks to the SDL texture, and other batches or copy() may have
            // changed it, so it is set for each batch. Untextured batches take the renderer's mode
            // set below.
            SDL_SetTextureBlendMode(texture, blend);
        }
        SDL_SetRenderDrawBlendMode(renderer_, blend);
        SDL_RenderGeometryRaw(renderer_, texture, xy_.data(), 2 * sizeof(float),
                              reinterpret_cast<const SDL_Color*>(colors_.data()), sizeof(uint32_t),
                              uv_.data(), 2 * sizeof(float), int(vertices.size()),
                              indices_.data() + batch.firstIndex, batch.indexCount, sizeof(int));
        ++drawCalls_;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Display::copy(const Texture& drawn) {
    if (!renderer_ || !holds(drawn)) return;
    SDL_Texture* texture = static_cast<GpuTexture*>(drawn.gpu.get())->texture;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Pixel for pixel: nothing to blend or filter.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    ++drawCalls_;
}

void Display::present() {
    if (!renderer_) return;
    SDL_RenderPresent(renderer_);
    if (finishEachFrame_) {
        // Reading a pixel back waits until the frame is really drawn.
        uint32_t pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }
    presentedDrawCalls_ = drawCalls_;
    drawCalls_ = 0;
    // Idle textures are looked for on every 60th presented frame only.
    if (++frame_ % 60 == 0) releaseIdleTextures();
}

// Entries leave the list once their texture is gone, belongs to a former renderer or is freed
// here; a later upload() adds a new entry. A texture last drawn at frame 100 is 560 frames old at
// the check of frame 660 and stays, but 620 old at frame 720 and is freed.
void Display::releaseIdleTextures() {
    std::erase_if(reloadable_, [&](const std::weak_ptr<GpuTexture>& weak) {
        auto gpu = weak.lock();
        if (!gpu || !gpu->texture || gpu->owner.lock() != alive_) return true;
        if (frame_ - gpu->lastDrawn <= kIdleFrames) return false;
        SDL_DestroyTexture(gpu->texture);
        // The handle outlives its texture, held by the Texture; null tells holds() and the
        // destructor that nothing is left.
        gpu->texture = nullptr;
        return true;
    });
}

std::vector<uint32_t> Display::readPixels() const {
    const glm::ivec2 size = targetSize();
    std::vector<uint32_t> pixels(size_t(size.x) * size_t(size.y));
    if (!renderer_ || pixels.empty()) return {};
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             size.x * 4) != 0) {
        log::error("Cannot read the drawn pixels: {}", SDL_GetError());
        return {};
    }
    return pixels;
}

}  // namespace zx
