// The harpoon's rope: a line between two points whose picture repeats along its length instead
// of stretching.
#pragma once

#include "platform/render/line_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <array>
#include <string>

namespace game {

class StingerLogic;

class RepeatMaterial : public zx::Component {
public:
    zx::Ref<StingerLogic> stinger;
    zx::Ref<zx::LineRenderer> line;
    std::string layer = "GUI";
    int orderInLayer = 0;
    int coof = 3;  ///< Repeats of the picture per unit of length.
    std::array<zx::Vec2, 2> vertices{};

    void fields(zx::Fields& f) override;
    void onEnable() override;
    void update() override;

    /// Sets end `index` (0 or 1) of the rope.
    void SetPosition(int index, zx::Vec2 position);
};

}  // namespace game
