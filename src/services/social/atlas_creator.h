// Packs pictures into square atlas textures with a guillotine tree, and crops pictures to circles:
// the friends' profile pictures of the level map.
#pragma once

#include "platform/render/image_file.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class AtlasCreator {
public:
    /// The side of every atlas, pixels.
    static inline int AtlasSize = 1024;

    /// A named picture to pack.
    struct Image {
        std::string name;
        std::shared_ptr<const zx::PixelImage> pixels;
    };

    struct PixelRect {
        float x = 0, y = 0, width = 0, height = 0;
    };

    struct AtlasDescriptor {
        std::string name;
        PixelRect uvRect;  ///< In texture coordinates 0..1, inset half a pixel on each side.
        int width = 0, height = 0;
    };

    struct AtlasNode {
        static inline int TEXTURE_PADDING = 0;
        static inline bool BLEED = false;

        std::unique_ptr<std::array<AtlasNode, 2>> child;
        PixelRect rc;
        std::shared_ptr<const zx::PixelImage> imageRef;
        bool hasImage = false;
        int sortIndex = 0;
        std::string name = "Unknown";

        /// The node that took the image, or none when it does not fit.
        AtlasNode* Insert(const Image& image, int index);
        bool Contains(const std::string& name) const;
        /// The nodes holding an image: a node, then its first child's tree, then its second's.
        void GetBounds(std::vector<const AtlasNode*>& out) const;
        void GetNames(std::vector<std::string>& out) const;
    };

    struct Atlas {
        std::shared_ptr<zx::PixelImage> texture;
        std::unique_ptr<AtlasNode> root;
        std::vector<AtlasDescriptor> uvRects;
        /// The drawable copy in the texture store, when there is one.
        std::string textureName;
    };

    /// Packs `images` in order into as many atlases as they need, going on with `startWith` when
    /// given. A picture larger than an atlas is skipped with a warning, and a second picture of a
    /// name already packed is skipped.
    static std::vector<Atlas> CreateAtlas(const std::string& name, const std::vector<Image>& images,
                                          Atlas* startWith);

    /// A `width` x `height` picture of the circle of radius `r` about (`cx`, `cy`) in `source`,
    /// transparent outside it and wherever the circle leaves the source.
    static std::shared_ptr<zx::PixelImage> CalculateTexture(int width, int height, float r,
                                                            float cx, float cy,
                                                            const zx::PixelImage& source);

    /// Writes the atlas as a PNG under the data folder's "Debug/"; nothing without a texture.
    static void SaveAtlas(const Atlas* atlas, const std::string& name);

private:
    static Atlas newAtlas();
    static void finish(Atlas& atlas);
};

}  // namespace game
