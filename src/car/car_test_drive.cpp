/*
 * Prepares the assigned car once at start, then turns the held keys into its tilt and turbo inputs
 * every update; without a car both steps do nothing.
 */
#include "car/car_test_drive.h"

#include "car/car2d_controller.h"
#include "car/look/car_holder.h"
#include "core/save/progress.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

ZX_COMPONENT_NAMED(game::CarTestDrive, "CarTestDrive", CarTestDrive);

namespace game {

void CarTestDrive::handlers(zx::Handlers& h) {
    h("Turn", [] { Progress::shop().forward = !Progress::shop().forward; });
}

void CarTestDrive::onStart() {
    if (!car) return;
    if (car->carHolder) car->carHolder->Setup();
    save::Shop::CarInfo info;
    // With no saved car the default-constructed info goes to Init.
    if (const save::Shop::CarInfo* saved = Progress::shop().Car()) info = *saved;
    car->Init(info);
    car->setKinematic(false);
    car->SetEnabled(true);
}

void CarTestDrive::update() {
    if (!car) return;
    const zx::Input& input = zx::engine().system<zx::Input>();
    const bool forward = input.key("Right") || input.key("D");
    const bool back = input.key("Left") || input.key("A");
    // Opposite keys held together cancel out, the same as no key: only one direction alone gives 1
    // or -1.
    car->rotationUse = forward == back ? 0.0f : forward ? 1.0f : -1.0f;
    car->turboUse = input.key("Up") || input.key("W");
    if (input.keyPressed("Space")) car->Fire();
}

}  // namespace game
