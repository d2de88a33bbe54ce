/*
 * Finds a page layout by trial: pack sorts the items by height, has shelve lay out a copy of them
 * for each candidate page width, and copies the best result back. Items keep their index
 * throughout, since only a list of indices is sorted.
 */
#include "atlas_packer.h"

#include <fmt/format.h>
#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace zx::art {
namespace {

/// Shelf-packs the items of `order` into pages of the given width; returns the pages used.
std::vector<PackedPage> shelve(std::vector<PackItem>& items, const std::vector<size_t>& order,
                               int width, int maxSize) {
    std::vector<PackedPage> pages{{width, 0}};
    int x = 0, shelfY = 0, shelfHeight = 0;
    for (size_t i : order) {
        PackItem& item = items[i];
        // In a width of 64, items of 40x30, 30x20 and 20x10 land at (0,0), (0,30) and (30,30), for
        // a page height of 50.
        if (x + item.width > width) {
            shelfY += shelfHeight;
            x = 0;
            shelfHeight = 0;
        }
        // With heights descending, this happens only at the start of a shelf.
        if (shelfY + item.height > maxSize) {
            pages.push_back({width, 0});
            x = shelfY = shelfHeight = 0;
        }
        item.page = int(pages.size()) - 1;
        item.x = x;
        item.y = shelfY;
        x += item.width;
        shelfHeight = std::max(shelfHeight, item.height);
        pages.back().height = std::max(pages.back().height, shelfY + shelfHeight);
    }
    return pages;
}

}  // namespace

std::vector<PackedPage> pack(std::vector<PackItem>& items, int maxSize) {
    int widest = 1;
    for (const auto& item : items) {
        if (item.width > maxSize || item.height > maxSize)
            throw std::runtime_error(
                fmt::format("a sprite of {}x{} pixels exceeds the page size {}", item.width,
                            item.height, maxSize));
        widest = std::max(widest, item.width);
    }
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps equal heights in input order, so the same input gives the same layout.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return items[a].height > items[b].height; });

    // Try every power-of-two width and keep the layout with the fewest pages, then least area.
    std::vector<PackedPage> best;
    std::vector<PackItem> bestItems;
    long long bestArea = 0;
    // The doubled bound lets a maxSize between powers of two have its turn: 1500 is tried when
    // width reaches 2048.
    for (int width = 64; width <= maxSize * 2; width *= 2) {
        const int w = std::min(width, maxSize);
        // On a narrower page the widest item would stick out even from an empty shelf.
        if (w < widest) continue;
        auto trial = items;
        auto pages = shelve(trial, order, w, maxSize);
        long long area = 0;
        for (const auto& p : pages) area += (long long)p.width * p.height;
        // On a full tie the earlier, narrower layout stays.
        if (best.empty() || pages.size() < best.size() ||
            (pages.size() == best.size() && area < bestArea)) {
            best = pages;
            bestItems = std::move(trial);
            bestArea = area;
        }
        if (w == maxSize) break;
    }
    items = std::move(bestItems);
    return best;
}

}  // namespace zx::art
