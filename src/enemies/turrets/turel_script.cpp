/*
 * Runs the car turret as a routine that, once per physics step, asks its weapon module for a
 * target, ticks the inherited shot clock, and mirrors and turns the barrel. The module is built on
 * first request, and building it also subscribes the turret to shell hits, so the routine asks for
 * it before it can shoot. Firing, hit damage and the trail come from TurelShooter.
 */
#include "enemies/turrets/turel_script.h"

#include "car/car2d_controller.h"
#include "car/modules/weapon_module.h"
#include "enemies/car2d_ai_controller.h"
#include "enemies/turrets/turel_ai_script.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_manager.h"

#include <algorithm>
#include <cmath>

namespace game {

void TurelScript::fields(zx::Fields& f) {
    TurelShooter::fields(f);
    f("FixAngleByBody", FixAngleByBody)("ForvardAngle", ForvardAngle)("BackAngle", BackAngle)(
        "AngularSpeed", AngularSpeed)("dir", dir)("angle", angle);
}

void TurelScript::onEnable() {
    if (turretsStayInert()) return;
    start(CheckTarget());
    if (Effect != PoolKind::Explosion::none) start(ShotEffect());
}

Car2DWeaponModuleBase& TurelScript::TurelModule() {
    // Later calls return here, so the set-up below, including the enemy list and the hit
    // subscription, runs once per turret.
    if (module_) return *module_;
    Car2DWeaponModuleBase& m = object().add<Car2DWeaponModuleBase>();
    module_ = zx::Ref<Car2DWeaponModuleBase>(&m);
    Car2DController* car = object().getInParent<Car2DController>();
    m.Init(car ? zx::Ref<zx::Object>(&car->object()) : zx::Ref<zx::Object>(), {}, {});
    m.setModuleEnabled(true);
    m.gauge().MaxValue = kAmmo;
    m.gauge().setValue(kAmmo);
    m.Distance = kRange;
    // The race registers its enemies with the car's modules as they come; this one is made
    // later, so it takes the enemies already racing.
    if (RaceManager::exists())
        for (const auto& ai : RaceManager::instance().activeAIs)
            if (ai) m.AddTarget(ai->object());
    subscribe();
    return m;
}

zx::Routine TurelScript::CheckTarget() {
    while (object().activeInHierarchy()) {
        zx::Object* target = TurelModule().Target();
        // The shot clock advances only in steps with an active target, so waiting without one does
        // not load the next shot.
        if (target && target->activeInHierarchy()) Shoot();
        if (!FixAngleByBody) {
            // Turn reads dir before Aim refreshes it, so the mirroring follows the aim of the
            // previous step.
            Turn(dir.x >= 0 ? 1.0f : -1.0f);
            Aim();
        }
        co_await zx::nextPhysicsStep();
    }
}

// Angles strictly between -90 and 90 use the forward arc, the rest the backward one, each centred
// on its axis. With ForvardAngle 60, raw 50 gives 30; with BackAngle 60, raw -120 gives -150.
float TurelScript::clampedAim(float raw) const {
    if (raw > -90 && raw < 90) return std::clamp(raw, -ForvardAngle / 2, ForvardAngle / 2);
    const float sign = raw >= 0 ? 1.0f : -1.0f;
    return sign * std::max(180 - BackAngle / 2, std::min(std::abs(raw), 180.0f));
}

void TurelScript::Aim() {
    if (!Turel) return;
    zx::Object* target = TurelModule().Target();
    // Without an active target the aim falls back to angle 0, so the barrel swings back to
    // straight ahead.
    dir = target && target->activeInHierarchy() ? target->position() - Turel->position()
                                                : zx::Vec2(1, 0);
    angle = float(std::atan2(dir.y, dir.x) * 180.0 / M_PI);
    const float aim = clampedAim(angle);
    const float from = Turel->rotation();
    // A fraction of the remaining gap, not degrees: at a step of 0.02 s and speed 5 it is 0.1, so
    // a 40 degree gap shrinks by 4. The cap at 1 prevents overshoot.
    const float t = std::clamp(zx::engine().time().fixedDeltaTime() * AngularSpeed, 0.0f, 1.0f);
    Turel->setRotation(from + zx::deltaAngle(from, aim) * t);
}

void TurelScript::Turn(float d) {
    if (!Turel) return;
    zx::Vec2 s = Turel->localScale();
    // Taking the absolute value first makes repeated calls with the same sign harmless; a plain
    // negation would flip the barrel every step.
    s.y = d > 0 ? std::abs(s.y) : -std::abs(s.y);
    Turel->setLocalScale(s);
}

ZX_COMPONENT(TurelScript);

}  // namespace game
