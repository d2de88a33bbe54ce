// Weighted random looks: a projectile or a gun shows one of its pictures, each as often as its
// weight says.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

#include <string_view>
#include <vector>

namespace game {

/// One look and its weight.
struct ProjectileItem {
    static constexpr std::string_view typeName = "ProjectileItem";
    zx::Ref<zx::Object> Projectile;
    int Weight = 1;
    void fields(zx::Fields& f) { f("Projectile", Projectile)("Weight", Weight); }
};

/// Shows one look, chosen by weight, and hides the others; -1 when every weight is 0 (then
/// nothing changes).
int showWeightedLook(std::vector<ProjectileItem>& items);

/// Shows one weighted look each time its object becomes active.
class ProjectileSwitcher : public zx::Component {
public:
    using ProjectileItem = game::ProjectileItem;
    std::vector<ProjectileItem> projectiles;

    void fields(zx::Fields& f) override { f("projectiles", projectiles); }
    void onEnable() override { showWeightedLook(projectiles); }
};

}  // namespace game
