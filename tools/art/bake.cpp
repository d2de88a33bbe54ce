// The art baker: renders the sprites of one atlas manifest from SVG and packs them into PNG pages
// with a sprite sheet beside them.
//
//     zorbix-art-bake MANIFEST OUT_DIR
//
// writes OUT_DIR/NAME_0.png (and further pages) and OUT_DIR/NAME.atlas, NAME being the folder of
// the manifest. A file that cannot be read or drawn stops the bake with its name and the reason.
#include "atlas_manifest.h"
#include "atlas_packer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <fmt/format.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

namespace zx::art {
namespace {

struct HandleDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

std::string takeMessage(GError* error) {
    std::string text = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return text;
}

/// One loaded SVG document and the size it draws at, in its own pixels.
struct Document {
    Handle handle;
    RsvgRectangle viewport{};
};

Document openDocument(const std::string& path) {
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_file(path.c_str(), &error));
    if (!handle) throw std::runtime_error(fmt::format("{}: {}", path, takeMessage(error)));
    Document doc{std::move(handle), {}};
    double w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(doc.handle.get(), &w, &h)) {
        gboolean hasViewBox = false;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(doc.handle.get(), nullptr, nullptr, nullptr, nullptr,
                                             &hasViewBox, &viewBox);
        if (!hasViewBox)
            throw std::runtime_error(fmt::format("{}: has neither a size nor a viewBox", path));
        w = viewBox.width;
        h = viewBox.height;
    }
    if (w <= 0 || h <= 0) throw std::runtime_error(fmt::format("{}: has an empty size", path));
    doc.viewport = {0, 0, w, h};
    return doc;
}

/// A sprite with its region in document pixels, scaled, and where it lands on a page.
struct Baked {
    const SpriteSource* source = nullptr;
    const Document* doc = nullptr;
    int x0 = 0, y0 = 0, width = 0, height = 0;  ///< Region in baked pixels of the document.
    std::string docPath;
};

Baked measure(const AtlasManifest& m, const SpriteSource& s, const Document& doc,
              const std::string& path) {
    RsvgRectangle rect = doc.viewport;
    if (!s.group.empty()) {
        const std::string id = "#" + s.group;
        if (!rsvg_handle_has_sub(doc.handle.get(), id.c_str()))
            throw std::runtime_error(fmt::format("{}: no group with id '{}' (sprite '{}', {}:{})",
                                                 path, s.group, s.name, m.path, s.line));
        GError* error = nullptr;
        RsvgRectangle ink{}, logical{};
        if (!rsvg_handle_get_geometry_for_layer(doc.handle.get(), id.c_str(), &doc.viewport, &ink,
                                                &logical, &error))
            throw std::runtime_error(fmt::format("{}: {}", path, takeMessage(error)));
        rect = ink;
    }
    Baked b;
    b.source = &s;
    b.doc = &doc;
    b.docPath = path;
    b.x0 = int(std::floor(rect.x * m.scale));
    b.y0 = int(std::floor(rect.y * m.scale));
    b.width = int(std::ceil((rect.x + rect.width) * m.scale)) - b.x0;
    b.height = int(std::ceil((rect.y + rect.height) * m.scale)) - b.y0;
    if (b.width <= 0 || b.height <= 0)
        throw std::runtime_error(fmt::format("{}: sprite '{}' draws nothing", path, s.name));
    return b;
}

void draw(cairo_t* cr, const AtlasManifest& m, const Baked& b, int x, int y) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, b.width, b.height);
    cairo_clip(cr);
    cairo_translate(cr, x - b.x0, y - b.y0);
    cairo_scale(cr, m.scale, m.scale);
    GError* error = nullptr;
    RsvgHandle* h = b.doc->handle.get();
    const bool ok = b.source->group.empty()
                        ? rsvg_handle_render_document(h, cr, &b.doc->viewport, &error)
                        : rsvg_handle_render_layer(h, cr, ("#" + b.source->group).c_str(),
                                                   &b.doc->viewport, &error);
    cairo_restore(cr);
    if (!ok) throw std::runtime_error(fmt::format("{}: {}", b.docPath, takeMessage(error)));
}

/// Repeats the outermost pixels of the region at (x, y) over the padding around it, so that a
/// sprite filtered at its edge, or repeated side by side in a tiled fill, never draws the empty
/// page between sprites as a seam.
void extrude(cairo_surface_t* page, int x, int y, int width, int height, int padding) {
    if (padding <= 0 || width <= 0 || height <= 0) return;
    cairo_surface_flush(page);
    auto* data = cairo_image_surface_get_data(page);
    const int stride = cairo_image_surface_get_stride(page);
    auto at = [&](int px, int py) -> uint32_t& {
        return *reinterpret_cast<uint32_t*>(data + ptrdiff_t(py) * stride + ptrdiff_t(px) * 4);
    };
    for (int py = y; py < y + height; ++py)
        for (int d = 1; d <= padding; ++d) {
            at(x - d, py) = at(x, py);
            at(x + width - 1 + d, py) = at(x + width - 1, py);
        }
    // The rows above and below take the extruded columns too, which fills the corners.
    for (int px = x - padding; px < x + width + padding; ++px)
        for (int d = 1; d <= padding; ++d) {
            at(px, y - d) = at(px, y);
            at(px, y + height - 1 + d) = at(px, y + height - 1);
        }
    cairo_surface_mark_dirty(page);
}

/// Pivot as 0..1 from the bottom left of the baked region.
std::array<double, 2> pivotOf(const AtlasManifest& m, const Baked& b) {
    const auto& s = *b.source;
    if (s.pivot) return *s.pivot;
    if (s.pivotAt)
        return {((*s.pivotAt)[0] * m.scale - b.x0) / b.width,
                1.0 - ((*s.pivotAt)[1] * m.scale - b.y0) / b.height};
    return {0.5, 0.5};
}

void bake(const std::string& manifestPath, const std::string& outDir) {
    const AtlasManifest m = readManifest(manifestPath);
    std::map<std::string, Document> docs;
    std::vector<Baked> baked;
    for (const auto& s : m.sprites) {
        const std::string path = (std::filesystem::path(m.folder) / s.file).string();
        auto it = docs.find(path);
        if (it == docs.end()) {
            if (!std::filesystem::exists(path))
                throw std::runtime_error(fmt::format("{}: no such file (sprite '{}', {}:{})", path,
                                                     s.name, m.path, s.line));
            it = docs.emplace(path, openDocument(path)).first;
        }
        baked.push_back(measure(m, s, it->second, path));
    }

    std::vector<PackItem> items;
    for (const auto& b : baked)
        items.push_back({b.width + 2 * m.padding, b.height + 2 * m.padding});
    std::vector<PackedPage> pages;
    try {
        pages = pack(items, m.maxPageSize);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(fmt::format("{}: {}", m.path, e.what()));
    }

    std::filesystem::create_directories(outDir);
    std::string sheet = "zorbix-atlas 1\n";
    for (size_t p = 0; p < pages.size(); ++p) {
        cairo_surface_t* surface =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pages[p].width, pages[p].height);
        cairo_t* cr = cairo_create(surface);
        try {
            for (size_t i = 0; i < baked.size(); ++i)
                if (items[i].page == int(p)) {
                    const int x = items[i].x + m.padding, y = items[i].y + m.padding;
                    draw(cr, m, baked[i], x, y);
                    extrude(surface, x, y, baked[i].width, baked[i].height, m.padding);
                }
        } catch (...) {
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
            throw;
        }
        cairo_destroy(cr);
        const std::string file = fmt::format("{}_{}.png", m.name, p);
        const auto status = cairo_surface_write_to_png(
            surface, (std::filesystem::path(outDir) / file).string().c_str());
        cairo_surface_destroy(surface);
        if (status != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error(fmt::format("{}: {}", file, cairo_status_to_string(status)));
        sheet += fmt::format("page {} {} {}\n", file, pages[p].width, pages[p].height);
    }
    for (size_t i = 0; i < baked.size(); ++i) {
        const auto& b = baked[i];
        const auto pivot = pivotOf(m, b);
        const auto& border = b.source->border;
        sheet += fmt::format("sprite {} {} {} {} {} {} {} {} {} {} {} {} {}\n", b.source->name,
                             items[i].page, items[i].x + m.padding, items[i].y + m.padding, b.width,
                             b.height, m.pixelsPerUnit * m.scale, pivot[0], pivot[1],
                             border[0] * m.scale, border[1] * m.scale, border[2] * m.scale,
                             border[3] * m.scale);
    }
    // The sheet is written last and whole, so that a failed bake never leaves one that looks new.
    const auto sheetPath = std::filesystem::path(outDir) / (m.name + ".atlas");
    const auto temp = sheetPath.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary);
        out << sheet;
        if (!out) throw std::runtime_error(fmt::format("{}: cannot be written", temp));
    }
    std::filesystem::rename(temp, sheetPath);
}

}  // namespace
}  // namespace zx::art

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zorbix-art-bake MANIFEST OUT_DIR\n");
        return 2;
    }
    try {
        zx::art::bake(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zorbix-art-bake: %s\n", e.what());
        return 1;
    }
    return 0;
}
