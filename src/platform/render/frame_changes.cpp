#include "platform/render/frame_changes.h"

#include <algorithm>
#include <cmath>

namespace zx {
namespace {

/// Past this many changed rectangles they are taken as one around them all.
constexpr size_t kManyRects = 32;

bool sameRect(const Rect& a, const Rect& b) {
    return a.min == b.min && a.max == b.max;
}

using Step = FramePicture::Step;

bool sameStep(const Step& a, const Step& b) {
    return a.digest == b.digest && a.source == b.source && sameRect(a.pixels, b.pixels);
}

/// Past this many cells the middles of two frames are not aligned step by step but taken as
/// changed whole.
constexpr size_t kMostAlignCells = 64 * 1024;

/// Pairs the steps that both frames draw alike in the same order, and calls `differs` with each
/// step that is not paired (the old frame's first, the new frame's second, the other null). The
/// frames' common start and end pair at once; a middle of one length in both pairs place by
/// place; otherwise the longest common order of the middles pairs.
template <class Fn>
void matchSteps(const std::vector<Step>& a, const std::vector<Step>& b, Fn&& differs) {
    size_t head = 0;
    while (head < a.size() && head < b.size() && sameStep(a[head], b[head])) ++head;
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           sameStep(a[a.size() - 1 - tail], b[b.size() - 1 - tail]))
        ++tail;
    const size_t n = a.size() - head - tail, m = b.size() - head - tail;
    if (n == m) {
        for (size_t i = head; i < head + n; ++i)
            if (!sameStep(a[i], b[i])) differs(&a[i], &b[i]);
        return;
    }
    if (n * m > kMostAlignCells) {
        for (size_t i = head; i < head + n; ++i) differs(&a[i], nullptr);
        for (size_t j = head; j < head + m; ++j) differs(nullptr, &b[j]);
        return;
    }
    // Lengths of the longest common order of the suffixes a[i..] and b[j..].
    std::vector<uint32_t> len((n + 1) * (m + 1), 0);
    auto at = [&](size_t i, size_t j) -> uint32_t& { return len[i * (m + 1) + j]; };
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            at(i, j) = sameStep(a[head + i], b[head + j]) ? at(i + 1, j + 1) + 1
                                                          : std::max(at(i + 1, j), at(i, j + 1));
    size_t i = 0, j = 0;
    while (i < n && j < m) {
        if (sameStep(a[head + i], b[head + j])) {
            ++i, ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            differs(&a[head + i++], nullptr);
        } else {
            differs(nullptr, &b[head + j++]);
        }
    }
    for (; i < n; ++i) differs(&a[head + i], nullptr);
    for (; j < m; ++j) differs(nullptr, &b[head + j]);
}

/// Whole pixels around `r`, a pixel wider on each side for filtering at the edges, kept on the
/// screen.
Rect wholePixels(const Rect& r, glm::ivec2 size) {
    const Rect grown{glm::floor(r.min) - 1.0f, glm::ceil(r.max) + 1.0f};
    return grown.intersection({{0.0f, 0.0f}, Vec2(size)});
}

/// Merges overlapping rectangles, then the pairs that waste least, until at most `most` are left.
std::vector<Rect> merged(std::vector<Rect> rects, size_t most) {
    if (rects.size() > kManyRects) {
        Rect all = rects.front();
        for (const Rect& r : rects) all = all.united(r);
        return {all};
    }
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < rects.size() && !again; ++i)
            for (size_t j = i + 1; j < rects.size() && !again; ++j)
                if (rects[i].overlaps(rects[j])) {
                    rects[i] = rects[i].united(rects[j]);
                    rects.erase(rects.begin() + std::ptrdiff_t(j));
                    again = true;
                }
    }
    while (rects.size() > most) {
        size_t bestI = 0, bestJ = 1;
        float bestWaste = INFINITY;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const float waste =
                    rects[i].united(rects[j]).area() - rects[i].area() - rects[j].area();
                if (waste < bestWaste) bestWaste = waste, bestI = i, bestJ = j;
            }
        rects[bestI] = rects[bestI].united(rects[bestJ]);
        rects.erase(rects.begin() + std::ptrdiff_t(bestJ));
    }
    return rects;
}

}  // namespace

void Digest::add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 1099511628211ull;
}

void FramePicture::clear() {
    size = {0, 0};
    steps.clear();
    targets.clear();
}

float FrameChanges::share(glm::ivec2 size) const {
    if (whole) return 1.0f;
    const float screen = float(size.x) * float(size.y);
    if (screen <= 0) return 1.0f;
    float covered = 0;
    for (const Rect& r : rects) covered += r.area();
    return covered / screen;
}

FrameChanges FrameChanges::compare(const FramePicture& before, const FramePicture& now) {
    FrameChanges changes;
    if (before.size != now.size || before.targets.size() != now.targets.size()) {
        changes.whole = true;
        return changes;
    }
    for (size_t i = 0; i < now.targets.size(); ++i) {
        if (before.targets[i].texture != now.targets[i].texture) {
            changes.whole = true;
            return changes;
        }
        if (before.targets[i].digest != now.targets[i].digest)
            changes.targets.push_back(now.targets[i].texture);
    }

    // What both frames draw alike, in the same order, leaves its pixels as they were wherever
    // nothing else changed; the rest is drawn again where it lies, in the old frame and the new.
    std::vector<Rect> dirty;
    matchSteps(before.steps, now.steps, [&](const Step* gone, const Step* added) {
        if (gone) dirty.push_back(gone->pixels);
        if (added) dirty.push_back(added->pixels);
    });
    // A render target drawn again changes whatever shows it.
    for (const Texture* target : changes.targets)
        for (const Step& s : now.steps)
            if (s.source == target) dirty.push_back(s.pixels);

    std::vector<Rect> kept;
    for (const Rect& r : dirty)
        if (const Rect w = wholePixels(r, now.size); !w.empty()) kept.push_back(w);
    if (!kept.empty()) changes.rects = merged(std::move(kept), kMaxRects);
    return changes;
}

}  // namespace zx
