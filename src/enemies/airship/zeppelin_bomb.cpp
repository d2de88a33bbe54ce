/*
 * Moves a pooled bomb in a straight line and looks for a hit along the stretch covered in each
 * step. Init must run on every reuse, because it resets the flight left over from the last one. A
 * flight ends in explode() or at the time limit, and both deactivate the object instead of
 * destroying it.
 */
#include "enemies/airship/zeppelin_bomb.h"

#include "car/car2d_controller.h"
#include "core/audio/audio.h"
#include "core/pool/pool.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/race_logic.h"

#include <cmath>

namespace game {

void ZeppelinBomb::fields(zx::Fields& f) {
    f("explosionRadius", explosionRadius)("damage", damage)("layerMask", layerMask)(
        "explosionParticle", explosionParticle)("movementVector", movementVector)("prevPosition",
                                                                                  prevPosition);
}

void ZeppelinBomb::Init(bool isAhead, float moveSpeedX, float moveSpeedY, float radius, float hurt,
                        zx::LayerMask mask, PoolKind::Particle particle) {
    movementVector = {isAhead ? -moveSpeedX : moveSpeedX, moveSpeedY};
    zx::Vec2 s = object().localScale();
    // The absolute value drops the mirroring of an earlier flight before the new direction is
    // applied.
    s.x = std::abs(s.x) * (isAhead ? -1.0f : 1.0f);
    object().setLocalScale(s);
    explosionRadius = radius;
    damage = hurt;
    layerMask = int(mask);
    explosionParticle = particle;
    // Without this the first linecast would start where the previous flight ended and could hit
    // things far away.
    prevPosition = object().position();
    flown_ = 0;
}

void ZeppelinBomb::update() {
    step(zx::engine().time().deltaTime());
}

void ZeppelinBomb::step(float dt) {
    const zx::Vec2 p = object().position() + movementVector * dt;
    object().setPosition(p);
    flown_ += dt;
    // Testing the whole stretch stops a fast bomb from skipping thin ground: at 30 units per
    // second, a step of 0.02 s covers 0.6 units.
    if (zx::PhysicsWorld::current().linecast(p, prevPosition, zx::LayerMask(layerMask))) {
        explode();
        return;
    }
    if (flown_ >= kMaxFlight) {
        object().setActive(false);
        return;
    }
    prevPosition = p;
}

void ZeppelinBomb::explode() {
    const zx::Vec2 at = object().position();
    const std::string effect = Pool::Name(explosionParticle);
    if (!effect.empty()) Pool::Animate(effect, at);
    // Without a race the bomb still shows its effect and sounds, but hurts nothing.
    if (RaceLogic::HasInstance()) {
        RaceLogic& race = RaceLogic::instance();
        if (race.car && glm::distance(at, race.car->object().position()) <= explosionRadius)
            race.HitMainCar(damage);
    }
    Audio::PlayAsync("exp_tnt_05_sn");
    object().setActive(false);
}

ZX_COMPONENT(ZeppelinBomb);

}  // namespace game
