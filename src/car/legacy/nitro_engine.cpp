/*
 * Turns wheels by torque and burns nitro from a gauge. Init must come first, because Move and NOS
 * return at once until the module is inited and enabled. NOS decides whether the nitro burns and
 * keeps that in isTurbo, which Move reads to pick the spin limit.
 */
#include "car/legacy/nitro_engine.h"

#include "platform/scene/registry.h"

#include <cmath>

ZX_COMPONENT_NAMED(game::Modules::Engine, "Engine", ModulesEngine);

namespace game::Modules {

void Engine::fields(zx::Fields& f) {
    f("MaxSpeed", MaxSpeed)("Torque", Torque)("LocalDirection", LocalDirection)("Wheels", Wheels)(
        "Bodies", Bodies)("NOSPower", NOSPower)("NOSAngle", NOSAngle)("NOSMaxValue", NOSMaxValue)(
        "NOSUsageValue", NOSUsageValue)("NOSIsRestore", NOSIsRestore)(
        "NOSRestoreTime", NOSRestoreTime)("nosspeedpercent", nosspeedpercent);
}

void Engine::Init(std::vector<zx::Ref<zx::Body>> wheels) {
    Wheels = std::move(wheels);
    // The two-list Init fills Bodies before it calls this one, so the fallback to the own body
    // applies only when no bodies were given.
    if (Bodies.empty())
        if (auto* own = object().get<zx::Body>()) Bodies.emplace_back(*own);
    Barrel& nos = gauge();
    nos.MaxValue = NOSMaxValue;
    // The gauge starts half full.
    nos.setValue(NOSMaxValue / 2);
    nos.UsageValue = NOSUsageValue;
    nos.Restore = NOSIsRestore;
    nos.RestoreTime = NOSRestoreTime;
    nos.callback = [this] {
        if (OnNOSChangeCallback) OnNOSChangeCallback();
    };
    nos.Enable = true;
    setModuleInited(true);
}

void Engine::Init(std::vector<zx::Ref<zx::Body>> wheels, std::vector<zx::Ref<zx::Body>> bodies) {
    Bodies = std::move(bodies);
    Init(std::move(wheels));
}

void Engine::UpdateModuleValue(float maxSpeed) {
    if (moduleInited()) MaxSpeed = maxSpeed;
}

void Engine::Break(bool on) {
    for (auto& w : Wheels)
        if (w) w->setFreezeRotation(on);
}

void Engine::Move(float direction) {
    if (!moduleInited() || !moduleEnabled()) return;
    Speed = !Wheels.empty() && Wheels[0] ? std::abs(Wheels[0]->angularVelocity()) : 0.0f;
    // With MaxSpeed 1000 and nosspeedpercent 50 the limit is 1500 while burning.
    const float cap = isTurbo ? MaxSpeed * (1 + nosspeedpercent / 100) : MaxSpeed;
    for (auto& wheel : Wheels) {
        if (!wheel) continue;
        const float w = wheel->angularVelocity();
        // Each direction has its own limit, so a wheel at its top speed gets no more torque that
        // way but can still be driven back.
        if ((direction < 0 && w < cap) || (direction > 0 && w > -cap))
            wheel->addTorque(Torque * direction * LocalDirection * -100.0f);
    }
}

void Engine::NOS(float direction) {
    if (!moduleInited() || !moduleEnabled()) return;
    Barrel& nos = gauge();
    if (nos.Value() <= 0) {
        // A burn that empties the gauge ends there, so that the gauge can refill and the top
        // speed drops back.
        if (isTurbo) {
            isTurbo = false;
            nos.Use(false);
            OnNOSUsingEvent(false);
        }
        if (OnNOSUsingCallback) OnNOSUsingCallback(0);
        return;
    }
    if (direction == 1 && !Bodies.empty() && Bodies[0]) {
        // Radian() returns degrees: NOSAngle 3 gives 90, which on an unrotated body makes the push
        // (1, 0).
        const float a = glm::radians(Radian() - Bodies[0]->rotation());
        const zx::Vec2 push{std::sin(a), std::cos(a)};
        for (auto& b : Bodies)
            if (b) b->addForce(push * (NOSPower * LocalDirection * b->mass()));
    }
    if (OnNOSUsingCallback) OnNOSUsingCallback(direction);
    const bool burning = std::abs(direction) == 1;
    // The event fires only on a change, and before isTurbo is updated, so a listener that reads
    // isTurbo still sees the old state.
    if (burning != isTurbo) OnNOSUsingEvent(burning);
    nos.Use(burning);
    isTurbo = burning;
}

}  // namespace game::Modules
