/*
 * Compares the player's total stars with the number set for one card, and shows the lock and both
 * star texts from the result. The lookups in the config asset turn a card number into an array
 * index and give no value for cards outside their range.
 */
#include "garage/lab/controller_locs_bomb_guns.h"

#include "core/config/config_object.h"
#include "core/save/progress.h"
#include "garage/lab/config_for_loc_bomb_gun.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"

#include <string>

namespace game {

ZX_COMPONENT(ControllerLocsBombGuns);

ConfigForLocBombGun& ConfigForLocBombGun::instance() {
    return configInstance<ConfigForLocBombGun>();
}

std::optional<int> ConfigForLocBombGun::bombStars(int n) const {
    const int stars[] = {Conf.Bomb2, Conf.Bomb3, Conf.Bomb4, Conf.Bomb5, Conf.Bomb6, Conf.Bomb7};
    if (n < 2 || n > 7) return std::nullopt;
    // The first entry belongs to bomb 2, so bomb 5 reads index 3.
    return stars[n - 2];
}

std::optional<int> ConfigForLocBombGun::gunStars(int n) const {
    const int stars[] = {Conf.GUNS2, Conf.GUNS3, Conf.GUNS4};
    if (n < 2 || n > 4) return std::nullopt;
    return stars[n - 2];
}

void ControllerLocsBombGuns::fields(zx::Fields& f) {
    f("Type", Type)("number", number)("Loc", Loc)("Need", Need)("Have", Have);
}

void ControllerLocsBombGuns::onEnable() {
    const int have = Progress::levels().GetTotalStars();
    if (Have) Have->text = std::to_string(have);
    const ConfigForLocBombGun& config = ConfigForLocBombGun::instance();
    const std::optional<int> need =
        Type == OPTIONS::BOMBS ? config.bombStars(number) : config.gunStars(number);
    // A card with no star rule keeps its lock and its Need text as they were.
    if (!need) return;
    if (Need) Need->text = "/" + std::to_string(*need);
    // Reaching the number is enough: 20 stars open a card that needs 20.
    if (Loc) Loc->setActive(have < *need);
}

}  // namespace game
