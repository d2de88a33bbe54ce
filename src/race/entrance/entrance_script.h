// The race scene's entrance: the switches that a race's set-up applies to the level, and the
// event raised when the race camera exists.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace game {

class EntranceScript : public zx::Component {
public:
    /// When false, the level's streamer of that kind is switched off for the next race.
    static inline bool UseEnemies = true;
    static inline bool UseObjects = true;
    static inline bool UseDecors = true;
    static inline bool UseBonuses = true;
    /// When false, no background is made for the next race.
    static inline bool UseParallax = true;
    /// When false, the HUD is not loaded for the next race.
    static inline bool UseHud = true;
    /// Raised when the new race camera exists.
    static inline zx::Event<> OnCameraLoad;
};

}  // namespace game
