/*
 * Drops pooled bombs one at a time, shootDelay apart, until the ammo is spent, then waits
 * rearmTime and refills. step() runs both timers and DropBomb() resets them, so rearming counts
 * from the last bomb. With 3 bombs, a delay of 1 s and a rearm time of 5 s, bombs fall at about 1,
 * 2 and 3 s and the refill comes at 8 s.
 */
#include "enemies/airship/zeppelin_bomb_thrower.h"

#include "core/pool/pool.h"
#include "enemies/airship/zeppelin_bomb.h"
#include "enemies/car2d_ai_controller.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

namespace game {

void ZeppelinBombThrower::fields(zx::Fields& f) {
    f("aiController", aiController)("anim", anim)("dropPoint", dropPoint)("rearmTime", rearmTime)(
        "timer", timer)("maxAmmo", maxAmmo)("shootDelay", shootDelay)("shootTimer", shootTimer)(
        "ammo", ammo)("bombMoveSpeedX", bombMoveSpeedX)("bombMoveSpeedY", bombMoveSpeedY)(
        "bombExplosionRadius", bombExplosionRadius)("bombDamage", bombDamage)(
        "bombLayerMask", bombLayerMask)("bombExplosionParticle", bombExplosionParticle);
}

void ZeppelinBombThrower::onEnable() {
    timer = 0;
    shootTimer = 0;
    ammo = maxAmmo;
}

void ZeppelinBombThrower::update() {
    step(zx::engine().time().deltaTime());
}

void ZeppelinBombThrower::step(float dt) {
    shootTimer += dt;
    if (ammo > 0) {
        if (shootTimer >= shootDelay) DropBomb();
    } else if (ammo == 0) {
        timer += dt;
        // The next bomb falls on a later step, once shootDelay has also passed.
        if (timer >= rearmTime) ammo = maxAmmo;
    }
}

void ZeppelinBombThrower::DropBomb() {
    timer = 0;
    shootTimer = 0;
    // Spent before the pool is asked, so a null bomb still costs one.
    ammo -= 1;
    zx::Object* bomb = Pool::instance().GetObject(Pool::Name(Pool::Bullets::ZeppelinBomb));
    if (!bomb) return;
    const zx::Object& from = dropPoint ? *dropPoint : object();
    bomb->setPosition(from.position());
    bomb->setRotation(from.rotation());
    bomb->setActive(true);
    if (anim) anim->play();
    // Init records the current position as the start of the flight, so it must follow setPosition.
    if (auto* logic = bomb->get<ZeppelinBomb>())
        logic->Init(aiController && aiController->isAhead, bombMoveSpeedX, bombMoveSpeedY,
                    bombExplosionRadius, bombDamage, zx::LayerMask(bombLayerMask),
                    bombExplosionParticle);
}

ZX_COMPONENT(ZeppelinBombThrower);

}  // namespace game
