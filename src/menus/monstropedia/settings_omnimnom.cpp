/*
 * Forces the figure to Stop for half a second of game time, then makes its body static and calls
 * StartCrew.
 */
#include "menus/monstropedia/settings_omnimnom.h"

#include "enemies/bosses/omnomnom_logic.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

namespace game {

void settingsOmNimNom::onEnable() {
    start(hold());
}

zx::Routine settingsOmNimNom::hold() {
    if (_omNomNomLogic) _omNomNomLogic->stanCar = omNomNomLogic::StanCar::Stop;
    double elapsed = 0;
    while (elapsed < kHold) {
        co_await zx::nextFrame();
        elapsed += zx::engine().time().deltaTime();
        // Written again each frame, so another value set during the hold does not last.
        if (_omNomNomLogic) _omNomNomLogic->stanCar = omNomNomLogic::StanCar::Stop;
    }
    if (rid) rid->setType(zx::BodyType::Static);
    if (_omNomNomLogic) _omNomNomLogic->StartCrew();
}

void settingsOmNimNom::update() {
    if (Limitation && !Limitation->activeSelf()) Limitation->setActive(true);
}

ZX_COMPONENT(settingsOmNimNom);

}  // namespace game
