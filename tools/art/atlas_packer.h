// Places rectangles on as few atlas pages as it can, shelf by shelf, tallest first.
#pragma once

#include <vector>

namespace zx::art {

struct PackItem {
    int width = 0, height = 0;   ///< Including padding.
    int page = 0, x = 0, y = 0;  ///< Where it went.
};

struct PackedPage {
    int width = 0, height = 0;
};

/// Packs the items in place; an item larger than maxSize is an error (std::runtime_error).
std::vector<PackedPage> pack(std::vector<PackItem>& items, int maxSize);

}  // namespace zx::art
