#include "car/gadgets/car_shield.h"

#include "car/car2d_controller.h"
#include "car/car_race_link.h"
#include "core/save/progress.h"
#include "platform/scene/registry.h"

#include <algorithm>

ZX_COMPONENT_NAMED(game::CarShield, "CarShield", CarShield);

namespace game {

namespace {

/// The shield's part of the protector achievement: health given back, in points.
constexpr float kProtectorGoal = 3000;

}  // namespace

void CarShield::fields(zx::Fields& f) {
    f("Controller", Controller)("Anim", Anim)("minAlpha", minAlpha)("maxAlpha", maxAlpha)(
        "currentAlpha", currentAlpha)("sprites", sprites)("MaxValue", MaxValue)(
        "isActive", isActive)("maxAlphaOffsetPulse", maxAlphaOffsetPulse)("alphaOffsetPulseStep",
                                                                          alphaOffsetPulseStep);
}

void CarShield::onEnable() {
    if (!Controller)
        if (auto* car = object().getInParent<Car2DController>()) Controller = *car;
    Init();
    opacity_ = start(opacity());
}

void CarShield::Init() {
    setValue(MaxValue);
    resting_ = false;
    if (Controller) previosValue = Controller->HealthModule().gauge().MaxValue;
}

void CarShield::setValue(float points) {
    if (!isActive || !object().activeInHierarchy()) return;
    value_ = points;
    currentAlpha = minAlpha + (maxAlpha - minAlpha) * value_ / MaxValue;
    if (Anim && !Anim->isPlaying()) Anim->play(SHIELD_HIT);
    if (value_ <= 0) start(hide());
}

bool CarShield::carInDuel() const {
    // The duel sets the car's health far above its maximum so that nothing kills it, and puts
    // the real health back when it ends; either flag may go first.
    const Barrel& health = Controller->HealthModule().gauge();
    return CarRaceLink::current().isMiniGamePlaying() || health.Value() > health.MaxValue;
}

void CarShield::update() {
    if (!Controller || !Controller->Enabled()) return;
    Barrel& health = Controller->HealthModule().gauge();
    if (carInDuel()) {
        resting_ = true;
        return;
    }
    if (resting_) {
        // Back from the duel: the health it put back is the car's own, not a hit.
        resting_ = false;
        previosValue = health.Value();
        return;
    }
    dmg = 0;
    if (previosValue > health.Value()) {
        dmg = previosValue - health.Value();
        health.setValue(health.Value() + dmg);
        setValue(value_ - dmg);
        Progress::achievements().Protector.IncreaseCounter(dmg, kProtectorGoal);
    }
    previosValue = health.Value();
}

zx::Routine CarShield::opacity() {
    float offset = 0;
    bool rising = true;
    for (;;) {
        const float alpha = std::clamp(currentAlpha + offset, 0.0f, 1.0f);
        for (auto& s : sprites)
            if (s) s->color = zx::Color{1, 1, 1, alpha};
        offset += rising ? alphaOffsetPulseStep : -alphaOffsetPulseStep;
        if (offset > maxAlphaOffsetPulse)
            rising = false;
        else if (offset < -maxAlphaOffsetPulse)
            rising = true;
        co_await zx::nextFrame();
    }
}

zx::Routine CarShield::hide() {
    opacity_.stop();
    isActive = false;
    if (Anim) Anim->play(SHIELD_DISABLE);
    while (Anim && Anim->isPlaying()) co_await zx::nextFrame();
    object().setActive(false);
}

}  // namespace game
