// How level objects tell the cars apart by the tags on a touching collider's object.
#pragma once

#include "platform/scene/object.h"

namespace game {

/// The player's car: its root ("CarMain") or any of its parts, wheels included ("CarMainChild").
inline bool isPlayerCar(const zx::Object& o) {
    return o.hasTag("CarMain") || o.hasTag("CarMainChild");
}

/// Any part of an enemy car.
inline bool isEnemyCar(const zx::Object& o) {
    return o.hasTag("CarEnemy");
}

}  // namespace game
