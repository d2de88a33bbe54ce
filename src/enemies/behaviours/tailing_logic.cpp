/*
 * Gives the derived behaviours their drive, timer and contact counting, and leaves most stage
 * changes to their overrides. Contacts reported by the mouth sensor lower PushCarCount, at most
 * one per arming, and the one that brings it to zero can move the stage to StartFollows.
 * EngineModule and Move need aiController to be set.
 */
#include "enemies/behaviours/tailing_logic.h"

#include "car/car2d_controller.h"
#include "car/eating/eat_sensor.h"
#include "car/modules/engine_module.h"
#include "enemies/behaviours/enemy_player.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/scene/engine.h"

namespace game {

Car2DEngineModuleBase& TailingLogic::EngineModule() {
    return aiController->EngineModule();
}

Car2DConstructor* TailingLogic::constructor() {
    return aiController ? aiController->constructor.get() : nullptr;
}

bool TailingLogic::isAhead() const {
    return aiController && aiController->isAhead;
}

void TailingLogic::setIsAhead(bool value) {
    if (aiController) aiController->isAhead = value;
}

std::vector<zx::Ref<zx::Object>> TailingLogic::wheels() const {
    if (!aiController || !aiController->constructor) return {};
    const Car2DConstructor::Car* car = aiController->constructor->currentCar();
    return car ? car->wheels : std::vector<zx::Ref<zx::Object>>{};
}

Car2DController* TailingLogic::player() const {
    return enemyPlayerCar(aiController.get());
}

float TailingLogic::gap() const {
    Car2DController* car = player();
    if (!car || !aiController) return 0;
    // A player at x 30 and an enemy at x 20 give 10. A missing car or controller gives 0, the same
    // as being level.
    return car->object().position().x - aiController->object().position().x;
}

void TailingLogic::Move(int dir) {
    aiController->LookAtTarget();
    EngineModule().Move(float(dir));
}

zx::Routine TailingLogic::Wait(float time, std::function<void()> then) {
    float clock = 0;
    while (true) {
        clock += engine().time().deltaTime();
        // The comparison is strict and the first frame counts at once: for 0.5 s at 0.2 s a frame,
        // the clock reads 0.2, 0.4, 0.6 and the third frame ends the wait.
        if (clock > time) break;
        co_await zx::nextFrame();
    }
    if (then) then();
}

void TailingLogic::Eating(zx::Object& g) {
    if (PushCarCount <= 0 || !countingArmed()) return;
    if (g.hasTag("CarEnemy") || g.hasTag("Object")) return;
    // Disarming makes one touch count once; further contacts are ignored until the flag is set
    // again.
    countingArmed() = false;
    const int before = PushCarCount--;
    // The decrement returns the old value, so 1 means the count has just reached 0. The probe runs
    // only then, and its hit keeps the stage from being overwritten.
    if (before == 1 && !CheskObgect()) stage = Stage::StartFollows;
}

void TailingLogic::subscribeMouth() {
    if (!Eat && aiController) Eat = aiController->object().getInChildren<EatSensor>(true);
    if (Eat) {
        // Removing first keeps a repeated subscription from counting each contact twice.
        Eat->Eating.remove(this, &TailingLogic::Eating);
        Eat->Eating.add(this, &TailingLogic::Eating);
    }
}

void TailingLogic::unsubscribeMouth() {
    if (Eat) Eat->Eating.remove(this, &TailingLogic::Eating);
}

void TailingLogic::burst() {
    Car2DEngineModuleBase& engine = EngineModule();
    engine.WheelsSpeed(engine.MaxSpeed * 3, 1);
    start(Wait(0.5f, [this] { StartForvardConfig(); }));
}

}  // namespace game
