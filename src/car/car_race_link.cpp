/*
 * Creates the shared link on first use and drops it at engine shutdown, so a later call starts
 * with no callbacks set.
 */
#include "car/car_race_link.h"

#include "platform/scene/engine.h"

#include <memory>

namespace game {

CarRaceLink& CarRaceLink::current() {
    static std::unique_ptr<CarRaceLink> link;
    if (!link) {
        link = std::make_unique<CarRaceLink>();
        zx::engine().atShutdown([] { link.reset(); });
    }
    return *link;
}

}  // namespace game
