#include "objects/markers/marker_speed.h"

#include "car/car2d_controller.h"
#include "car/modules/engine_module.h"
#include "objects/markers/car_tags.h"
#include "objects/props/object_actor.h"
#include "platform/physics/contact.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"

namespace game {

ZX_COMPONENT(MarkerSpeed);

void MarkerSpeed::onTriggerEnter(const zx::Contact& contact) {
    if (!contact.other || !isPlayerCar(*contact.other) || !RaceLogic::HasInstance()) return;
    Car2DController* car = RaceLogic::instance().car.get();
    if (!car || car->EngineModule().Speed <= SpeedForDestroy) return;
    // Each of the car's colliders comes through here; a prop breaks only the first time.
    for (const zx::Ref<ObjectActor>& prop : objects)
        if (prop) prop->ObjectDestroy();
}

void MarkerSpeed::fields(zx::Fields& f) {
    f("SpeedForDestroy", SpeedForDestroy)("objects", objects);
}

}  // namespace game
