/*
 * Keeps the textures and sprite frames that drawing refers to, and collects geometry into batches.
 * A Texture holds its pixels or a source to read them from, and each change gives it a new
 * version, by which the display knows that its copy is stale. TextureStore owns textures and
 * frames through pointers, so their addresses stay put while the store grows. DrawList appends
 * vertices and indices and merges neighbours that share texture, blend mode and clip.
 */
#include "platform/render/draw.h"

#include <algorithm>

namespace zx {
namespace {

/// Versions count over every texture, so that a texture made where a released one stood never
/// passes for it.
uint64_t nextVersion() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

Texture::Texture(std::string name, int width, int height, std::vector<uint32_t> pixels)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      pixels_(std::move(pixels)),
      version_(nextVersion()) {}

// Reads the source on first need, even though it is const. A read that fails or has the wrong
// number of pixels is remembered and not repeated until the next update; the result is then empty.
// The span points into the texture, so dropPixels() or an update ends its use.
std::span<const uint32_t> Texture::pixels() const {
    if (pixels_.empty() && source_ && !sourceFailed_) {
        auto read = source_();
        if (read && read->size() == size_t(width_) * size_t(height_))
            pixels_ = std::move(*read);
        else
            sourceFailed_ = true;
    }
    return pixels_;
}

void Texture::update(int width, int height, std::vector<uint32_t> pixels) {
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    // These pixels now exist only in memory; without a source, dropPixels() keeps them.
    source_ = nullptr;
    sourceFailed_ = false;
    version_ = nextVersion();
}

void Texture::updateFromSource(int width, int height, PixelSource source) {
    width_ = width;
    height_ = height;
    pixels_.clear();
    source_ = std::move(source);
    sourceFailed_ = false;
    version_ = nextVersion();
}

void Texture::dropPixels() const {
    // Swapping with an empty vector gives the memory back, whereas clear() would keep the
    // capacity.
    if (source_) std::vector<uint32_t>().swap(pixels_);
}

// Names are not checked for duplicates; texture() finds the one made first.
Texture& TextureStore::create(std::string name, int width, int height,
                              std::vector<uint32_t> pixels) {
    textures_.push_back(
        std::make_unique<Texture>(std::move(name), width, height, std::move(pixels)));
    return *textures_.back();
}

Texture& TextureStore::createFromSource(std::string name, int width, int height,
                                        PixelSource source) {
    Texture& made = create(std::move(name), width, height, {});
    made.updateFromSource(width, height, std::move(source));
    return made;
}

Texture* TextureStore::texture(std::string_view name) const {
    for (auto& t : textures_)
        if (t->name() == name) return t.get();
    return nullptr;
}

void TextureStore::addSprite(SpriteFrame frame) {
    // A frame of the same name is overwritten where it stands, so pointers handed out by sprite()
    // show the new content.
    if (auto it = spriteIndex_.find(frame.name); it != spriteIndex_.end()) {
        *it->second = std::move(frame);
        return;
    }
    sprites_.push_back(std::make_unique<SpriteFrame>(std::move(frame)));
    // The name is read from the stored frame because the argument has been moved from.
    spriteIndex_.emplace(sprites_.back()->name, sprites_.back().get());
}

const SpriteFrame* TextureStore::sprite(std::string_view name) const {
    auto it = spriteIndex_.find(std::string(name));
    return it == spriteIndex_.end() ? nullptr : it->second;
}

void TextureStore::release(const Texture& texture) {
    // Frames on the texture would dangle: they go with it.
    std::erase_if(sprites_, [&](const auto& s) {
        if (s->texture != &texture) return false;
        // The index entry goes first, while the frame that holds its name still exists.
        spriteIndex_.erase(s->name);
        return true;
    });
    std::erase_if(textures_, [&](const auto& t) { return t.get() == &texture; });
}

// Merges only with the last batch, which keeps the drawing order: quads with textures A, A, B, A
// make three batches of 12, 6 and 6 indices.
void DrawList::add(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                   std::span<const uint32_t> indices) {
    const uint32_t base = uint32_t(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    std::optional<Rect> clip;
    if (!clips_.empty()) clip = clips_.back();
    // Clips are compared by value, so popping one and pushing an equal one does not break the
    // batch.
    const bool sameClip =
        !batches_.empty() && batches_.back().clip.has_value() == clip.has_value() &&
        (!clip ||
         (batches_.back().clip->min == clip->min && batches_.back().clip->max == clip->max));
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend ||
        !sameClip) {
        batches_.push_back({texture, blend, clip, int(indices_.size()), 0});
    }
    pieces_.push_back({int(batches_.size()) - 1, int(indices_.size()), int(indices.size())});
    // Indices arrive relative to their own vertices; a second quad's 0, 1, 2 become 4, 5, 6.
    for (uint32_t i : indices) indices_.push_back(base + i);
    batches_.back().indexCount += int(indices.size());
}

void DrawList::addQuad(const Texture* texture, BlendMode blend, const Vertex (&corners)[4]) {
    // Two triangles share the diagonal from corner 0 to 2, so the corners must run around the
    // quad.
    static constexpr uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    add(texture, blend, corners, kQuad);
}

// Stores the overlap with the enclosing clip, so the top entry alone is the full limit. Clips that
// miss each other come out inverted: x 0 to 10 inside 20 to 30 gives min 20 and max 10, which
// Display::draw() skips.
void DrawList::pushClip(const Rect& r) {
    Rect clip = r;
    if (!clips_.empty()) {
        clip.min = glm::max(clip.min, clips_.back().min);
        clip.max = glm::min(clip.max, clips_.back().max);
    }
    clips_.push_back(clip);
}

void DrawList::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    pieces_.clear();
    clips_.clear();
}

}  // namespace zx
