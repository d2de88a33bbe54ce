/*
 * Builds the link on first use and destroys it through a shutdown hook, together with the handlers
 * stored in it.
 */
#include "enemies/enemy_race_link.h"

#include "platform/scene/engine.h"

#include <memory>

namespace game {

EnemyRaceLink& EnemyRaceLink::current() {
    static std::unique_ptr<EnemyRaceLink> link;
    if (!link) {
        link = std::make_unique<EnemyRaceLink>();
        zx::engine().atShutdown([] { link.reset(); });
    }
    return *link;
}

}  // namespace game
