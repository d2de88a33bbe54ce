/*
 * Shows one variant of a prop's debris, picks the pieces that fly for a range of damage, and hides
 * the set when its lifetime ends. The pick goes by child order, so low fractions mean small pieces
 * only once the children are ordered as SortBySize does. Each enable starts a new countdown.
 */
#include "core/debris/object_scraps.h"

#include "platform/render/draw.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// Absorbs the rounding of the summed piece starts, so a piece starting right on a bound still
// counts.
constexpr float kSlack = 0.0001f;

float pictureArea(const zx::Object& piece) {
    float area = 0;
    for (const zx::Renderer* r : piece.getAllInChildren<zx::Renderer>(true)) {
        const zx::Rect b = r->bounds();
        area = std::max(area, b.size().x * b.size().y);
    }
    return area;
}
}  // namespace

void ObjectScraps::fields(zx::Fields& f) {
    f("ScrapItems", ScrapItems)("Type", Type)("scrapBarrel", scrapBarrel)("scrapAztec", scrapAztec)(
        "scrapBox", scrapBox)("scrapPlatform", scrapPlatform)("scrapSteel", scrapSteel)("scrapTree",
                                                                                        scrapTree);
}

void ObjectScraps::onEnable() {
    start(countDown());
}

zx::Routine ObjectScraps::countDown() {
    float left = kLifetime;
    while (left > 0) {
        co_await zx::nextFrame();
        left -= zx::engine().time().deltaTime();
    }
    object().setActive(false);
}

// Switches each filled entry, so an unknown name hides them all; among entries sharing a name, the
// last is returned.
zx::Object* ObjectScraps::SetType(std::string_view name) {
    zx::Object* variant = nullptr;
    for (auto& entry : ScrapItems) {
        if (!entry.item) continue;
        const bool match = entry.name == name;
        entry.item->setActive(match);
        if (match) variant = entry.item.get();
    }
    return variant;
}

std::vector<zx::Object*> ObjectScraps::SetType(std::string_view name, float fromPercent,
                                               float toPercent) {
    // With 4 pieces the starts are 0, 0.25, 0.5 and 0.75, so 0.25 to 0.5 picks pieces 1 and 2. An
    // unknown name or a variant without pieces gives an empty result.
    std::vector<zx::Object*> picked;
    zx::Object* variant = SetType(name);
    if (!variant || variant->childCount() == 0) return picked;
    const int n = variant->childCount();
    const float share = 1.0f / float(n);
    float s = 0;
    for (int i = 0; i < n; ++i, s += share)
        if (fromPercent - kSlack <= s && s <= toPercent + kSlack)
            picked.push_back(&variant->child(i));
    // No piece starts between 0.3 and 0.4, so floor(0.3 / 0.25) = 1 takes the one covering the
    // lower end.
    if (picked.empty()) {
        const int index = std::clamp(int(std::floor(fromPercent / share)), 0, n - 1);
        picked.push_back(&variant->child(index));
    }
    return picked;
}

void ObjectScraps::SortBySize() {
    for (auto& entry : ScrapItems) {
        if (!entry.item) continue;
        // Collected before any move, because setSiblingIndex changes the order that child(i)
        // reads.
        std::vector<zx::Object*> pieces;
        for (int i = 0; i < entry.item->childCount(); ++i) pieces.push_back(&entry.item->child(i));
        std::stable_sort(pieces.begin(), pieces.end(), [](zx::Object* a, zx::Object* b) {
            return pictureArea(*a) < pictureArea(*b);
        });
        for (int i = 0; i < int(pieces.size()); ++i) pieces[size_t(i)]->setSiblingIndex(i);
    }
}

ZX_COMPONENT(ObjectScraps);

}  // namespace game
