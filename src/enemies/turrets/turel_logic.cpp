/*
 * Flies shells without rigid bodies. fireBullets activates the object and lists it; a single
 * routine then steps the list after each physics step and ends when the list is empty, to be
 * started again by the next shot. A finished shell is reported through onHit, deactivated and
 * removed, which makes its object ready to fire again.
 */
#include "enemies/turrets/turel_logic.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"
#include "race/controller/scene_singleton.h"

namespace game {

TurelLogic& TurelLogic::instance() {
    if (!instance_) instance_ = &findOrCreate<TurelLogic>(kObjectName);
    return *instance_;
}

void TurelLogic::awake() {
    if (!instance_) instance_ = this;
}

void TurelLogic::onDestroy() {
    // Only the registered simulator clears the pointer, so destroying a second one leaves the
    // first in place.
    if (instance_ == this) instance_ = nullptr;
}

zx::Object& TurelLogic::fireBullets(zx::Object& obj, zx::Vec2 startPosition, zx::Vec2 dir,
                                    float force, float lifeTime, float gravity, bool ai) {
    if (!obj.activeSelf()) {
        Object shell;
        shell.transform = zx::Ref<zx::Object>(&obj);
        shell.force = dir * force;
        shell.gravity = gravity;
        shell.lifeTime = lifeTime;
        // The fall speeds up: with gravity 1 the vertical velocity drops by 0.1, then 1.1, then
        // 2.1 on successive steps.
        shell.iter = 0.1f * gravity;
        shell.ai = ai;
        obj.setPosition(startPosition);
        shell.previusFramePosition = startPosition;
        obj.setActive(true);
        activeObjects.push_back(shell);
    }
    if (!isUpdate) start(stepping());
    return obj;
}

zx::Routine TurelLogic::stepping() {
    isUpdate = true;
    for (;;) {
        co_await zx::nextPhysicsStep();
        const float dt = zx::engine().time().fixedDeltaTime();
        // Handlers may fire new shells, which land at the end of the list and are stepped in
        // this pass; index access keeps that safe.
        for (size_t i = 0; i < activeObjects.size();) {
            if (step(activeObjects[i], dt))
                activeObjects.erase(activeObjects.begin() + long(i));
            else
                ++i;
        }
        if (activeObjects.empty()) break;
    }
    isUpdate = false;
}

bool TurelLogic::step(Object& shell, float dt) {
    zx::Object* obj = shell.transform.get();
    if (!obj) return true;  // its pool went with the scene
    const zx::Vec2 position = obj->position() + shell.force * dt;
    obj->setPosition(position);
    shell.force.y -= shell.iter;
    shell.iter += shell.gravity;
    shell.time += dt;
    zx::PhysicsWorld& physics = zx::PhysicsWorld::current();
    // Testing the whole path since the last step keeps a fast shell from jumping over a thin
    // collider: at 30 units per second and a 0.02 second step it moves 0.6 units.
    const auto hit = physics.linecast(shell.previusFramePosition, position,
                                      physics.mask({shell.ai ? kPlayerLayer : kEnemyLayer}));
    if (!hit && shell.time < shell.lifeTime) {
        shell.previusFramePosition = position;
        return false;
    }
    shell.time = shell.lifeTime;
    shell.hitTransform = hit ? hit->object : zx::Ref<zx::Object>();
    // Moved before the event, so handlers receive the point of impact and not the end of the step.
    if (hit) obj->setPosition(hit->point);
    // A handler may fire a shell and so move the list: nothing of `shell` is read after it.
    const zx::Ref<zx::Object> struck = shell.hitTransform;
    if (onHit.count() > 0) onHit(obj, struck.get(), obj->position());
    // Until this line the object is still active, so a handler that passes it to fireBullets again
    // launches nothing.
    obj->setActive(false);
    return true;
}

ZX_COMPONENT(TurelLogic);

}  // namespace game
