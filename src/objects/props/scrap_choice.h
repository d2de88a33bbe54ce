// Which debris set a breakable thing flies apart into, and which share of its pieces: the fields
// that props and breakable platforms share. Scenes write them flat on the component.
#pragma once

#include "core/debris/object_scraps.h"
#include "platform/scene/fields.h"
#include "platform/scene/math.h"

#include <string_view>

namespace game {

struct ScrapChoice {
    ObjectScraps::ScrapType ScrapType = ObjectScraps::ScrapType::Barrel;
    ObjectScraps::Barrel scrapBarrel = ObjectScraps::Barrel::dt;
    ObjectScraps::Aztec scrapAztec = ObjectScraps::Aztec::az1;
    ObjectScraps::Box scrapBox = ObjectScraps::Box::dt;
    ObjectScraps::Platform scrapPlatform = ObjectScraps::Platform::dt;
    ObjectScraps::Steel scrapSteel = ObjectScraps::Steel::al;
    ObjectScraps::Tree scrapTree = ObjectScraps::Tree::forest;
    /// The share of the debris set that flies, smallest pieces first.
    float sizePercentMin = 0, sizePercentMax = 1;

    /// Lists the fields under their own names, beside the owner's.
    void fields(zx::Fields& f);
    /// The variant of the chosen set, out of one variant per set.
    std::string_view variantName() const;
    /// A burst of the chosen set at `at` (sets 0 to 5; any other spawns nothing).
    void spawn(zx::Vec2 at) const;
};

}  // namespace game
