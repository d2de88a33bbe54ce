/*
 * Packs pictures into square atlases with a binary tree of free rectangles and describes where
 * each one landed. CreateAtlas inserts pictures into the current tree and opens a new atlas when
 * one does not fit; finish then copies the pixels and computes the texture coordinates, and the
 * results are registered as sprites if a texture store exists. A node holds its picture only until
 * finish has copied it, which lets a later call continue a partly filled atlas. CalculateTexture
 * and SaveAtlas work independently of the tree.
 */
#include "services/social/atlas_creator.h"

#include "platform/device/log.h"
#include "platform/render/draw.h"
#include "platform/scene/engine.h"
#include "platform/storage/data_folder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace game {

namespace {

// An exact match counts as fitting. A rectangle with a negative side, left when a cut has less
// room than the padding, fits no picture with pixels.
bool fits(const AtlasCreator::PixelRect& rc, const zx::PixelImage& image) {
    return rc.width >= float(image.width) && rc.height >= float(image.height);
}

}  // namespace

// ---- tree ----

AtlasCreator::AtlasNode* AtlasCreator::AtlasNode::Insert(const Image& image, int index) {
    // A split node holds no picture itself; its first half is tried before the second.
    if (child) {
        if (AtlasNode* taken = (*child)[0].Insert(image, index)) return taken;
        return (*child)[1].Insert(image, index);
    }
    const zx::PixelImage& pixels = *image.pixels;
    if (hasImage || !fits(rc, pixels)) return nullptr;
    const float w = float(pixels.width), h = float(pixels.height);
    // Sizes are whole numbers held as floats, so the exact comparison is reliable. Only a
    // rectangle of precisely the picture's size is occupied; a larger one is split first.
    if (rc.width == w && rc.height == h) {
        hasImage = true;
        imageRef = image.pixels;
        name = image.name;
        sortIndex = index;
        return this;
    }
    child = std::make_unique<std::array<AtlasNode, 2>>();
    const float pad = float(TEXTURE_PADDING);
    const float dw = rc.width - w, dh = rc.height - h;
    // The cut goes across the direction with more room left, which keeps the larger remainder
    // whole. A 40 x 60 picture in a 100 x 100 rectangle leaves 60 and 40, so the first half
    // becomes 40 x 100 and the second starts 40 plus the padding further right. The next call cuts
    // the first half to 40 x 60, an exact match.
    if (dw > dh) {
        (*child)[0].rc = {rc.x, rc.y, w, rc.height};
        (*child)[1].rc = {rc.x + w + pad, rc.y, rc.width - w - pad, rc.height};
    } else {
        (*child)[0].rc = {rc.x, rc.y, rc.width, h};
        (*child)[1].rc = {rc.x, rc.y + h + pad, rc.width, rc.height - h - pad};
    }
    // The first half has room for the picture by construction, so once a node is split the
    // insertion succeeds. A failed insertion thus leaves the tree unchanged.
    return (*child)[0].Insert(image, index);
}

bool AtlasCreator::AtlasNode::Contains(const std::string& other) const {
    if (name == other) return true;
    return child && ((*child)[0].Contains(other) || (*child)[1].Contains(other));
}

void AtlasCreator::AtlasNode::GetBounds(std::vector<const AtlasNode*>& out) const {
    // Nodes come out in tree order, which follows position and not the order of insertion; finish
    // sorts them afterwards.
    if (hasImage) out.push_back(this);
    if (!child) return;
    (*child)[0].GetBounds(out);
    (*child)[1].GetBounds(out);
}

void AtlasCreator::AtlasNode::GetNames(std::vector<std::string>& out) const {
    std::vector<const AtlasNode*> nodes;
    GetBounds(nodes);
    for (const AtlasNode* n : nodes) out.push_back(n->name);
}

// ---- atlases ----

AtlasCreator::Atlas AtlasCreator::newAtlas() {
    Atlas a;
    a.texture = std::make_shared<zx::PixelImage>();
    a.texture->width = a.texture->height = AtlasSize;
    // The widening to size_t comes before the multiplication, so the product is not computed in
    // int.
    a.texture->pixels.assign(size_t(AtlasSize) * size_t(AtlasSize), 0);
    a.root = std::make_unique<AtlasNode>();
    a.root->rc = {0, 0, float(AtlasSize), float(AtlasSize)};
    return a;
}

std::vector<AtlasCreator::Atlas> AtlasCreator::CreateAtlas(const std::string& name,
                                                           const std::vector<Image>& images,
                                                           Atlas* startWith) {
    std::vector<Atlas> result;
    std::optional<Atlas> current;
    int counter = 0;
    if (startWith && startWith->root && startWith->texture) {
        // Between calls the root's sortIndex stores the next insertion number, so pictures added
        // later sort after the earlier ones.
        counter = startWith->root->sortIndex;
        // The caller's atlas is moved from and must not be used afterwards; its contents return in
        // the result.
        current = std::move(*startWith);
    }
    for (const Image& image : images) {
        if (!image.pixels) continue;
        if (image.pixels->width > AtlasSize || image.pixels->height > AtlasSize) {
            // It would fit no atlas, and a new atlas for it would never end.
            zx::log::warn("A picture of {} x {} pixels is larger than an atlas and was left out",
                          image.pixels->width, image.pixels->height);
            continue;
        }
        for (;;) {
            if (!current) {
                current = newAtlas();
                counter = 0;
            }
            // A name already in the current atlas is skipped, so the first picture under it stays.
            // Atlases already closed are not searched.
            if (current->root->Contains(image.name)) break;
            const bool placed = current->root->Insert(image, counter) != nullptr;
            ++counter;
            if (placed) break;
            // The picture did not fit: this atlas is closed for good and the loop tries the same
            // picture in a new one. Later, smaller pictures are not tried in the closed atlas.
            current->root->sortIndex = counter;
            result.push_back(std::move(*current));
            current.reset();
        }
    }
    if (current) {
        current->root->sortIndex = counter;
        result.push_back(std::move(*current));
    }
    // Without an engine or a store the atlases are still built, but no texture or sprite is
    // registered and all keep their pixels.
    zx::TextureStore* store =
        zx::Engine::exists() ? zx::engine().findSystem<zx::TextureStore>() : nullptr;
    for (size_t i = 0; i < result.size(); ++i) {
        finish(result[i]);
        if (!store) continue;
        Atlas& a = result[i];
        // The index separates the textures of one set, as in "avatarCircle#0" and
        // "avatarCircle#1", while sprites are named by set and picture only, "avatarCircle/" plus
        // the user id.
        a.textureName = name + "#" + std::to_string(i);
        const zx::Texture& texture =
            store->create(a.textureName, a.texture->width, a.texture->height, a.texture->pixels);
        for (const AtlasDescriptor& d : a.uvRects)
            store->addSprite({name + "/" + d.name,
                              &texture,
                              {d.uvRect.x, d.uvRect.y},
                              {d.uvRect.x + d.uvRect.width, d.uvRect.y + d.uvRect.height},
                              {float(d.width), float(d.height)}});
        // Only the last atlas keeps a copy of its pixels to go on filling.
        if (i + 1 < result.size()) a.texture.reset();
    }
    return result;
}

void AtlasCreator::finish(Atlas& atlas) {
    zx::PixelImage& texture = *atlas.texture;
    std::vector<const AtlasNode*> nodes;
    atlas.root->GetBounds(nodes);
    for (const AtlasNode* node : nodes) {
        // Pictures copied by an earlier pass have no reference left; their pixels are already in
        // the texture, so only their coordinates are computed again.
        if (!node->imageRef) continue;
        const zx::PixelImage& image = *node->imageRef;
        const int x0 = int(node->rc.x), y0 = int(node->rc.y);
        for (int j = 0; j < image.height && y0 + j < texture.height; ++j)
            for (int i = 0; i < image.width && x0 + i < texture.width; ++i)
                texture.pixels[size_t(y0 + j) * size_t(texture.width) + size_t(x0 + i)] =
                    image.pixels[size_t(j) * size_t(image.width) + size_t(i)];
    }
    std::stable_sort(nodes.begin(), nodes.end(), [](const AtlasNode* a, const AtlasNode* b) {
        return a->sortIndex < b->sortIndex;
    });
    // Coordinates are inset by half a pixel on each side, so smooth sampling does not reach beyond
    // the picture. In an atlas 1000 wide, a picture 100 wide at x = 200 starts at 0.2005 and spans
    // 0.099, ending at 0.2995: from the centre of its first pixel to the centre of its last.
    const float W = atlas.root->rc.width, H = atlas.root->rc.height;
    atlas.uvRects.clear();
    for (const AtlasNode* n : nodes)
        atlas.uvRects.push_back({n->name,
                                 {n->rc.x / W + 0.5f / W, n->rc.y / H + 0.5f / H,
                                  n->rc.width / W - 1 / W, n->rc.height / H - 1 / H},
                                 int(n->rc.width),
                                 int(n->rc.height)});
    // Drops the shared ownership of the source pictures and marks the nodes as copied for the next
    // pass.
    for (const AtlasNode* n : nodes) const_cast<AtlasNode*>(n)->imageRef.reset();
}

// Copies the square around the circle to the top left of a new picture of the given size and
// writes 0 outside the circle. For a 50 x 80 source with radius 25 and centre (25, 40), output
// rows 0 to 49 come from source rows 15 to 64, and rows 50 to 79 stay 0.
std::shared_ptr<zx::PixelImage> AtlasCreator::CalculateTexture(int width, int height, float r,
                                                               float cx, float cy,
                                                               const zx::PixelImage& source) {
    auto out = std::make_shared<zx::PixelImage>();
    out->width = std::max(0, width);
    out->height = std::max(0, height);
    out->pixels.assign(size_t(out->width) * size_t(out->height), 0);
    // The corner is negative when the circle reaches past the left or top edge of the source;
    // inSource turns those pixels into 0.
    const int x0 = int(cx - r), y0 = int(cy - r);
    // The crop is clipped to both pictures: nothing is read or written outside them.
    for (int i = 0; i < out->width && float(x0 + i) < cx + r; ++i)
        for (int j = 0; j < out->height && float(y0 + j) < cy + r; ++j) {
            const int x = x0 + i, y = y0 + j;
            const bool inSource = x >= 0 && y >= 0 && x < source.width && y < source.height;
            const float dx = float(x) - cx, dy = float(y) - cy;
            const bool inCircle = std::sqrt(dx * dx + dy * dy) <= r;
            out->pixels[size_t(j) * size_t(out->width) + size_t(i)] =
                inSource && inCircle ? source.pixels[size_t(y) * size_t(source.width) + size_t(x)]
                                     : 0;
        }
    return out;
}

void AtlasCreator::SaveAtlas(const Atlas* atlas, const std::string& name) {
    // An atlas whose pixels CreateAtlas has released, any but the last when a store exists, writes
    // no file.
    if (!atlas || !atlas->texture) return;
    const std::filesystem::path folder = zx::dataFolder() / "Debug";
    std::error_code ec;
    // The error code overload keeps a failure to create the folder from throwing; the write is
    // attempted regardless.
    std::filesystem::create_directories(folder, ec);
    // The name is the caller's own label; only its last part names the file.
    const std::string file = std::filesystem::path(name).filename().string();
    zx::writePng((folder / (file + ".png")).string(), *atlas->texture);
}

}  // namespace game
