/*
 * Registers the component under its plain name and binds its rings, hands and covers by field
 * name; it holds references only and does not move or switch them itself.
 */
#include "menus/tutorial/tutorial_race_zbx2.h"

#include "platform/anim/animation.h"
#include "platform/scene/registry.h"

ZX_COMPONENT_NAMED(game::tutorialRaceZbx2, "tutorialRaceZbx2", tutorialRaceZbx2);

namespace game {

void tutorialRaceZbx2::fields(zx::Fields& f) {
    f("CirclLeft", CirclLeft)("CirclRight", CirclRight)("CirclTurbo", CirclTurbo)(
        "CirclBomb", CirclBomb)("animLeftRight", animLeftRight)("animBomb", animBomb)(
        "animTurbo", animTurbo)("left", left)("right", right)("turbo", turbo)("bomb", bomb);
}

}  // namespace game
