// What every drawing thing shares: vertices, textures, sprite frames and the list of triangles
// that the renderer turns into batched draw calls. World renderers and the UI both draw through it.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zx {

struct Vertex {
    Vec2 position{0.0f};
    Color color;
    Vec2 uv{0.0f};
};

enum class BlendMode { Alpha, Additive };

/// Reads a texture's pixels again from where they came from (a baked page on disk); nullopt, with
/// the reason logged, when it cannot.
using PixelSource = std::function<std::optional<std::vector<uint32_t>>()>;

/// Pixels in memory (RGBA, 8 bits a channel, rows top to bottom); the renderer uploads them when
/// they change. A texture with a source reads its pixels only when they are first asked for, and
/// lets them go once the display holds its own copy: a baked page costs memory only while drawn.
class Texture {
public:
    Texture(std::string name, int width, int height, std::vector<uint32_t> pixels);
    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// The pixels, read from the source if they were let go; empty when the source failed (it is
    /// not asked again until the texture is replaced).
    std::span<const uint32_t> pixels() const;
    /// Replaces the pixels (same size or new); the next draw uploads them.
    void update(int width, int height, std::vector<uint32_t> pixels);
    /// Replaces the pixels by a source of that size, read when next needed.
    void updateFromSource(int width, int height, PixelSource source);
    /// Lets the pixels in memory go when they can be read again; the display calls it after an
    /// upload.
    void dropPixels() const;
    /// Whether the pixels are in memory now.
    bool pixelsHeld() const { return !pixels_.empty(); }
    /// Whether the pixels can be read again from a source.
    bool reloadable() const { return bool(source_); }
    /// Changes with every change of the pixels; no two textures share a version.
    uint64_t version() const { return version_; }
    bool repeat = false;  ///< Tiled sampling (texture offsets and tiling).

    /// The display's own handle for the uploaded copy (freed with the texture), and the version
    /// it holds.
    mutable std::shared_ptr<void> gpu;
    mutable uint64_t gpuVersion = 0;

private:
    std::string name_;
    int width_, height_;
    mutable std::vector<uint32_t> pixels_;
    PixelSource source_;
    mutable bool sourceFailed_ = false;
    uint64_t version_;
};

/// A named picture: a region of an atlas page.
struct SpriteFrame {
    std::string name;
    const Texture* texture = nullptr;
    Vec2 uvMin{0.0f};  ///< Top left of the region in the page, 0..1.
    Vec2 uvMax{1.0f};
    Vec2 size{0.0f};   ///< Pixels, at the resolution it was baked.
    Vec2 pivot{0.5f};  ///< 0..1 from the bottom left.
    float pixelsPerUnit = 100.0f;
    /// Nine-slice margins in pixels: left, bottom, right, top.
    glm::vec4 border{0.0f};
};

/// Textures and sprite frames by name. Atlases baked at build time load into it; text and render
/// targets make their own textures.
class TextureStore : public System {
public:
    Texture& create(std::string name, int width, int height, std::vector<uint32_t> pixels);
    Texture& createFromSource(std::string name, int width, int height, PixelSource source);
    Texture* texture(std::string_view name) const;
    void addSprite(SpriteFrame frame);
    /// A sprite by name ("car/body", "ui/button"); nullptr when there is none.
    const SpriteFrame* sprite(std::string_view name) const;
    /// Drops a texture made at run time (a text that changed, a render target).
    void release(const Texture& texture);

private:
    std::vector<std::unique_ptr<Texture>> textures_;
    // Frames stay where they are, so that renderers may keep pointers to them; a frame added again
    // under its name is updated in place.
    std::vector<std::unique_ptr<SpriteFrame>> sprites_;
    std::unordered_map<std::string, SpriteFrame*> spriteIndex_;
};

/// Axis-aligned rectangle.
struct Rect {
    Vec2 min{0.0f}, max{0.0f};
    bool overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    float area() const { return empty() ? 0.0f : size().x * size().y; }
    /// The part that both cover (empty when they do not meet).
    Rect intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    /// The smallest rectangle around both.
    Rect united(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
};

/// Triangles in draw order, in one coordinate space; consecutive triangles with the same texture,
/// blend and clip become one draw call.
class DrawList {
public:
    struct Batch {
        const Texture* texture = nullptr;
        BlendMode blend = BlendMode::Alpha;
        std::optional<Rect> clip;
        int firstIndex = 0;
        int indexCount = 0;
    };
    /// The triangles of one `add`, within one batch.
    struct Piece {
        int batch = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// Adds triangles; indices count from the first of `vertices`.
    void add(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
             std::span<const uint32_t> indices);
    /// Adds one quad, corners in order bottom left, bottom right, top right, top left.
    void addQuad(const Texture* texture, BlendMode blend, const Vertex (&corners)[4]);
    /// Clips what follows to a rectangle in this list's space (intersected with the current one).
    void pushClip(const Rect& r);
    void popClip();
    void clear();

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<Piece>& pieces() const { return pieces_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<Piece> pieces_;
    std::vector<Rect> clips_;
};

/// Base of components that draw in the world through cameras: sprites, meshes, lines, particles.
/// While active and enabled it is listed with the RenderSystem.
class Renderer : public Component {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    void fields(Fields& f) override {
        f("sortingLayer", sortingLayer)("sortingOrder", sortingOrder);
    }

    /// World bounds, for culling.
    virtual Rect bounds() const = 0;
    /// Adds its triangles, in world units.
    virtual void draw(DrawList& list) const = 0;

    /// Whether some enabled camera sees it now: active, on a layer the camera shows and within its
    /// view. It asks the cameras, not the last picture, so it holds the same whether frames are
    /// drawn or not.
    bool isVisible() const;

protected:
    void activeChanged(bool active) final;

private:
    friend class RenderSystem;
    uint64_t sequence_ = 0;  ///< Order of listing: the last key of the draw order.
};

}  // namespace zx

ZX_ENUM_NAMES(zx::BlendMode, {"Alpha", 0}, {"Additive", 1});
