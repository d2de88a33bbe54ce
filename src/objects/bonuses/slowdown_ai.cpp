/*
 * Puts the enemies listed at the start to sleep, waits out the bonus's time in physics steps, then
 * kills those still marked `Sleep` but not `IsSleeping`. The list is held by pointer and changes
 * while the bonus runs, so it has to outlive the routine, and a car that joins later is not put to
 * sleep here.
 */
#include "objects/bonuses/slowdown_ai.h"

#include "enemies/car2d_ai_controller.h"
#include "platform/physics/body.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(SlowdownAI);

void SlowdownAI::fields(zx::Fields& f) {
    f("_Time", _Time);
}

void SlowdownAI::Activate(zx::Object*, const EnemyList* cars, std::function<void()> onEndCallBack) {
    targets = cars;
    start(spell(std::move(onEndCallBack)));
}

void SlowdownAI::SetLayerRecursively(zx::Object* o, int layer) {
    if (!o) return;
    o->forEachInTree([layer](zx::Object& each) { each.setLayer(layer); });
}

zx::Routine SlowdownAI::spell(std::function<void()> onEndCallBack) {
    time = _Time;
    if (targets)
        for (const zx::Ref<Car2DAIController>& car : *targets) {
            // Entries can be empty, here and in the last pass.
            if (!car) continue;
            car->Sleep = true;
            SetLayerRecursively(&car->object(), sleepLayer);
            if (zx::Body* body = car->rigidBody()) body->setType(zx::BodyType::Dynamic);
        }
    while (time > 0) {
        time -= engine().time().fixedDeltaTime();
        co_await zx::nextPhysicsStep();
    }
    // A death takes the car off the race's list, so the same place is looked at again; a car
    // that stays listed after its death is passed over.
    if (targets) {
        const EnemyList& cars = *targets;
        for (size_t i = 0; i < cars.size();) {
            Car2DAIController* car = cars[i].get();
            if (car && !car->dead() && car->Sleep && !car->IsSleeping) {
                car->Death(true);
                // With A and B listed, A's death moves B to place 0, so `i` stays at 0. The size
                // is checked again because the death may have emptied the list.
                if (i < cars.size() && cars[i].get() == car) ++i;
            } else {
                ++i;
            }
        }
    }
    finish(std::move(onEndCallBack));
}

}  // namespace game
