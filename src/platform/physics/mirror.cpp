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
    Object& root = object();
    Vec2 scale = root.localScale();
    scale.x = -scale.x;
    // Turn round where the car stands: about its first body, not about the root, which stays
    // where the car started while the bodies drive on.
    Vec2 position = root.localPosition();
    const std::vector<Body*> bodies = root.getAllInChildren<Body>(true);
    if (!bodies.empty() && !root.parent()) {
        const float pivot = bodies.front()->object().position().x;
        position.x = 2.0f * pivot - position.x;
    }
    root.setLocal(position, root.localRotation(), scale);
    // A car moving right keeps moving, now to the left: without this the motors would fight its
    // momentum and throw it over.
    for (Body* body : bodies) {
        const Vec2 v = body->velocity();
        body->setVelocity({-v.x, v.y});
        body->setAngularVelocity(-body->angularVelocity());
    }
}

bool Mirror::mirrored() const {
    return object().localScale().x < 0;
}

}  // namespace zx
