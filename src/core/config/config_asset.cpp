#include "core/config/config_object.h"

namespace game {

// Configuration assets are read once the resource store serves them; until then every object
// keeps its constructor values, as with a missing asset.
bool loadConfigAsset(std::string_view, const std::function<void(zx::Fields&)>&) {
    return false;
}

}  // namespace game
