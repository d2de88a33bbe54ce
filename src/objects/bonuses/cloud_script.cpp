/*
 * Runs the cloud as one routine on the physics step: a hunt that lasts until `t` runs out, then a
 * climb that uses `t` again as its progress from 0 to 1. Each step of the hunt picks what to
 * follow, eases towards it and counts down to the next strike. The enemy list is held by pointer
 * and read afresh each step, so it has to outlive the hunt.
 */
#include "objects/bonuses/cloud_script.h"

#include "core/audio/audio.h"
#include "core/pool/pool.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

#include <algorithm>
#include <cmath>

namespace game {

ZX_COMPONENT(CloudScript);

namespace {

constexpr float kStrikeReach = 5;  ///< Units along x within which the cloud strikes.
constexpr float kRiseStart = 2;    ///< Extra height the cloud comes up from.
constexpr float kLeaveHeight = 25;
constexpr float kLeaveSeconds = 3;

}  // namespace

void CloudScript::fields(zx::Fields& f) {
    f("_Time", _Time)("Damage", Damage)("PauseTime", PauseTime)("CloudMoveSpeed", CloudMoveSpeed)(
        "DeltaPos", DeltaPos)("Lightning", Lightning)("Radius", Radius);
}

void CloudScript::Activate(zx::Object* car, const EnemyList* targets,
                           std::function<void()> onEndCallBack) {
    if (Lightning) Pool::SetParticleSystemSortingLayer(Lightning.get(), "Particles");
    Targets = targets;
    Car = zx::Ref<zx::Object>(car);
    start(flight(std::move(onEndCallBack)));
    static const char* const storms[] = {"gfx_storm_00_sn", "gfx_storm_01_sn", "gfx_storm_02_sn"};
    Audio::Play(storms[engine().cosmeticRandom().range(0, 3)], Audio::soundVolume());
}

bool CloudScript::inReach(const zx::Object& o) const {
    return Car && std::abs(o.position().x - Car->position().x) <= Radius;
}

zx::Object* CloudScript::Target() {
    // The view centre is shut out here because it is at distance 0 from itself: once stored as the
    // fallback, it would be kept and no car would be looked for again.
    if (_target && _target->activeInHierarchy() && _target.get() != Car.get() && inReach(*_target))
        return _target.get();
    if (Targets)
        for (const zx::Ref<Car2DAIController>& ai : *Targets)
            if (ai && ai->object().activeInHierarchy() && inReach(ai->object())) {
                _target = zx::Ref<zx::Object>(&ai->object());
                return _target.get();
            }
    _target = Car;
    return _target.get();
}

void CloudScript::LightningShoot() {
    if (Lightning) Lightning->setActive(true);
    zx::Object* target = Target();
    if (!target) return;
    const bool boss = target->name().find("BOS") != std::string::npos;
    target->sendMessageUpwards("ChangeHealth", boss ? -Damage / 10 : -Damage);
}

zx::Routine CloudScript::flight(std::function<void()> onEndCallBack) {
    float countdown = PauseTime;
    t = _Time;
    if (Car) object().setPosition({Car->position().x, Car->position().y + DeltaPos.y + kRiseStart});
    while (t > 0) {
        const float dt = engine().time().fixedDeltaTime();
        zx::Object* target = Target();
        if (target) {
            // The share of the gap closed in this step: 0.08 at a speed of 4 and a step of 0.02 s.
            // The clamp keeps a long step from overshooting.
            const float k = std::clamp(dt * CloudMoveSpeed, 0.0f, 1.0f);
            const zx::Vec2 p = object().position();
            object().setPosition(p + (target->position() + DeltaPos - p) * k);
            if (target != Car.get() &&
                std::abs(object().position().x - target->position().x) < kStrikeReach) {
                // Runs only within strike reach of a car; while the cloud is catching up the wait
                // is held, not reset.
                countdown -= dt;
                if (countdown <= 0) {
                    LightningShoot();
                    countdown = PauseTime;
                }
            }
        }
        t -= dt;
        co_await zx::nextPhysicsStep();
    }
    t = 0;
    const zx::Vec2 end = object().position() + zx::Vec2(0.0f, kLeaveHeight);
    while (t < 1) {
        co_await zx::nextPhysicsStep();
        t += engine().time().fixedDeltaTime() / kLeaveSeconds;
        const zx::Vec2 p = object().position();
        // The share applies to what is left of the way, so the climb starts slowly; at `t` = 1 it
        // is the whole rest and the cloud lands exactly on `end`.
        object().setPosition(p + (end - p) * std::clamp(t, 0.0f, 1.0f));
    }
    finish(std::move(onEndCallBack));
}

}  // namespace game
