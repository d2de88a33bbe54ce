// The player car's life: its death, its revive over the road ahead, a restart, and the layers a
// revived car takes back once nothing stands beside it.
#include "car/car2d_controller.h"

#include "car/car_race_link.h"
#include "car/look/car_holder.h"
#include "car/revive/car_respawner.h"
#include "core/audio/audio.h"
#include "core/pool/pool.h"
#include "platform/physics/body.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"

namespace game {

namespace {

/// An object this close keeps a revived or released car on its other layer.
constexpr float kLayerClearance = 1.5f;

}  // namespace

// Null when the car has no respawner, so callers test it. Only a found one is kept; a miss is
// searched again next time.
CarRespawner* Car2DController::findRespawner() {
    if (!respawner)
        if (CarRespawner* found = object().get<CarRespawner>()) respawner = *found;
    return respawner.get();
}

void Car2DController::returnLayers() {
    if (!findRespawner()) return;
    // With 0.02 left and frames of 0.016, two calls bring it to -0.012 and the third looks for
    // objects.
    if (respawner->ct >= 0) {
        respawner->ct -= zx::engine().time().deltaTime();
        return;
    }
    if (respawner->changedLayer && !objectsAround()) respawner->ReturnToNormalState();
}

// Looks around the linked race car, which need not be this one. With no such car, or with it in
// water, nothing counts as near.
bool Car2DController::objectsAround() const {
    const CarRaceLink& link = CarRaceLink::current();
    const Car2DController* raceCar = link.playerCar ? link.playerCar() : nullptr;
    if (!raceCar || raceCar->InWater) return false;
    zx::PhysicsWorld& world = zx::PhysicsWorld::current();
    return !world
                .overlapCircle(raceCar->object().position(), kLayerClearance,
                               world.mask({"Objects"}))
                .empty();
}

void Car2DController::Death() {
    // Set first, so a health report arriving during the steps below cannot start a second death.
    dead_ = true;
    const CarRaceLink& link = CarRaceLink::current();
    if (link.eatBar) link.eatBar(0.0f, false);
    if (Pool::exists()) Pool::ScrapPlayerCar(object().position());
    if (carHolder)
        for (auto& light : carHolder->ligh)
            for (auto& o : light.obj)
                if (o) o->setActive(false);
    Audio::Play("crash_car_01_sn");
    stopTurboSound();
    SetEnabled(false);
    object().setActive(false);
}

void Car2DController::Respawn(const save::Shop::CarInfo& car) {
    if (carHolder && carHolder->glowtipe >= 0 && carHolder->glowtipe < int(carHolder->ligh.size()))
        for (auto& o : carHolder->ligh[size_t(carHolder->glowtipe)].obj)
            if (o) o->setActive(false);
    respawn = true;
    dead_ = false;
    // Must precede BodyRegitBodyes() below, which lists active bodies only.
    object().setActive(true);
    rotationUse = 0;
    GetModulesReferences(car.id);
    SetCarUpgrades();
    stopTurboSound();
    // Filled after the upgrades are applied, so both gauges reach the maximum those leave.
    TurboModule().gauge().setValue(TurboModule().gauge().MaxValue);
    HealthModule().gauge().setValue(HealthModule().gauge().MaxValue);
    resolveBombType();
    FindRam();
    for (auto& b : BodyRegitBodyes()) {
        // Speed left from the crash would otherwise carry into the new start.
        b->setVelocity({0.0f, 0.0f});
        b->setAngularVelocity(0.0f);
    }
    SetEnabled(true);
    turboUse = false;
    // Turbo() returns early for a disabled module, so this reset of look and sound has to follow
    // SetEnabled(true).
    Turbo(false);
    SuspensionModule().startShake();
    if (CarRespawner* placement = findRespawner()) placement->Respawn();
}

// Only shows the car, clears the flags and sets it upright; gauges, modules and the enabled state
// are left as they are.
void Car2DController::Restart(const save::Shop::CarInfo& /*car*/) {
    object().setActive(true);
    respawn = false;
    dead_ = false;
    object().setRotation(0.0f);
}

}  // namespace game
