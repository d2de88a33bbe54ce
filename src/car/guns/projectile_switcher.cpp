/*
 * Picks an entry by walking the list and subtracting weights from one random roll.
 */
#include "car/guns/projectile_switcher.h"

#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <algorithm>

ZX_COMPONENT_NAMED(game::ProjectileSwitcher, "ProjectileSwitcher", ProjectileSwitcher);

namespace game {

int showWeightedLook(std::vector<ProjectileItem>& items) {
    int total = 0;
    for (const ProjectileItem& i : items) total += std::max(0, i.Weight);
    // Negative weights count as 0. This also covers an empty list, so items[chosen] below is
    // always valid.
    if (total <= 0) return -1;
    int roll = zx::engine().cosmeticRandom().range(0, total);
    int chosen = 0;
    // With weights 1, 0 and 3 the total is 4: roll 0 picks the first, rolls 1 to 3 the third, and
    // the second can never win.
    for (size_t i = 0; i < items.size(); ++i) {
        const int w = std::max(0, items[i].Weight);
        if (roll < w) {
            chosen = int(i);
            break;
        }
        roll -= w;
    }
    // All are hidden before one is shown, so an object listed twice still ends up visible.
    for (ProjectileItem& i : items)
        if (i.Projectile) i.Projectile->setActive(false);
    if (zx::Object* o = items[size_t(chosen)].Projectile.get()) o->setActive(true);
    return chosen;
}

}  // namespace game
