/*
 * Chooses one look by level number when the background wakes, then switches the layer sets and
 * passes the sky colour to the parallax root on the same object. Where ranges overlap, the first
 * look listed wins.
 */
#include "world/parallax/background_look.h"

#include "core/save/progress.h"
#include "platform/render/parallax.h"
#include "platform/scene/registry.h"

#include <algorithm>

namespace game {

ZX_COMPONENT(BackgroundLook);

void BackgroundLook::Look::fields(zx::Fields& f) {
    f("from", from)("to", to)("layers", layers)("skyColor", skyColor);
}

void BackgroundLook::awake() {
    Dress(Progress::levels().active_level);
}

void BackgroundLook::Dress(int level) {
    if (looks.empty()) return;
    const auto chosen = std::ranges::find_if(
        looks, [level](const Look& look) { return level >= look.from && level <= look.to; });
    const Look& shown = chosen != looks.end() ? *chosen : looks.front();
    for (const Look& look : looks)
        if (look.layers && &look != &shown) look.layers->setActive(false);
    // Comes after the hiding, so a set shared by two looks still ends up visible.
    if (shown.layers) shown.layers->setActive(true);
    if (auto* root = object().get<zx::ParallaxRoot>()) root->skyColor = shown.skyColor;
}

}  // namespace game
