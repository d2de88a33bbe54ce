// Tells which pixels one frame changes against the frame drawn before it, so that a screen whose
// picture barely moves (a menu's gentle animation over a still backdrop) is drawn again only
// where it moves.
#pragma once

#include "platform/render/draw.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zx {

/// FNV-1a over raw bytes: equal digests stand for equal drawing.
class Digest {
public:
    void add(const void* data, size_t size);
    template <class T>
    void add(const T& value) {
        add(&value, sizeof value);
    }
    uint64_t value() const { return value_; }

private:
    uint64_t value_ = 14695981039346656037ull;
};

/// One frame's drawing, as the steps that lay down the screen's pixels back to front (a fill, or
/// the triangles of one addition to a draw list), each with a digest of everything that decides
/// its pixels and the rectangle of pixels it can touch; and the textures drawn into on the way.
struct FramePicture {
    struct Step {
        uint64_t digest = 0;
        Rect pixels;                      ///< Screen pixels, origin top left.
        const Texture* source = nullptr;  ///< The texture it draws from.
    };
    struct Target {
        const Texture* texture = nullptr;
        uint64_t digest = 0;  ///< Of all that was drawn into it.
    };
    glm::ivec2 size{0};
    std::vector<Step> steps;
    std::vector<Target> targets;

    void clear();
};

/// What must be drawn again to turn the picture `before` into the picture `now`.
struct FrameChanges {
    /// Rectangles outside which the screen is merged into at most this many.
    static constexpr size_t kMaxRects = 4;

    bool whole = false;                   ///< Everything: the size or the render targets changed.
    std::vector<Rect> rects;              ///< Otherwise the screen's pixels within these,
    std::vector<const Texture*> targets;  ///< after these render targets.

    bool none() const { return !whole && rects.empty() && targets.empty(); }
    /// The share of the screen (0 to 1) that the rectangles cover, counting overlaps twice.
    float share(glm::ivec2 size) const;

    static FrameChanges compare(const FramePicture& before, const FramePicture& now);
};

}  // namespace zx
