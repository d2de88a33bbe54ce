/*
 * Lists a bomb template's settings under their text names and passes a touch on to BombLogic,
 * which keeps the running fuse.
 */
#include "car/weapons/bomb_item.h"

#include "platform/scene/registry.h"

namespace game {

ZX_COMPONENT(BombItem);

void BombItem::Object::fields(zx::Fields& f) {
    f("type", type)("lifeTime", lifeTime)("radius", radius)(
        "PercentForRadiusInCen", PercentForRadiusInCen)("impulse", impulse)("maxDamage", maxDamage)(
        "onCollisionEnter", onCollisionEnter)("fragmentCount", fragmentCount)(
        "fragmentSpeed", fragmentSpeed)("fragmentGravityScale", fragmentGravityScale)(
        "fragmentCloudWidth", fragmentCloudWidth)("fragmentLifeTime", fragmentLifeTime)(
        "fragmentDamage", fragmentDamage)("efectDamage", efectDamage)(
        "efectDuration", efectDuration)("mainCarCollision", mainCarCollision);
}

void BombItem::fields(zx::Fields& f) {
    f("settings", settings);
}

void BombItem::onCollisionEnter(const zx::Contact&) {
    // The contact itself is not used: BombLogic finds its record by this bomb's own object. With
    // the flag off, a touch leaves the fuse running.
    if (settings.onCollisionEnter) BombLogic::instance().OnCollision(object());
}

}  // namespace game
