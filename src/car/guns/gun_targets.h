// How the guns of the player's car choose what to fire at: the nearest of the race's enemy cars,
// and the layers their shots and rays hit, named in the templates.
#pragma once

#include "platform/physics/physics_layers.h"
#include "platform/scene/object.h"

#include <limits>
#include <string>
#include <vector>

namespace game {

class Car2DAIController;

/// The race's active enemy car nearest to `from` within `maxDistance`, the first of equals;
/// with `onlyInFront`, cars whose x is below `from`'s do not count. Null outside a race.
Car2DAIController* nearestEnemy(zx::Vec2 from, bool onlyInFront,
                                float maxDistance = std::numeric_limits<float>::infinity());

/// The mask of named physics layers; a name the game does not know is reported and skipped.
zx::LayerMask layerMaskOf(const std::vector<std::string>& names);

}  // namespace game
