/*
 * Casts the object's blob shadow through the shared pool whenever it is enabled, first waiting in
 * a routine if the pool is not running or the size is still zero.
 */
#include "world/legacy/shadow.h"

#include "platform/scene/registry.h"
#include "world/legacy/shadow_pool.h"

namespace game {

void Shadow::fields(zx::Fields& f) {
    f("size", size)("shadow", shadow)("shadowType", shadowType);
}

void Shadow::onEnable() {
    if (!ShadowPool::IsStarted())
        start(waitForPool(false));
    else if (size == 0.0f)
        start(waitForPool(true));
    else
        cast();
}

// Only records the values; a shadow already cast keeps what the pool was given.
void Shadow::Set(float newSize, ShadowType type) {
    size = newSize;
    shadowType = type;
}

zx::Routine Shadow::waitForPool(bool forSize) {
    while (forSize ? size == 0.0f : !ShadowPool::IsStarted()) co_await zx::nextPhysicsStep();
    cast();
}

void Shadow::cast() {
    shadow = ShadowPool::instance().CastShadow(object(), size, shadowType);
}

ZX_COMPONENT(Shadow);

}  // namespace game
