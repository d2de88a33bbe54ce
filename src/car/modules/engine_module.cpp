#include "car/modules/engine_module.h"

#include "platform/scene/registry.h"

#include <algorithm>
#include <cmath>

ZX_COMPONENT_NAMED(game::Car2DEngineModuleBase, "Car2DEngineModuleBase", Car2DEngineModuleBase);

namespace game {

void Car2DEngineModuleBase::fields(zx::Fields& f) {
    f("MaxSpeed", MaxSpeed)("Torque", Torque)(
        "SpeedCarWhenCallOnOmnomnom", SpeedCarWhenCallOnOmnomnom)("Difficult", Difficult)("Dir",
                                                                                          Dir);
}

void Car2DEngineModuleBase::Init(std::vector<zx::Ref<zx::Body>> wheels) {
    Wheels = std::move(wheels);
    setModuleInited(true);
}

void Car2DEngineModuleBase::InitAI(std::vector<zx::Ref<zx::Body>> wheels, int /*difficulty*/) {
    isAI = true;
    Wheels = std::move(wheels);
    setModuleInited(true);
}

void Car2DEngineModuleBase::ChangeDifficult(int level) {
    const float percent = level == 1 ? 10.0f : level == 2 ? 20.0f : 0.0f;
    MaxSpeed += MaxSpeed / 100.0f * percent;
    Torque += Torque / 100.0f * percent;
    IsConfigured = true;
}

void Car2DEngineModuleBase::Break(bool on) {
    if (!moduleInited()) return;
    for (auto& w : Wheels)
        if (w) w->setFreezeRotation(on);
}

void Car2DEngineModuleBase::Move(float direction) {
    if (moduleInited() && moduleEnabled()) direction_ = direction;
}

void Car2DEngineModuleBase::refreshSpeed() {
    Speed = !Wheels.empty() && Wheels[0] ? std::abs(Wheels[0]->angularVelocity()) : 0.0f;
}

float Car2DEngineModuleBase::wheelieGrip(float direction) const {
    if (isAI) return 1.0f;  // enemy cars right themselves through their suspension
    const zx::Body* body = object().get<zx::Body>();
    if (!body) return 1.0f;
    // Counter-clockwise is nose-up for a car driving right, clockwise for one driving left.
    const float noseUp = std::remainder(body->rotation(), 360.0f) * (direction > 0 ? 1.0f : -1.0f);
    const float over = (noseUp - kWheelieTilt) / (kWheelieCutOff - kWheelieTilt);
    if (over <= 0.0f) return 1.0f;
    // Only a car standing on its tail is held up by its torque: in the air the engine gives it all.
    const zx::Body* tail = lowestWheel();
    if (!tail || !tail->isTouching()) return 1.0f;
    return 1.0f - std::min(over, 1.0f);
}

const zx::Body* Car2DEngineModuleBase::lowestWheel() const {
    const zx::Body* lowest = nullptr;
    for (size_t i = 0; i < Wheels.size() && i < kDrivenWheels; ++i) {
        const zx::Body* wheel = Wheels[i].get();
        if (wheel && (!lowest || wheel->position().y < lowest->position().y)) lowest = wheel;
    }
    return lowest;
}

// Disabling the module only stops Move from changing the direction: the last one keeps driving.
void Car2DEngineModuleBase::fixedUpdate() {
    const float d = direction_;
    if (d == 0) return;
    refreshSpeed();
    // The wheels push the body back as hard as it pushes them: on its rear wheels, full torque
    // would hold the car standing, so the engine eases off and lets it come down.
    const float torque = Torque * wheelieGrip(d);
    for (size_t i = 0; i < Wheels.size() && i < kDrivenWheels; ++i) {
        zx::Body* wheel = Wheels[i].get();
        if (!wheel) continue;
        const float w = wheel->angularVelocity();
        // A positive direction spins clockwise (negative angular velocity): the car rolls right.
        if ((w < MaxSpeed && d < 0) || (w > -MaxSpeed && d > 0)) wheel->addTorque(-(d * torque));
    }
}

void Car2DEngineModuleBase::WheelsSpeed(float /*speed*/, float direction) {
    for (int pass = 0; pass < 30 && Speed < MaxSpeed; ++pass) {
        refreshSpeed();
        for (size_t i = 0; i < Wheels.size() && i < kDrivenWheels; ++i)
            if (Wheels[i]) Wheels[i]->addTorque(-(Torque * direction));
    }
}

void Car2DEngineModuleBase::onModuleEnable() {
    if (isAI && object().activeInHierarchy()) start(difficultyStep());
}

void Car2DEngineModuleBase::onModuleInited() {
    if (isAI && object().activeInHierarchy()) start(difficultyStep());
}

zx::Routine Car2DEngineModuleBase::difficultyStep() {
    if (!IsConfigured) ChangeDifficult(Difficult);
    co_return;
}

}  // namespace game
