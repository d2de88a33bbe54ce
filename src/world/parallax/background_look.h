// A background that dresses for the level it stands behind: each look names a range of its
// world's levels and the set of layers drawn for them (a time of day), and gives the sky the
// colour that its far layers fade toward.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <vector>

namespace game {

class BackgroundLook : public zx::Component {
public:
    struct Look {
        static constexpr std::string_view typeName = "Look";
        int from = 1, to = 9;        ///< The levels of the world it is for, both included.
        zx::Ref<zx::Object> layers;  ///< Its set of layers, a child of the background.
        zx::Color skyColor;

        void fields(zx::Fields& f);
    };

    std::vector<Look> looks;

    void fields(zx::Fields& f) override { f("looks", looks); }
    void awake() override;

    /// Shows the set of the look for `level` and hides the others; a level that no look names
    /// keeps the first.
    void Dress(int level);
};

}  // namespace game
