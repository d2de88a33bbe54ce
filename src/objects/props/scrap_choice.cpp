/*
 * Maps the chosen debris set to a pool kind and a variant name, which spawn hands to the pool
 * together with the size range.
 */
#include "objects/props/scrap_choice.h"

#include "core/pool/pool.h"

namespace game {

void ScrapChoice::fields(zx::Fields& f) {
    f("ScrapType", ScrapType)("scrapBarrel", scrapBarrel)("scrapAztec", scrapAztec)(
        "scrapBox", scrapBox)("scrapPlatform", scrapPlatform)("scrapSteel", scrapSteel)(
        "scrapTree", scrapTree)("sizePercentMin", sizePercentMin)("sizePercentMax", sizePercentMax);
}

std::string_view ScrapChoice::variantName() const {
    using T = ObjectScraps::ScrapType;
    switch (ScrapType) {
        case T::Barrel:
            return zx::enumName(scrapBarrel);
        case T::Aztec:
            return zx::enumName(scrapAztec);
        case T::Box:
            return zx::enumName(scrapBox);
        case T::Platform:
            return zx::enumName(scrapPlatform);
        case T::Steel:
            return zx::enumName(scrapSteel);
        case T::Tree:
            return zx::enumName(scrapTree);
    }
    // Reached when ScrapType holds a number outside the listed sets.
    return {};
}

void ScrapChoice::spawn(zx::Vec2 at) const {
    const int kind = int(ScrapType);
    // The offset relies on both enums keeping the sets in the same order: kind 2 becomes the pool
    // entry two after Barrel.
    if (kind >= 0 && kind <= 5)
        Pool::ScrapObject(at, PoolKind::Scraps(kind + int(Pool::Scraps::Barrel)), variantName(),
                          sizePercentMin, sizePercentMax);
}

}  // namespace game
