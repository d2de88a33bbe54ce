/*
 * Answers the "Flip" message by negating the object's local x scale, whose sign is the only record
 * of being mirrored.
 */
#include "platform/scene/mirror.h"

#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace zx {

ZX_COMPONENT(Mirror);

void Mirror::handlers(Handlers& h) {
    h("Flip", [this] { flip(); });
}

void Mirror::flip() {
    Vec2 scale = object().localScale();
    scale.x = -scale.x;
    object().setLocalScale(scale);
}

bool Mirror::mirrored() const {
    return object().localScale().x < 0;
}

}  // namespace zx
