// The picture a mesh, line, trail or particle system draws with: a sprite of an atlas by name, or
// a whole texture by name (which may repeat), or none for plain colour.
#pragma once

#include "platform/render/region_geometry.h"

#include <string>

namespace zx {

class Object;

struct PictureSource {
    std::string sprite;   ///< "ATLAS/NAME"; wins over the texture.
    std::string texture;  ///< A texture of the TextureStore.

    /// The region to draw with; plain colour (no texture) when both names are empty. A name that
    /// is not found is logged once against `who` and draws plain colour.
    TextureRegion resolve(const Object& who) const;

private:
    mutable std::string reported_;
};

}  // namespace zx
