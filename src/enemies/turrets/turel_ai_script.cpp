/*
 * Polls the distance to the player's car once per frame and fires while it is in range. Enabling
 * subscribes and starts the polling routine, unless the active scene's name contains "Levels", in
 * which case nothing is started.
 */
#include "enemies/turrets/turel_ai_script.h"

#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "race/controller/race_logic.h"
#include "race/controller/race_manager.h"

namespace game {

bool turretsStayInert() {
    const zx::Scene* scene = zx::engine().scenes().active();
    return scene && scene->name().find("Levels") != std::string::npos;
}

void TurelAIScript::fields(zx::Fields& f) {
    TurelShooter::fields(f);
    f("MaxDistance", MaxDistance);
}

void TurelAIScript::onEnable() {
    if (turretsStayInert()) return;
    subscribe();
    start(CheckTarget());
    if (Effect != PoolKind::Explosion::none) start(ShotEffect());
}

void TurelAIScript::onDisable() {
    unsubscribe();
}

zx::Object* TurelAIScript::TargetCar() {
    if (!targetCar_ && RaceManager::exists())
        targetCar_ = zx::Ref<zx::Object>(RaceManager::instance().car());
    return targetCar_.get();
}

void TurelAIScript::Shoot() {
    // The mini game is checked at each shot rather than in the loop, so polling goes on and firing
    // resumes by itself afterwards.
    if (RaceLogic::HasInstance() && RaceLogic::instance().MGplay) return;
    TurelShooter::Shoot();
}

zx::Routine TurelAIScript::CheckTarget() {
    // From the next frame: a turret is switched on before it is put in its place.
    co_await zx::nextFrame();
    // The car may be missing or inactive for a while; the loop just tries again next frame. A
    // distance equal to MaxDistance still counts as in range.
    while (object().activeInHierarchy()) {
        zx::Object* car = TargetCar();
        if (car && car->activeInHierarchy() &&
            glm::distance(object().position(), car->position()) <= MaxDistance)
            Shoot();
        co_await zx::nextFrame();
    }
}

ZX_COMPONENT(TurelAIScript);

}  // namespace game
