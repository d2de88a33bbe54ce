// Reading and writing picture files (PNG) as RGBA pixels in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zx {

struct PixelImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  ///< RGBA, 8 bits a channel, rows top to bottom.
};

/// Reads a PNG (or another format the image library knows); nullopt, with the reason logged, when
/// it cannot.
std::optional<PixelImage> readImage(const std::string& path);
/// Writes a PNG; false, with the reason logged, when it cannot.
bool writePng(const std::string& path, const PixelImage& image);

}  // namespace zx
