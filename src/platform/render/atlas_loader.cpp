/*
 * Parses a text sheet line by line into textures and sprite frames of a TextureStore. Page lines
 * register a texture with a deferred pixel source, so no picture is decoded while the sheet loads.
 * Sprite lines name a page by its position, so a page has to come before its sprites. Frames are
 * gathered locally and handed to the store after the last line has parsed, so a rejected sheet
 * adds none of them, while the pages listed before the bad line are already in the store.
 */
#include "platform/render/atlas_loader.h"

#include "platform/device/log.h"
#include "platform/render/image_file.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zx {
namespace {

namespace fs = std::filesystem;

}  // namespace

bool loadAtlas(TextureStore& store, const std::string& sheetPath) {
    std::ifstream in(sheetPath);
    if (!in) {
        log::error("{}: cannot be read", sheetPath);
        return false;
    }
    const fs::path folder = fs::path(sheetPath).parent_path();
    const std::string atlas = fs::path(sheetPath).stem().string();
    std::vector<const Texture*> pages;
    std::vector<SpriteFrame> frames;
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        log::error("{}:{}: {}", sheetPath, number, why);
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        // Blank lines are skipped only after being counted, so the logged numbers match the file.
        if (kind.empty()) continue;
        if (number == 1) {
            int version = 0;
            words >> version;
            if (kind != "zorbix-atlas" || version != 1) return fail("not an atlas sheet");
        } else if (kind == "page") {
            std::string file;
            int w = 0, h = 0;
            if (!(words >> file >> w >> h)) return fail("a page needs a file and a size");
            if (w <= 0 || h <= 0) return fail("a page needs a size above 0");
            const std::string path = (folder / file).string();
            std::error_code missing;
            // The error_code overload answers false for a missing page instead of throwing.
            if (!fs::is_regular_file(path, missing))
                return fail(fmt::format("page {} cannot be loaded", file));
            // The page is read when it is first drawn, and read again if the display lets it go.
            PixelSource source = [path, w, h]() -> std::optional<std::vector<uint32_t>> {
                // Runs after loadAtlas has returned, hence the captured copies of path and size.
                // An empty result makes Texture::pixels() stop asking until the texture is
                // updated.
                auto image = readImage(path);
                if (!image) return std::nullopt;
                if (image->width != w || image->height != h) {
                    log::error("{}: the picture is {}x{}, its sheet says {}x{}", path, image->width,
                               image->height, w, h);
                    return std::nullopt;
                }
                return std::move(image->pixels);
            };
            // The third page of car.atlas is "car#2" on each load, so a reload finds the same
            // Texture and updates it in place, which keeps pointers to it valid.
            const std::string name = fmt::format("{}#{}", atlas, pages.size());
            Texture* page = store.texture(name);
            if (page)
                page->updateFromSource(w, h, std::move(source));
            else
                page = &store.createFromSource(name, w, h, std::move(source));
            pages.push_back(page);
        } else if (kind == "sprite") {
            SpriteFrame f;
            std::string name;
            int page = 0;
            float x = 0, y = 0;
            if (!(words >> name >> page >> x >> y >> f.size.x >> f.size.y >> f.pixelsPerUnit >>
                  f.pivot.x >> f.pivot.y >> f.border.x >> f.border.y >> f.border.z >> f.border.w))
                return fail("a sprite needs a name, page, region, scale, pivot and border");
            if (page < 0 || page >= int(pages.size())) return fail("sprite on an unknown page");
            const Texture* t = pages[size_t(page)];
            const Vec2 pageSize{float(t->width()), float(t->height())};
            // Touching the far edge is allowed: on a page 512 wide, a sprite 64 wide fits at x =
            // 448 but not at 449.
            if (x < 0 || y < 0 || x + f.size.x > pageSize.x || y + f.size.y > pageSize.y ||
                f.pixelsPerUnit <= 0)
                return fail(fmt::format("sprite '{}' lies outside its page", name));
            f.name = atlas + "/" + name;
            f.texture = t;
            // On a page 512 wide, x = 128 and a width of 64 give u from 0.25 to 0.375.
            f.uvMin = Vec2{x, y} / pageSize;
            f.uvMax = (Vec2{x, y} + f.size) / pageSize;
            frames.push_back(std::move(f));
        } else {
            return fail(fmt::format("unknown entry '{}'", kind));
        }
    }
    if (number == 0) return fail("empty sheet");
    for (auto& f : frames) store.addSprite(std::move(f));
    return true;
}

std::string bakedArtDirectory() {
    // SDL allocates this string; the path has copied it by the time it is freed.
    if (char* base = SDL_GetBasePath()) {
        const fs::path beside = fs::path(base) / "art";
        SDL_free(base);
        if (fs::is_directory(beside)) return beside.string();
    }
    return ZORBIX_ART_DIR;
}

int loadBakedArt(TextureStore& store, const std::string& directory) {
    std::vector<fs::path> sheets;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(directory, error))
        if (entry.path().extension() == ".atlas") sheets.push_back(entry.path());
    // A folder that cannot be opened gives an end iterator, so the loop ran zero times and the
    // reason is still in `error`.
    if (error) {
        log::error("{}: {}", directory, error.message());
        return 0;
    }
    // Directory order is unspecified; sorting makes the load order repeatable.
    std::sort(sheets.begin(), sheets.end());
    int loaded = 0;
    for (const auto& sheet : sheets) loaded += loadAtlas(store, sheet.string()) ? 1 : 0;
    return loaded;
}

}  // namespace zx
