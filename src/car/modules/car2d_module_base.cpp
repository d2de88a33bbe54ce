/*
 * Turns changes of the two module flags into hook calls, and gives modules a timed ramp and a
 * gauge made on demand.
 */
#include "car/modules/car2d_module_base.h"

#include "platform/scene/engine.h"

#include <algorithm>

namespace game {

void Car2DModuleBase::setModuleEnabled(bool on) {
    const bool was = moduleEnabled_;
    // Stored before the hooks run, because the health module's enable hook applies a change that
    // is ignored while the flag is false.
    moduleEnabled_ = on;
    if (on && !was) onModuleEnable();
    if (!on) onModuleDisable();
}

void Car2DModuleBase::setModuleInited(bool on) {
    const bool was = moduleInited_;
    moduleInited_ = on;
    if (on && !was) onModuleInited();
}

namespace {
// Both parameters are taken by value, as the routine outlives the call that started it.
zx::Routine boostRamp(float target, std::function<void(float)> set) {
    float t = 0;
    while (t < 1.0f) {
        // Frames of 0.1 s give 0.3, 0.6, 0.9 and 1.2; the clamp makes the last step land exactly
        // on the target.
        t += zx::engine().time().deltaTime() * 3.0f;
        set(std::clamp(t, 0.0f, 1.0f) * target);
        co_await zx::nextFrame();
    }
}
}  // namespace

void Car2DModuleBase::startBoostRamp(float target, std::function<void(float)> set) {
    if (object().activeInHierarchy()) start(boostRamp(target, std::move(set)));
}

Barrel& Car2DModuleBase::gaugeOf(zx::Ref<Barrel>& cache, std::string_view type) {
    if (!cache) {
        Barrel& b = object().add<Barrel>();
        b.Type = std::string(type);
        cache = b;
    }
    return *cache;
}

}  // namespace game
