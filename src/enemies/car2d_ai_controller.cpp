#include "enemies/car2d_ai_controller.h"

#include "car/modules/health_module.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace game {

void Car2DConstructor::fields(zx::Fields& f) {
    f("isAhead", isAhead)("isCar", isCar)("carType", carType)("carName", carName);
}

void Car2DAIController::fields(zx::Fields& f) {
    f("id", id)("reward", reward)("Sleep", Sleep)("EatDamage", EatDamage)("CanEat", CanEat)(
        "isAhead", isAhead)("constructor", constructor);
}

void Car2DAIController::awake() {
    if (!constructor) constructor = object().get<Car2DConstructor>();
}

Car2DHealthModuleBase& Car2DAIController::HealthModule() {
    return object().getOrAdd<Car2DHealthModuleBase>();
}

ZX_COMPONENT(Car2DConstructor);
ZX_COMPONENT(Car2DAIController);

}  // namespace game
