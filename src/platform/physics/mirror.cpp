#include "platform/physics/mirror.h"

#include "platform/physics/body.h"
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
    // A car moving right keeps moving, now to the left: without this the motors would fight its
    // momentum and throw it over.
    for (Body* body : object().getAllInChildren<Body>(true)) {
        const Vec2 v = body->velocity();
        body->setVelocity({-v.x, v.y});
        body->setAngularVelocity(-body->angularVelocity());
    }
}

bool Mirror::mirrored() const {
    return object().localScale().x < 0;
}

}  // namespace zx
