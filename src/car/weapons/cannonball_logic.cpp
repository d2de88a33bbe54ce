/*
 * Flies fragments as plain records, moved by hand and tested against the physics world with line
 * casts. A call to fireBullets adds a record and starts the fly routine if it is not running; the
 * routine moves the records on each physics step and ends when none are left. A fragment's action
 * receives the object it struck, or null when its time ran out, and the place where it ended.
 */
#include "car/weapons/cannonball_logic.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/scene_singleton.h"

namespace game {

ZX_COMPONENT(CannonballLogic);

CannonballLogic& CannonballLogic::instance() {
    return instance_ ? *instance_ : findOrCreate<CannonballLogic>(objectName);
}

void CannonballLogic::awake() {
    if (!instance_) instance_ = this;
    zx::engine().atShutdown([] { instance_ = nullptr; });
}

void CannonballLogic::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

zx::Object* CannonballLogic::fireBullets(Landed action, zx::Object* object, zx::Vec2 startPosition,
                                         zx::Vec2 direction, float force, float lifeTime,
                                         float gravity) {
    Object fragment;
    fragment.action = std::move(action);
    fragment.force = direction * force;
    // This is the vertical speed lost per step, and it grows by the gravity value each step: 0.05
    // gives 0.005, then 0.055, then 0.105.
    fragment.iter = gravity * 0.1f;
    fragment.gravity = gravity;
    fragment.lifeTime = lifeTime;
    fragment.position = fragment.positionInPreviusFrame = startPosition;
    if (object) {
        fragment.transform = *object;
        object->setPosition(startPosition);
        object->setActive(true);
    }
    fragments_.push_back(std::move(fragment));
    // One routine serves the whole list; a second would move each fragment twice per step.
    if (!flying_) start(fly());
    return object;
}

zx::Routine CannonballLogic::fly() {
    flying_ = true;
    zx::PhysicsWorld& world = zx::PhysicsWorld::current();
    const zx::LayerMask mask =
        world.mask({"EnemyCar", "EnemyBoss", "SleepingEnemy", "Ground", "Objects"});
    while (!fragments_.empty()) {
        co_await zx::nextPhysicsStep();
        const float step = zx::engine().time().fixedDeltaTime();
        // Landing handlers may launch fragments of their own: they fly from the next step.
        std::vector<Object> landed;
        for (auto it = fragments_.begin(); it != fragments_.end();) {
            Object& f = *it;
            f.position += f.force * step;
            f.force.y -= f.iter;
            f.iter += f.gravity;
            f.time += step;
            const auto hit = world.linecast(f.positionInPreviusFrame, f.position, mask);
            zx::Vec2 at;
            if (hit) {
                at = hit->point;
                f.hitTransform = hit->object;
            } else if (f.time >= f.lifeTime) {
                at = f.position;
            } else {
                // The next cast starts where this one ended, so a fast fragment cannot skip over a
                // thin collider.
                f.positionInPreviusFrame = f.position;
                if (f.transform) f.transform->setPosition(f.position);
                ++it;
                continue;
            }
            f.position = at;
            if (f.transform) {
                f.transform->setPosition(at);
                f.transform->setActive(false);
            }
            landed.push_back(std::move(f));
            it = fragments_.erase(it);
        }
        // An action may add to the fragment list and so invalidate its iterators, which is why it
        // runs after the walk. The flying flag is still set, so the new fragments join this
        // routine.
        for (Object& f : landed)
            if (f.action) f.action(f.hitTransform.get(), f.position);
    }
    flying_ = false;
}

}  // namespace game
