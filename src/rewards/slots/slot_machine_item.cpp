/*
 * Places and moves one reel's symbols by height alone, as a ring of equally spaced steps. stack
 * deals them out in random order, scroll lowers them and wraps those that pass the bottom, and
 * tryStop snaps the reel once its target is near height 0, the centre line.
 */
#include "rewards/slots/slot_machine_item.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace game {

ZX_COMPONENT(SlotMachinePresent);
ZX_COMPONENT(SlotMachineItem);

namespace {

/// The shuffle's sort keys are drawn from [-kShuffleKeys, kShuffleKeys).
constexpr int kShuffleKeys = 10000;

}  // namespace

float SlotMachinePresent::height() const {
    if (const auto* rect = object().get<zx::RectTransform>()) return rect->anchoredPosition.y;
    return object().localPosition().y;
}

// Must write to the same place that height() reads, or scrolling would not add up.
void SlotMachinePresent::setHeight(float y) {
    if (auto* rect = object().get<zx::RectTransform>()) {
        rect->anchoredPosition.y = y;
        return;
    }
    zx::Vec2 p = object().localPosition();
    p.y = y;
    object().setLocalPosition(p);
}

void SlotMachineItem::fields(zx::Fields& f) {
    f("isWheelTurning", isWheelTurning)("speed", speed)("reward", reward)("types", types);
}

void SlotMachineItem::stack(float h) {
    const int n = int(types.size());
    std::vector<std::pair<int, int>> keyed;  // (random key, element)
    for (int k = 0; k < n; ++k)
        keyed.emplace_back(engine().random().range(-kShuffleKeys, kShuffleKeys), k);
    // Shuffles by sorting on random keys; the stable sort leaves equal keys in index order. Three
    // symbols 110 high end up at -110, 0 and 110.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The symbol whose element is 1 stands on the centre line, the one with 0 just below it.
    for (int k = 0; k < n; ++k)
        if (types[size_t(k)]) types[size_t(k)]->setHeight(float(keyed[size_t(k)].second - 1) * h);
}

void SlotMachineItem::scroll(float by, float h) {
    const float round = h * float(types.size());
    for (const auto& symbol : types) {
        if (!symbol) continue;
        float y = symbol->height() - by;
        // Adding a whole round keeps the spacing: five symbols 110 high wrap by 550.
        if (y < wrapBelow) y += round;
        symbol->setHeight(y);
    }
}

// On false nothing has changed and the caller scrolls on. A scroll step of twice stopWindow or
// more could jump over the window.
bool SlotMachineItem::tryStop(int target) {
    if (target < 0 || size_t(target) >= types.size() || !types[size_t(target)]) return false;
    const float offset = types[size_t(target)]->height();
    if (!(offset > -stopWindow && offset < stopWindow)) return false;
    // Every symbol shifts by the same offset, which puts the target at exactly 0 and keeps the
    // gaps.
    for (const auto& symbol : types)
        if (symbol) symbol->setHeight(symbol->height() - offset);
    isWheelTurning = false;
    reward = types[size_t(target)]->reward;
    return true;
}

}  // namespace game
