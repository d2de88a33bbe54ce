/*
 * Converts between picture files and RGBA pixels in memory by way of SDL surfaces. Reading goes
 * from the decoded surface to one in a fixed pixel format and then into a tightly packed vector;
 * writing wraps such a vector in a surface for the encoder. Failures are logged with the path.
 */
#include "platform/render/image_file.h"

#include "platform/device/log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace zx {

std::optional<PixelImage> readImage(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        log::error("{}: {}", path, IMG_GetError());
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        log::error("{}: {}", path, SDL_GetError());
        return std::nullopt;
    }
    PixelImage image{rgba->w, rgba->h, std::vector<uint32_t>(size_t(rgba->w) * size_t(rgba->h))};
    // Rows are copied one at a time because a surface's pitch is counted in bytes and may exceed
    // width * 4, while the vector has no gaps between rows.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.pixels.data() + size_t(y) * size_t(image.width),
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                    size_t(image.width) * 4);
    SDL_FreeSurface(rgba);
    return image;
}

bool writePng(const std::string& path, const PixelImage& image) {
    if (image.pixels.size() != size_t(image.width) * size_t(image.height) || image.width <= 0) {
        log::error("{}: no picture to write", path);
        return false;
    }
    // The surface borrows the vector's memory, so the image must outlive it, and freeing the
    // surface leaves the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(image.pixels.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log::error("{}: {}", path, SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) log::error("{}: {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace zx
