// How the older level galleries start a race: the race's cost drifting away from the fuel
// read-out, then the race scene with the stored level on top, its fuel already paid, so that the
// race starts without a second difficulty window or charge.
#pragma once

#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace zx {
class Text;
}

namespace game {

enum class GalleryRaceLoad {
    /// Through the scene framework alone, leaving the game manager's state as it is.
    Direct,
    /// Through the game manager.
    GameManager,
};

/// Loads "Race" and the level scene of `levels.active_pack` and `active_level`. Unless
/// `boostersChosen` (a difficulty window chose them), the race runs with no booster.
void loadGalleryRace(GalleryRaceLoad how, bool boostersChosen);

/// The race's cost leaves the tank: a copy of the fuel read-out shows "-cost" and drifts 50 units
/// down from it, half a unit a frame; the copy stays until the scene goes.
zx::Routine driftRaceCost(zx::Ref<zx::Text> fuel);

}  // namespace game
